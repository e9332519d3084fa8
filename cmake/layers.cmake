# The logic is layered, and the link lines are the layering:
#   model ← rhymebook ← check ← recognition ← writing ← ui
#           rhymebook ← judgement, desk ← cli, ui;   model ← patterns ← writing, ui
# A folder's headers are reachable only through the target that builds it:
# each target publishes an include root holding nothing but a link to its own
# folder, and linking a target is the only way to get that root. An include of
# a layer that is not linked (desk including judgement/…) does not compile.
# The compiler also looks beside the including file, so "../judgement/x.h"
# would walk around the roots: every build first checks that no file of a
# layer includes by a relative or absolute path.
function(yinjian_layer target folder)
  set(root ${CMAKE_BINARY_DIR}/layers/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})

  file(GLOB layer_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(stamp ${CMAKE_BINARY_DIR}/layers/${folder}.includes-checked)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${CMAKE_CURRENT_SOURCE_DIR} -DSTAMP=${stamp}
            -P ${PROJECT_SOURCE_DIR}/cmake/check_layer_includes.cmake
    DEPENDS ${layer_files} ${PROJECT_SOURCE_DIR}/cmake/check_layer_includes.cmake
    COMMENT "Checking the includes of ${folder}/")
  add_custom_target(${target}_includes DEPENDS ${stamp})
  add_dependencies(${target} ${target}_includes)
endfunction()
