// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The open geodata the map is drawn from: provinces, municipalities and towns, in
// longitude and latitude, each province tied to the region of the catalogue it belongs to.
#pragma once

#include <QPointF>
#include <QString>

#include <vector>

namespace mapgen {

using Ring = std::vector<QPointF>;

// A province or a municipality: its rings (outer boundaries and holes alike; they are
// filled by the odd-even rule) and the catalogue region it lies in.
struct Area {
    QString code;
    int region = -1;
    std::vector<Ring> rings;
};

struct Town {
    QString name;
    QPointF lonLat;
    bool provinceCentre = false;
    int region = -1; // of its province
};

struct GeoData {
    std::vector<Area> provinces;
    std::vector<Area> municipalities;
    std::vector<Town> towns;
};

// Reads provinces.geojson, municipalities.geojson and towns.csv from the folder.
// Throws std::runtime_error when a file is missing or does not read as expected.
GeoData LoadGeoData(const QString &folder);

} // namespace mapgen
