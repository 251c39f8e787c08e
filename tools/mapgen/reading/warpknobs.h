// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every knob of the map's warp in one place: the limits the finished map keeps, the
// limits the fit aims for inside them, and how hard the fit pulls on what.
#pragma once

#include "catalogue.h"

#include <array>
#include <string_view>

namespace mapgen {

// --- The limits that keep the map true to the country --------------------------------

// The finished map must keep these; mapgen refuses to write one that breaks any.
struct HonestLimits {
    double minScale = 0.7, maxScale = 1.3; // local scale over the plain fit's
    double maxAnisotropy = 1.6;
    double maxShareError = 0.15; // relative, for every region's share of the land
    // The drawn borders' straight-run share over that of the same borders undistorted.
    double maxStraightRunGain = 0.03;
};

// The bent fit aims a little inside them, since it holds its limits only at sample points
// and by penalties (all at one common scale).
struct BendLimits {
    double minScale = 0.72, maxScale = 1.28; // the map's local scale over the plain fit's
    double maxAnisotropy = 1.52;
    double maxShareError = 0.13; // relative, for every region's share of the land
};

inline constexpr HonestLimits Honest{};
inline constexpr BendLimits Bend{};
static_assert(Honest.minScale < Bend.minScale && Bend.minScale < 1 && 1 < Bend.maxScale
                  && Bend.maxScale < Honest.maxScale,
              "the fit's scale limits lie inside the honest ones");
static_assert(1 < Bend.maxAnisotropy && Bend.maxAnisotropy < Honest.maxAnisotropy,
              "the fit's anisotropy limit lies inside the honest one");
static_assert(0 < Bend.maxShareError && Bend.maxShareError < Honest.maxShareError,
              "the fit's share limit lies inside the honest one");

// The region with this name in the catalogue.
consteval int RegionNamed(std::string_view name)
{
    for (int r = 0; r < regions::RegionCount; ++r)
        if (regions::Regions[std::size_t(r)].name == name)
            return r;
    throw "no region has this name";
}

// The three largest regions, largest first; the map keeps them in this order of size.
inline constexpr std::array<int, 3> SizeOrder{RegionNamed("София"), RegionNamed("Бургас"),
                                              RegionNamed("Благоевград")};

// Borders running straight along a row or a column for this many pixels or more between
// the same two regions look drawn with a ruler.
inline constexpr int StraightRun = 8;

// --- The warp and the raster it is fitted on -----------------------------------------

inline constexpr double LatticeSpacing = 16; // pixels between the warp's control points
inline constexpr double AtlasCellKm = 0.5;   // of the regions' raster; a pixel covers about two
// How far around its region each distance field reaches; beyond, distances grow straight.
inline constexpr double FieldMarginKm = 60;

// --- What the fit pulls on, and how hard ---------------------------------------------

// Pixels are pulled this far inside their regions, clear of borders drawn over them.
inline constexpr double InsideKm = 0.8;

// The hotspots are rough rectangles: a pixel far from its region pulls less and less, so
// that a corner laid over the neighbour cannot drag the map out of shape. The fit starts
// lenient on the coarse lattice (the first two reaches) and ends strict on the fine one.
inline constexpr std::array<double, 3> ReachKm{16, 8, 4};
inline constexpr int IterationsPerReach = 8;

// Then rounds at the last reach in which every hotspot that shows its region on less than
// WeakHotspot of its pixels counts WeakBoost times as much again.
inline constexpr int EmphasisRounds = 4;
inline constexpr double WeakHotspot = 0.75;
inline constexpr double WeakBoost = 2;

// A pixel weighs (mean hotspot size / its hotspot's size) to this power.
inline constexpr double SmallHotspotEmphasis = 0.8;

// And this much more where it lies well inside another region's hotspot too, under its
// own: there the picture must show the region on top, though the one below pulls too.
inline constexpr double OverlapEmphasis = 3;

// A pixel that shows another region's land deeper than this (km, its wanted depth
// included) pulls on the fine lattice as if on a spring beyond the lenient pull: the
// pointer may name the wrong region along a border, where no rectangle can follow it,
// but not well inside a region.
inline constexpr double DeepKm = 3.5;
inline constexpr double DeepWeight = 5;

// The bent fit holds the map's local shape at points this many pixels apart, and the
// regions' areas by land samples this many raster cells apart.
inline constexpr int ShapeStep = 4;
inline constexpr int LandStep = 4;
inline constexpr double ShapeWeight = 2e5;
inline constexpr double ShareWeight = 2e6;
// The larger of two regions in SizeOrder stays larger by this much of its log area.
inline constexpr double SizeMargin = 0.03;

// How stiff the lattice is against bending, for a lattice of SmoothSpacing pixels.
inline constexpr double SmoothWeight = 0.25, SmoothSpacing = 16;

// A province centre's town that shows outside its region's hotspots pulls the fine lattice
// this hard, to a point this many pixels inside one: the dot with its rim, and room to move
// off the coast.
inline constexpr double PinWeight = 300;
inline constexpr double PinMargin = 4;

} // namespace mapgen
