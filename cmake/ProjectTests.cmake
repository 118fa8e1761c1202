# project_test(NAME SOURCES... LIBS... [DISPLAY] [OWN_MAIN])
#   One GoogleTest program, registered with CTest test by test.
#   Tests that need a display (an X server, OpenGL) are labelled "display" and are left out of
#   the sanitizer build; all others are labelled "logic".
function(project_test name)
    cmake_parse_arguments(T "DISPLAY;OWN_MAIN" "" "SOURCES;LIBS" ${ARGN})
    if(T_DISPLAY AND LOGIC_TESTS_ONLY)
        return()
    endif()
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
    if(NOT T_OWN_MAIN)
        target_link_libraries(${name} PRIVATE GTest::gtest_main)
    endif()
    # Display tests share one X server, its pointer and its active window, so they take turns.
    if(T_DISPLAY)
        set(properties LABELS display RESOURCE_LOCK x_display)
    else()
        set(properties LABELS logic)
    endif()
    # A test that waits for a window nobody closes fails instead of holding up the run.
    list(APPEND properties TIMEOUT 300)
    gtest_discover_tests(${name}
        WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
        PROPERTIES ${properties}
        DISCOVERY_TIMEOUT 60
        DISCOVERY_MODE PRE_TEST)
endfunction()
