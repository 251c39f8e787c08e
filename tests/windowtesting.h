// What the window's tests share: where the map lies in the window, the information box,
// and the sentence the region data gives for a region.
#pragma once

#include "catalogue.h"
#include "mapform.h"

#include <QPlainTextEdit>
#include <QPoint>
#include <QString>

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
