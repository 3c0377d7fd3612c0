# The library: a target hostlib<release> for each release, and `libraries` for all five.

file(GLOB_RECURSE LIBRARY_SOURCES CONFIGURE_DEPENDS source/*.cpp toolkit/*.cpp)

function(use_library_settings target)
  target_link_libraries(${target} PRIVATE settings)
  target_compile_options(${target} PRIVATE -Wconversion -Wshadow -Wold-style-cast)
  set_target_properties(${target} PROPERTIES
    POSITION_INDEPENDENT_CODE ON CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
endfunction()

if(WIN32)
  # MinGW has no import library for the .NET hosting DLL.
  add_custom_command(OUTPUT libmscoree.a
    COMMAND ${CMAKE_DLLTOOL} --input-def ${PROJECT_SOURCE_DIR}/platform/windows/mscoree.def --output-lib libmscoree.a
    DEPENDS platform/windows/mscoree.def)
  add_library(platform OBJECT platform/windows/Process.cpp libmscoree.a)
  target_link_libraries(platform INTERFACE ${CMAKE_BINARY_DIR}/libmscoree.a oleaut32)
  # Each of these files mends MinGW's runtime, by taking the place of the functions named with it.
  target_sources(platform PRIVATE platform/windows/ExceptionReserve.cpp)
  target_link_options(platform INTERFACE LINKER:--wrap=pthread_mutex_init)
  target_sources(platform PRIVATE platform/windows/Unwinding.cpp)
  target_link_options(platform INTERFACE LINKER:--wrap=_GCC_specific_handler,--wrap=_Unwind_Resume)
else()
  add_library(platform OBJECT platform/linux/Automation.cpp platform/linux/Process.cpp)
  # The sanitized builds leave these two out, and take their calls from the test program that loads them.
  if(NOT HOSTLIB_SANITIZE)
    find_path(MONO_HEADERS mono/jit/jit.h PATH_SUFFIXES mono-2.0 REQUIRED)
    target_include_directories(platform SYSTEM PRIVATE ${MONO_HEADERS})
    target_sources(platform PRIVATE platform/linux/ModuleFileName.cpp platform/linux/MonoHosting.cpp)
    target_link_options(platform INTERFACE LINKER:--no-undefined)
  endif()
  target_link_options(platform INTERFACE LINKER:--version-script=${PROJECT_SOURCE_DIR}/cmake/Exports.map)
endif()
use_library_settings(platform)

# The add-in and the tests destroy the string lists that they are given. On Windows they do so through the system's DLL.
if(NOT WIN32)
  add_library(oleaut32 SHARED EXCLUDE_FROM_ALL platform/linux/Automation.cpp)
  target_link_libraries(oleaut32 PRIVATE settings)
endif()

add_custom_target(libraries)
foreach(release IN LISTS CREO_RELEASES)
  add_library(hostlib${release} SHARED ${LIBRARY_SOURCES})
  use_library_settings(hostlib${release})
  target_link_libraries(hostlib${release} PRIVATE platform)
  target_compile_definitions(hostlib${release} PRIVATE CREO_RELEASE=${release})
  set_target_properties(hostlib${release} PROPERTIES
    PREFIX ""
    OUTPUT_NAME ${LIBRARY_NAME}
    RUNTIME_OUTPUT_DIRECTORY ${RELEASES_FOLDER}/Release${release}.0
    LIBRARY_OUTPUT_DIRECTORY ${RELEASES_FOLDER}/Release${release}.0
    ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/import${release})
  add_dependencies(libraries hostlib${release})
endforeach()
