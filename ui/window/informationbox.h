// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The information box under the map: the task text, then the sentence about the region
// clicked last. The user can move the caret, select, scroll and copy, but not write.
#pragma once

#include <QPlainTextEdit>

class InformationBox : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit InformationBox(QWidget *parent);

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    bool event(QEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void takeTheSystemsWindowColour();
};
