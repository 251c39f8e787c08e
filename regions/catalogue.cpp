// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue.h"

namespace regions {

std::string RegionMessage(std::string_view name, std::string_view description)
{
    // The literals carry the blanks around the name, so region 4 gives "Област Видин е с площ
    // 3032.9 кв.км".
    std::string sentence{"Област "};
    sentence += name;
    sentence += " е с ";
    sentence += description;
    return sentence;
}

std::optional<std::string> RegionMessage(int region)
{
    // Must precede the cast below, which would turn -1 into a huge index; 26 is the last number
    // accepted.
    if (region < 0 || region >= RegionCount)
        return std::nullopt;
    const Region &r = Regions[static_cast<std::size_t>(region)];
    return RegionMessage(r.name, r.description);
}

} // namespace regions
