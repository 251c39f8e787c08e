// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Leaks on purpose, for the tests that show the sanitizer build's leak check at work:
//   program           a leak in code built as the program's is, which must be reported
//   unloaded-library  a leak in a library that is loaded and unloaded again before the end,
//                     which the report must name (or its suppression could not match it)
// Usage: leakcheck_test program | leakcheck_test unloaded-library PATH/TO/LIBRARY
#include <dlfcn.h>

#include <cstdio>
#include <string_view>
#include <thread>

namespace {

struct Record {
    int number;
    char name[60];
};

void makeAndForget()
{
    auto *record = new Record{1, "forgotten"};
    std::printf("made record %d\n", record->number);
}

// On a thread of its own, which has ended by the time of the check: a copy of the pointer
// left on the main thread's stack would still count as a reference to the record.
void runToEnd(void (*function)())
{
    std::thread(function).join();
}

int loadLeakAndUnload(const char *path)
{
    void *library = dlopen(path, RTLD_NOW);
    if (library == nullptr) {
        std::fprintf(stderr, "leakcheck_test: %s\n", dlerror());
        return 2;
    }
    auto *leak = reinterpret_cast<void (*)()>(dlsym(library, "leakRecord"));
    if (leak == nullptr) {
        std::fprintf(stderr, "leakcheck_test: %s\n", dlerror());
        return 2;
    }
    runToEnd(leak);
    dlclose(library);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const std::string_view mode = argc > 1 ? argv[1] : "";
    if (mode == "program" && argc == 2) {
        runToEnd(makeAndForget);
        return 0;
    }
    if (mode == "unloaded-library" && argc == 3)
        return loadLeakAndUnload(argv[2]);
    std::fprintf(stderr,
                 "usage: leakcheck_test program | leakcheck_test unloaded-library LIBRARY\n");
    return 2;
}
