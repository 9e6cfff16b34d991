# Per program: a launcher, icons in the hicolor theme, store metadata and a
# manual page, all named after the program's desktop id.
set(RULER_APP_ID_PREFIX local.rulers CACHE STRING
    "Reverse domain name before each program's desktop id; the project has no domain of its own")
# The icon theme's usual sizes that are whole multiples of the 16 x 16 icon.
set(RULER_ICON_SIZES 16 32 48 64 96 128 192 256 CACHE INTERNAL "")

find_program(RULER_GZIP gzip REQUIRED)
set(generated ${CMAKE_CURRENT_BINARY_DIR})

function(add_desktop_files program sibling orientation sibling_orientation button_order)
  string(TOLOWER ${program} name)
  set(app_id ${RULER_APP_ID_PREFIX}.${name})
  string(TOUPPER ${program} program_upper)
  get_target_property(summary ${program} RULER_SUMMARY)
  string(TOLOWER "${summary}" summary_lower)

  configure_file(program.desktop.in ${app_id}.desktop @ONLY)
  configure_file(program.metainfo.xml.in ${app_id}.metainfo.xml @ONLY)
  configure_file(program.1.in ${program}.1 @ONLY)
  add_custom_command(OUTPUT ${generated}/${program}.1.gz
    COMMAND ${RULER_GZIP} -9 -n -c ${generated}/${program}.1 > ${generated}/${program}.1.gz
    DEPENDS ${generated}/${program}.1
    COMMENT "Compressing ${program}'s manual page")
  set(outputs ${generated}/${program}.1.gz)

  foreach(size IN LISTS RULER_ICON_SIZES)
    math(EXPR factor "${size} / 16")
    set(icon ${generated}/hicolor/${size}x${size}/apps/${app_id}.png)
    add_custom_command(OUTPUT ${icon}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${generated}/hicolor/${size}x${size}/apps
      COMMAND write_png_icon ${name} ${factor} ${icon}
      DEPENDS write_png_icon
      COMMENT "Writing ${program}'s ${size} x ${size} icon")
    list(APPEND outputs ${icon})
  endforeach()
  add_custom_target(${name}_desktop_files ALL DEPENDS ${outputs})

  install(FILES ${generated}/${app_id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${generated}/${app_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${generated}/${program}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(DIRECTORY ${generated}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
          FILES_MATCHING PATTERN ${app_id}.png)
endfunction()

add_desktop_files(Spanbar Dropbar horizontal vertical "from left to right")
add_desktop_files(Dropbar Spanbar vertical horizontal "from top to bottom")
