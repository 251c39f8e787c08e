// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The hotspots laid by hand over the map picture, and which one owns a point of it.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace regions {

// The map picture the hotspots are laid out for, in pixels.
inline constexpr int ImageWidth = 500;
inline constexpr int ImageHeight = 329;

// Left, top, width and height in image pixels; the right and bottom edges are outside.
struct PixelRect {
    int left;
    int top;
    int width;
    int height;

    constexpr bool contains(int x, int y) const
    {
        return left <= x && x < left + width && top <= y && y < top + height;
    }
};

struct Hotspot {
    PixelRect rect;
    int region; // a position in Regions
};

inline constexpr int HotspotCount = 78;

// Rectangles sit on an 8-pixel grid and are 8k + 1 pixels wide and high, so hotspots
// that touch share a one-pixel strip; the stacking order decides who owns it.
// clang-format off
inline constexpr std::array<Hotspot, HotspotCount> Hotspots{{
    {{  8,   8,  57,  41},  4}, //  0 Видин
    {{ 56,  48,  49,  73}, 11}, //  1 Монтана
    {{104,  48,  41,  89},  5}, //  2 Враца
    {{144,  56,  89,  49}, 14}, //  3 Плевен
    {{144, 104,  81,  57}, 10}, //  4 Ловеч
    {{208, 120,  57,  41},  6}, //  5 Габрово
    {{232,  72,  33,  49},  3}, //  6 Велико Търново
    {{264,  96,  33,  65},  3}, //  7 Велико Търново
    {{264,  56,  33,  41}, 17}, //  8 Русе
    {{288,  32,  33,  41}, 17}, //  9 Русе
    {{320,  16, 105,  25}, 18}, // 10 Силистра
    {{344,  40,  57,  17}, 18}, // 11 Силистра
    {{360,  56,  25,  17}, 18}, // 12 Силистра
    {{320,  40,  25,  17}, 16}, // 13 Разград
    {{320,  56,  41,  17}, 16}, // 14 Разград
    {{296,  72,  65,  17}, 16}, // 15 Разград
    {{320,  88,  25,  17}, 16}, // 16 Разград
    {{224, 104,   9,  17},  3}, // 17 Велико Търново
    {{ 40,  88,  17,  25}, 11}, // 18 Монтана
    {{ 16,  48,  41,  41},  4}, // 19 Видин
    {{400,  40,  57,  25},  7}, // 20 Добрич
    {{400,  56,  97,  33},  7}, // 21 Добрич
    {{384,  56,  17,  25},  7}, // 22 Добрич
    {{416,  88,  81,   9},  7}, // 23 Добрич
    {{392,  96,  57,  57},  2}, // 24 Варна
    {{360,  72,  25,  17}, 25}, // 25 Шумен
    {{344,  88,  57,  17}, 25}, // 26 Шумен
    {{344, 104,  49,  41}, 25}, // 27 Шумен
    {{296,  88,  25,  17}, 23}, // 28 Търговище
    {{296, 104,  49,  49}, 23}, // 29 Търговище
    {{344, 144,  49,  25},  1}, // 30 Бургас
    {{392, 144,  49,  25},  1}, // 31 Бургас
    {{352, 168,  49,  25},  1}, // 32 Бургас
    {{360, 192,  49,  49},  1}, // 33 Бургас
    {{400, 168,  25,  25},  1}, // 34 Бургас
    {{408, 192,  17,  65},  1}, // 35 Бургас
    {{424, 216,  25,  33},  1}, // 36 Бургас
    {{296, 152,  49,  17}, 19}, // 37 Сливен
    {{296, 168,  57,  17}, 19}, // 38 Сливен
    {{280, 160,  17,  57}, 19}, // 39 Сливен
    {{296, 184,  25,  33}, 19}, // 40 Сливен
    {{320, 184,  33,  33}, 26}, // 41 Ямбол
    {{352, 192,   9,  57}, 26}, // 42 Ямбол
    {{320, 216,  33,  33}, 26}, // 43 Ямбол
    {{216, 160,  65,  57}, 22}, // 44 Стара Загора
    {{216, 216,  89,  17}, 22}, // 45 Стара Загора
    {{240, 232,  81,  41}, 24}, // 46 Хасково
    {{280, 272,  41,  41}, 24}, // 47 Хасково
    {{320, 248,  17,  25}, 24}, // 48 Хасково
    {{304, 216,  17,  17}, 24}, // 49 Хасково
    {{216, 256,  25,  25},  8}, // 50 Кърджали
    {{216, 280,  25,  49},  8}, // 51 Кърджали
    {{240, 272,  41,  49},  8}, // 52 Кърджали
    {{160, 248,  33,  25}, 20}, // 53 Смолян
    {{136, 272,  81,  25}, 20}, // 54 Смолян
    {{176, 296,  41,  17}, 20}, // 55 Смолян
    {{160, 160,  57,  33}, 15}, // 56 Пловдив
    {{168, 192,  49,  33}, 15}, // 57 Пловдив
    {{168, 224,  49,  25}, 15}, // 58 Пловдив
    {{216, 232,  25,  25}, 15}, // 59 Пловдив
    {{192, 248,  25,  25}, 15}, // 60 Пловдив
    {{136, 176,  25,  25}, 12}, // 61 Пазарджик
    {{136, 200,  25,  73}, 12}, // 62 Пазарджик
    {{160, 192,   9,  57}, 12}, // 63 Пазарджик
    {{120, 208,  25,  57}, 12}, // 64 Пазарджик
    {{ 40, 232,  81,  57},  0}, // 65 Благоевград
    {{ 40, 288,  81,  25},  0}, // 66 Благоевград
    {{120, 264,  17,  33},  0}, // 67 Благоевград
    {{  8, 200,  81,  33},  9}, // 68 Кюстендил
    {{  8, 168,  25,  33},  9}, // 69 Кюстендил
    {{ 32, 168,  49,  33}, 13}, // 70 Перник
    {{  8, 144,  41,  25}, 13}, // 71 Перник
    {{ 88, 208,  33,  25}, 21}, // 72 София
    {{ 88, 184,  49,  25}, 21}, // 73 София
    {{ 80, 168,  57,  17}, 21}, // 74 София
    {{136, 160,  25,  17}, 21}, // 75 София
    {{ 48, 136,  97,  33}, 21}, // 76 София
    {{ 48, 120,  57,  17}, 21}, // 77 София
}};
// clang-format on

// Hotspot indices from the top of the stack down: 77, 76, ... 6, then 0, 1, ... 5.
// Where hotspots overlap, the one nearer the top owns the point.
inline constexpr std::array<int, HotspotCount> StackingOrder = [] {
    std::array<int, HotspotCount> order{};
    std::size_t k = 0;
    for (int i = HotspotCount - 1; i >= 6; --i)
        order[k++] = i;
    for (int i = 0; i < 6; ++i)
        order[k++] = i;
    return order;
}();

// The hotspot that owns image point (x, y), or nothing where none does.
std::optional<int> HotspotAt(int x, int y);

// The tool-tip of hotspot i: the name of its region.
std::string_view HotspotToolTip(int hotspot);

} // namespace regions
