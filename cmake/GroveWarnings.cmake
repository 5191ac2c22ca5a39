# Warnings every target of ours compiles with. CI turns them into errors.
function(grove_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion
    # Sign conversions between size_t and int indices are everywhere in container code
    # and carry no information that -Wconversion does not already give.
    -Wno-sign-conversion)
  if(GROVE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
