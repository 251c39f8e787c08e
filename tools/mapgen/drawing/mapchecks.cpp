// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mapchecks.h"

namespace mapgen {
namespace {

// Turns the town lists of the scene and the verdict of the limit use into at most three sentences,
// in a fixed order; the tests are independent, so one failure does not hide another.
QString joined(const std::vector<QString> &names)
{
    return QStringList(names.begin(), names.end()).join(", ");
}

} // namespace

QStringList MapFailures(const Scene &scene, const LimitUse &use)
{
    QStringList failures;
    if (!scene.crowded.empty())
        failures << "dot or label not wholly inside its region: " + joined(scene.crowded);
    if (!scene.unnamed.empty())
        failures << "pointing at the dot names no region or another: " + joined(scene.unnamed);
    if (use.broken())
        failures << "the map breaks a limit of its honesty";
    return failures;
}

} // namespace mapgen
