// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "programsetup.h"

#include "windowfont.h"

#include <QApplication>
#include <QTranslator>

using namespace Qt::StringLiterals;

void setUpProgram()
{
    // The id of the installed menu entry, which window systems match the window to.
    QGuiApplication::setDesktopFileName(QStringLiteral(OBLASTI_APP_ID));

    // The toolkit's own Bulgarian translation, built into the program (see ui/CMakeLists.txt),
    // so that nothing is read from disk for it. The resource is kept uncompressed, so the
    // translator reads it where it lies.
    auto *toolkitTexts = new QTranslator(QCoreApplication::instance());
    if (toolkitTexts->load(u":/translations/qtbase_bg.qm"_s))
        QCoreApplication::installTranslator(toolkitTexts);

    makeWindowFontTheDefault();
}
