# Run by the build: no file of a layer names another file by a relative or an
# absolute path ("../game/game.h"). The layers' include folders stop an include
# that runs back up only when it names the layer's folder.
# Usage: cmake -DROOT=<source folder> -DLAYERS=<folder;...> -DSTAMP=<file> -P check_includes.cmake
set(found)
foreach(layer ${LAYERS})
  file(GLOB files ${ROOT}/${layer}/*.h ${ROOT}/${layer}/*.cpp)
  foreach(f ${files})
    file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[./]")
    foreach(line ${lines})
      file(RELATIVE_PATH name ${ROOT} ${f})
      string(APPEND found "\n  ${name}: ${line}")
    endforeach()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "include the layer's folder, as in \"game/game.h\", not a path:${found}")
endif()
file(TOUCH ${STAMP})
