# The code page 437 font tables are generated at build time from the console fonts of
# Debian's console-data package: default8x16 is already in code page 437 order; the 8 x 8
# glyphs come from lat9w-08 through its Unicode table, and the glyphs it lacks (box
# drawing, symbols) are folded down from the 8 x 16 ones.
find_package(ZLIB REQUIRED)
set(FONT_DIR /usr/share/consolefonts CACHE PATH "Directory of the PSF console fonts")
set(FONT_8X16 ${FONT_DIR}/default8x16.psf.gz)
set(FONT_8X8 ${FONT_DIR}/lat9w-08.psf.gz)
foreach(font ${FONT_8X16} ${FONT_8X8})
  if(NOT EXISTS ${font})
    message(FATAL_ERROR "${font} is missing: install the Debian package console-data")
  endif()
endforeach()

add_executable(brello_font_gen ${CMAKE_CURRENT_LIST_DIR}/font_gen.cpp)
target_link_libraries(brello_font_gen PRIVATE ZLIB::ZLIB)

set(FONT_TABLE ${CMAKE_CURRENT_BINARY_DIR}/generated/font_table.cpp)
add_custom_command(
  OUTPUT ${FONT_TABLE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/generated
  COMMAND brello_font_gen ${FONT_8X16} ${FONT_8X8} ${FONT_TABLE}
  DEPENDS brello_font_gen ${FONT_8X16} ${FONT_8X8}
  COMMENT "Generating the code page 437 font tables")
target_sources(brello_platform PRIVATE ${FONT_TABLE})
