// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The map from the keyboard: while Picture1 has the focus, keys choose a current region,
// which the map outlines, a tool-tip names beside its town dot and a screen reader is told
// of, and Enter or Space presses it as a click on one of its hotspots would.
//   arrows       the touching region whose dot lies best that way; none at the edge;
//                the first press takes the region whose sentence the box holds, else
//                the region in the middle of the map
//   a letter     the next region (in the catalogue's order, round again) named with it
//   Home, End    the first and the last region of the catalogue
//   Escape       no region; so does the focus leaving the map
#pragma once

#include "catalogue.h"

#include <QObject>

#include <array>
#include <functional>

class MapHotspot;
class QKeyEvent;
class MapPicture;

class RegionNavigation : public QObject {
    Q_OBJECT

public:
    // hotspotOf gives the hotspot that stands for each region (its tool-tip names the
    // region); regionInBox the region whose sentence the box holds, or -1.
    RegionNavigation(MapPicture *picture,
                     const std::array<MapHotspot *, regions::RegionCount> &hotspotOf,
                     std::function<int()> regionInBox);

    // The current region, or -1.
    int currentRegion() const { return current_; }

signals:
    // Enter or Space on the current region, given as the hotspot that stands for it.
    void pressed(MapHotspot *hotspot);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool keyPressed(const QKeyEvent &key);
    void choose(int region);
    int startingRegion() const;
    int regionNamed(QString letter) const;

    MapPicture *picture_;
    std::array<MapHotspot *, regions::RegionCount> hotspotOf_;
    std::function<int()> regionInBox_;
    int current_ = -1;
};
