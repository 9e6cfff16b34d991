# Unpacks the release zip into a folder of its own, as a user does.
# Usage: cmake -DZIP=... -DFOLDER=... -P unpack-release-zip.cmake
if(NOT EXISTS "${ZIP}")
  message(FATAL_ERROR "no release zip ${ZIP}: build it with cpack -G ZIP in the i686 build")
endif()
file(REMOVE_RECURSE "${FOLDER}")
file(ARCHIVE_EXTRACT INPUT "${ZIP}" DESTINATION "${FOLDER}")
message(STATUS "unpacked ${ZIP} into ${FOLDER}")
