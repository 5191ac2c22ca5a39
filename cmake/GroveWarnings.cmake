# Warnings every target of ours compiles with. CI turns them into errors.
function(grove_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion
    # Sign conversions between size_t and int indices are everywhere in container code
    # and carry no information that -Wconversion does not already give.
    -Wno-sign-conversion)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 at -O3 reports std::string appends as overlapping copies (its bug 105329).
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(GROVE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
