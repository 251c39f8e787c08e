// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "projection.h"

#include <cmath>
#include <numbers>

namespace mapgen {
namespace {

// Works out the cone's constants once from the two standard parallels; Project then turns latitude
// into a distance from the cone's apex and longitude into an angle about it.
constexpr double EarthRadiusKm = 6371.0;
constexpr double Degree = std::numbers::pi / 180.0;
constexpr double Parallel1 = 42.0 * Degree;
constexpr double Parallel2 = (43.0 + 20.0 / 60.0) * Degree;
constexpr double OriginLatitude = (42.0 + 40.0 / 60.0) * Degree;
constexpr double CentralMeridian = 25.5 * Degree;

double tanHalf(double latitude)
{
    return std::tan(std::numbers::pi / 4 + latitude / 2);
}

const double ConeConstant = std::log(std::cos(Parallel1) / std::cos(Parallel2))
                            / std::log(tanHalf(Parallel2) / tanHalf(Parallel1));
// Must stay below ConeConstant, since constants of one file are initialised in the order they are
// declared.
const double F = std::cos(Parallel1) * std::pow(tanHalf(Parallel1), ConeConstant) / ConeConstant;

double radius(double latitude)
{
    return EarthRadiusKm * F / std::pow(tanHalf(latitude), ConeConstant);
}

} // namespace

QPointF Project(QPointF lonLat)
{
    const double rho = radius(lonLat.y() * Degree);
    const double theta = ConeConstant * (lonLat.x() * Degree - CentralMeridian);
    // At 25.5° east and 42°40′ north theta is 0 and the two radii cancel, giving (0, 0).
    return {rho * std::sin(theta), radius(OriginLatitude) - rho * std::cos(theta)};
}

} // namespace mapgen
