# Installing Knobelfux: the program, its help, Qt's German texts, and what a Linux desktop
# needs to list it and to recognise its saved games. CPack turns it into a .deb.
include(GNUInstallDirs)

set(app_id de.pragwerk.Knobelfux)
set(desktop "${PROJECT_SOURCE_DIR}/resources/desktop")
set(datenordner "${CMAKE_INSTALL_DATADIR}/knobelfux")

install(TARGETS knobelfux RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The help is looked up in ../share/knobelfux beside the program.
install(FILES "${CMAKE_BINARY_DIR}/ui/knobelfux.qhc" "${CMAKE_BINARY_DIR}/ui/knobelfux.qch"
        DESTINATION ${datenordner})
install(FILES "${KNOBELFUX_QTBASE_DE}" DESTINATION ${datenordner}/translations)
install(FILES "${desktop}/${app_id}.desktop" DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES "${desktop}/${app_id}.metainfo.xml" DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES "${desktop}/${app_id}.mime.xml" DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME ${app_id}.xml)

# Icons: the SVG, and PNGs rendered from it at build time.
set(icon_svg "${PROJECT_SOURCE_DIR}/resources/icons/knobelfux.svg")
set(icon_groessen 16 22 24 32 48 64 128 256)
add_executable(svg2png "${PROJECT_SOURCE_DIR}/tools/svg2png.cpp")
target_link_libraries(svg2png PRIVATE Qt6::Gui Qt6::Svg)
knobelfux_warnings(svg2png)
set(icon_pngs)
foreach(g IN LISTS icon_groessen)
  list(APPEND icon_pngs "${CMAKE_BINARY_DIR}/icons/knobelfux-${g}.png")
endforeach()
add_custom_command(OUTPUT ${icon_pngs}
  COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/icons"
  COMMAND svg2png "${icon_svg}" "${CMAKE_BINARY_DIR}/icons/knobelfux-" ${icon_groessen}
  DEPENDS svg2png "${icon_svg}"
  COMMENT "Programmsymbole werden gerendert")
add_custom_target(knobelfux_icons ALL DEPENDS ${icon_pngs})
install(FILES "${icon_svg}" DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${app_id}.svg)
foreach(g IN LISTS icon_groessen)
  install(FILES "${CMAKE_BINARY_DIR}/icons/knobelfux-${g}.png"
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${g}x${g}/apps RENAME ${app_id}.png)
endforeach()

set(CPACK_PACKAGE_NAME knobelfux)
set(CPACK_PACKAGE_VENDOR Pragwerk)
set(CPACK_PACKAGE_CONTACT "Pragwerk <knobelfux@pragwerk.de>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Knobelfux – das Zahlenraten-Spiel")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Plugins Qt loads at run time, which no library dependency names.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6, libqt6sql6-sqlite")
set(CPACK_PACKAGE_DIRECTORY "${CMAKE_BINARY_DIR}/paket")
include(CPack)
