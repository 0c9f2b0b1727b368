# SPDX-FileCopyrightText: 2026 Pragwerk
# SPDX-License-Identifier: GPL-3.0-or-later
# Warnings for every target of ours; errors too when KNOBELFUX_WERROR is on (CI).

function(knobelfux_warnings target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 $<$<BOOL:${KNOBELFUX_WERROR}>:/WX>)
  else()
    target_compile_options(${target} PRIVATE
      -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
      -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual
      $<$<BOOL:${KNOBELFUX_WERROR}>:-Werror>)
  endif()
endfunction()

# Qt's stricter rules for the program's own Qt code: no implicit QString from a char array,
# no narrowing in a connect.
function(knobelfux_qt_streng target)
  target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_ASCII QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
endfunction()

# A target's sources compiled four at a time as one: GoogleTest's and Qt's templates are then
# instantiated once per batch, which halves the build of the tests and the windows – most of
# CI's time.
function(knobelfux_stapelweise target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 4)
endfunction()
