# project_test(NAME SOURCES... LIBS... [DISPLAY] [QT_MAIN | OWN_MAIN] [ALONE] [ENVIRONMENT NAME=value])
#   One GoogleTest program, registered with CTest test by test.
#   Tests that need a display (an X server, OpenGL) are labelled "display" and are left out of
#   the sanitizer build; all others are labelled "logic".
#   QT_MAIN: the tests run in a Qt application (tests/support/QtTestMain.cpp), on the display for
#   display tests, off screen for the others.
#   ALONE: the tests run with no other test beside them.
#   ENVIRONMENT: one variable the tests run with (a locale, a screen's scale), which has to be
#   there before the program's first line.
#   TEST_OUTPUT_DIR names the test's build folder, where it leaves pictures worth a look.
function(project_test name)
    cmake_parse_arguments(T "DISPLAY;QT_MAIN;OWN_MAIN;ALONE" "ENVIRONMENT" "SOURCES;LIBS" ${ARGN})
    if(T_DISPLAY AND LOGIC_TESTS_ONLY)
        return()
    endif()
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
    target_compile_definitions(${name} PRIVATE TEST_OUTPUT_DIR="${CMAKE_CURRENT_BINARY_DIR}")
    if(T_QT_MAIN AND T_DISPLAY)
        target_link_libraries(${name} PRIVATE test_support_qt_main)
    elseif(T_QT_MAIN)
        target_link_libraries(${name} PRIVATE test_support_offscreen_main)
    elseif(NOT T_OWN_MAIN)
        target_link_libraries(${name} PRIVATE GTest::gtest_main)
    endif()
    # Display tests share one X server, its pointer and its active window, so they take turns.
    if(T_DISPLAY)
        set(properties LABELS display RESOURCE_LOCK x_display)
    else()
        set(properties LABELS logic)
    endif()
    # A test that measures what is heard against what is seen needs the machine's cores to
    # itself: next to a busy test, the sound server and the recorder fall behind the pictures.
    if(T_ALONE)
        list(APPEND properties RUN_SERIAL TRUE)
    endif()
    if(T_ENVIRONMENT)
        list(APPEND properties ENVIRONMENT ${T_ENVIRONMENT})
    endif()
    # A test that waits for a window nobody closes fails instead of holding up the run.
    list(APPEND properties TIMEOUT 300)
    gtest_discover_tests(${name}
        WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
        PROPERTIES ${properties}
        DISCOVERY_TIMEOUT 60
        DISCOVERY_MODE PRE_TEST)
endfunction()
