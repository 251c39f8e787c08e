// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Bulgaria's provinces as the atlas shows them, apart from any map the program draws: where
// each region's town lies and which regions share a border (Sofia's city and province make
// one region). The keyboard tests hold the arrow keys to this geography.
#pragma once

#include <QLineF>
#include <QPointF>

#include <array>
#include <string_view>
#include <utility>

namespace provinces {

// The region's town, by region number: degrees east and north.
// clang-format off
inline constexpr std::array<std::pair<double, double>, 27> Town{{
    {23.10, 42.02}, // Благоевград
    {27.47, 42.50}, // Бургас
    {27.91, 43.21}, // Варна
    {25.63, 43.08}, // Велико Търново
    {22.88, 43.99}, // Видин
    {23.55, 43.21}, // Враца
    {25.32, 42.87}, // Габрово
    {27.83, 43.57}, // Добрич
    {25.37, 41.65}, // Кърджали
    {22.69, 42.28}, // Кюстендил
    {24.72, 43.14}, // Ловеч
    {23.23, 43.41}, // Монтана
    {24.33, 42.19}, // Пазарджик
    {23.04, 42.61}, // Перник
    {24.62, 43.42}, // Плевен
    {24.75, 42.14}, // Пловдив
    {26.52, 43.53}, // Разград
    {25.97, 43.85}, // Русе
    {27.26, 44.12}, // Силистра
    {26.32, 42.68}, // Сливен
    {24.70, 41.58}, // Смолян
    {23.32, 42.70}, // София
    {25.63, 42.43}, // Стара Загора
    {26.57, 43.25}, // Търговище
    {25.56, 41.93}, // Хасково
    {26.93, 43.27}, // Шумен
    {26.51, 42.48}, // Ямбол
}};

// Each pair of regions that share a border, by region number.
inline constexpr std::array<std::pair<int, int>, 58> Borders{{
    {0, 9}, {0, 12}, {0, 20}, {0, 21},            // Благоевград
    {1, 2}, {1, 19}, {1, 25}, {1, 26},            // Бургас
    {2, 7}, {2, 25},                              // Варна
    {3, 6}, {3, 10}, {3, 14}, {3, 17}, {3, 19},   // Велико Търново
    {3, 22}, {3, 23},
    {4, 11},                                      // Видин
    {5, 10}, {5, 11}, {5, 14}, {5, 21},           // Враца
    {6, 10}, {6, 22},                             // Габрово
    {7, 18}, {7, 25},                             // Добрич
    {8, 15}, {8, 20}, {8, 24},                    // Кърджали
    {9, 13}, {9, 21},                             // Кюстендил
    {10, 14}, {10, 15}, {10, 21},                 // Ловеч
    {11, 21},                                     // Монтана
    {12, 15}, {12, 20}, {12, 21},                 // Пазарджик
    {13, 21},                                     // Перник
    {15, 20}, {15, 21}, {15, 22}, {15, 24},       // Пловдив
    {16, 17}, {16, 18}, {16, 23}, {16, 25},       // Разград
    {17, 18}, {17, 23},                           // Русе
    {18, 25},                                     // Силистра
    {19, 22}, {19, 23}, {19, 25}, {19, 26},       // Сливен
    {22, 24}, {22, 26},                           // Стара Загора
    {23, 25},                                     // Търговище
    {24, 26},                                     // Хасково
}};
// clang-format on

inline bool share(int a, int b)
{
    for (const auto &[x, y] : Borders)
        if ((x == a && y == b) || (x == b && y == a))
            return true;
    return false;
}

// How far (degrees, 0 to 180) the way from region a's town to region b's turns off the
// compass heading given as a step on the screen (x east, y south).
inline double turnOff(int a, int b, QPointF heading)
{
    const auto [eastA, northA] = Town[std::size_t(a)];
    const auto [eastB, northB] = Town[std::size_t(b)];
    // A degree of longitude is this much shorter than one of latitude at Bulgaria's middle.
    constexpr double LongitudeShrink = 0.735;
    const QLineF way({0, 0}, {(eastB - eastA) * LongitudeShrink, northA - northB});
    const double turn = QLineF({0, 0}, heading).angleTo(way);
    return std::min(turn, 360 - turn);
}

} // namespace provinces
