// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sunken border around the map and the information box, drawn solid at any density.
#pragma once

class QWidget;

// Fills the two logical pixels along the edge of widget's rectangle with the shades of
// a sunken panel, in every theme dark above and to the left and light below and to the
// right: the theme's darkest shade inside its second darkest above and to the left, its
// second lightest inside its lightest below and to the right (shadow, dark, midlight and
// light in a light theme). The toolkit draws the same border as lines
// one device pixel wide, which leave the window's background showing through its second
// logical pixel on a denser screen; rectangles cover every device pixel of it.
void paintSunkenBorder(QWidget *widget);
