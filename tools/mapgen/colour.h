// How different two colours look: CIEDE2000 on sRGB colours (D65).
#pragma once

#include "palette.h"

namespace mappicture {

double Ciede2000(Rgb a, Rgb b);

} // namespace mappicture
