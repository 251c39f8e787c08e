// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The map from the keyboard: while Picture1 has the focus, keys choose a current region,
// which the map outlines, a name tag names beside it and a screen reader is told of, and
// Enter or Space presses it as a click on one of its hotspots would.
//   arrows       the touching region that lies that way; none at the edge;
//                the first press takes the region whose sentence the box holds, else
//                the region in the middle of the map
//   a letter     the next region (in the catalogue's order, round again) named with it
//   Home, End    the first and the last region of the catalogue
//   Escape       no region; so does the focus leaving the map, but not the window
//                losing and regaining activation, after which a reader hears the region
// With Ctrl, Alt or the Meta key held none of them does anything. A key that leaves the
// region as it was has a screen reader say where the pupil still is (once for a key held
// down), and Enter or Space with no region says that none is chosen.
// A click on the map takes over: the region clicked (or none, off the regions) becomes the
// current one, for the next key too, and nothing of the keyboard's marks shows until then;
// after a tap the region's name tag shows.
#pragma once

#include "catalogue.h"
#include "mapdescription.h"

#include <QElapsedTimer>
#include <QObject>

#include <array>

class MapHotspot;
class QKeyEvent;
class MapPicture;
class RegionNameTag;
class ScreenReaderNotice;

class RegionNavigation : public QObject {
    Q_OBJECT

public:
    // hotspotOf gives the hotspot that stands for each region, which a screen reader names.
    // The name tag and the notice are the window's own.
    RegionNavigation(MapPicture *picture,
                     const std::array<MapHotspot *, regions::RegionCount> &hotspotOf,
                     RegionNameTag *nameTag, ScreenReaderNotice *notice);

    // A click on the map: region, or -1 for none, is the current one from now on.
    void followClick(int region);
    // The click on region (not -1) was a tap on a touch screen, which brings no tool-tip: the
    // name tag names the region, until a key, a click or the focus leaving takes it away.
    void nameTappedRegion(int region);
    // The information box now holds region's sentence.
    void followSentence(int region);

signals:
    // Enter or Space on the current region.
    void pressed(int region);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool keyPressed(const QKeyEvent &key);
    // Whether the key is held down, and this press one of the repeats that come of it.
    bool isRepeated(const QKeyEvent &key) const;
    void cameToTheMap(Qt::FocusReason reason);
    void choose(int region);
    // Tells a screen reader where the pupil is, after a key that moved nowhere; for a key
    // held down (repeated), only the first time.
    void sayWhereItStays(bool repeated);
    int startingRegion() const;
    int regionNamed(QString letter) const;

    MapPicture *picture_;
    std::array<MapHotspot *, regions::RegionCount> hotspotOf_;
    RegionNameTag *nameTag_;
    ScreenReaderNotice *notice_;
    int current_ = -1;
    // The region whose sentence the box holds, or -1 while it holds the task.
    int inBox_ = -1;
    // The outline and the name tag show the current region: a key chose it, no click.
    bool marksShown_ = false;
    // A reader was told where the pupil stays, and nothing has moved since.
    bool toldWhereItStays_ = false;
    // The key let go last, and since when.
    int released_ = 0;
    QElapsedTimer sinceReleased_;
    MapDescription description_;
};
