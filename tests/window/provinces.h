// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Bulgaria's provinces as the atlas shows them, apart from any map the program draws: which
// regions share a border (Sofia's city and province make one region). The keyboard tests
// hold the outline's contrast against every neighbour by it.
#pragma once

#include <array>
#include <utility>

namespace provinces {

// clang-format off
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

} // namespace provinces
