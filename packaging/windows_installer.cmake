# The Windows setup program (`cpack -G NSIS`): the zip's files in one folder
# under Program Files, a Start menu entry for each program, an uninstaller the
# system lists, and /S for a silent install or uninstall.
set(CPACK_PACKAGE_INSTALL_DIRECTORY Rulers)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Rulers)
set(CPACK_NSIS_DISPLAY_NAME "Rulers (Spanbar and Dropbar)")
set(CPACK_NSIS_PACKAGE_NAME Rulers)  # also the Start menu folder
set(CPACK_NSIS_INSTALLED_ICON_NAME Spanbar.exe)
set(CPACK_NSIS_MUI_ICON ${PROJECT_BINARY_DIR}/spanbar/Spanbar.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_BINARY_DIR}/spanbar/Spanbar.ico)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
endif()

# The shortcuts name each program's own file as their icon. NSIS's quotes are
# single and backslashes doubled: CPack reads these values back once more.
set(CPACK_NSIS_CREATE_ICONS_EXTRA "")
set(CPACK_NSIS_DELETE_ICONS_EXTRA "")
foreach(program Spanbar Dropbar)
  string(APPEND CPACK_NSIS_CREATE_ICONS_EXTRA
    "  CreateShortCut '$SMPROGRAMS\\\\$STARTMENU_FOLDER\\\\${program}.lnk' "
    "'$INSTDIR\\\\${program}.exe' '' '$INSTDIR\\\\${program}.exe' 0\n")
  string(APPEND CPACK_NSIS_DELETE_ICONS_EXTRA
    "  Delete '$SMPROGRAMS\\\\$MUI_TEMP\\\\${program}.lnk'\n")
endforeach()
# The uninstaller removes the key it kept the install folder in, but not the
# publisher's key around it.
string(APPEND CPACK_NSIS_DELETE_ICONS_EXTRA
  "  DeleteRegKey /ifempty SHCTX 'Software\\\\${CPACK_PACKAGE_VENDOR}'\n")
