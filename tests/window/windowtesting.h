// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the window's tests share: where the map lies in the window, the information box,
// what a user sees (from userview.h) in the toolkit's types, and data tables of the
// hotspots and of points of the window.
#pragma once

#include "mapform.h"
#include "userview.h"

#include <QColor>
#include <QPlainTextEdit>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QTest>

#include <string_view>

// The map picture's top-left pixel in the window: inside Picture1's 2-pixel border.
inline constexpr QPoint MapOrigin{10, 26};

inline QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QColor colour(userview::Colour c)
{
    return QColor(c.red, c.green, c.blue);
}

inline constexpr QSize ClientSize{userview::ClientWidth, userview::ClientHeight};

// The sentence a click on the region writes.
inline QString sentenceOf(int region)
{
    return fromUtf8(userview::Regions[static_cast<std::size_t>(region)].sentence);
}

// What a click on the hotspot writes, and the tool-tip it shows.
inline QString hotspotSentence(int hotspot)
{
    return fromUtf8(userview::regionOf(hotspot).sentence);
}

inline QString hotspotName(int hotspot)
{
    return fromUtf8(userview::regionOf(hotspot).name);
}

inline QPlainTextEdit *infoBox(const MapForm &form)
{
    return form.findChild<QPlainTextEdit *>(QStringLiteral("Text1(0)"));
}

// A data table with one row per hotspot, named after it, in an int column "hotspot".
inline void addHotspotRows()
{
    QTest::addColumn<int>("hotspot");
    for (int i = 0; i < userview::HotspotCount; ++i)
        QTest::addRow("Label2(%d)", i) << i;
}

// A data table of points of the window, in a QPoint column "at", with the hotspot that owns
// each in an int column "hotspot", or -1 where none does: the places where hotspots overlap
// and the edges of the map, and the places around it.
inline void addWindowPointRows()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("hotspot");
    for (const userview::MapPoint &point : userview::EdgePoints)
        QTest::newRow(point.what.data())
            << MapOrigin + QPoint(point.x, point.y) << point.hotspot.value_or(-1);
    QTest::newRow("map border") << QPoint(9, 60) << -1;
    QTest::newRow("title label") << QPoint(100, 10) << -1;
    QTest::newRow("background") << QPoint(3, 3) << -1;
    QTest::newRow("background between map and box") << QPoint(200, 362) << -1;
    QTest::newRow("information box") << QPoint(100, 400) << -1;
}
