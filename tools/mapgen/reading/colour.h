// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How different two colours look: CIEDE2000 on sRGB colours (D65).
#pragma once

#include "palette.h"

namespace mapgen {

struct Lab {
    double l, a, b;
};

// CIELAB under D65 of an sRGB colour.
Lab ToLab(Rgb colour);

double Ciede2000(Lab first, Lab second);
inline double Ciede2000(Rgb first, Rgb second)
{
    return Ciede2000(ToLab(first), ToLab(second));
}

} // namespace mapgen
