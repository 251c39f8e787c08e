// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The checks a drawn map must pass before the generator writes it.
#pragma once

#include "honesty.h"
#include "scene.h"

#include <QStringList>

namespace mapgen {

// Each check the map fails, in words, naming the towns it fails at; empty when the map
// may be written. A map fails where a province centre's dot or label is not wholly inside
// its region, where a dot is not wholly over its own region's hotspots (so that pointing
// at it would name another region, or none), and where it breaks a limit of its honesty.
QStringList MapFailures(const Scene &scene, const LimitUse &use);

} // namespace mapgen
