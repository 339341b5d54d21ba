# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The release this source makes: its version is the project's and its date CONJUGAISON_RELEASE_DATE,
# both written once, in the top CMakeLists.txt. Sets CONJUGAISON_RELEASE_MONTH (December 2026) from
# the date, for the manual page. The Debian changelog's newest entry must say the same: the test
# release_matches_changelog checks it (packaging/changelog_matches.cmake).
if(NOT CONJUGAISON_RELEASE_DATE MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-[0-9][0-9]$")
    message(FATAL_ERROR "CONJUGAISON_RELEASE_DATE '${CONJUGAISON_RELEASE_DATE}' is not YYYY-MM-DD")
endif()
set(release_year ${CMAKE_MATCH_1})
math(EXPR month_index "${CMAKE_MATCH_2} - 1")
set(month_names January February March April May June July August September October November
    December)
list(GET month_names ${month_index} month_name)
set(CONJUGAISON_RELEASE_MONTH "${month_name} ${release_year}")
