# Warnings for every target of ours; errors too when KNOBELFUX_WERROR is on (CI).
function(knobelfux_warnings target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 $<$<BOOL:${KNOBELFUX_WERROR}>:/WX>)
  else()
    target_compile_options(${target} PRIVATE
      -Wall -Wextra -Wpedantic -Wshadow -Wconversion
      -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual
      $<$<BOOL:${KNOBELFUX_WERROR}>:-Werror>)
  endif()
endfunction()
