// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "screenreadernotice.h"

#include "accessiblefactory.h"
#include "systemannouncement.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace {

QAccessibleInterface *noticeAccessible(ScreenReaderNotice *notice)
{
    return new QAccessibleWidget(notice, QAccessible::Notification);
}

} // namespace

ScreenReaderNotice::ScreenReaderNotice(QWidget *parent) : QWidget(parent), text_(new QLabel(this))
{
    installAccessibleFactory<ScreenReaderNotice, noticeAccessible>();
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    text_->setTextFormat(Qt::PlainText);
    text_->setGeometry(0, 0, 0, 0);
    hide();
}

// A notification is read as it comes to show, with the text it holds then; the toolkit
// tells a reader of each show.
void ScreenReaderNotice::say(const QString &text)
{
    hide();
    text_->setText(text);
    show();
    announceOnThisSystem(window(), text);
}

void ScreenReaderNotice::withdraw()
{
    hide();
}
