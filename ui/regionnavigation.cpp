// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "regionnavigation.h"

#include "hotspotaccessible.h"
#include "hotspots.h"
#include "maphotspot.h"
#include "mappicture.h"
#include "regiondirection.h"
#include "regionmap.h"
#include "regionoutline.h"

#include <QKeyEvent>
#include <QLineF>
#include <QToolTip>

namespace {

// Gives a null point for a key that is no arrow; keyPressed tests for that, and no real step is
// null, as each has one coordinate of 1 or -1.
QPoint arrowStep(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return {-1, 0};
    case Qt::Key_Right:
        return {1, 0};
    case Qt::Key_Up:
        return {0, -1};
    case Qt::Key_Down:
        return {0, 1};
    default:
        return {};
    }
}

} // namespace

RegionNavigation::RegionNavigation(MapPicture *picture,
                                   const std::array<MapHotspot *, regions::RegionCount> &hotspotOf,
                                   std::function<int()> regionInBox)
    : QObject(picture), picture_(picture), hotspotOf_(hotspotOf),
      regionInBox_(std::move(regionInBox))
{
    // The filter sees the picture's events before the picture does, so a key taken here never
    // reaches it.
    picture->installEventFilter(this);
}

bool RegionNavigation::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != picture_)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        // Comes before the key is looked at, so even a key that keyPressed turns down brings up
        // the focus mark.
        picture_->showFocusMark(true);
        return keyPressed(*static_cast<const QKeyEvent *>(event));
    case QEvent::KeyRelease:
        // A tool-tip closes on every key the map takes, as it is pressed and again as it
        // is released; the current region's name comes back once the key is up.
        if (current_ >= 0)
            QToolTip::showText(picture_->mapToGlobal(picture_->imageOrigin()
                                                     + RegionMap::builtIn().centre(current_)),
                               hotspotOf_[std::size_t(current_)]->toolTip(), picture_);
        return false;
    case QEvent::FocusOut:
        // Any loss of focus clears the region, whatever its reason; returning false lets the
        // picture's own focusOutEvent run as well.
        choose(-1);
        return false;
    default:
        return false;
    }
}

bool RegionNavigation::keyPressed(const QKeyEvent &key)
{
    // The keypad flag is dropped so that arrows and Enter on the keypad count too. Shift may be
    // held, as for a capital letter; with any other modifier the key is left to the picture.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (modifiers & ~Qt::ShiftModifier)
        return false;
    if (const QPoint step = arrowStep(key.key()); !step.isNull()) {
        // At the edge regionInDirection gives back current_, and choose then does nothing; the key
        // still counts as taken.
        choose(current_ < 0 ? startingRegion()
                            : regionInDirection(RegionMap::builtIn(), current_, step));
        return true;
    }
    switch (key.key()) {
    case Qt::Key_Home:
        choose(0);
        return true;
    case Qt::Key_End:
        choose(regions::RegionCount - 1);
        return true;
    case Qt::Key_Escape:
        // With no region to clear or press, Escape, Enter and Space pass on to the picture.
        if (current_ < 0)
            return false;
        choose(-1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (current_ < 0)
            return false;
        emit pressed(hotspotOf_[std::size_t(current_)]);
        return true;
    default:
        break;
    }
    // Goes by the text typed, not the key code, so letters of any keyboard layout work. A letter
    // that no region starts with is taken all the same.
    if (const QString text = key.text(); text.size() == 1 && text[0].isLetter()) {
        if (const int region = regionNamed(text); region >= 0)
            choose(region);
        return true;
    }
    return false;
}

// The region must be -1 or a valid index, as hotspotOf_ is read with it unchecked. The tool-tip is
// only hidden here; the key's release shows it.
void RegionNavigation::choose(int region)
{
    if (region == current_)
        return;
    current_ = region;
    if (region < 0) {
        QToolTip::hideText();
        picture_->showOutline({});
        giveAccessibleFocus(nullptr);
        return;
    }
    picture_->showOutline(regionOutline(RegionMap::builtIn(), region));
    giveAccessibleFocus(hotspotOf_[std::size_t(region)]);
}

int RegionNavigation::startingRegion() const
{
    if (const int region = regionInBox_(); region >= 0)
        return region;
    const QPoint middle(regions::ImageWidth / 2, regions::ImageHeight / 2);
    // The region the pointer names there, as a click in the middle would choose it.
    if (const std::optional<int> hotspot = regions::HotspotAt(middle.x(), middle.y()))
        return regions::Hotspots[std::size_t(*hotspot)].region;
    const RegionMap &map = RegionMap::builtIn();
    int nearest = 0;
    // The strict comparison keeps the lower-numbered region when two are equally near.
    for (int r = 1; r < regions::RegionCount; ++r)
        if (QLineF(middle, map.centre(r)).length() < QLineF(middle, map.centre(nearest)).length())
            nearest = r;
    return nearest;
}

// The next region after the current one, round again, whose name starts with letter,
// as a list view finds its items; -1 when no name does.
int RegionNavigation::regionNamed(QString letter) const
{
    for (int step = 1; step <= regions::RegionCount; ++step) {
        // With current_ 5 the search starts at 6; with -1 it starts at 0. The last step comes back
        // to the current region, so a sole match stays chosen.
        const int region = (std::max(current_, -1) + step) % regions::RegionCount;
        if (hotspotOf_[std::size_t(region)]->toolTip().startsWith(letter, Qt::CaseInsensitive))
            return region;
    }
    return -1;
}
