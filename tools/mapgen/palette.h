// The map's colours: one fill per region, the background and the lines. The generator
// paints with these and the picture's tests read them from here.
#pragma once

#include "catalogue.h"

#include <array>
#include <cstdint>

namespace mappicture {

struct Rgb {
    std::uint8_t r, g, b;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

// Fills the corners and margins, around the country.
inline constexpr Rgb Background{0, 254, 129};

// The fill of region n, in the catalogue's order. Regions whose hotspots touch differ by
// a CIEDE2000 of 20 or more, and no fill comes near the background.
inline constexpr std::array<Rgb, regions::RegionCount> RegionFill{{
    {209, 165,  65}, //  0 Благоевград
    {122, 181, 192}, //  1 Бургас
    {248, 139, 156}, //  2 Варна
    { 48, 182, 246}, //  3 Велико Търново
    {123, 230, 250}, //  4 Видин
    {146, 197, 251}, //  5 Враца
    {212, 181, 237}, //  6 Габрово
    {108, 156, 180}, //  7 Добрич
    {251, 229, 194}, //  8 Кърджали
    {119, 151, 206}, //  9 Кюстендил
    {250, 210, 132}, // 10 Ловеч
    {218, 188, 158}, // 11 Монтана
    {209, 213, 251}, // 12 Пазарджик
    {252, 176, 123}, // 13 Перник
    {218, 113, 191}, // 14 Плевен
    { 46, 165, 172}, // 15 Пловдив
    {173, 222, 247}, // 16 Разград
    {174, 146,  93}, // 17 Русе
    {249, 203, 223}, // 18 Силистра
    {167, 151,  42}, // 19 Сливен
    {205, 129, 128}, // 20 Смолян
    {238, 104, 152}, // 21 София
    {235, 114,  94}, // 22 Стара Загора
    {176, 139, 165}, // 23 Търговище
    {151, 137, 236}, // 24 Хасково
    {201, 136,  52}, // 25 Шумен
    {230, 182, 172}, // 26 Ямбол
}};

} // namespace mappicture
