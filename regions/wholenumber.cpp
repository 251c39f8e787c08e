// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "wholenumber.h"

#include <algorithm>
#include <cstdint>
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

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Takes the leading digits off text.
std::string_view takeDigits(std::string_view &text)
{
    const auto end = std::find_if_not(text.begin(), text.end(), isDigit);
    const std::string_view digits = text.substr(0, static_cast<std::size_t>(end - text.begin()));
    text.remove_prefix(digits.size());
    return digits;
}

} // namespace

// The text is read digit by digit rather than through a double: a double would take
// "2.50000000000000000001" for 2.5, a tie, and "1e-400" for no number at all.
std::optional<std::int16_t> RoundedWholeNumber(std::string_view text)
{
    text = trimmed(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }

    const std::string_view whole = takeDigits(text);
    std::string_view fraction;
    if (!text.empty() && text.front() == '.') {
        text.remove_prefix(1);
        fraction = takeDigits(text);
    }
    if (whole.empty() && fraction.empty())
        return std::nullopt;

    // Digits of the exponent beyond twelve cannot move the point by less than any text's
    // length; counting stops there.
    constexpr std::int64_t exponentCap = 1'000'000'000'000;
    std::int64_t exponent = 0;
    if (!text.empty() && (text.front() == 'e' || text.front() == 'E')) {
        text.remove_prefix(1);
        bool negativeExponent = false;
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
            negativeExponent = text.front() == '-';
            text.remove_prefix(1);
        }
        const std::string_view digits = takeDigits(text);
        if (digits.empty())
            return std::nullopt;
        for (const char c : digits)
            exponent = std::min(exponentCap, exponent * 10 + (c - '0'));
        if (negativeExponent)
            exponent = -exponent;
    }
    if (!text.empty())
        return std::nullopt;

    // The number is 0.d0 d1 d2 ... × 10^point, d0 being its first digit other than 0.
    const auto count = static_cast<std::int64_t>(whole.size() + fraction.size());
    auto digit = [&](std::int64_t k) -> int {
        if (k >= count)
            return 0;
        const auto i = static_cast<std::size_t>(k);
        return (i < whole.size() ? whole[i] : fraction[i - whole.size()]) - '0';
    };
    std::int64_t first = 0;
    while (first < count && digit(first) == 0)
        ++first;
    if (first == count)
        return 0;
    const std::int64_t point = static_cast<std::int64_t>(whole.size()) - first + exponent;

    // Six digits before the point are too many for 16 bits, whatever they are.
    if (point > 5)
        return std::nullopt;
    std::int32_t value = 0;
    for (std::int64_t k = 0; k < point; ++k)
        value = value * 10 + digit(first + k);

    // Round on the digits after the point: above one half up, exactly one half to even.
    if (point >= 0) {
        const int next = digit(first + point);
        bool beyondHalf = false;
        for (std::int64_t k = first + point + 1; k < count && !beyondHalf; ++k)
            beyondHalf = digit(k) != 0;
        if (next > 5 || (next == 5 && (beyondHalf || value % 2 != 0)))
            ++value;
    }
    if (negative)
        value = -value;

    if (value < std::numeric_limits<std::int16_t>::min()
        || value > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(value);
}

} // namespace regions
