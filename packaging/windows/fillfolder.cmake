# SPDX-FileCopyrightText: 2026 Oblasti developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fills the program's folder anew:
#     cmake -DFOLDER=DIR "-DFILES=place=file;..." -DSTRIP=TOOL -DSETTINGS=settings.cmake
#           -DFILLED=STAMP -P fillfolder.cmake
# copies each file to its place in DIR, strips the programs and libraries of their symbols
# (strip stamps each with SOURCE_DATE_EPOCH), signs oblasti.exe where the build has a
# certificate, and gives every file and folder the same modes and time, whatever the umask
# and the time of the build; then touches STAMP.
include(${SETTINGS})
file(REMOVE_RECURSE ${FOLDER})
set(folders)
set(programs)
set(others)
foreach(entry IN LISTS FILES)
    string(REGEX MATCH "^([^=]+)=(.*)$" _ ${entry})
    set(place ${FOLDER}/${CMAKE_MATCH_1})
    cmake_path(GET place PARENT_PATH parent)
    file(MAKE_DIRECTORY ${parent})
    file(COPY_FILE ${CMAKE_MATCH_2} ${place})
    list(APPEND folders ${parent})
    if(place MATCHES "\\.(exe|dll)$")
        execute_process(COMMAND ${STRIP} --strip-unneeded ${place} COMMAND_ERROR_IS_FATAL ANY)
        list(APPEND programs ${place})
    else()
        list(APPEND others ${place})
    endif()
endforeach()
sign_file(${FOLDER}/oblasti.exe)

list(REMOVE_DUPLICATES folders)
file(CHMOD ${folders} ${programs} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
file(CHMOD ${others} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND touch -d @$ENV{SOURCE_DATE_EPOCH} ${others} ${programs} ${folders}
        COMMAND_ERROR_IS_FATAL ANY)
endif()
file(TOUCH ${FILLED})
