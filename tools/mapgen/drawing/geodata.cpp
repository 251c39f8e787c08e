// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "geodata.h"

#include "catalogue.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <stdexcept>

namespace mapgen {
namespace {

// Reads two GeoJSON files and a table of towns into one GeoData and ties every area to a region of
// the catalogue. The areas are read first, with their region still unset; the rows of the table
// then yield both the towns and a lookup from province code to region, and only after the last row
// are the areas given theirs. Input that cannot be opened or matched up throws, so the caller gets
// a GeoData whose areas all have a region, or none at all.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

// Keeps longitude as x and latitude as y, the order in which GeoJSON writes a position; a third
// number such as a height is ignored.
Ring readRing(const QJsonArray &points)
{
    Ring ring;
    ring.reserve(static_cast<std::size_t>(points.size()));
    for (const QJsonValue &point : points) {
        const QJsonArray lonLat = point.toArray();
        ring.emplace_back(lonLat.at(0).toDouble(), lonLat.at(1).toDouble());
    }
    return ring;
}

// Every ring of a Polygon or MultiPolygon geometry.
std::vector<Ring> readRings(const QJsonObject &geometry)
{
    // A feature without a geometry ends up with an empty type here and so is refused below like
    // any unknown one.
    const QString type = geometry.value("type").toString();
    const QJsonArray coordinates = geometry.value("coordinates").toArray();
    // A Polygon is a list of rings and a MultiPolygon a list of such lists. Wrapping the single
    // polygon in an array lets one loop serve both.
    QJsonArray polygons;
    if (type == "Polygon")
        polygons.append(coordinates);
    else if (type == "MultiPolygon")
        polygons = coordinates;
    else
        throw std::runtime_error("unexpected geometry " + type.toStdString());
    std::vector<Ring> rings;
    for (const QJsonValue &polygon : polygons) {
        for (const QJsonValue &ring : polygon.toArray())
            rings.push_back(readRing(ring.toArray()));
    }
    return rings;
}

// `codeKey` names the property that holds the province code. LoadGeoData later looks up each
// area's region by that code, so here the region stays −1.
std::vector<Area> readAreas(const QString &path, const char *codeKey)
{
    const QJsonDocument document = QJsonDocument::fromJson(readFile(path));
    const QJsonArray features = document.object().value("features").toArray();
    // Text that is not valid JSON also lands here, since it parses to an empty document without
    // features.
    if (features.isEmpty())
        throw std::runtime_error("no features in " + path.toStdString());
    std::vector<Area> areas;
    for (const QJsonValue &feature : features) {
        const QJsonObject object = feature.toObject();
        Area area;
        area.code = object.value("properties").toObject().value(codeKey).toString();
        area.rings = readRings(object.value("geometry").toObject());
        areas.push_back(std::move(area));
    }
    return areas;
}

// The catalogue region whose name the province carries in towns.csv; the capital is
// written "София (столица)" there and belongs to "София" like the province around it.
int regionNamed(const QString &provinceName)
{
    // Cuts the name at the first " (" and leaves a name without one whole.
    const QString name = provinceName.section(" (", 0, 0);
    for (int n = 0; n < regions::RegionCount; ++n) {
        const std::string_view regionName = regions::Regions[static_cast<std::size_t>(n)].name;
        // The match is exact, including case. The size is passed along because a string_view need
        // not end in a null character.
        if (name == QString::fromUtf8(regionName.data(), static_cast<qsizetype>(regionName.size())))
            return n;
    }
    throw std::runtime_error("no region is named " + provinceName.toStdString());
}

} // namespace

GeoData LoadGeoData(const QString &folder)
{
    GeoData data;
    data.provinces = readAreas(folder + "/provinces.geojson", "nuts3");
    data.municipalities = readAreas(folder + "/municipalities.geojson", "nuts3");

    // towns.csv names each town's province and municipality; the first three letters of
    // the municipality code are the province code of the geojson files.
    const QStringList lines =
        QString::fromUtf8(readFile(folder + "/towns.csv")).split('\n', Qt::SkipEmptyParts);
    // value(0) gives an empty string for an empty file, so the lookup of the first column throws
    // instead of reading past the list. Trimming also drops the carriage return of a Windows line
    // ending.
    const QStringList header = lines.value(0).trimmed().split(',');
    // Columns are found by their heading, so their order in the file is free and further columns
    // do no harm.
    const auto column = [&](const char *name) {
        const qsizetype i = header.indexOf(name);
        if (i < 0)
            throw std::runtime_error(std::string("towns.csv has no column ") + name);
        return i;
    };
    const qsizetype nameColumn = column("name"), provinceColumn = column("province"),
                    municipalityColumn = column("municipality_code"), lonColumn = column("lon"),
                    latColumn = column("lat"), centreColumn = column("province_centre");
    QHash<QString, int> regionOfCode;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList cells = lines[i].trimmed().split(',');
        // Cells are split at every comma, with no quoting, so a comma inside a name shows up here
        // as a surplus cell. The check also keeps the indexing by column below within bounds.
        if (cells.size() != header.size())
            throw std::runtime_error("towns.csv line " + std::to_string(i + 1)
                                     + " has the wrong number of cells");
        const int region = regionNamed(cells[provinceColumn]);
        // A municipality code "ABC12" is filed under "ABC". Towns of one province write the same
        // key again, and the last one stands.
        regionOfCode.insert(cells[municipalityColumn].left(3), region);
        data.towns.push_back({cells[nameColumn],
                              QPointF(cells[lonColumn].toDouble(), cells[latColumn].toDouble()),
                              cells[centreColumn] == "1", region});
    }
    // Municipalities were read by the same property as provinces, so both lists carry province
    // codes and share this lookup. The check for a missing code matters because value() would then
    // return 0, which is a valid region index.
    for (auto *areas : {&data.provinces, &data.municipalities}) {
        for (Area &area : *areas) {
            if (!regionOfCode.contains(area.code))
                throw std::runtime_error("no town tells the region of province "
                                         + area.code.toStdString());
            area.region = regionOfCode.value(area.code);
        }
    }
    return data;
}

} // namespace mapgen
