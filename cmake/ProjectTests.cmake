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
    if(T_DISPLAY)
        set(label display)
    else()
        set(label logic)
    endif()
    gtest_discover_tests(${name}
        WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
        PROPERTIES LABELS ${label}
        DISCOVERY_TIMEOUT 60
        DISCOVERY_MODE PRE_TEST)
endfunction()
