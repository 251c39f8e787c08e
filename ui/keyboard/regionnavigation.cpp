// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "regionnavigation.h"

#include "hotspotaccessible.h"
#include "hotspots.h"
#include "maphotspot.h"
#include "mappicture.h"
#include "regionmap.h"
#include "regionnametag.h"
#include "regionoutline.h"
#include "screenreadernotice.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineF>

#include <optional>

namespace {

std::optional<RegionMap::Arrow> arrowOf(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return RegionMap::Left;
    case Qt::Key_Right:
        return RegionMap::Right;
    case Qt::Key_Up:
        return RegionMap::Up;
    case Qt::Key_Down:
        return RegionMap::Down;
    default:
        return std::nullopt;
    }
}

// What Enter or Space says with no region chosen.
constexpr QStringView NoneChosen =
    u"Няма избрана област. Изберете област със стрелките или с буква.";

QString nameOf(int region)
{
    const std::string_view name = regions::Regions[std::size_t(region)].name;
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

} // namespace

RegionNavigation::RegionNavigation(MapPicture *picture,
                                   const std::array<MapHotspot *, regions::RegionCount> &hotspotOf,
                                   RegionNameTag *nameTag, ScreenReaderNotice *notice)
    : QObject(picture), picture_(picture), hotspotOf_(hotspotOf), nameTag_(nameTag),
      notice_(notice), description_(picture)
{
    picture->installEventFilter(this);
}

bool RegionNavigation::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != picture_)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        picture_->showFocusMark(true);
        return keyPressed(*static_cast<const QKeyEvent *>(event));
    case QEvent::KeyRelease:
        released_ = static_cast<const QKeyEvent *>(event)->key();
        sinceReleased_.start();
        return false;
    case QEvent::MouseButtonPress:
        // The map itself has the press only where no hotspot owns the point: off the regions.
        followClick(-1);
        return false;
    case QEvent::FocusIn:
        cameToTheMap(static_cast<const QFocusEvent *>(event)->reason());
        return false;
    case QEvent::FocusOut:
        // Away from the window and back, or into a menu and back, the pupil stays.
        if (const Qt::FocusReason reason = static_cast<const QFocusEvent *>(event)->reason();
            reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            choose(-1);
        return false;
    case QEvent::WindowDeactivate:
        description_.windowLeft();
        return false;
    default:
        return false;
    }
}

bool RegionNavigation::keyPressed(const QKeyEvent &key)
{
    // The desktop's and the toolkit's shortcuts keep these keys with any of them held.
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const bool repeated = isRepeated(key);
    if (!repeated)
        toldWhereItStays_ = false;
    // A key that moves nowhere moves no reader's focus either, so the reader would say
    // nothing; the notice says where the pupil is instead.
    const auto moveTo = [this, repeated](int region) {
        const bool stays = region == current_;
        choose(region);
        if (stays)
            sayWhereItStays(repeated);
    };
    if (const std::optional<RegionMap::Arrow> arrow = arrowOf(key.key())) {
        moveTo(current_ < 0 ? startingRegion()
                            : RegionMap::builtIn().arrowTarget(current_, *arrow));
        return true;
    }
    switch (key.key()) {
    case Qt::Key_Home:
        moveTo(0);
        return true;
    case Qt::Key_End:
        moveTo(regions::RegionCount - 1);
        return true;
    case Qt::Key_Escape:
        if (current_ < 0)
            return false;
        choose(-1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (current_ < 0)
            notice_->say(NoneChosen.toString());
        else
            emit pressed(current_);
        return true;
    default:
        break;
    }
    if (const QString text = key.text(); text.size() == 1 && text[0].isLetter()) {
        const int region = regionNamed(text);
        moveTo(region < 0 ? current_ : region);
        return true;
    }
    return false;
}

// The toolkit marks a held key's presses as repeats only when it finds the X server's
// release and press waiting together; on a busy machine it often reads the release alone.
// So a press of the same key within 15 ms of its release counts as a repeat too: no finger
// lifts a key and presses it again that fast.
bool RegionNavigation::isRepeated(const QKeyEvent &key) const
{
    constexpr qint64 PressAfterReleaseNs = 15'000'000;
    return key.isAutoRepeat()
           || (key.key() == released_ && sinceReleased_.isValid()
               && sinceReleased_.nsecsElapsed() < PressAfterReleaseNs);
}

void RegionNavigation::followClick(int region)
{
    picture_->showFocusMark(false);
    current_ = region;
    marksShown_ = false;
    picture_->showOutline({});
    nameTag_->hide();
    giveAccessibleFocus(region < 0 ? nullptr : hotspotOf_[std::size_t(region)]);
}

void RegionNavigation::nameTappedRegion(int region)
{
    const RegionMap &map = RegionMap::builtIn();
    nameTag_->showBeside(nameOf(region), region, regionOutline(map, region));
}

void RegionNavigation::followSentence(int region)
{
    inBox_ = region;
}

void RegionNavigation::cameToTheMap(Qt::FocusReason reason)
{
    // The toolkit tells a reader of the map itself once this event is handled.
    description_.mapFocused(current_ >= 0);
    if (reason == Qt::ActiveWindowFocusReason && current_ >= 0)
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (current_ >= 0)
                    giveAccessibleFocus(hotspotOf_[std::size_t(current_)]);
            },
            Qt::QueuedConnection);
}

void RegionNavigation::choose(int region)
{
    if (region == current_ && marksShown_ == (region >= 0))
        return;
    current_ = region;
    marksShown_ = region >= 0;
    toldWhereItStays_ = false;
    // What was said of the region before is no longer where the pupil is.
    notice_->withdraw();
    if (region < 0) {
        nameTag_->hide();
        picture_->showOutline({});
        // Back to the map itself, where the pupil stays on it.
        if (picture_->hasFocus())
            description_.mapFocused(false);
        giveAccessibleFocus(nullptr);
        return;
    }
    const RegionMap &map = RegionMap::builtIn();
    const QImage outline = regionOutline(map, region);
    picture_->showOutline(outline);
    nameTag_->showBeside(nameOf(region), region, outline);
    giveAccessibleFocus(hotspotOf_[std::size_t(region)]);
}

void RegionNavigation::sayWhereItStays(bool repeated)
{
    if (repeated && toldWhereItStays_)
        return;
    notice_->say(current_ >= 0 ? nameOf(current_) : picture_->accessibleName());
    toldWhereItStays_ = true;
}

int RegionNavigation::startingRegion() const
{
    if (inBox_ >= 0)
        return inBox_;
    const QPoint middle(regions::ImageWidth / 2, regions::ImageHeight / 2);
    // The region the pointer names there, as a click in the middle would choose it.
    if (const std::optional<int> hotspot = regions::HotspotAt(middle.x(), middle.y()))
        return regions::Hotspots[std::size_t(*hotspot)].region;
    const RegionMap &map = RegionMap::builtIn();
    int nearest = 0;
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
        const int region = (std::max(current_, -1) + step) % regions::RegionCount;
        if (nameOf(region).startsWith(letter, Qt::CaseInsensitive))
            return region;
    }
    return -1;
}
