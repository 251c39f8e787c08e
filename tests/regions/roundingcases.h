// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Texts that a hotspot's region entry might hold, and the 16-bit whole number each one
// rounds to (halves to the even neighbour), or none where the text is no number or the
// number does not fit. The conversion is tested on these, and so is a click on a hotspot
// whose entry holds one: a result from 0 to 26 picks that region, anything else nothing.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace rounding {

struct Case {
    const char *text;
    std::optional<std::int16_t> value;
    const char *why = nullptr;
};

inline constexpr std::optional<std::int16_t> None;

// clang-format off
inline const std::array Cases{
    Case{"0", 0}, Case{"26", 26}, Case{"07", 7}, Case{"0021", 21, "leading zeros"},
    Case{"-0", 0}, Case{"-1", -1}, Case{"-4", -4}, Case{"27", 27}, Case{"100", 100},
    Case{"0.5", 0, "down to even 0"}, Case{"1.5", 2, "up to even 2"},
    Case{"2.5", 2, "down to even 2"}, Case{"3.5", 4, "up to even 4"},
    Case{"24.5", 24, "down to even 24"}, Case{"25.5", 26, "up to even 26"},
    Case{"26.5", 26, "down to even 26"}, Case{"27.5", 28, "up to even 28"},
    Case{"-0.5", 0, "to even 0"}, Case{"-0.6", -1}, Case{"-1.5", -2}, Case{"-2.5", -2},
    Case{"2.4999", 2}, Case{"2.5001", 3}, Case{"3.4999", 3}, Case{"26.4", 26}, Case{"26.6", 27},
    Case{" 7 ", 7, "blanks around"}, Case{"+3", 3}, Case{"+9", 9}, Case{"1e1", 10},
    Case{"1.2e1", 12}, Case{"25e-1", 2}, Case{"35E-1", 4}, Case{"0.0265e3", 26}, Case{".5", 0},
    Case{"5.", 5}, Case{"0000000000000000000000000000000026", 26},
    Case{"32767", 32767, "16-bit maximum"}, Case{"32767.4", 32767},
    Case{"32767.5", None, "rounds past the 16-bit maximum"},
    Case{"-32768", -32768, "16-bit minimum"}, Case{"-32768.5", -32768},
    Case{"-32769", None, "below the 16-bit minimum"},
    // A conversion that wrapped around would turn these into regions 4, 0, 0 and 26.
    Case{"65540", None, "2^16 + 4"}, Case{"65536", None, "2^16"},
    Case{"-65536", None, "minus 2^16"}, Case{"4294967322", None, "2^32 + 26"},
    Case{"1e300", None}, Case{"1e400", None}, Case{"1e99999999999999999999", None},
    Case{"1e-400", 0}, Case{"0e999999999999999999999", 0},
    // Read exactly: just above a half is no tie, however far down the difference lies.
    Case{"2.50000000000000000001", 3, "just above a half"},
    Case{"-2.50000000000000000001", -3, "just below minus a half"},
    Case{"9902.500000000000000000000005458137", 9903, "above a half past what a double holds"},
    Case{"0.49999999999999999999", 0, "just below a half"},
    Case{"", None, "empty"}, Case{"   ", None, "blanks"}, Case{"abc", None},
    Case{"Видин", None, "a region's name"}, Case{"3abc", None}, Case{"4abc", None},
    Case{"1,5", None, "decimal comma"}, Case{"0x1A", None, "hexadecimal"},
    Case{"+-3", None, "two signs"}, Case{"--3", None}, Case{"+", None}, Case{"-", None},
    Case{".", None}, Case{"1e", None}, Case{"2 6", None},
    Case{"nan", None}, Case{"inf", None}, Case{"-inf", None},
};
// clang-format on

} // namespace rounding
