// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says of the map after its name: which keys work on it, in full the
// first time the map has the reader's focus in a visit to the window and in a few words
// after; and, at start, while the focus is in the box, that the map is one Tab away.
#pragma once

class QWidget;

class MapDescription {
public:
    // Describes map in full, and gives its window the line that says where the map is.
    explicit MapDescription(QWidget *map);

    // The map is about to have the reader's focus, which the reader then describes; with a
    // region chosen the reader hears that region next, and the keys only in a few words.
    void mapFocused(bool regionChosen);
    // The window is no longer the active one: the next visit hears the keys in full.
    void windowLeft();

private:
    QWidget *map_;
    bool describedInFull_ = false;
    bool mapReached_ = false;
};
