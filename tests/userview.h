// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a user of the program sees, written from what the program must do, not from its own
// tables: the window's title, size and colours, the heading and the task text; each
// region's name (its hotspots' tool-tip) and sentence (every blank counts); where each
// hotspot lies and which region it covers, which one owns a point where they overlap, and
// the edge points where that is easiest to get wrong. The tests read these only here.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace userview {

// --- The window ---------------------------------------------------------------------------

inline constexpr std::string_view WindowTitle = "www.nsi.bg География - области в България";

// The client area, without the window manager's frame; the window keeps this size.
inline constexpr int ClientWidth = 519;
inline constexpr int ClientHeight = 464;

// Left, top, width and height in pixels (of the map image, for the hotspots); the right
// and bottom edges are outside.
struct Rect {
    int left;
    int top;
    int width;
    int height;

    constexpr bool contains(int x, int y) const
    {
        return left <= x && x < left + width && top <= y && y < top + height;
    }
};

// Where the map picture's top-left pixel lies in the client area, inside the map's 2-pixel
// border; and the information box under the map, its border included.
inline constexpr int MapLeft = 10;
inline constexpr int MapTop = 26;
inline constexpr Rect InformationBox{8, 368, 505, 89};

struct Colour {
    int red, green, blue;
};

inline constexpr Colour Background{192, 192, 255};
// The heading above the map: its label's colour and that of its letters.
inline constexpr Colour HeadingBackground{255, 192, 128};
inline constexpr Colour HeadingText{0, 0, 0};
// The information box: black letters on white.
inline constexpr Colour BoxBackground{255, 255, 255};
inline constexpr Colour BoxText{0, 0, 0};

inline constexpr std::string_view Heading = "География - карта на области";

// What a screen reader calls the information box.
inline constexpr std::string_view BoxName = "Данни за областта";

// What the information box holds before the first click: five lines, each ending in a line
// break.
inline constexpr std::string_view TaskText =
    "Малко са областите, чийто граници могат да се изчертаят като права линия - пример "
    "Австралия, Египет. В общия случай хребет на планина или речно корито служат за "
    "определяне на граница между две области.\n"
    "Да се реализира проект, представящ междупредметни връзки между География и Информатика.\n"
    "Тема на проекта: География - карта на области.\n"
    "Да се изчертае или ползва безплатно изображение на областите в България. При събитие "
    "On-Click върху точка от изображението да се извеждат кратки данни за конкретната област.\n"
    "Прочетете допълнителна информация за площ, население (последното преоброяване), общини "
    "в отделните области.\n";

// --- The regions and their hotspots -------------------------------------------------------

struct Region {
    std::string_view name;
    std::string_view sentence;
};

inline constexpr int RegionCount = 27;

// By region number. The program's catalogue (regions/catalogue.h) holds the same texts,
// on purpose: this copy is written from what a user is to read, so a slip in either shows.
// clang-format off
inline constexpr std::array<Region, RegionCount> Regions{{
    {"Благоевград", "Област Благоевград е с площ 6449.5 кв.км тя е трета по големина в България"}, // 0
    {"Бургас", "Област Бургас е с площ 7748.1 кв.км. втората по големина в България"}, // 1
    {"Варна", "Област Варна е с площ 3820 кв.км"}, // 2
    {"Велико Търново", "Област Велико Търново е с площ 4661.6 кв.км"}, // 3
    {"Видин", "Област Видин е с площ 3032.9 кв.км"}, // 4
    {"Враца", "Област Враца е с площ 3619.7 кв.км"}, // 5
    {"Габрово", "Област Габрово е с площ 2023 кв.км."}, // 6
    {"Добрич", "Област Добрич е с площ 4719.7 кв.км."}, // 7
    {"Кърджали", "Област Кърджали е с площ 3209.1 кв.км"}, // 8
    {"Кюстендил", "Област Кюстендил е с площ 3084.3 кв.км. "}, // 9
    {"Ловеч", "Област Ловеч е с площ 4128.8 кв.км"}, // 10
    {"Монтана", "Област Монтана е с площ 3635.5 кв.км. "}, // 11
    {"Пазарджик", "Област Пазарджик е с площ 4458 кв.км."}, // 12
    {"Перник", "Област Перник е с площ 2390.5 кв.км."}, // 13
    {"Плевен", "Област Плевен е с площ 4653.3 кв.км. "}, // 14
    {"Пловдив", "Област Пловдив е с площ 5972.9 кв.км. "}, // 15
    {"Разград", "Област Разград е с площ 2637 кв.км. "}, // 16
    {"Русе", "Област Русе е с площ 2803 кв.км. "}, // 17
    {"Силистра", "Област Силистра е с площ 2851.1 км"}, // 18
    {"Сливен", "Област Сливен е с площ 3544 кв.км. "}, // 19
    {"Смолян", "Област Смолян е с площ 3193 кв.км. "}, // 20
    {"София", "Област София е с площ София-град 1348.9 кв.км; площ София-окръг 7059 кв.км."}, // 21
    {"Стара Загора", "Област Стара Загора е с площ 51511кв.км. "}, // 22
    {"Търговище", "Област Търговище е с площ 2710.4 кв.км. "}, // 23
    {"Хасково", "Област Хасково е с площ 5543 кв.км."}, // 24
    {"Шумен", "Област Шумен е с площ 3390.2 кв.км. "}, // 25
    {"Ямбол", "Област Ямбол е с площ 3335.5 кв.км."}, // 26
}};
// clang-format on

struct Hotspot {
    Rect rect;
    int region;
};

inline constexpr int HotspotCount = 78;

// By hotspot index, the index of Label2. Beside the program's table (regions/hotspots.h)
// on purpose, as the catalogue is.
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

inline constexpr int MapWidth = 500;
inline constexpr int MapHeight = 329;

// The hotspot that owns a point of the map image: where hotspots overlap, the one stacked
// higher, and they stack from the top as 77, 76 ... 6, then 0, 1 ... 5.
constexpr std::optional<int> ownerAt(int x, int y)
{
    for (int fromTop = 0; fromTop < HotspotCount; ++fromTop) {
        const int i = fromTop < 72 ? 77 - fromTop : fromTop - 72;
        if (Hotspots[static_cast<std::size_t>(i)].rect.contains(x, y))
            return i;
    }
    return std::nullopt;
}

// Points of the map image (they may lie just outside it) and the hotspot that owns each,
// or none: where hotspots overlap, on their last rows and columns and just past them, and
// the corners and edges of the image.
struct MapPoint {
    std::string_view what;
    int x;
    int y;
    std::optional<int> hotspot;
};

// clang-format off
inline constexpr std::array EdgePoints{
    MapPoint{"hotspot 0 alone",                           64,  30, 0},
    MapPoint{"right of hotspot 0",                        65,  30, std::nullopt},
    MapPoint{"hotspot 1 over 2",                         104,  60, 1},
    MapPoint{"hotspot 4 over 5",                         215, 130, 4},
    MapPoint{"hotspot 4 over 5, first corner",           208, 120, 4},
    MapPoint{"hotspot 4 over 5, last column of 4",       224, 130, 4},
    MapPoint{"hotspot 4 over 5, last corner",            224, 159, 4},
    MapPoint{"hotspot 44 over the bottom row of 4 and 5", 224, 160, 44},
    MapPoint{"hotspot 5 beside 4",                       225, 130, 5},
    MapPoint{"hotspot 26 over 24",                       395, 100, 26},
    MapPoint{"hotspot 24 beside 26",                     401, 100, 24},
    MapPoint{"hotspot 24 alone",                         420, 130, 24},
    MapPoint{"hotspot 31 over 24",                       410, 148, 31},
    MapPoint{"hotspot 45",                               290, 228, 45},
    MapPoint{"hotspot 51, bottom left corner",           216, 328, 51},
    MapPoint{"hotspot 51, bottom row",                   230, 328, 51},
    MapPoint{"hotspot 21, last column",                  496,  70, 21},
    MapPoint{"right of hotspot 21",                      497,  70, std::nullopt},
    MapPoint{"hotspot 77",                                50, 121, 77},
    MapPoint{"green margin",                               2,   2, std::nullopt},
    MapPoint{"uncovered corner",                         499, 328, std::nullopt},
    MapPoint{"left of the image",                         -1,  30, std::nullopt},
    MapPoint{"above the image",                           30,  -1, std::nullopt},
    MapPoint{"right of the image",                  MapWidth,  30, std::nullopt},
    MapPoint{"below the image",                          230, MapHeight, std::nullopt},
};
// clang-format on

constexpr const Region &regionOf(int hotspot)
{
    return Regions[static_cast<std::size_t>(Hotspots[static_cast<std::size_t>(hotspot)].region)];
}

} // namespace userview
