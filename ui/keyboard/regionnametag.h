// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The name of the region chosen from the keyboard, shown on the map beside the region's
// town for as long as the region stays chosen, where it covers none of its outline.
#pragma once

#include <QLabel>

class MapPicture;

class RegionNameTag : public QLabel {
    Q_OBJECT

public:
    // A tag over map, made a child of the map's parent so that the map's own children
    // stay its hotspots alone.
    explicit RegionNameTag(MapPicture *map);

    // Shows name near town (a point of the map image), on the spot nearest it where the tag
    // covers the fewest pixels of outline (an image that lies at its offset() on the map,
    // transparent but for the outline) and not the town itself, inside the map image.
    void showBeside(const QString &name, QPoint town, const QImage &outline);

private:
    MapPicture *map_;
};
