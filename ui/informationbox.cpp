// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "informationbox.h"

#include "sunkenborder.h"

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
}

// The scroll area draws its frame as thin lines when it handles its own paint event (the
// text is drawn by the viewport); the solid border then covers them, as on the map.
bool InformationBox::event(QEvent *event)
{
    const bool handled = QPlainTextEdit::event(event);
    if (event->type() == QEvent::Paint)
        paintSunkenBorder(this);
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
