# High warnings on our own targets; third-party headers come in as system includes.
# The dev preset makes them errors, so a warning never lands.
option(KESTRUN_WARNINGS_AS_ERRORS "Treat compiler warnings of our own code as errors" OFF)

function(kestrun_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local
    -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual
    -Wnull-dereference -Wimplicit-fallthrough)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 warns on coroutine frames and std::function internals it cannot see through.
    target_compile_options(${target} PRIVATE -Wno-mismatched-new-delete)
    # In a unity batch every source is an included file, and GCC takes a coroutine frame
    # holding a type of the file's anonymous namespace for a header's type that does.
    if(KESTRUN_UNITY_BUILD)
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
  if(KESTRUN_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
