// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The map's colours: one fill per region, the background and the lines. The generator
// paints with these and the picture's tests read them from here.
#pragma once

#include "catalogue.h"

#include <array>
#include <cstdint>

namespace mapgen {

struct Rgb {
    std::uint8_t r, g, b;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

// Fills the corners and margins, around the country.
inline constexpr Rgb Background{0, 254, 129};

// The fill of region n, in the catalogue's order. Regions whose hotspots touch differ by
// a CIEDE2000 of 20 or more, and no fill comes near the background.
inline constexpr std::array<Rgb, regions::RegionCount> RegionFill{{
    {222, 182, 232}, //  0 Благоевград
    {237, 162, 174}, //  1 Бургас
    {200, 227, 248}, //  2 Варна
    {251, 212, 245}, //  3 Велико Търново
    {159, 186, 206}, //  4 Видин
    {253, 195, 196}, //  5 Враца
    {250, 160, 119}, //  6 Габрово
    {210, 173, 174}, //  7 Добрич
    {230, 208, 153}, //  8 Кърджали
    {247, 201, 157}, //  9 Кюстендил
    {252, 221, 135}, // 10 Ловеч
    {197, 181, 142}, // 11 Монтана
    {247, 183, 115}, // 12 Пазарджик
    {213, 189, 209}, // 13 Перник
    {149, 189, 194}, // 14 Плевен
    {186, 175, 230}, // 15 Пловдив
    {248, 229, 252}, // 16 Разград
    {218, 174, 131}, // 17 Русе
    {158, 219, 240}, // 18 Силистра
    {251, 202, 124}, // 19 Сливен
    {102, 194, 223}, // 20 Смолян
    {201, 242, 248}, // 21 София
    {111, 210, 222}, // 22 Стара Загора
    {147, 201, 250}, // 23 Търговище
    {236, 164, 156}, // 24 Хасково
    {223, 193, 109}, // 25 Шумен
    {174, 195, 250}, // 26 Ямбол
}};

} // namespace mapgen
