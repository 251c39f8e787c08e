// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the window's tests share: where the map lies in the window, the information box,
// what a user sees for a region or a hotspot (from userview.h), and data tables of the
// hotspots and of points of the window.
#pragma once

#include "catalogue.h"
#include "hotspots.h"
#include "mapform.h"
#include "userview.h"

#include <QPlainTextEdit>
#include <QPoint>
#include <QString>
#include <QTest>

#include <string_view>

// The map picture's top-left pixel in the window: inside Picture1's 2-pixel border.
inline constexpr QPoint MapOrigin{10, 26};

inline QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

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
    for (int i = 0; i < regions::HotspotCount; ++i)
        QTest::addRow("Label2(%d)", i) << i;
}

// A data table of points of the window, in a QPoint column "at", with the hotspot that owns
// each in an int column "hotspot", or -1 where none does: the places where hotspots overlap
// and the edges of the map, and the places around it.
inline void addWindowPointRows()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("hotspot");
    const auto onMap = [](const char *name, QPoint imagePoint, int hotspot) {
        QTest::newRow(name) << MapOrigin + imagePoint << hotspot;
    };
    onMap("hotspot 0 only", {64, 30}, 0);
    onMap("hotspot 4 over 5", {215, 130}, 4);
    onMap("hotspot 4 over 5, first corner", {208, 120}, 4);
    onMap("hotspot 4 over 5, last column of 4", {224, 130}, 4);
    onMap("hotspot 5 beside 4", {225, 130}, 5);
    onMap("hotspot 31 over 24", {410, 148}, 31);
    onMap("hotspot 26 over 24", {395, 100}, 26);
    onMap("hotspot 24 alone", {420, 130}, 24);
    onMap("hotspot 1 over 2", {104, 60}, 1);
    onMap("hotspot 45", {290, 228}, 45);
    onMap("hotspot 51, bottom row", {216, 328}, 51);
    onMap("hotspot 21, last column", {496, 70}, 21);
    onMap("hotspot 77", {50, 121}, 77);
    onMap("green margin (2, 2)", {2, 2}, -1);
    onMap("uncovered map (499, 328)", {499, 328}, -1);
    onMap("right of hotspot 21 (497, 70)", {497, 70}, -1);
    QTest::newRow("map border") << QPoint(9, 60) << -1;
    QTest::newRow("title label") << QPoint(100, 10) << -1;
    QTest::newRow("background") << QPoint(3, 3) << -1;
    QTest::newRow("background between map and box") << QPoint(200, 362) << -1;
    QTest::newRow("information box") << QPoint(100, 400) << -1;
}
