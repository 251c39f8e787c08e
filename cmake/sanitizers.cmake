# SPDX-FileCopyrightText: 2026 Oblasti developers
# SPDX-License-Identifier: GPL-3.0-or-later
# -DOBLASTI_SANITIZE=ON builds everything with AddressSanitizer (leak checks included) and
# UndefinedBehaviorSanitizer. Any report stops the program with an error, so a report
# fails the test that caused it. scripts/test.sh runs the tests of such a build with
# LSAN_OPTIONS pointing at the suppressions in cmake/lsan.supp.
option(OBLASTI_SANITIZE "Build with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer" OFF)

if(OBLASTI_SANITIZE)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer)
    add_link_options(${sanitizers})

    # Every program built from here on keeps the libraries it unloads (keeploaded.cpp), so
    # that each leak report names the library the leak was made in. The program's own
    # dlclose comes before the C library's and the sanitizer's, for every library that
    # calls it, when it is exported.
    add_library(keeploaded OBJECT ${CMAKE_CURRENT_LIST_DIR}/keeploaded.cpp)
    set(is_program $<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>)
    link_libraries($<${is_program}:keeploaded>)
    add_link_options($<${is_program}:LINKER:--export-dynamic-symbol=dlclose>)
endif()
