// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the map picture as a baseline JPEG with full colour resolution (4:4:4), which
// Qt's own writer does not offer: it always halves the colour planes.
#pragma once

#include <QByteArray>
#include <QImage>

namespace mapgen {

// A baseline JFIF file of the given quality and dots per inch. Throws std::runtime_error
// when libjpeg cannot encode the image.
QByteArray EncodeJpeg(const QImage &image, int quality, int dotsPerInch);

} // namespace mapgen
