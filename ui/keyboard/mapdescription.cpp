// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mapdescription.h"

#include <QWidget>

namespace {

constexpr QStringView AllKeys =
    u"Стрелките избират съседната област в тяхната посока, буква – областта, чието име "
    u"започва с нея, Home и End – първата и последната по азбучен ред, Enter или интервал "
    u"показва данните за избраната област в полето отдолу, Escape отменя избора.";
constexpr QStringView KeysInShort =
    u"Стрелки, буква, Home и End избират област, Enter показва данните ѝ, Escape отменя.";
// The window's description, which a reader says after its title at start.
constexpr QStringView MapOneTabAway = u"Натиснете Tab, за да отидете на картата на областите.";

// A reader is told of each change of a description; one that says nothing new is not made.
void describe(QWidget *widget, QStringView description)
{
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description.toString());
}

} // namespace

MapDescription::MapDescription(QWidget *map) : map_(map)
{
    describe(map, AllKeys);
    describe(map->window(), MapOneTabAway);
}

// Changed while the reader's focus is elsewhere (on the box, a region or another window),
// so that the reader says nothing of the change itself.
void MapDescription::mapFocused(bool regionChosen)
{
    if (!mapReached_) {
        mapReached_ = true;
        describe(map_->window(), {});
    }
    const bool inFull = !describedInFull_ && !regionChosen;
    describe(map_, inFull ? AllKeys : KeysInShort);
    describedInFull_ = describedInFull_ || inFull;
}

void MapDescription::windowLeft()
{
    describedInFull_ = false;
}
