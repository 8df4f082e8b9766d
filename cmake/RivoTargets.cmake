# One helper per kind of target: C++20, warnings, explicit source lists.

set(RIVO_SANITIZE "" CACHE STRING
    "Sanitizers to build with, comma-separated (address, undefined) or empty")

function(rivo_target_defaults target)
    # An ignored result of a step marked [[nodiscard]] is a dropped failure: the build stops.
    target_compile_options(${target} PRIVATE -Wall -Wextra -Werror=unused-result)
    target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS QT_USE_QSTRINGBUILDER)
    if(RIVO_SANITIZE)
        target_compile_options(${target} PRIVATE -fsanitize=${RIVO_SANITIZE} -fno-omit-frame-pointer)
        # Undefined behaviour stops the test that shows it instead of only being printed.
        if(RIVO_SANITIZE MATCHES "undefined")
            target_compile_options(${target} PRIVATE -fno-sanitize-recover=undefined)
        endif()
        target_link_options(${target} PRIVATE -fsanitize=${RIVO_SANITIZE})
    endif()
endfunction()

# rivo_add_library(name SOURCES ... [DEPS ...] [RESOURCES ...])
function(rivo_add_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    rivo_target_defaults(${name})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# rivo_add_executable(name SOURCES ... [DEPS ...])
function(rivo_add_executable name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    rivo_target_defaults(${name})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS})
endfunction()

# rivo_add_test(name SOURCES ... [DEPS ...]): one GoogleTest program, its cases listed in CTest.
function(rivo_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    rivo_target_defaults(${name})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} rivo_test_support GTest::gtest GTest::gmock)
    # Cases are named by their own names, not by the printed bytes of their values, so the list
    # of tests is the same from build to build.
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# rivo_add_window_test(name SOURCES ... [DEPS ...]): screen tests whose windows run on a private X
# server with a window manager, keys and clicks sent through it (tests/support/xinput.h).
function(rivo_add_window_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    rivo_target_defaults(${name})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} rivo_xwindow_main rivo_xwindow_support
                          GTest::gtest GTest::gmock Qt6::Test)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES)
endfunction()

# rivo_add_bench(name SOURCES ... [DEPS ...]): a Google Benchmark program; never part of the tests.
function(rivo_add_bench name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    rivo_target_defaults(${name})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
endfunction()
