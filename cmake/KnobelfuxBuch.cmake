# SPDX-FileCopyrightText: 2026 Pragwerk
# SPDX-License-Identifier: GPL-3.0-or-later
# Turns every opening book of game/buch/ into one C++ source: each book as a byte array, and
# the table kf::eingebauteBuecher() of them all with what each book's first line names –
#   # Eröffnungsbuch von Knobelfux: <ziffern> Ziffern, <doppelte erlaubt|keine doppelten>
#   # Eröffnungsbuch von Knobelfux: … , nach dem ersten Zug <code>
# (the second for a book that answers only after a player's own first guess). A new book is
# one new file. Called at build time with
#   -DAUS=<file.cpp> -DORDNER=<game/buch>
cmake_minimum_required(VERSION 3.25)
file(GLOB buecher RELATIVE "${ORDNER}" "${ORDNER}/*.txt")
list(SORT buecher)
set(inhalt "// Generated from game/buch/ by cmake/KnobelfuxBuch.cmake: do not edit.\n#include \"eroeffnung.h\"\n\n#include <array>\n\nnamespace kf {\nnamespace {\n")
set(tabelle "")
set(eigene "")
set(nummer 0)
foreach(datei IN LISTS buecher)
  set(pfad "${ORDNER}/${datei}")
  file(STRINGS "${pfad}" kopf LIMIT_COUNT 1 ENCODING UTF-8)
  if(NOT kopf MATCHES "^# Eröffnungsbuch von Knobelfux: ([0-9]+) Ziffern, (doppelte erlaubt|keine doppelten)(, nach dem ersten Zug ([0-9]+))?$")
    message(FATAL_ERROR "game/buch/${datei}: die erste Zeile nennt den Aufbau nicht "
                        "(\"# Eröffnungsbuch von Knobelfux: 4 Ziffern, keine doppelten[, nach dem ersten Zug 1123]\"): ${kopf}")
  endif()
  set(ziffern "${CMAKE_MATCH_1}")
  if(CMAKE_MATCH_2 STREQUAL "doppelte erlaubt")
    set(doppelt true)
  else()
    set(doppelt false)
  endif()
  set(erster "${CMAKE_MATCH_4}")
  if(erster STREQUAL "")
    if("${ziffern}-${doppelt}" IN_LIST eigene)
      message(FATAL_ERROR "game/buch/${datei}: ein zweites eigenes Buch für ${ziffern} Ziffern (${CMAKE_MATCH_2})")
    endif()
    list(APPEND eigene "${ziffern}-${doppelt}")
  endif()

  file(READ "${pfad}" hex HEX)
  string(LENGTH "${hex}" laenge)
  math(EXPR bytes "${laenge} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytefolge "${hex}")
  string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytefolge "${bytefolge}")
  string(APPEND inhalt "const unsigned char kBuch${nummer}[] = {\n${bytefolge}0};\n")
  string(APPEND tabelle "    EingebautesBuch{\"${datei}\", ${ziffern}, ${doppelt}, \"${erster}\", "
                        "{reinterpret_cast<const char*>(kBuch${nummer}), ${bytes}}},\n")
  math(EXPR nummer "${nummer} + 1")
endforeach()
string(APPEND inhalt "\nconst std::array<EingebautesBuch, ${nummer}> kBuecher{{\n${tabelle}}};\n\n}  // namespace\n\n"
                     "std::span<const EingebautesBuch> eingebauteBuecher()\n{\n  return kBuecher;\n}\n\n}  // namespace kf\n")
file(WRITE "${AUS}.neu" "${inhalt}")
file(COPY_FILE "${AUS}.neu" "${AUS}" ONLY_IF_DIFFERENT)
