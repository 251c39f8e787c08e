# SPDX-FileCopyrightText: 2026 Oblasti developers
# SPDX-License-Identifier: GPL-3.0-or-later
# file_version(FILE VERSION LANGUAGE) sets VERSION to the file version of a Windows program
# or library ("6.4.2.0"), as its version resource's fixed part holds it, and LANGUAGE to that
# resource's language (1033), both empty for a file without one: what Windows Installer
# compares before it replaces a file.
function(file_version file version_variable language_variable)
    set(version)
    set(language)
    execute_process(COMMAND ${WRESTOOL} --list --type=16 ${file}
        OUTPUT_VARIABLE listing ERROR_QUIET)
    if(listing MATCHES "--language=([0-9]+)")
        set(language ${CMAKE_MATCH_1})
        set(raw ${file}.version)
        execute_process(COMMAND ${WRESTOOL} --extract --raw --type=16 ${file}
            OUTPUT_FILE ${raw} COMMAND_ERROR_IS_FATAL ANY)
        # VS_VERSIONINFO's fixed part starts 40 bytes in: its signature, its own version,
        # then the file version's high and low 32 bits, each little-endian.
        file(READ ${raw} fixed OFFSET 40 LIMIT 16 HEX)
        file(REMOVE ${raw})
        if(NOT fixed MATCHES "^bd04effe........(....)(....)(....)(....)$")
            message(FATAL_ERROR "${file}: a version resource without its fixed part")
        endif()
        # Major, minor, build and revision, each two bytes, low byte first.
        set(words ${CMAKE_MATCH_2} ${CMAKE_MATCH_1} ${CMAKE_MATCH_4} ${CMAKE_MATCH_3})
        foreach(word IN LISTS words)
            string(REGEX REPLACE "(..)(..)" "\\2\\1" hex ${word})
            math(EXPR number "0x${hex}")
            list(APPEND version ${number})
        endforeach()
        list(JOIN version . version)
    endif()
    set(${version_variable} "${version}" PARENT_SCOPE)
    set(${language_variable} "${language}" PARENT_SCOPE)
endfunction()
