# SPDX-FileCopyrightText: 2026 Oblasti developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack twice, so that the package is the same bytes with the same modes under any
# umask of the packager's (CMake makes folders and files as the umask lets it).
# Before it packs, while CPACK_PACKAGE_FILES is not yet set: every folder of the package is
# made rwxr-xr-x; the files were installed with their own modes.
if(NOT DEFINED CPACK_PACKAGE_FILES)
    file(CHMOD_RECURSE "${CPACK_TEMPORARY_DIRECTORY}" DIRECTORY_PERMISSIONS
        OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    return()
endif()
# Once it has written the package: a .deb is an ar archive of three members (debian-binary,
# control.tar.gz, data.tar.gz), and cpack gives each the mode its file had on disk, 0664
# under umask 002. This writes 0644 into each member's header, as dpkg-deb does. The header
# is 60 characters of text after the archive's 8-character start: the mode is the 8 at
# offset 40, the member's size the 10 at offset 48; a member of odd size is followed by one
# byte of padding.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    file(SIZE "${package}" package_size)
    set(offset 8)
    while(offset LESS package_size)
        file(READ "${package}" header OFFSET ${offset} LIMIT 60)
        string(SUBSTRING "${header}" 58 2 header_end)
        if(NOT header_end STREQUAL "`\n")
            message(FATAL_ERROR "${package}: no ar member header at byte ${offset}")
        endif()
        string(SUBSTRING "${header}" 48 10 member_size)
        string(STRIP "${member_size}" member_size)
        math(EXPR mode_offset "${offset} + 40")
        execute_process(COMMAND printf "%-8s" 100644
            COMMAND dd "of=${package}" bs=1 seek=${mode_offset} conv=notrunc status=none
            COMMAND_ERROR_IS_FATAL ANY)
        math(EXPR offset "${offset} + 60 + ${member_size} + ${member_size} % 2")
    endwhile()
endforeach()
