# The layers above the platform: each a static library of its own folder, whose headers only the layers that link it
# see, so that an include pointing upward does not compile.
# vadonles_reteg(NEV FORRASOK ... ALATTA ...): the layer NEV of the current folder's sources over the layers ALATTA
# (and the platform). Natively it is built twice: NEV, and NEV_keret with the settings of vadonles_frame, which
# links the _keret layers below it; the model's _keret sets VADONLES_KERET for every layer above it.
function(vadonles_reteg NEV)
  cmake_parse_arguments(PARSE_ARGV 1 R "" "" "FORRASOK;ALATTA")
  set(UTOTAGOK "")
  if(NOT EMSCRIPTEN)
    list(APPEND UTOTAGOK _keret)
  endif()
  foreach(U IN ITEMS "" ${UTOTAGOK})
    add_library(${NEV}${U} STATIC ${R_FORRASOK})
    target_include_directories(${NEV}${U} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    list(TRANSFORM R_ALATTA APPEND "${U}" OUTPUT_VARIABLE ALATTA)
    target_link_libraries(${NEV}${U} PUBLIC ${ALATTA} vplatform)
  endforeach()
endfunction()
