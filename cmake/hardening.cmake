# SPDX-FileCopyrightText: 2026 Oblasti developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The hardening Debian builds its own packages with (dpkg-buildflags with hardening=+all, and
# the stack-clash and control-flow protection that Debian's later releases add): a strong
# stack protector, format strings checked, stack-clash and control-flow protection, glibc's
# checked functions (_FORTIFY_SOURCE=2), and the relocations read-only and bound before the
# program starts (RELRO, -z now). Programs are position-independent already, as g++ and
# clang++ make them on Debian. Every Linux build with g++ or clang++ takes these; the
# Windows build takes none.
if(WIN32 OR NOT CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang)$")
    return()
endif()
include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)

# A packager's own CXXFLAGS and LDFLAGS (CMAKE_CXX_FLAGS, CMAKE_*_LINKER_FLAGS) come after
# these on every command line, so that where they say otherwise (-fno-stack-protector,
# -Wl,-z,lazy) they win. Every g++ and clang++ checks format strings; a flag that the
# compiler or linker does not know for the processor (-fcf-protection is x86's) is left out.
set(compile_flags "-Wformat -Werror=format-security ")
foreach(flag IN ITEMS -fstack-protector-strong -fstack-clash-protection -fcf-protection)
    string(MAKE_C_IDENTIFIER "OBLASTI_CXX_TAKES${flag}" takes)
    check_cxx_compiler_flag(${flag} ${takes})
    if(${takes})
        string(APPEND compile_flags "${flag} ")
    endif()
endforeach()
set(link_flags)
foreach(flag IN ITEMS -z,relro -z,now)
    string(MAKE_C_IDENTIFIER "OBLASTI_LINKER_TAKES${flag}" takes)
    check_linker_flag(CXX LINKER:${flag} ${takes})
    if(${takes})
        string(APPEND link_flags "-Wl,${flag} ")
    endif()
endforeach()

# glibc checks its functions where the optimiser knows the sizes, so only an optimised build
# takes _FORTIFY_SOURCE (without optimisation glibc warns that it does nothing), and not
# where the packager's flags set it already. The sanitizers do not check through glibc's
# checked functions, so with them it would hide their reports: the sanitizer build has none.
string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
if(NOT OBLASTI_SANITIZE
        AND NOT "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${build_type}}" MATCHES "_FORTIFY_SOURCE")
    add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
endif()

string(PREPEND CMAKE_CXX_FLAGS "${compile_flags}")
foreach(kind IN ITEMS EXE SHARED MODULE)
    string(PREPEND CMAKE_${kind}_LINKER_FLAGS "${link_flags}")
endforeach()
