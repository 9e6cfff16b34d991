# Both programs side by side at the top of the zip, as each starts the other
# from its own folder, with the README and the licence.
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION .)
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  set(windows win32)
else()
  set(windows win64)
endif()
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME Rulers-${PROJECT_VERSION}-${windows})
