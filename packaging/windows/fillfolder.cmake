# SPDX-FileCopyrightText: 2026 Oblasti developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fills the program's folder anew: cmake -DFOLDER=DIR "-DFILES=place=file;..." -DSTRIP=TOOL -P
# fillfolder.cmake copies each file to its place in DIR and strips it of its symbols.
file(REMOVE_RECURSE ${FOLDER})
foreach(entry IN LISTS FILES)
    string(REGEX MATCH "^([^=]+)=(.*)$" _ ${entry})
    set(place ${FOLDER}/${CMAKE_MATCH_1})
    cmake_path(GET place PARENT_PATH parent)
    file(MAKE_DIRECTORY ${parent})
    file(COPY_FILE ${CMAKE_MATCH_2} ${place})
    execute_process(COMMAND ${STRIP} --strip-unneeded ${place} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
