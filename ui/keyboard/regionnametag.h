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

    // Shows name near region's town, inside the map image: clear of every town dot and of
    // other regions' printed names, mostly on the region where it can be, and covering as
    // little of outline (placed at its offset() on the map) and of the map around as it can.
    void showBeside(const QString &name, int region, const QImage &outline);

private:
    MapPicture *map_;
};
