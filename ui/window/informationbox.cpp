// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "informationbox.h"

#include "sunkenborder.h"

#include <QApplication>
#include <QInputMethodEvent>

InformationBox::InformationBox(QWidget *parent) : QPlainTextEdit(parent)
{
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrapMode(QTextOption::WordWrap);
    // Read-only, yet with a caret that the keys move, and Tab passes the focus on.
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setTabChangesFocus(true);
    takeTheSystemsWindowColour();
}

// The box keeps the system's colours where it would take the window's lilac: its scroll
// bar draws its edges in shades of the window colour.
void InformationBox::takeTheSystemsWindowColour()
{
    const QPalette system = QApplication::palette(this);
    QPalette own = palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        own.setBrush(group, QPalette::Window, system.brush(group, QPalette::Window));
    setPalette(own);
}

// The scroll area draws its frame as thin lines when it handles its own paint event (the
// text is drawn by the viewport); the solid border then covers them, as on the map.
bool InformationBox::event(QEvent *event)
{
    const bool handled = QPlainTextEdit::event(event);
    if (event->type() == QEvent::Paint)
        paintSunkenBorder(this);
    // A desktop that changes its theme while the program runs.
    if (event->type() == QEvent::ApplicationPaletteChange)
        takeTheSystemsWindowColour();
    return handled;
}

// A box whose caret the keys move tells input methods (IBus, fcitx, dead keys) that it
// takes their text, and then inserts it even though it is read-only. It takes none.
QVariant InformationBox::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImEnabled)
        return false;
    return QPlainTextEdit::inputMethodQuery(query);
}

void InformationBox::inputMethodEvent(QInputMethodEvent *event)
{
    event->ignore();
}

// The box keeps the window's font: with Ctrl held the wheel scrolls, as a read-only text
// box would otherwise zoom its text.
void InformationBox::wheelEvent(QWheelEvent *event)
{
    QAbstractScrollArea::wheelEvent(event);
}
