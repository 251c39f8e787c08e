// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mappicture.h"

#include "sunkenborder.h"

#include <QFocusEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace {

// How far into the map the focus mark reaches.
constexpr int FocusRing = 2;

} // namespace

MapPicture::MapPicture(QWidget *parent) : QLabel(parent)
{
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void MapPicture::showOutline(QImage outline)
{
    if (outline.isNull() && outline_.isNull())
        return;
    outline_ = std::move(outline);
    update(contentsRect());
}

// The label draws its border as thin lines and the map inside; the solid border then
// covers the lines, in the same shades, and ends where the map begins at any density.
void MapPicture::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!outline_.isNull() || (focusMarked_ && hasFocus())) {
        QPainter painter(this);
        if (focusMarked_ && hasFocus()) {
            QStyleOptionFocusRect option;
            option.initFrom(this);
            option.rect = contentsRect();
            // Some styles draw the mark only after a Tab; this widget has chosen already.
            option.state |= QStyle::State_KeyboardFocusChange;
            // A ring along the map's edge in the theme's selection colour, under the style's
            // own mark: that alone is a faint line, lost on the green around the country,
            // and some styles fill the whole rectangle faintly, which the map is spared.
            painter.save();
            painter.setClipRegion(
                QRegion(option.rect)
                - QRegion(option.rect.adjusted(FocusRing, FocusRing, -FocusRing, -FocusRing)));
            painter.fillRect(option.rect, palette().color(QPalette::Highlight));
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
            painter.restore();
        }
        // Each outline pixel covers whole device pixels, none of them blended.
        if (!outline_.isNull())
            painter.drawImage(QRect(imageOrigin(), outline_.size()), outline_);
    }
    paintSunkenBorder(this);
}

void MapPicture::focusInEvent(QFocusEvent *event)
{
    // Coming back to the window or from a menu keeps the mark as it was.
    if (event->reason() == Qt::MouseFocusReason)
        showFocusMark(false);
    else if (event->reason() != Qt::ActiveWindowFocusReason
             && event->reason() != Qt::PopupFocusReason)
        showFocusMark(true);
    QLabel::focusInEvent(event);
}

void MapPicture::focusOutEvent(QFocusEvent *event)
{
    if (focusMarked_)
        update();
    QLabel::focusOutEvent(event);
}

void MapPicture::showFocusMark(bool shown)
{
    if (shown != focusMarked_) {
        focusMarked_ = shown;
        update();
    }
}
