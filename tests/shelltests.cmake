# SPDX-FileCopyrightText: 2026 Oblasti developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the tests need from outside, and the registration of a shell test; included from
# tests/CMakeLists.txt, where USERVIEW_SH names the file of what a user sees.

# Finds a program that tests run. Where it is missing, the configure goes on, and says
# which tests it leaves out and which Debian package brings the program.
function(find_test_tool variable program package tests)
    find_program(${variable} ${program})
    if(NOT ${variable})
        message(WARNING "${program} not found (Debian package ${package}): ${tests} left out")
    endif()
endfunction()

# tools_found(<variable> <tests> <program>:<package>...)
# Whether all the programs that a test runs are there: sets <variable> to TRUE or FALSE,
# and says for each one missing which tests it leaves out, as find_test_tool does.
function(tools_found variable tests)
    set(found TRUE)
    foreach(tool IN LISTS ARGN)
        string(REPLACE ":" ";" tool ${tool})
        list(GET tool 0 program)
        list(GET tool 1 package)
        string(MAKE_C_IDENTIFIER "TOOL_${program}" path)
        find_test_tool(${path} ${program} ${package} "${tests}")
        if(NOT ${path})
            set(found FALSE)
        endif()
    endforeach()
    set(${variable} ${found} PARENT_SCOPE)
endfunction()

# add_shell_test(<name> <script> [ARGUMENTS <argument>...] [EXPAND_LISTS]
#                [TOOLS <program>:<package>...] [TIMEOUT <seconds>] [PASS <regular expression>]
#                [ENVIRONMENT <name>=<value>...] [RESOURCE_LOCK <resource>] [READS_USERVIEW])
# The test <name>: bash runs <script> (from the calling folder, unless a full path) with the
# ARGUMENTS, where every program of TOOLS is there (tools_found says which package brings one
# that is missing). EXPAND_LISTS makes an argument that is a list (from a generator
# expression, say) one argument for each item. TIMEOUT ends a run that hangs, in place of
# CTest's 1500 s; with PASS, the test passes on output that matches, whatever its status;
# ENVIRONMENT sets variables for it; RESOURCE_LOCK keeps it from running beside another test
# with the same lock; READS_USERVIEW names the file of what a user sees in USERVIEW.
function(add_shell_test name script)
    cmake_parse_arguments(PARSE_ARGV 2 test "EXPAND_LISTS;READS_USERVIEW" "TIMEOUT;PASS;RESOURCE_LOCK"
        "ARGUMENTS;TOOLS;ENVIRONMENT")
    tools_found(found ${name} ${test_TOOLS})
    if(NOT found)
        return()
    endif()
    cmake_path(ABSOLUTE_PATH script BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
    set(expand)
    if(test_EXPAND_LISTS)
        set(expand COMMAND_EXPAND_LISTS)
    endif()
    add_test(NAME ${name} COMMAND bash ${script} ${test_ARGUMENTS} ${expand})
    if(test_TIMEOUT)
        set_tests_properties(${name} PROPERTIES TIMEOUT ${test_TIMEOUT})
    endif()
    if(test_PASS)
        set_tests_properties(${name} PROPERTIES PASS_REGULAR_EXPRESSION ${test_PASS})
    endif()
    if(test_RESOURCE_LOCK)
        set_tests_properties(${name} PROPERTIES RESOURCE_LOCK ${test_RESOURCE_LOCK})
    endif()
    if(test_READS_USERVIEW)
        list(APPEND test_ENVIRONMENT USERVIEW=${USERVIEW_SH})
    endif()
    if(test_ENVIRONMENT)
        set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT ${test_ENVIRONMENT})
    endif()
endfunction()
