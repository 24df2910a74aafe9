# Include folders per layer, from the table in cmake/Layers.txt.
#
#   kestrun_layer(kestrun_game Scripts)
#
# gives the target one include folder, <build>/layers/<target>, that holds links
# to its own part and to what the table lets it see (and, since headers include
# headers, what those parts see in turn). Any other header of the tree is simply
# not there, so an include that crosses a layer the wrong way does not compile.
# A part that may see "*" gets the whole tree. Includes stay written from the
# top of the tree ("platform/engine/core/Scene.h") either way.

file(STRINGS ${CMAKE_SOURCE_DIR}/cmake/Layers.txt _kestrun_layer_lines)
set(KESTRUN_LAYER_PARTS "")
foreach(_line IN LISTS _kestrun_layer_lines)
  if(_line MATCHES "^([^#< \t][^: \t]*):(.*)$")
    set(_part ${CMAKE_MATCH_1})
    string(STRIP "${CMAKE_MATCH_2}" _sees)
    separate_arguments(_sees UNIX_COMMAND "${_sees}")
    list(APPEND KESTRUN_LAYER_PARTS ${_part})
    set_property(GLOBAL PROPERTY "KESTRUN_LAYER:${_part}" "${_sees}")
  endif()
endforeach()

# Every path the files of `parts` may reach, directly or through the headers they include.
function(_kestrun_layer_closure out)
  set(seen "")
  set(todo ${ARGN})
  while(todo)
    list(POP_FRONT todo entry)
    if(entry IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${entry})
    # The lines of the parts at or below this entry say what its headers include.
    foreach(part IN LISTS KESTRUN_LAYER_PARTS)
      string(FIND "${part}/" "${entry}/" at)
      if(at EQUAL 0)
        get_property(sees GLOBAL PROPERTY "KESTRUN_LAYER:${part}")
        list(APPEND todo ${sees})
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(kestrun_layer target)
  _kestrun_layer_closure(entries ${ARGN})
  if("*" IN_LIST entries)
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
    return()
  endif()
  set(view ${CMAKE_BINARY_DIR}/layers/${target})
  file(REMOVE_RECURSE ${view})
  foreach(entry IN LISTS entries)
    # A link to a folder already holds everything under it.
    set(covered FALSE)
    foreach(other IN LISTS entries)
      string(FIND "${entry}" "${other}/" at)
      if(at EQUAL 0)
        set(covered TRUE)
      endif()
    endforeach()
    if(NOT covered)
      get_filename_component(parent ${view}/${entry} DIRECTORY)
      file(MAKE_DIRECTORY ${parent})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${entry} ${view}/${entry} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} PRIVATE ${view})
endfunction()
