// What the window's tests share: where the map lies in the window, the information box,
// the sentence the region data gives for a region, and a data table of the hotspots.
#pragma once

#include "catalogue.h"
#include "hotspots.h"
#include "mapform.h"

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

inline QString sentenceOf(int region)
{
    return QString::fromStdString(regions::RegionMessage(region).value());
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
