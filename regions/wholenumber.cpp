#include "wholenumber.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace regions {

namespace {

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Ties to even without depending on the floating-point environment's rounding mode.
double roundHalfToEven(double value)
{
    if (std::fabs(value - std::trunc(value)) == 0.5)
        return 2.0 * std::round(value / 2.0);
    return std::round(value);
}

} // namespace

std::optional<std::int16_t> RoundedWholeNumber(std::string_view text)
{
    text = trimmed(text);
    // from_chars takes no leading plus of its own.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;

    double value = 0;
    const char *end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value, std::chars_format::general);
    if (error != std::errc{} || ptr != end || !std::isfinite(value))
        return std::nullopt;

    const double rounded = roundHalfToEven(value);
    if (rounded < std::numeric_limits<std::int16_t>::min()
        || rounded > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

} // namespace regions
