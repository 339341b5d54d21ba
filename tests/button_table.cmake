# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Where the end-to-end tests, the look walks and the benchmarks click, written at build time from
# the program's own windows (tests/tools/button_table.cpp): buttons.txt, main_client_height.txt and
# verbs.txt at the top of the build folder. Included by the tests and by the benchmarks, where the build
# runs on the machine it builds for.
if(TARGET button_table OR CMAKE_CROSSCOMPILING)
    return()
endif()
find_package(Qt6 REQUIRED COMPONENTS Test)
qt_add_executable(button_table ${PROJECT_SOURCE_DIR}/tests/tools/button_table.cpp)
target_include_directories(button_table PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(button_table PRIVATE conjugaison_app conjugaison_pages project_options Qt6::Test)
set(button_table_files ${PROJECT_BINARY_DIR}/buttons.txt ${PROJECT_BINARY_DIR}/main_client_height.txt
    ${PROJECT_BINARY_DIR}/verbs.txt)
set(runtime ${CMAKE_CURRENT_BINARY_DIR}/button_table_runtime) # Qt wants one, private
add_custom_command(OUTPUT ${button_table_files}
    COMMAND install -d -m 0700 ${runtime}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=1 XDG_RUNTIME_DIR=${runtime}
        ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:button_table> ${button_table_files}
    DEPENDS button_table VERBATIM)
add_custom_target(button_table_files ALL DEPENDS ${button_table_files})
