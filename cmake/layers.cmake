# The logic is layered, and the link lines are the layering:
#   model ← prosody ← writing, patterns ← ui;  cli links what it needs.
# A folder's headers are reachable only through the target that builds it:
# each target publishes an include root holding nothing but a link to its own
# folder, and linking a target is the only way to get that root. An include of
# a layer that is not linked (model including prosody/…) does not compile.
function(yinjian_layer target folder)
  set(root ${CMAKE_BINARY_DIR}/layers/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()
