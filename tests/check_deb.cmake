# Builds the .deb with CPack and checks that it holds the program, its help and the
# desktop files.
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
execute_process(COMMAND dpkg-deb -c ${pakete} OUTPUT_VARIABLE inhalt RESULT_VARIABLE gelesen)
execute_process(COMMAND dpkg-deb -f ${pakete} Depends OUTPUT_VARIABLE abhaengig)
if(NOT gelesen EQUAL 0)
  message(FATAL_ERROR "dpkg-deb cannot read ${pakete}")
endif()
foreach(datei
    ./usr/bin/knobelfux
    ./usr/share/knobelfux/knobelfux.qhc
    ./usr/share/knobelfux/knobelfux.qch
    ./usr/share/knobelfux/translations/qtbase_de.qm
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
if(NOT abhaengig MATCHES "libqt6widgets6" OR NOT abhaengig MATCHES "libqt6sql6-sqlite")
  message(FATAL_ERROR "the package does not depend on Qt: ${abhaengig}")
endif()
message(STATUS "${pakete}: ${abhaengig}")
