// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in catalogue of Bulgaria's regions and the sentence shown for each.
// Texts are UTF-8; the window turns them into its own string type.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace regions {

struct Region {
    std::string_view name;
    std::string_view description;
};

inline constexpr int RegionCount = 27;

// Region n is entry n, in Bulgarian alphabetical order. "София" stands for both the
// city and the province around it. The descriptions are shown exactly as written here,
// with their varying units and their trailing blanks.
inline constexpr std::array<Region, RegionCount> Regions{{
    {"Благоевград", "площ 6449.5 кв.км тя е трета по големина в България"},
    {"Бургас", "площ 7748.1 кв.км. втората по големина в България"},
    {"Варна", "площ 3820 кв.км"},
    {"Велико Търново", "площ 4661.6 кв.км"},
    {"Видин", "площ 3032.9 кв.км"},
    {"Враца", "площ 3619.7 кв.км"},
    {"Габрово", "площ 2023 кв.км."},
    {"Добрич", "площ 4719.7 кв.км."},
    {"Кърджали", "площ 3209.1 кв.км"},
    {"Кюстендил", "площ 3084.3 кв.км. "},
    {"Ловеч", "площ 4128.8 кв.км"},
    {"Монтана", "площ 3635.5 кв.км. "},
    {"Пазарджик", "площ 4458 кв.км."},
    {"Перник", "площ 2390.5 кв.км."},
    {"Плевен", "площ 4653.3 кв.км. "},
    {"Пловдив", "площ 5972.9 кв.км. "},
    {"Разград", "площ 2637 кв.км. "},
    {"Русе", "площ 2803 кв.км. "},
    {"Силистра", "площ 2851.1 км"},
    {"Сливен", "площ 3544 кв.км. "},
    {"Смолян", "площ 3193 кв.км. "},
    {"София", "площ София-град 1348.9 кв.км; площ София-окръг 7059 кв.км."},
    {"Стара Загора", "площ 51511кв.км. "},
    {"Търговище", "площ 2710.4 кв.км. "},
    {"Хасково", "площ 5543 кв.км."},
    {"Шумен", "площ 3390.2 кв.км. "},
    {"Ямбол", "площ 3335.5 кв.км."},
}};

// The sentence about a region: "Област ", its name, " е с ", its description, with
// nothing added between them.
std::string RegionMessage(std::string_view name, std::string_view description);

// The sentence about region n from the catalogue, or nothing for a number that names no
// region.
std::optional<std::string> RegionMessage(int region);

} // namespace regions
