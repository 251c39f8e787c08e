// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into every program of the sanitizer build (cmake/sanitizers.cmake): dlclose leaves
// the library loaded. The toolkit loads some libraries and unloads them again before the
// process ends; a leak made inside one of them would be reported with no module name, where
// no suppression can tell a system library's leak from the program's own. Kept loaded, the
// library is named in the report, and cmake/lsan.supp can forgive it by that name.
#include <dlfcn.h>

extern "C" int dlclose(void * /*handle*/) noexcept
{
    return 0;
}
