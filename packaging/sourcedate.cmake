# SPDX-FileCopyrightText: 2026 Oblasti developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack before it packs. CPack stamps every file of the package, the archives in
# it and the package itself with SOURCE_DATE_EPOCH where that is set; with the time of the
# last commit there, two builds of one commit give the same bytes, whenever and wherever
# they are made. A time already set (by Debian's own build tools, say) is kept.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(
        COMMAND "${CPACK_OBLASTI_GIT}" -C "${CPACK_OBLASTI_SOURCE_DIR}" log -1 --format=%ct
        OUTPUT_VARIABLE last_commit OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE status ERROR_QUIET)
    if(status EQUAL 0 AND last_commit MATCHES "^[0-9]+$")
        set(ENV{SOURCE_DATE_EPOCH} ${last_commit})
    else()
        message(WARNING "No commit to take the package's time stamps from (git: ${CPACK_OBLASTI_GIT}): "
            "they are the time of packing. Set SOURCE_DATE_EPOCH for a reproducible package.")
    endif()
endif()
