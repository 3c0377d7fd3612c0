# The GoogleTest programs. `common-tests` is compiled once and run against each of the five libraries; what depends on
# the release is in `release-tests<release>`. `handler-tests` catches the DLLs' exceptions as Windows programs do.

set(BUILD_GMOCK OFF)
set(INSTALL_GTEST OFF)
add_subdirectory(/usr/src/googletest googletest EXCLUDE_FROM_ALL SYSTEM)

file(GLOB SUPPORT_SOURCES CONFIGURE_DEPENDS support/*.cpp)
file(GLOB RELEASE_SOURCES CONFIGURE_DEPENDS releases/*.cpp)
file(GLOB_RECURSE COMMON_SOURCES CONFIGURE_DEPENDS *Test.cpp)
list(FILTER COMMON_SOURCES EXCLUDE REGEX "/(releases|support|windows)/[^/]*$")

# Nothing that it uses depends on the release.
add_library(test-support OBJECT ${SUPPORT_SOURCES})
target_link_libraries(test-support PRIVATE simulator${NEWEST_RELEASE} PUBLIC gtest_main)

function(add_test_program name release)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE test-support simulator${release} hostlib${release} oleaut32)
  # The test chooses the library, through the search path.
  set_target_properties(${name} PROPERTIES SKIP_BUILD_RPATH ON)
endfunction()

function(run_against_library release name program)
  add_test(NAME ${name}.${release}.0 COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/support/run-to-the-end
    ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${program}> --gtest_brief=1)
  set(folder ${RELEASES_FOLDER}/Release${release}.0)
  set_tests_properties(${name}.${release}.0 PROPERTIES ENVIRONMENT
    "WINEPATH=Z:${folder};LD_LIBRARY_PATH=${folder}:${CMAKE_BINARY_DIR};LOCPATH=${CMAKE_CURRENT_BINARY_DIR}")
endfunction()

add_test_program(common-tests ${NEWEST_RELEASE} ${COMMON_SOURCES})
target_precompile_headers(common-tests PRIVATE support/LibraryTest.h)

if(NOT WIN32)
  # A locale with a decimal comma, which a Linux machine need not have.
  add_custom_command(OUTPUT German_Germany/LC_NUMERIC
    COMMAND localedef --inputfile=de_DE --charmap=UTF-8 ./German_Germany)
  target_sources(common-tests PRIVATE German_Germany/LC_NUMERIC)
endif()

foreach(release IN LISTS CREO_RELEASES)
  add_test_program(release-tests${release} ${release} ${RELEASE_SOURCES})
  run_against_library(${release} common common-tests)
  run_against_library(${release} release release-tests${release})
endforeach()

if(WIN32)
  set(HANDLER ${CMAKE_CURRENT_SOURCE_DIR}/windows/StructuredHandler)
  add_custom_command(OUTPUT StructuredHandler.obj
    COMMAND clang --target=x86_64-w64-mingw32 -fms-extensions -O2 -Wall -Werror -c ${HANDLER}.c -o StructuredHandler.obj
    DEPENDS ${HANDLER}.c ${HANDLER}.h)
  add_test_program(handler-tests ${NEWEST_RELEASE} windows/StructuredHandlerTest.cpp StructuredHandler.obj)
  foreach(release IN LISTS CREO_RELEASES)
    run_against_library(${release} handler handler-tests)
    # An unwinding that loses its way never ends.
    set_tests_properties(handler.${release}.0 PROPERTIES TIMEOUT 300)
  endforeach()
endif()
