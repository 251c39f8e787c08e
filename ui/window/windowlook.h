// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The map window's title, size and colours, written once for the window, the manual page
// and the benchmarks' stand-in window.
#pragma once

#include <QColor>
#include <QSize>
#include <QStringView>

namespace windowlook {

// The address is where pupils read more about area, population and municipalities.
inline constexpr QStringView Title = u"www.nsi.bg География - области в България";

// The client area, in pixels at 96 dpi.
inline constexpr QSize Size{519, 464};

inline constexpr QColor Background{192, 192, 255};

// The title label: black text, the button-text colour of a light desktop, on orange. It
// keeps these under a dark theme too, where the theme's light text would not read on orange.
inline constexpr QColor TitleBackground{255, 192, 128};
inline constexpr QColor TitleText{0, 0, 0};

} // namespace windowlook
