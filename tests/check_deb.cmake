# SPDX-FileCopyrightText: 2026 Pragwerk
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the .deb with CPack and checks it as a distribution would: it holds the program,
# its help, manual pages and desktop files and nothing the program never reads, its
# dependencies come from the program, no build-folder path is compiled into it, and lintian
# finds no error and no warning that the overrides file does not explain.
# Called with BINARY, SOURCE, VERSION, LINTIAN, MAN and DESKTOP_FILE_VALIDATE.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${BINARY}/paket")
execute_process(COMMAND cpack -G DEB WORKING_DIRECTORY "${BINARY}" RESULT_VARIABLE gepackt
                OUTPUT_VARIABLE ausgabe ERROR_VARIABLE ausgabe)
if(NOT gepackt EQUAL 0)
  message(FATAL_ERROR "cpack failed:\n${ausgabe}")
endif()
file(GLOB pakete "${BINARY}/paket/*.deb")
list(LENGTH pakete anzahl)
if(NOT anzahl EQUAL 1)
  message(FATAL_ERROR "expected one .deb, found: ${pakete}")
endif()
set(paket "${pakete}")

# The files.
execute_process(COMMAND dpkg-deb -c "${paket}" OUTPUT_VARIABLE inhalt RESULT_VARIABLE gelesen)
if(NOT gelesen EQUAL 0)
  message(FATAL_ERROR "dpkg-deb cannot read ${paket}")
endif()
foreach(datei
    ./usr/games/knobelfux
    ./usr/share/knobelfux/knobelfux.qhc
    ./usr/share/knobelfux/knobelfux.qch
    ./usr/share/man/man6/knobelfux.6.gz
    ./usr/share/man/de/man6/knobelfux.6.gz
    ./usr/share/doc/knobelfux/copyright
    ./usr/share/doc/knobelfux/changelog.gz
    ./usr/share/applications/de.pragwerk.Knobelfux.desktop
    ./usr/share/metainfo/de.pragwerk.Knobelfux.metainfo.xml
    ./usr/share/mime/packages/de.pragwerk.Knobelfux.xml
    ./usr/share/icons/hicolor/scalable/apps/de.pragwerk.Knobelfux.svg
    ./usr/share/icons/hicolor/48x48/apps/de.pragwerk.Knobelfux.png
    ./usr/share/icons/hicolor/256x256/apps/de.pragwerk.Knobelfux.png)
  string(FIND "${inhalt}" "${datei}\n" gefunden)
  if(gefunden EQUAL -1)
    message(FATAL_ERROR "${datei} is missing from the package:\n${inhalt}")
  endif()
endforeach()
# The module (the help) in the program's private folder below the
# architecture's library folder.
foreach(modul hilfe)
  if(NOT inhalt MATCHES "\\./usr/lib/[^/\n]+/knobelfux/libknobelfux-${modul}\\.so\n")
    message(FATAL_ERROR "the module libknobelfux-${modul}.so is missing from the package:\n${inhalt}")
  endif()
endforeach()
# Qt's German texts are inside the program; the program is a game, not in /usr/bin.
foreach(fremd qtbase_de.qm ./usr/bin/)
  string(FIND "${inhalt}" "${fremd}" gefunden)
  if(NOT gefunden EQUAL -1)
    message(FATAL_ERROR "the package holds ${fremd}:\n${inhalt}")
  endif()
endforeach()

# Dependencies: Qt from dpkg-shlibdeps, the plugins by hand, each package once.
execute_process(COMMAND dpkg-deb -f "${paket}" Depends OUTPUT_VARIABLE abhaengig
                OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND dpkg-deb -f "${paket}" Recommends OUTPUT_VARIABLE empfohlen
                OUTPUT_STRIP_TRAILING_WHITESPACE)
string(REGEX REPLACE "[ \n]*\\([^)]*\\)" "" namen "${abhaengig}")
string(REGEX REPLACE "[ \n]*,[ \n]*" ";" namen "${namen}")
set(einmal ${namen})
list(REMOVE_DUPLICATES einmal)
if(NOT namen STREQUAL einmal)
  message(FATAL_ERROR "a dependency is named twice: ${abhaengig}")
endif()
foreach(noetig libqt6widgets6 libqt6svg6 libqt6help6 qt6-qpa-plugins libqt6sql6-sqlite)
  if(NOT noetig IN_LIST namen)
    message(FATAL_ERROR "the package does not depend on ${noetig}: ${abhaengig}")
  endif()
endforeach()
# The program draws its chart itself: no Qt Charts, and none of the OpenGL it brings.
if("libqt6charts6" IN_LIST namen)
  message(FATAL_ERROR "the package still depends on Qt Charts: ${abhaengig}")
endif()
if(NOT empfohlen STREQUAL "xdg-utils")
  message(FATAL_ERROR "the package should recommend xdg-utils, not: ${empfohlen}")
endif()

set(ausgepackt "${BINARY}/paket/inhalt")
execute_process(COMMAND dpkg-deb -x "${paket}" "${ausgepackt}" RESULT_VARIABLE entpackt)
if(NOT entpackt EQUAL 0)
  message(FATAL_ERROR "dpkg-deb cannot unpack ${paket}")
endif()

# The installed program finds its help and its modules from its own folder, never through a
# build folder.
file(GLOB module "${ausgepackt}/usr/lib/*/knobelfux/libknobelfux-*.so")
foreach(binaer "${ausgepackt}/usr/games/knobelfux" ${module})
  file(STRINGS "${binaer}" texte)
  foreach(ordner "${BINARY}" "${SOURCE}")
    foreach(text IN LISTS texte)
      string(FIND "${text}" "${ordner}" gefunden)
      if(NOT gefunden EQUAL -1)
        message(FATAL_ERROR "${binaer} contains the build path ${ordner}: ${text}")
      endif()
    endforeach()
  endforeach()
endforeach()
list(GET module 0 modul)
get_filename_component(modulordner "${modul}" DIRECTORY)
file(RELATIVE_PATH weg "${ausgepackt}/usr/games" "${modulordner}")
file(STRINGS "${ausgepackt}/usr/games/knobelfux" treffer REGEX "${weg}")
if(NOT treffer)
  message(FATAL_ERROR "the program does not look for its modules in ${weg}")
endif()

# The desktop file starts the program where the package puts it.
set(eintrag "${ausgepackt}/usr/share/applications/de.pragwerk.Knobelfux.desktop")
# (The first Exec line is the program's own; the actions' follow it.)
file(STRINGS "${eintrag}" aufrufe REGEX "^Exec=")
list(GET aufrufe 0 aufruf)
if(NOT aufruf STREQUAL "Exec=/usr/games/knobelfux %f")
  message(FATAL_ERROR "the desktop file starts ${aufruf}")
endif()
foreach(aufruf IN LISTS aufrufe)
  if(NOT aufruf MATCHES "^Exec=/usr/games/knobelfux( |$)")
    message(FATAL_ERROR "an action of the desktop file starts ${aufruf}")
  endif()
endforeach()
execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${eintrag}" RESULT_VARIABLE gueltig
                OUTPUT_VARIABLE meldung ERROR_VARIABLE meldung)
if(NOT gueltig EQUAL 0)
  message(FATAL_ERROR "the installed desktop file is not valid:\n${meldung}")
endif()

# The manual pages render without a warning.
foreach(seite man/man6/knobelfux.6.gz man/de/man6/knobelfux.6.gz)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 MANWIDTH=80
            "${MAN}" --warnings -E UTF-8 -l "${ausgepackt}/usr/share/${seite}"
    RESULT_VARIABLE gesetzt OUTPUT_VARIABLE text ERROR_VARIABLE warnungen)
  if(NOT gesetzt EQUAL 0 OR NOT warnungen STREQUAL "" OR NOT text MATCHES "knobelfux")
    message(FATAL_ERROR "man cannot render ${seite} cleanly (${gesetzt}):\n${warnungen}")
  endif()
endforeach()

# The changelog and the AppStream releases name the version being packaged.
file(STRINGS "${SOURCE}/resources/paket/changelog" neueste LIMIT_COUNT 1)
if(NOT neueste MATCHES "^knobelfux \\(${VERSION}\\) ")
  message(FATAL_ERROR "the changelog's newest entry is not ${VERSION}: ${neueste}")
endif()
file(STRINGS "${ausgepackt}/usr/share/metainfo/de.pragwerk.Knobelfux.metainfo.xml" freigaben
     REGEX "<release ")
list(GET freigaben 0 freigabe)
if(NOT freigabe MATCHES "version=\"${VERSION}\"")
  message(FATAL_ERROR "the newest AppStream release is not ${VERSION}: ${freigabe}")
endif()

# lintian, with the overrides the package carries.
execute_process(COMMAND "${LINTIAN}" --fail-on error,warning --display-info --tag-display-limit 0 "${paket}"
                RESULT_VARIABLE geprueft OUTPUT_VARIABLE befund ERROR_VARIABLE befund)
if(NOT geprueft EQUAL 0)
  message(FATAL_ERROR "lintian rejects ${paket}:\n${befund}")
endif()
message(STATUS "${paket}\nDepends: ${abhaengig}\nRecommends: ${empfohlen}\n${befund}")
