// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The map from the keyboard. While Picture1 has the focus, keys choose a current region,
// which the map outlines, a name tag names and a screen reader is told of; Enter or Space
// presses it as a click on one of its hotspots would.
//   arrows       the touching region that lies that way, or none at the edge; the first
//                press starts from the region in the box, else the one mid-map
//   a letter     the next region whose name starts with it, round again
//   Home, End    the first and the last region of the catalogue
//   Escape       no region; the focus leaving the map does the same, but leaving the
//                window and coming back does not
// With Ctrl, Alt or Meta held these keys do nothing. A key that moves nowhere has the
// screen reader repeat where the pupil is (once for a held key); Enter or Space with no
// region says that none is chosen. A click sets the current region (none off the regions)
// and hides the keyboard's marks; a tap shows the region's name tag.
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
    // After a key that moved nowhere, tells a screen reader where the pupil is; for a held
    // key only once.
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
