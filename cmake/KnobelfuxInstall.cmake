# SPDX-FileCopyrightText: 2026 Pragwerk
# SPDX-License-Identifier: GPL-3.0-or-later
# Installing Knobelfux: the program, its help, its manual pages, and what a Linux desktop
# needs to list it and to recognise its saved games. CPack turns it into a .deb that
# lintian accepts.
include(GNUInstallDirs)

set(app_id de.pragwerk.Knobelfux)
set(desktop "${PROJECT_SOURCE_DIR}/resources/desktop")
set(paket "${PROJECT_SOURCE_DIR}/resources/paket")
set(datenordner "${CMAKE_INSTALL_DATADIR}/knobelfux")
set(docordner "${CMAKE_INSTALL_DATADIR}/doc/knobelfux")
set(installiert "${CMAKE_BINARY_DIR}/installiert")

# A game goes to games/, as Debian wants it; the help stays in ../share/knobelfux from there.
install(TARGETS knobelfux RUNTIME DESTINATION ${KNOBELFUX_PROGRAMMORDNER})
install(FILES "${CMAKE_BINARY_DIR}/ui/knobelfux.qhc" "${CMAKE_BINARY_DIR}/ui/knobelfux.qch"
        DESTINATION ${datenordner})

# games/ is not on every user's PATH, so the desktop file names the program with its full
# path, worked out when installing (the package installs to /usr through DESTDIR).
install(CODE "
  file(READ \"${desktop}/${app_id}.desktop\" eintrag)
  string(REPLACE \"\\nExec=knobelfux \" \"\\nExec=\${CMAKE_INSTALL_PREFIX}/${KNOBELFUX_PROGRAMMORDNER}/knobelfux \"
         eintrag \"\${eintrag}\")
  file(WRITE \"${installiert}/${app_id}.desktop\" \"\${eintrag}\")")
install(FILES "${installiert}/${app_id}.desktop" DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES "${desktop}/${app_id}.mime.xml" DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME ${app_id}.xml)

# AppStream: the homepage and the screenshots' addresses follow KNOBELFUX_HOMEPAGE, their
# sizes are read from the pictures in docs/.
foreach(bild hauptfenster spiel-eingeben hilfen tipp hilfe)
  file(READ "${PROJECT_SOURCE_DIR}/docs/${bild}.png" kopf OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING "${kopf}" 0 8 breite)
  string(SUBSTRING "${kopf}" 8 8 hoehe)
  math(EXPR BREITE_${bild} "0x${breite}")
  math(EXPR HOEHE_${bild} "0x${hoehe}")
endforeach()
set(KNOBELFUX_METAINFO "${installiert}/${app_id}.metainfo.xml")
configure_file("${desktop}/${app_id}.metainfo.xml.in" "${KNOBELFUX_METAINFO}" @ONLY)
install(FILES "${KNOBELFUX_METAINFO}" DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Icons: the SVG, and PNGs rendered from it at build time.
set(icon_svg "${PROJECT_SOURCE_DIR}/resources/icons/knobelfux.svg")
set(icon_groessen 16 22 24 32 48 64 128 256)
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

# Manual pages (English, and German beside it) and the changelog, compressed as Debian
# wants them: gzip -9 without a name or time stamp.
find_program(KNOBELFUX_GZIP gzip REQUIRED)
set(man "${PROJECT_SOURCE_DIR}/resources/man")
set(gepackt)
foreach(paar "${man}/knobelfux.6|man6/knobelfux.6.gz" "${man}/de/knobelfux.6|de/man6/knobelfux.6.gz"
             "${paket}/changelog|changelog.gz")
  string(REPLACE "|" ";" paar "${paar}")
  list(GET paar 0 quelle)
  list(GET paar 1 ziel)
  set(ziel "${installiert}/${ziel}")
  get_filename_component(zielordner "${ziel}" DIRECTORY)
  add_custom_command(OUTPUT "${ziel}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${zielordner}"
    COMMAND sh -c "\"$1\" -9nc <\"$2\" >\"$3\"" gzip "${KNOBELFUX_GZIP}" "${quelle}" "${ziel}"
    DEPENDS "${quelle}" VERBATIM)
  list(APPEND gepackt "${ziel}")
endforeach()
add_custom_target(knobelfux_doku ALL DEPENDS ${gepackt})
install(FILES "${installiert}/man6/knobelfux.6.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES "${installiert}/de/man6/knobelfux.6.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/de/man6)
install(FILES "${installiert}/changelog.gz" "${paket}/copyright" DESTINATION ${docordner})
install(FILES "${paket}/knobelfux.lintian-overrides" DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME knobelfux)

set(CPACK_PACKAGE_NAME knobelfux)
set(CPACK_PACKAGE_VENDOR Pragwerk)
set(CPACK_PACKAGE_CONTACT "Pragwerk <knobelfux@pragwerk.de>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "code-breaking game: find the secret number row by row")
set(CPACK_PACKAGE_DESCRIPTION [=[
The computer draws a secret of six (or four) digits from 0 to 9; you guess
it row by row on a board of 15 (or 12) rows. Every guess is scored with two
counts: richtig, the right digits in the right place, and gut, the right
digits in the wrong place. Find all digits before the board is full.
.
Guesses are typed or dragged together from digit tiles. Games can be saved
and resumed, an optional clock times the game, and optional hints count the
secrets the rows still allow and suggest a next guess. Every text the game
shows, its help included, is German.]=])
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Install through DESTDIR, so that CMAKE_INSTALL_PREFIX is /usr for the desktop file.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${KNOBELFUX_HOMEPAGE}")
# The libraries come from the program itself (dpkg-shlibdeps); the plugins Qt loads at
# run time are named by hand, since no library dependency names them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6sql6-sqlite")
# xdg-open opens the maker's page from the info box.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
set(CPACK_PACKAGE_DIRECTORY "${CMAKE_BINARY_DIR}/paket")
include(CPack)
