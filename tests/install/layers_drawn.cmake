# SPDX-FileCopyrightText: 2027 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Fails unless the picture of the layers in the developers' guide DOC names, for every library the
# build has, what LAYERS (written by CMakeLists.txt from the targets) says it links: the libraries
# of ours and Qt's, none more, none fewer.
#   cmake -DLAYERS=build/layers.txt -DDOC=docs/development.md -P layers_drawn.cmake
file(STRINGS ${LAYERS} layers)
file(STRINGS ${DOC} picture REGEX "^conjugaison[a-z_]* +[^ ]+ +links ")
set(wrong "")
foreach(layer IN LISTS layers)
    string(REPLACE " " ";" words "${layer}")
    list(POP_FRONT words target)
    list(SORT words)
    set(drawn "(not drawn)")
    foreach(line IN LISTS picture)
        if(line MATCHES "^${target} +[^ ]+ +links (.*)")
            string(REGEX MATCHALL "(conjugaison_[a-z_]+|Qt6::[A-Za-z]+)" drawn "${CMAKE_MATCH_1}")
            list(SORT drawn)
        endif()
    endforeach()
    if(NOT drawn STREQUAL words)
        string(APPEND wrong "\n  ${target}: the build links '${words}', the picture says '${drawn}'")
    endif()
endforeach()
if(wrong)
    message(FATAL_ERROR "The picture of the layers in ${DOC} is not the build's:${wrong}")
endif()
list(LENGTH layers count)
message(STATUS "PASS: the picture of the layers is the build's, ${count} libraries")
