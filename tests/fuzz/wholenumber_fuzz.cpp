// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds any text to RoundedWholeNumber, the reading of a hotspot's region number, and
// checks the answer against what the text means.
#include "wholenumber.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

using Wide = __int128;

void fail(std::string_view text, const char *what)
{
    std::fprintf(stderr, "RoundedWholeNumber(\"%.*s\"): %s\n", static_cast<int>(text.size()),
                 text.data(), what);
    std::abort();
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A second, plain reading of texts of the form [blanks][sign]digits[.digits][e[sign]d[d]][blanks]
// with at most 36 digits: the value is digits × 10^-scale held exactly in 128 bits, rounded
// by comparing twice the remainder with the divisor. Nothing for other texts, whose
// meaning is left to the checks that hold for every text.
std::optional<std::optional<std::int16_t>> plainReading(std::string_view text)
{
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && text[i] == ' ')
            ++i;
    };
    skipBlanks();
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';

    Wide digits = 0;
    int count = 0;
    int scale = 0;
    auto readDigits = [&](bool fraction) {
        const std::size_t start = i;
        for (; i < text.size() && isDigit(text[i]); ++i) {
            if (++count <= 36)
                digits = digits * 10 + (text[i] - '0');
            scale += fraction;
        }
        return i > start;
    };
    if (!readDigits(false))
        return std::nullopt;
    if (i < text.size() && text[i] == '.') {
        ++i;
        readDigits(true);
    }
    if (count > 36)
        return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            negativeExponent = text[i++] == '-';
        int exponent = 0;
        const std::size_t start = i;
        for (; i < text.size() && isDigit(text[i]) && i - start < 3; ++i)
            exponent = exponent * 10 + (text[i] - '0');
        if (i == start || i - start > 2)
            return std::nullopt;
        scale += negativeExponent ? exponent : -exponent;
    }
    skipBlanks();
    if (i != text.size())
        return std::nullopt;

    const Wide limit = 100000; // any whole part this big is far outside 16 bits
    Wide whole = 0;
    if (scale <= 0) {
        whole = digits;
        for (int k = 0; k < -scale && whole != 0 && whole < limit; ++k)
            whole *= 10;
    } else if (scale <= 37) {
        Wide divisor = 1;
        for (int k = 0; k < scale; ++k)
            divisor *= 10;
        whole = digits / divisor;
        const Wide twiceRemainder = 2 * (digits % divisor);
        if (twiceRemainder > divisor || (twiceRemainder == divisor && whole % 2 != 0))
            ++whole;
    }
    // Otherwise fewer than 37 digits stand below a divisor of 10^38 or more: the value is
    // below 0.1 and rounds to 0.
    const Wide value = negative ? -whole : whole;
    if (value < -32768 || value > 32767)
        return std::optional<std::int16_t>{};
    return std::optional<std::int16_t>{static_cast<std::int16_t>(value)};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    const std::optional<std::int16_t> result = regions::RoundedWholeNumber(text);

    if (const auto expected = plainReading(text); expected && *expected != result)
        fail(text,
             result ? "differs from the plain reading" : "is nothing, but the text is a number");

    // Blanks around the number do not matter.
    if (regions::RoundedWholeNumber(" " + text + " ") != result)
        fail(text, "changes when blanks are put around the text");

    if (result) {
        // The number written back reads as itself.
        if (regions::RoundedWholeNumber(std::to_string(*result)) != result)
            fail(text, "does not read back from its own decimal form");
        // Halves go to the even neighbour on both sides of zero, so a minus sign only
        // changes the sign (32768 fits in 16 bits only as a negative number).
        if (!text.empty() && (isDigit(text.front()) || text.front() == '.')) {
            const auto negated = regions::RoundedWholeNumber("-" + text);
            if (!negated || *negated != -*result)
                fail(text, "does not change sign under a minus sign");
        }
    }
    return 0;
}
