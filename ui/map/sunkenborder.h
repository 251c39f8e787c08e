// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sunken border around the map and the information box, drawn solid at any density.
#pragma once

class QWidget;

// Paints the two logical pixels along widget's edge as a sunken panel: dark above and to
// the left, light below and to the right, in every theme. The toolkit draws this border as
// lines one device pixel wide, which on a denser screen let the background show through its
// second logical pixel; rectangles cover every device pixel.
void paintSunkenBorder(QWidget *widget);
