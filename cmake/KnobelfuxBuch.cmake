# SPDX-FileCopyrightText: 2026 Pragwerk
# SPDX-License-Identifier: GPL-3.0-or-later
# Turns the opening books (text files) into one C++ source: each book as a byte array
# behind a std::string_view. Called at build time with
#   -DAUS=<file.cpp> -DORDNER=<game/buch>
set(inhalt "// Generated from game/buch/ by cmake/KnobelfuxBuch.cmake: do not edit.\n#include <string_view>\n\nnamespace kf {\n")
foreach(eintrag kBuch4Ohne=4-ohne kBuch4Doppelt=4-doppelt kBuch6Ohne=6-ohne kBuch6Doppelt=6-doppelt
                kBuch4Doppelt0012=4-doppelt-0012 kBuch4Doppelt0011=4-doppelt-0011
                kBuch4Doppelt0000=4-doppelt-0000 kBuch4Ohne1123=4-ohne-1123 kBuch4Ohne1122=4-ohne-1122
                kBuch4Ohne0000=4-ohne-0000 kBuch6Ohne112233=6-ohne-112233
                kBuch6Doppelt012345=6-doppelt-012345 kBuch6Ohne111222=6-ohne-111222
                kBuch6Doppelt111222=6-doppelt-111222)
  string(REPLACE "=" ";" teile "${eintrag}")
  list(GET teile 0 name)
  list(GET teile 1 datei)
  set(pfad "${ORDNER}/${datei}.txt")
  file(READ "${pfad}" hex HEX)
  string(LENGTH "${hex}" laenge)
  math(EXPR bytes "${laenge} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytefolge "${hex}")
  string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytefolge "${bytefolge}")
  string(APPEND inhalt "namespace {\nconst unsigned char ${name}Daten[] = {\n${bytefolge}0};\n}  // namespace\n"
                       "extern const std::string_view ${name}{reinterpret_cast<const char*>(${name}Daten), ${bytes}};\n")
endforeach()
string(APPEND inhalt "}  // namespace kf\n")
file(WRITE "${AUS}.neu" "${inhalt}")
file(COPY_FILE "${AUS}.neu" "${AUS}" ONLY_IF_DIFFERENT)
