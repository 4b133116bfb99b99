# The web page: the same program in WebAssembly with the web back ends, as a folder of static files and as one file.
add_library(vplatform STATIC ${VPLATFORM_KOZOS} platform/konzol_web.cpp platform/alvas_web.cpp platform/png_iras_web.cpp
  platform/megjelenito_web.cpp platform/web_fordulo.cpp)
target_include_directories(vplatform PUBLIC platform)
# What the web compiler's standard library lacks is filled in here, before its own headers.
target_include_directories(vplatform SYSTEM BEFORE PUBLIC platform/web_std)
vadonles_mag(vadonles_mag simulation/Dinamika.cpp OFF)

# A module made anew for every run, so a new run needs no reload; its waits give the browser turns (Asyncify); the
# help text and the template are inside it, since a page opened from disk cannot fetch files.
set(WEB_ADATOK ${CMAKE_SOURCE_DIR}/data/vadonles.hlp ${CMAKE_SOURCE_DIR}/data/vadonles.sum)
set(WEB_LINKELES -O3 -sMODULARIZE=1 -sEXPORT_NAME=Vadonles -sASYNCIFY=1 -sASYNCIFY_STACK_SIZE=65536 -sEXIT_RUNTIME=1
  -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web -sINVOKE_RUN=0 "-sEXPORTED_RUNTIME_METHODS=['FS','callMain']"
  "SHELL:--embed-file ${CMAKE_SOURCE_DIR}/data/vadonles.hlp@/adat/vadonles.hlp"
  "SHELL:--embed-file ${CMAKE_SOURCE_DIR}/data/vadonles.sum@/adat/vadonles.sum")

set(WEB_OLDAL ${CMAKE_BINARY_DIR}/oldal)
add_executable(vadonles simulation/main.cpp)
target_link_libraries(vadonles PRIVATE vadonles_mag)
target_link_options(vadonles PRIVATE ${WEB_LINKELES})
set_target_properties(vadonles PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${WEB_OLDAL} LINK_DEPENDS "${WEB_ADATOK}")

add_executable(vadonles_egy simulation/main.cpp)
target_link_libraries(vadonles_egy PRIVATE vadonles_mag)
target_link_options(vadonles_egy PRIVATE ${WEB_LINKELES} -sSINGLE_FILE=1)
set_target_properties(vadonles_egy PROPERTIES SUFFIX .js LINK_DEPENDS "${WEB_ADATOK}")

set(WEB_FORRAS ${CMAKE_SOURCE_DIR}/web)
set(WEB_LAPFAJLOK index.html stilus.css konzol.js png.js link.js oldal.js)
set(WEB_MASOLATOK)
foreach(F ${WEB_LAPFAJLOK})
  add_custom_command(OUTPUT ${WEB_OLDAL}/${F} COMMAND ${CMAKE_COMMAND} -E copy ${WEB_FORRAS}/${F} ${WEB_OLDAL}/${F}
    DEPENDS ${WEB_FORRAS}/${F})
  list(APPEND WEB_MASOLATOK ${WEB_OLDAL}/${F})
endforeach()
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/vadonles.html
  COMMAND python3 ${WEB_FORRAS}/egyfajl.py ${WEB_FORRAS} $<TARGET_FILE:vadonles_egy> ${CMAKE_BINARY_DIR}/vadonles.html
  DEPENDS vadonles_egy ${WEB_FORRAS}/egyfajl.py ${WEB_MASOLATOK})
add_custom_target(weboldal ALL DEPENDS ${WEB_MASOLATOK} ${CMAKE_BINARY_DIR}/vadonles.html vadonles)
