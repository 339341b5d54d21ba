# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Zips PATHS (files, or folders whose every file goes in; relative to the working folder) into
# ZIP, in a fixed order, each file with the time TIME: the same files give the same bytes.
#   cmake -DZIP=... -DTIME=... -DPATHS=a,b,... -P zip.cmake
cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" PATHS "${PATHS}")
set(files)
foreach(path IN LISTS PATHS)
    if(IS_DIRECTORY ${path})
        file(GLOB_RECURSE inside LIST_DIRECTORIES false RELATIVE ${CMAKE_CURRENT_BINARY_DIR} ${path}/*)
        list(APPEND files ${inside})
    else()
        list(APPEND files ${path})
    endif()
endforeach()
list(SORT files)
find_program(ZIP_PROGRAM zip REQUIRED)
execute_process(COMMAND touch --no-dereference --date=${TIME} ${files} COMMAND_ERROR_IS_FATAL ANY)
# -X: no owner and no times but the one a zip always has (in UTC here); -D: no folder entries.
execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${ZIP_PROGRAM} -X -D -9 -q ${ZIP} ${files}
    COMMAND_ERROR_IS_FATAL ANY)
