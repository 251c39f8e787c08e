# SPDX-FileCopyrightText: 2026 Oblasti developers
# SPDX-License-Identifier: GPL-3.0-or-later
# -DOBLASTI_SANITIZE=ON builds everything with AddressSanitizer (leak checks included) and
# UndefinedBehaviorSanitizer. Any report stops the program with an error, so a report
# fails the test that caused it. scripts/test.sh runs the tests of such a build with the
# options and suppressions kept in cmake/sanitizers.env.
option(OBLASTI_SANITIZE "Build with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer" OFF)

if(OBLASTI_SANITIZE)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer)
    add_link_options(${sanitizers})
endif()
