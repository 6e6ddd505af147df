# Installing as a desktop game: the three programs, the desktop entry, icons drawn from
# the game's own pictures, the manual pages, the AppStream metadata and VESK.DOC, the
# rules the help pages send the player to. `cmake --install BUILD --prefix P`.
include(GNUInstallDirs)
set(APP_ID org.brellowicksen.Brellowicksen)
set(DATA_DIR ${CMAKE_CURRENT_SOURCE_DIR}/data)
set(GENERATED_DATA ${CMAKE_CURRENT_BINARY_DIR}/data)

add_executable(brello_icon_gen ${CMAKE_CURRENT_LIST_DIR}/icon_gen.cpp)
target_link_libraries(brello_icon_gen PRIVATE brello_game brello_headless PNG::PNG)
# The window shows the same icon: its bytes go into a header the SDL backend includes.
set(WINDOW_ICON_HEADER ${CMAKE_CURRENT_BINARY_DIR}/generated/platform/sdl/window_icon.h)
add_custom_command(
  OUTPUT ${GENERATED_DATA}/icons/48x48/apps/brellowicksen.png ${WINDOW_ICON_HEADER}
  COMMAND brello_icon_gen ${GENERATED_DATA}/icons brellowicksen ${WINDOW_ICON_HEADER}
  DEPENDS brello_icon_gen
  COMMENT "Drawing the desktop icons")
if(BRELLO_SDL)
  target_sources(brello_sdl PRIVATE ${WINDOW_ICON_HEADER})
endif()
add_custom_target(brello_desktop_data ALL
  DEPENDS ${GENERATED_DATA}/icons/48x48/apps/brellowicksen.png)
configure_file(${DATA_DIR}/${APP_ID}.metainfo.xml.in ${GENERATED_DATA}/${APP_ID}.metainfo.xml @ONLY)

set(PROGRAMS brellowicksen-headless brellowicksen-tool)
if(BRELLO_SDL)
  list(APPEND PROGRAMS brellowicksen)
endif()
install(TARGETS ${PROGRAMS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${DATA_DIR}/${APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${GENERATED_DATA}/${APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${GENERATED_DATA}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${DATA_DIR}/man/brellowicksen.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${DATA_DIR}/man/brellowicksen-tool.1 ${DATA_DIR}/man/brellowicksen-headless.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# VESK.DOC lies beside the programs in the build folder too, for a player who starts the
# game from there.
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/VESK.DOC ${CMAKE_CURRENT_BINARY_DIR}/VESK.DOC COPYONLY)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/VESK.DOC DESTINATION ${CMAKE_INSTALL_DOCDIR})
