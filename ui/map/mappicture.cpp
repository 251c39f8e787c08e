// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mappicture.h"

#include "builtinpictures.h"
#include "sunkenborder.h"

#include <QFocusEvent>
#include <QPainter>

namespace {

// The focus ring: black, which stands out from the green around the country and from the
// light fills of the regions, a pixel in from the border so that it does not merge with
// the border's dark lines, and two pixels wide, in logical pixels.
constexpr int RingGap = 1;
constexpr int RingWidth = 2;
constexpr QColor RingColour{0, 0, 0};

} // namespace

MapPicture::MapPicture(QWidget *parent) : QLabel(parent)
{
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    showMapForDensity();
}

void MapPicture::showMapForDensity()
{
    if (pixmap().devicePixelRatio() != devicePixelRatioF() || pixmap().isNull())
        setPixmap(mapPicture(devicePixelRatioF()));
}

// On a screen of another density the map takes that screen's picture, so that it is drawn
// pixel for pixel there too. A window may reach its first screen before the toolkit tells
// it of any screen, so the picture is also checked as the window shows.
bool MapPicture::event(QEvent *event)
{
    if (event->type() == QEvent::ScreenChangeInternal || event->type() == QEvent::Show)
        showMapForDensity();
    return QLabel::event(event);
}

void MapPicture::showOutline(QImage outline)
{
    if (outline.isNull() && outline_.isNull())
        return;
    // Repaint only the old and the new outline, a pixel wider all round: at a fractional
    // scale an outline's edge may fall in a device pixel its rectangle leaves out.
    const auto around = [this](const QImage &image) {
        return image.isNull() ? QRect() : outlineRect(image).adjusted(-1, -1, 1, 1);
    };
    update(QRegion(around(outline_)) + around(outline));
    outline_ = std::move(outline);
}

// The label draws its border as thin lines and the map inside; the solid border then
// covers the lines, in the same shades, and ends where the map begins at any density.
void MapPicture::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!outline_.isNull() || (focusMarked_ && hasFocus())) {
        QPainter painter(this);
        if (focusMarked_ && hasFocus()) {
            const QRect outer = contentsRect().adjusted(RingGap, RingGap, -RingGap, -RingGap);
            const QRect inner = outer.adjusted(RingWidth, RingWidth, -RingWidth, -RingWidth);
            painter.save();
            painter.setClipRegion(QRegion(outer) - QRegion(inner));
            painter.fillRect(outer, RingColour);
            painter.restore();
        }
        // Each outline pixel covers whole device pixels, none of them blended.
        if (!outline_.isNull())
            painter.drawImage(outlineRect(outline_), outline_);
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
