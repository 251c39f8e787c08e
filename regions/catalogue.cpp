#include "catalogue.h"

namespace regions {

std::optional<std::string> RegionMessage(int region)
{
    if (region < 0 || region >= RegionCount)
        return std::nullopt;
    const Region &r = Regions[static_cast<std::size_t>(region)];
    std::string message{"Област "};
    message += r.name;
    message += " е с ";
    message += r.description;
    return message;
}

} // namespace regions
