# Run at install time: copies the public headers of each layer to
# <prefix>/include/mq/LAYER/, turning the sources' "LAYER/x.hpp" includes
# into <mq/LAYER/x.hpp>, so that installed headers never reach a folder of
# the user's own.
string(REPLACE ";" "|" layer_pattern "${MQ_HEADER_LAYERS}")
file(REMOVE_RECURSE "${MQ_STAGING_DIR}")

function(mq_stage_header source target)
  file(READ "${source}" text)
  string(REGEX REPLACE "#include \"((${layer_pattern})/[^\"]+)\"" "#include <mq/\\1>" text
                       "${text}")
  file(WRITE "${target}" "${text}")
endfunction()

foreach(layer ${MQ_HEADER_LAYERS})
  file(GLOB_RECURSE headers RELATIVE "${MQ_SOURCE_DIR}/${layer}" "${MQ_SOURCE_DIR}/${layer}/*.hpp")
  foreach(header ${headers})
    mq_stage_header("${MQ_SOURCE_DIR}/${layer}/${header}" "${MQ_STAGING_DIR}/mq/${layer}/${header}")
  endforeach()
endforeach()
mq_stage_header("${MQ_SOURCE_DIR}/include/mq/toolkit.hpp" "${MQ_STAGING_DIR}/mq/toolkit.hpp")

file(INSTALL DESTINATION "${MQ_INCLUDE_DESTINATION}" TYPE DIRECTORY FILES "${MQ_STAGING_DIR}/mq")
