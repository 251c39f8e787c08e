// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one window: the map of Bulgaria's regions with its hotspots, a title
// label and the information box under the map.
#pragma once

#include "hotspots.h"

#include <QStringList>
#include <QWidget>

#include <array>
#include <optional>

class QLabel;
class InformationBox;
class MapHotspot;
class MapPicture;
class RegionNavigation;
class ScreenReaderNotice;

class MapForm : public QWidget {
    Q_OBJECT

public:
    // hotspotRegions becomes List1(0): entry i is hotspot i's region number, written as
    // decimal text. The built-in list comes from the hotspot table.
    explicit MapForm(const QStringList &hotspotRegions = builtInHotspotRegions(),
                     QWidget *parent = nullptr);

    static QStringList builtInHotspotRegions();

    // The window's data, fixed for its whole life and never shown: List1[0] the hotspots'
    // region numbers, List1[1] the region names, List1[2] the region descriptions.
    const std::array<QStringList, 3> List1;

public slots:
    // Replaces Text1(0)'s text with the sentence about hotspot index's region n (entry index
    // of List1(0)), made of entry n of List1(1) and List1(2); the first arrow key then
    // starts from n. An entry that names no region changes nothing.
    void Label2_Click(int index);

private:
    std::optional<int> hotspotRegion(int index) const;
    void setUpKeyboard();

    QLabel *Label1;
    MapPicture *Picture1;
    std::array<MapHotspot *, regions::HotspotCount> Label2{};
    std::array<InformationBox *, 1> Text1{};
    // What a screen reader is told while the focus stays where it is.
    ScreenReaderNotice *notice_ = nullptr;
    RegionNavigation *navigation_ = nullptr;
};
