// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "programsetup.h"

#include "builtinpictures.h"
#include "systemstart.h"
#include "windowfont.h"

#include <QTranslator>

using namespace Qt::StringLiterals;

ProgramSetUp::ProgramSetUp(char *programName) : commandLine_(programName)
{
    startToolkitOnThisSystem(
        [this] { application_.emplace(commandLine_.argc, commandLine_.argv); });
    setToolkitDefaults();
}

int ProgramSetUp::exec()
{
    return endRunOnThisSystem(QApplication::exec());
}

void setToolkitDefaults()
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
