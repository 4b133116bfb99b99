# Writes the source KI that holds the catalogues po/*.po of FORRAS as bytes, named by their files ("en" for en.po).
cmake_minimum_required(VERSION 3.25)
file(GLOB FAJLOK "${FORRAS}/po/*.po")
list(SORT FAJLOK)
set(TOMBOK "")
set(LISTA "")
set(DB 0)
foreach(FAJL IN LISTS FAJLOK)
  get_filename_component(KOD "${FAJL}" NAME_WE)
  file(READ "${FAJL}" HEX HEX)
  string(LENGTH "${HEX}" HOSSZ)
  math(EXPR HOSSZ "${HOSSZ} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," BAJTOK "${HEX}")
  string(APPEND TOMBOK "const char KATALOGUS_${DB}[] = {${BAJTOK}0};\n")
  string(APPEND LISTA "    {\"${KOD}\", KATALOGUS_${DB}, ${HOSSZ}},\n")
  math(EXPR DB "${DB} + 1")
endforeach()
if(DB EQUAL 0)
  set(LISTA "    {\"\", \"\", 0},\n")
endif()
file(CONFIGURE OUTPUT "${KI}" CONTENT "// The translation catalogues, written by the build from po/*.po (cmake/katalogusok.cmake).
#include \"katalogus.h\"

namespace {
@TOMBOK@}  // namespace

const TKatalogusForras KATALOGUSOK[] = {
@LISTA@};
const int KATALOGUS_DB = @DB@;
" @ONLY)
