# The game is one downward stack of layers, each its own library. A layer
# sees the headers of its own folder and of the layers it links, no others:
# its include folder (under the build tree) holds a single link, to its own
# source folder, so an include that reaches up the stack does not compile.
#
# holiday_layer_headers(TARGET FOLDER [FOLDER...]): TARGET publishes FOLDER
# (relative to the source root, e.g. "kit" or "activities/card").
function(holiday_layer_headers target)
  foreach(folder ${ARGN})
    string(REPLACE "/" "_" name "${folder}")
    set(root ${CMAKE_BINARY_DIR}/layers/${name})
    if(NOT EXISTS ${root}/${folder})
      get_filename_component(parent ${root}/${folder} DIRECTORY)
      file(MAKE_DIRECTORY ${parent})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    endif()
    target_include_directories(${target} PUBLIC ${root})
  endforeach()
endfunction()
