# The page's files: its markup, style and scripts (the class board's tabla.html and tabla.css among them) copied into
# the folder WEB_OLDAL beside the modules, its catalogues as a script, and the one-file page
# ${CMAKE_BINARY_DIR}/vadonles.html with the page's modules bundled into one script (module scripts do not load from a
# page opened from disk). The scripts are found here, not listed: the page names the one it starts, which imports the
# rest. The bundler comes from npm (npm ci, as scripts/web_epites.sh runs).
# Takes: WEB_OLDAL, and the one-file modules' targets vadonles_egy, vadonles_alap_egy, vadonles_kiserlet_egy and
# vadonles_kiserlet_alap_egy; makes the target weboldal.
set(WEB_FORRAS ${CMAKE_SOURCE_DIR}/web)
set(ESBUILD ${CMAKE_SOURCE_DIR}/node_modules/.bin/esbuild)
if(NOT EXISTS ${ESBUILD})
  message(FATAL_ERROR "The one-file page needs esbuild from npm: run npm ci in ${CMAKE_SOURCE_DIR}")
endif()

file(GLOB WEB_SZKRIPTEK CONFIGURE_DEPENDS RELATIVE ${WEB_FORRAS} ${WEB_FORRAS}/*.js)
set(WEB_MASOLATOK)
foreach(F index.html stilus.css tabla.html tabla.css ${WEB_SZKRIPTEK})
  add_custom_command(OUTPUT ${WEB_OLDAL}/${F} COMMAND ${CMAKE_COMMAND} -E copy ${WEB_FORRAS}/${F} ${WEB_OLDAL}/${F}
    DEPENDS ${WEB_FORRAS}/${F})
  list(APPEND WEB_MASOLATOK ${WEB_OLDAL}/${F})
endforeach()
# The catalogues of po/ as the page's module of translations.
file(GLOB WEB_KATALOGUSOK CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/*.po)
add_custom_command(OUTPUT ${WEB_OLDAL}/katalogus.js
  COMMAND python3 ${CMAKE_SOURCE_DIR}/po/katalogus.py js ${CMAKE_SOURCE_DIR}/po ${WEB_OLDAL}/katalogus.js
  DEPENDS ${CMAKE_SOURCE_DIR}/po/katalogus.py ${WEB_KATALOGUSOK})
list(APPEND WEB_MASOLATOK ${WEB_OLDAL}/katalogus.js)

# The page's modules from the one it starts, as one classic script.
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/oldal_egy.js
  COMMAND ${ESBUILD} ${WEB_OLDAL}/oldal.js --bundle --format=iife --charset=utf8 --log-level=warning
    --outfile=${CMAKE_BINARY_DIR}/oldal_egy.js
  DEPENDS ${WEB_MASOLATOK})
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/vadonles.html
  COMMAND python3 ${WEB_FORRAS}/egyfajl.py ${WEB_FORRAS} ${CMAKE_BINARY_DIR}/vadonles.html
    oldal.js=${CMAKE_BINARY_DIR}/oldal_egy.js
    vadonles.js=$<TARGET_FILE:vadonles_egy> vadonles_alap.js=$<TARGET_FILE:vadonles_alap_egy>
    vadonles_kiserlet.js=$<TARGET_FILE:vadonles_kiserlet_egy> vadonles_kiserlet_alap.js=$<TARGET_FILE:vadonles_kiserlet_alap_egy>
  DEPENDS vadonles_egy vadonles_alap_egy vadonles_kiserlet_egy vadonles_kiserlet_alap_egy ${WEB_FORRAS}/egyfajl.py
    ${CMAKE_BINARY_DIR}/oldal_egy.js ${WEB_MASOLATOK})
add_custom_target(weboldal ALL DEPENDS ${WEB_MASOLATOK} ${CMAKE_BINARY_DIR}/vadonles.html vadonles vadonles_alap
  vadonles_kiserlet vadonles_kiserlet_alap)
