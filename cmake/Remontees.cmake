# cmake -DDOSSIER=<folder> [-DTEMOIN=<file>] -P Remontees.cmake, run before a layer builds: refuses
# a source of the folder that includes a header by a path through "..". From the source's own
# folder such a path reaches the headers that the layer's include folder hides ("../shell/x.h").
file(GLOB_RECURSE sources ${DOSSIER}/*.cpp ${DOSSIER}/*.h)
set(fautes "")
foreach(f ${sources})
  file(STRINGS ${f} lignes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*/)?\\.\\./")
  foreach(l ${lignes})
    string(STRIP "${l}" l)
    string(APPEND fautes "\n  ${f}: ${l}")
  endforeach()
endforeach()
if(fautes)
  message(FATAL_ERROR "A layer includes through \"..\", reaching above its own folder:${fautes}\n"
                      "Include by the layer's folder name (\"shell/Ouverture.h\"), and only a header "
                      "of a layer beneath it that it may use.")
endif()
if(TEMOIN)
  file(TOUCH ${TEMOIN})
endif()
