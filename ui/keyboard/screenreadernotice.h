// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says without the focus moving: a notice with no size and nothing
// drawn, which a screen reader knows as a notification and reads out as it appears. A
// reader leaves unread a change to a control that has no focus, such as the information
// box while the keys work on the map.
#pragma once

#include <QWidget>

class QLabel;

class ScreenReaderNotice : public QWidget {
    Q_OBJECT

public:
    explicit ScreenReaderNotice(QWidget *parent);

    // Makes a screen reader read text now, the same text again too, and show it in braille
    // and keep it in its list of notifications.
    void say(const QString &text);
    // Takes back what was said last, which no longer holds.
    void withdraw();

private:
    // What the notification says, as a line of text in it. A reader speaks the line after
    // the notification's role, and puts the line, not the notification's own name, on a
    // braille display and in its history, so the notice itself keeps no name.
    QLabel *text_;
};
