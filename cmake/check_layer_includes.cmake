# Fails when a file of the layer FOLDER includes a header by a path that
# does not go through an include root ("../x/y.h", "/abs/y.h"): such an
# include reaches layers the folder does not link. Touches STAMP when clean.
file(GLOB files ${FOLDER}/*.h ${FOLDER}/*.cpp)
set(faults "")
foreach(file ${files})
  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(line ${includes})
    if(line MATCHES "[\"<](/|\\./|[^\">]*\\.\\./)")
      string(STRIP "${line}" line)
      list(APPEND faults "  ${file}: ${line}")
    endif()
  endforeach()
endforeach()
if(faults)
  list(JOIN faults "\n" faults)
  message(FATAL_ERROR "A layer includes other folders only as <folder>/<file>.h, through the "
                      "targets it links (cmake/layers.cmake); these go around them:\n${faults}")
endif()
file(TOUCH ${STAMP})
