// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The name of the region chosen from the keyboard or tapped, shown on the map beside the
// region's town for as long as the region stays chosen: on the region wherever it fits,
// and on no other region's town dot or printed name.
#pragma once

#include <QLabel>

class MapPicture;

class RegionNameTag : public QLabel {
    Q_OBJECT

public:
    // A tag over map, made a child of the map's parent so that the map's own children
    // stay its hotspots alone.
    explicit RegionNameTag(MapPicture *map);

    // Shows name over region, inside the map image, on the place near its town where it
    // covers the fewest pixels of outline (an image that lies at its offset() on the map,
    // transparent but for the outline) and of the map around the region; clear of the
    // town's dot and of every other region's town dot and printed name, and mostly on the
    // region wherever that can be.
    void showBeside(const QString &name, int region, const QImage &outline);

private:
    MapPicture *map_;
};
