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
    {169, 185, 248}, //  0 Благоевград
    { 95, 170, 248}, //  1 Бургас
    {235, 175, 134}, //  2 Варна
    { 86, 202, 231}, //  3 Велико Търново
    {206, 153, 147}, //  4 Видин
    {163, 217, 245}, //  5 Враца
    {229, 174, 168}, //  6 Габрово
    {151, 192, 226}, //  7 Добрич
    {232, 134, 188}, //  8 Кърджали
    {245, 132, 146}, //  9 Кюстендил
    {169, 155, 238}, // 10 Ловеч
    {219, 168, 248}, // 11 Монтана
    {199, 153, 177}, // 12 Пазарджик
    {142, 167, 205}, // 13 Перник
    {237, 198, 231}, // 14 Плевен
    { 32, 176, 245}, // 15 Пловдив
    {186, 211, 251}, // 16 Разград
    {196, 147, 225}, // 17 Русе
    {220, 148, 124}, // 18 Силистра
    {250, 164, 173}, // 19 Сливен
    {244, 170, 144}, // 20 Смолян
    {247, 202, 148}, // 21 София
    {209, 156,  85}, // 22 Стара Загора
    {190, 161, 128}, // 23 Търговище
    {192, 179, 242}, // 24 Хасково
    {222, 174, 198}, // 25 Шумен
    {211, 153, 113}, // 26 Ямбол
}};

} // namespace mappicture
