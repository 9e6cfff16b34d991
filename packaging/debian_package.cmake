# The Debian package: both programs stripped in /usr/bin, the desktop files,
# and the documents Debian asks of every package; its dependencies are read
# from the programs' shared libraries (the C library) and named here for the
# client libraries the programs load only at run time: Xlib and
# libwayland-client when their backend is chosen, libwayland-cursor when a
# pointer first needs an arrow; each at the oldest version with every call the
# programs make.
# The project has no address of its own yet: the default is one that says so.
set(RULER_MAINTAINER "${CPACK_PACKAGE_VENDOR} <maintainer@rulers.invalid>"
    CACHE STRING "The package's maintainer, as \"Name <address>\"")
set(package_name ${CPACK_PACKAGE_NAME})
set(doc_folder ${CMAKE_INSTALL_DATADIR}/doc/${package_name})
set(generated ${CMAKE_CURRENT_BINARY_DIR})

# The licence in Debian's machine-readable copyright format: each line
# indented by one space, an empty line as " .".
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE license_lines)
string(REGEX REPLACE "^Copyright \\(c\\) " "" copyright_holder "${RULER_COPYRIGHT}")
set(license_text "")
foreach(line IN LISTS license_lines)
  if(line STREQUAL "")
    set(line ".")
  endif()
  string(APPEND license_text "\n ${line}")
endforeach()
configure_file(copyright.in copyright @ONLY)

execute_process(COMMAND date -u -R -d "${RULER_RELEASE_DATE}"
                OUTPUT_VARIABLE release_date_rfc2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
configure_file(changelog.in changelog @ONLY)
add_custom_command(OUTPUT ${generated}/changelog.gz
  COMMAND ${RULER_GZIP} -9 -n -c ${generated}/changelog > ${generated}/changelog.gz
  DEPENDS ${generated}/changelog
  COMMENT "Compressing the change log")
add_custom_target(debian_documents ALL DEPENDS ${generated}/changelog.gz)
install(FILES ${generated}/copyright ${generated}/changelog.gz DESTINATION ${doc_folder})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_CONTACT "${RULER_MAINTAINER}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libx11-6 (>= 2:1.6.0), libwayland-client0 (>= 1.20.0), libwayland-cursor0")
# Packed relocations need glibc 2.36's loader, which no symbol the programs
# call shows to the reading of their libraries.
if(RULER_PACKED_RELOCATIONS)
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", libc6 (>= 2.36)")
endif()
# CPack puts the summary above this as the synopsis line.
string(JOIN "\n" CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Spanbar lies horizontally, Dropbar stands vertically. Each is a narrow"
  "borderless window whose face is a ruler scale, drawn exactly to the pixel,"
  "that you lay over other windows to measure distances on the screen.")
