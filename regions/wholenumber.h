// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a number kept as text, the way the window reads a hotspot's region.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace regions {

// The numeric value of text (decimal, optionally signed, with a fraction or an exponent,
// blanks around it allowed), rounded to the nearest whole number with halves going to
// the even neighbour ("2.5" gives 2, "3.5" gives 4). Nothing when the text is not a
// number or the rounded value does not fit in 16 bits.
std::optional<std::int16_t> RoundedWholeNumber(std::string_view text);

} // namespace regions
