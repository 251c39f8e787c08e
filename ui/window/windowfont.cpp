// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowfont.h"

#include <QApplication>

#include <array>

using namespace Qt::StringLiterals;

QFont windowFont()
{
    QFont font(u"Times New Roman"_s, 12);
    font.setStyleHint(QFont::Serif);
    return font;
}

// A text box measures its first, empty page in the default font while it is built. With
// the desktop font as the default, that font would be looked up and loaded for this alone,
// a large part of what the window costs to open.
void makeWindowFontTheDefault()
{
    // Menus and tool-tips are windows of their own and inherit nothing from the map
    // window; they take the font the desktop sets for their kind, or else the default.
    static constexpr std::array ownFontKinds{"QMenu", "QTipLabel"};
    std::array<QFont, ownFontKinds.size()> desktopFonts;
    for (std::size_t i = 0; i < ownFontKinds.size(); ++i)
        desktopFonts[i] = QApplication::font(ownFontKinds[i]);

    // Setting the default drops every font set for a kind of control.
    QApplication::setFont(windowFont());
    for (std::size_t i = 0; i < ownFontKinds.size(); ++i)
        QApplication::setFont(desktopFonts[i], ownFontKinds[i]);
}
