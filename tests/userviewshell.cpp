// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes what a user sees (userview.h) as bash assignments into the file named, for the
// shell tests to source: the build writes tests/userview.sh in the build folder, and a
// shell test registered with READS_USERVIEW (tests/shelltests.cmake) finds it in USERVIEW.
// Usage: userviewshell FILE
//   window_title client_width client_height     the window
//   map_left map_top map_width map_height       the map picture in the client area
//   box_left box_top box_width box_height       the information box
//   region_names[n] region_sentences[n]         by region number
//   hotspot_regions[i]                          the region of hotspot i
//   map_points[WHAT]                            "x y hotspot" of userview::EdgePoints, by its
//                                               description; hotspot is - where none owns it
#include "userview.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

// In single quotes, where bash takes every character as it is but the quote itself.
std::string quoted(std::string_view text)
{
    std::string out = "'";
    for (const char c : text)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

void assign(const char *name, std::string_view text)
{
    std::printf("%s=%s\n", name, quoted(text).c_str());
}

void assign(const char *name, int value)
{
    std::printf("%s=%d\n", name, value);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2 || !std::freopen(argv[1], "w", stdout)) {
        std::fprintf(stderr, "usage: userviewshell FILE (a file it can write)\n");
        return 2;
    }
    assign("window_title", userview::WindowTitle);
    assign("client_width", userview::ClientWidth);
    assign("client_height", userview::ClientHeight);
    assign("map_left", userview::MapLeft);
    assign("map_top", userview::MapTop);
    assign("map_width", userview::MapWidth);
    assign("map_height", userview::MapHeight);
    assign("box_left", userview::InformationBox.left);
    assign("box_top", userview::InformationBox.top);
    assign("box_width", userview::InformationBox.width);
    assign("box_height", userview::InformationBox.height);

    std::printf("region_names=(");
    for (const userview::Region &region : userview::Regions)
        std::printf(" %s", quoted(region.name).c_str());
    std::printf(" )\nregion_sentences=(");
    for (const userview::Region &region : userview::Regions)
        std::printf(" %s", quoted(region.sentence).c_str());
    std::printf(" )\nhotspot_regions=(");
    for (const userview::Hotspot &hotspot : userview::Hotspots)
        std::printf(" %d", hotspot.region);
    std::printf(" )\n");

    // Global, as the file may be sourced inside a function.
    std::printf("declare -gA map_points=(");
    for (const userview::MapPoint &point : userview::EdgePoints) {
        const std::string hotspot = point.hotspot ? std::to_string(*point.hotspot) : "-";
        std::printf(" [%s]=%s", quoted(point.what).c_str(),
                    quoted(std::to_string(point.x) + " " + std::to_string(point.y) + " " + hotspot)
                        .c_str());
    }
    std::printf(" )\n");
    return std::fclose(stdout) == 0 ? 0 : 1;
}
