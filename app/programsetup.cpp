// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "programsetup.h"

#include "builtinpictures.h"
#include "desktopneeded.h"
#include "windowfont.h"

#include <QTranslator>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

using namespace Qt::StringLiterals;

ProgramSetUp::ProgramSetUp(char *programName) : commandLine_(programName)
{
    prepareToolkitEnvironment();
    {
        // Reading the system's font configuration, which the toolkit does before it shows
        // any text, is the longest single step of the start; done ahead on a second core,
        // it overlaps the toolkit's connecting to the display.
        const std::jthread fontConfiguration(FcInit);
        const DesktopNeeded desktop;
        application_.emplace(commandLine_.argc, commandLine_.argv);
    }
    setUpProgram();
}

// On Wayland the toolkit's teardown can wait for good for its event thread, which may sit
// in a read of the display connection that nothing ends any more (seen under GNOME's
// compositor, about once in thirty closes). The window is closed and the program keeps
// nothing, so there it ends at once and leaves the connection for the system to close;
// the sanitizer build first looks for leaks, as it would at a normal exit.
int ProgramSetUp::exec()
{
    const int status = QApplication::exec();
    if (QGuiApplication::platformName().startsWith(u"wayland"_s)) {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_do_leak_check();
#endif
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}

void setUpProgram()
{
    // The id of the installed menu entry, which window systems match the window to.
    QGuiApplication::setDesktopFileName(QStringLiteral(OBLASTI_APP_ID));
    QGuiApplication::setWindowIcon(programIcon());

    // The toolkit's own Bulgarian translation, built into the program (see app/CMakeLists.txt),
    // so that nothing is read from disk for it. The resource is kept uncompressed, so the
    // translator reads it where it lies.
    auto *toolkitTexts = new QTranslator(QCoreApplication::instance());
    if (toolkitTexts->load(u":/translations/qtbase_bg.qm"_s))
        QCoreApplication::installTranslator(toolkitTexts);

    makeWindowFontTheDefault();
}
