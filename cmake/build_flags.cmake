# The compiler and linker flags of the project's own targets, as one interface
# library each of them links: a library or tool brought in from outside keeps
# its own flags.
add_library(ruler_build_flags INTERFACE)
target_compile_options(ruler_build_flags INTERFACE -Wall -Wextra -Wpedantic -Wshadow)
if(RULER_WERROR)
  target_compile_options(ruler_build_flags INTERFACE -Werror)
endif()
if(RULER_SANITIZE)
  target_compile_options(ruler_build_flags INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  target_link_options(ruler_build_flags INTERFACE -fsanitize=address,undefined)
endif()
if(WIN32)
  # Windows' own DLLs only: no compiler runtime beside the program.
  target_link_options(ruler_build_flags INTERFACE -static -static-libgcc -static-libstdc++)
  # A Release program ships alone: small, without symbols and without unused
  # code. Every library that goes into it is compiled so, or the linker could
  # drop nothing of it.
  target_compile_options(ruler_build_flags INTERFACE $<$<CONFIG:Release>:-Os>
    $<$<CONFIG:Release>:-ffunction-sections> $<$<CONFIG:Release>:-fdata-sections>)
  target_link_options(ruler_build_flags INTERFACE
    $<$<CONFIG:Release>:-s> $<$<CONFIG:Release>:-Wl,--gc-sections>)
endif()

# Optimized across files where the toolchain can: the shipped Windows program
# for its size, the Linux ones for a start with less code to map and run.
include(CheckIPOSupported)
check_ipo_supported(RESULT RULER_IPO LANGUAGES CXX)

# Gives every compiled target defined in `directory` and the folders below it
# the project's flags; called once, after the whole tree is read, so no target
# can be forgotten.
function(add_build_flags_below directory)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      target_link_libraries(${target} PRIVATE ruler_build_flags)
      if(RULER_IPO)
        set_target_properties(${target} PROPERTIES INTERPROCEDURAL_OPTIMIZATION_RELEASE ON)
      endif()
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    add_build_flags_below(${subdirectory})
  endforeach()
endfunction()
