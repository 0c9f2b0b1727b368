# Warnings for every target of ours; errors too when KNOBELFUX_WERROR is on (CI).
#
# The windows (ui/) and their tests (tests/qt/) still index with int in a few places and are
# being reworked: there -Wsign-conversion warns but does not fail the build yet. Drop a folder
# from this list once it builds without sign-conversion warnings.
set(KNOBELFUX_SIGN_CONVERSION_NUR_WARNUNG ui tests/qt)

function(knobelfux_warnings target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 $<$<BOOL:${KNOBELFUX_WERROR}>:/WX>)
  else()
    target_compile_options(${target} PRIVATE
      -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
      -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual
      $<$<BOOL:${KNOBELFUX_WERROR}>:-Werror>)
    get_target_property(ordner ${target} SOURCE_DIR)
    file(RELATIVE_PATH ordner "${PROJECT_SOURCE_DIR}" "${ordner}")
    if(ordner IN_LIST KNOBELFUX_SIGN_CONVERSION_NUR_WARNUNG)
      target_compile_options(${target} PRIVATE $<$<BOOL:${KNOBELFUX_WERROR}>:-Wno-error=sign-conversion>)
    endif()
  endif()
endfunction()
