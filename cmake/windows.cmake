# SPDX-FileCopyrightText: 2026 Oblasti developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the Windows build's packaging (packaging/windows) and tests (tests/windows) share:
# the files it ships, and the compiler's run-time DLLs, which the toolkit and the program
# load and the zip and the installer carry.
set(OBLASTI_WINDOWS_FOLDER oblasti-${PROJECT_VERSION}-windows)
set(OBLASTI_WINDOWS_ZIP ${PROJECT_BINARY_DIR}/${OBLASTI_WINDOWS_FOLDER}.zip)
set(OBLASTI_WINDOWS_MSI ${PROJECT_BINARY_DIR}/oblasti-${PROJECT_VERSION}.msi)
# cmake -DVERSION=... -DMSI=... -P it makes the installer of any version of the folder.
set(OBLASTI_WINDOWS_MAKEMSI ${PROJECT_BINARY_DIR}/packaging/windows/makemsi.cmake)

set(OBLASTI_MINGW_RUNTIME)
foreach(dll IN ITEMS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    if(NOT EXISTS ${path})
        message(FATAL_ERROR "The compiler has no ${dll}")
    endif()
    cmake_path(NORMAL_PATH path)
    list(APPEND OBLASTI_MINGW_RUNTIME ${path})
endforeach()
