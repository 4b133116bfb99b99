# The web page: the same program in WebAssembly with the web back ends, as a folder of static files and as one file.
# The generator is built twice, one build for each module (below).
list(REMOVE_ITEM VPLATFORM_KOZOS platform/veletlen.cpp)
# The hot path is one unit (egyseg_web.cpp), since the web compiler cannot link with link-time optimisation.
list(REMOVE_ITEM VPLATFORM_KOZOS platform/konzol.cpp platform/grafika.cpp)
list(REMOVE_ITEM VADONLES_KOZOS simulation/Foprogram.cpp simulation/Megjelenites.cpp simulation/Utem.cpp
  AblakokBio/Billentyu.cpp)
add_library(vplatform STATIC ${VPLATFORM_KOZOS} platform/web/konzol_web.cpp platform/web/alvas_web.cpp
  platform/web/png_iras_web.cpp platform/web/web_fordulo.cpp platform/web/fajl_iras_web.cpp platform/web/oldal_jelzes_web.cpp)
target_include_directories(vplatform PUBLIC platform)
# What the web compiler's standard library lacks is filled in here, before its own headers.
target_include_directories(vplatform SYSTEM BEFORE PUBLIC platform/web/web_std)
vadonles_mag(vadonles_mag platform/web/egyseg_web.cpp OFF)

# A module made anew for every run, so a new run needs no reload; its waits give the browser turns (Asyncify); the
# data files, the help text and the template of every language, are inside it, since a page opened from disk cannot
# fetch files. The page sets its environment, from which the program chooses its language.
# No call through a pointer waits in the page: the callbacks that run there (a page's lines, the exit handlers, the
# generator's block maker) never wait, and the one that would, the log's closing on a signal, never runs, since no
# signal reaches a page. So Asyncify leaves such calls alone; otherwise every function that may end the program, the
# step's among them, and every allocation would carry its instrumentation (the page is about 1.2 times as fast
# without it).
file(GLOB WEB_ADATOK CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*)
set(WEB_LINKELES -O3 -sMODULARIZE=1 -sASYNCIFY=1 -sASYNCIFY_STACK_SIZE=65536 -sASYNCIFY_IGNORE_INDIRECT=1
  -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web -sINVOKE_RUN=0
  "-sEXPORTED_RUNTIME_METHODS=['FS','callMain','ENV']")
foreach(F ${WEB_ADATOK})
  get_filename_component(NEV ${F} NAME)
  list(APPEND WEB_LINKELES "SHELL:--embed-file ${F}@/adat/${NEV}")
endforeach()

# The generator twice: with WebAssembly's vector instructions, which make its blocks more than twice as fast, and
# without, for the browsers that cannot open a module that has them; the page starts the module its browser takes.
add_library(vveletlen_vektoros OBJECT platform/veletlen.cpp)
target_compile_options(vveletlen_vektoros PRIVATE -msimd128)
add_library(vveletlen_alap OBJECT platform/veletlen.cpp)

# A module: its name, its generator, the name of its factory in the page, then what else its linking takes.
function(web_modul NEV VELETLEN GYAR)
  add_executable(${NEV} simulation/main.cpp platform/web/felirat.cpp $<TARGET_OBJECTS:${VELETLEN}>)
  target_link_libraries(${NEV} PRIVATE vadonles_mag)
  target_link_options(${NEV} PRIVATE ${WEB_LINKELES} -sEXPORT_NAME=${GYAR} ${ARGN})
  set_target_properties(${NEV} PROPERTIES SUFFIX .js LINK_DEPENDS "${WEB_ADATOK}")
endfunction()

set(WEB_OLDAL ${CMAKE_BINARY_DIR}/oldal)
web_modul(vadonles vveletlen_vektoros Vadonles)
web_modul(vadonles_alap vveletlen_alap VadonlesAlap)
set_target_properties(vadonles vadonles_alap PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${WEB_OLDAL})
web_modul(vadonles_egy vveletlen_vektoros Vadonles -sSINGLE_FILE=1)
web_modul(vadonles_alap_egy vveletlen_alap VadonlesAlap -sSINGLE_FILE=1)

# The experiment's module, for the page's workers: the dynamics and the experiment code of the native program. Its
# runs never wait for the browser, so it has no Asyncify; the console and the presenter are linked but never used.
# It has no main: the page sets its environment, from which it chooses its language as it reads a table.
# Built twice, as the program is. (A run compiled as one unit with the step, as the program's hot path is, measured no
# faster.)
vadonles_mag(vkiserlet_mag_web simulation/Dinamika.cpp OFF)
target_sources(vkiserlet_mag_web PRIVATE AblakokBio/Billentyu.cpp platform/grafika.cpp platform/konzol.cpp
  platform/web/megjelenito_web.cpp)
add_library(vkiserlet_web STATIC kiserlet/Tabla.cpp kiserlet/Futas.cpp kiserlet/Eredmenyfajl.cpp kiserlet/Idosor.cpp
  kiserlet/Osszegzes.cpp kiserlet/Bejegyzesek.cpp kiserlet/Tuleles.cpp kiserlet/Grafikon.cpp kiserlet/Ciklusok.cpp
  kiserlet/Rajzlap.cpp kiserlet/Szinskala.cpp kiserlet/Sha256.cpp kiserlet/Eredet.cpp)
target_include_directories(vkiserlet_web PUBLIC kiserlet)
# The table's reading ends a failure by throwing; the web compiler catches exceptions only where asked, and only
# there, so that the runs' code stays as fast.
set_source_files_properties(kiserlet/Tabla.cpp PROPERTIES COMPILE_OPTIONS -fexceptions)
target_link_libraries(vkiserlet_web PUBLIC vkiserlet_mag_web)
set(KISERLET_LINKELES -O3 -fexceptions -sMODULARIZE=1 -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web,worker --no-entry
  "-sEXPORTED_FUNCTIONS=['_malloc','_free']" "-sEXPORTED_RUNTIME_METHODS=['UTF8ToString','ENV']")
function(kiserlet_modul NEV VELETLEN GYAR)
  add_executable(${NEV} kiserlet/web_kiserlet.cpp $<TARGET_OBJECTS:${VELETLEN}>)
  target_link_libraries(${NEV} PRIVATE vkiserlet_web)
  target_link_options(${NEV} PRIVATE ${KISERLET_LINKELES} -sEXPORT_NAME=${GYAR} ${ARGN})
  set_target_properties(${NEV} PROPERTIES SUFFIX .js)
endfunction()
kiserlet_modul(vadonles_kiserlet vveletlen_vektoros VadonlesKiserlet)
kiserlet_modul(vadonles_kiserlet_alap vveletlen_alap VadonlesKiserletAlap)
set_target_properties(vadonles_kiserlet vadonles_kiserlet_alap PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${WEB_OLDAL})
kiserlet_modul(vadonles_kiserlet_egy vveletlen_vektoros VadonlesKiserlet -sSINGLE_FILE=1)
kiserlet_modul(vadonles_kiserlet_alap_egy vveletlen_alap VadonlesKiserletAlap -sSINGLE_FILE=1)

# The page's own files, in the folder and as one file.
include(${CMAKE_CURRENT_LIST_DIR}/oldal.cmake)
