// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Picture1: the map image in its sunken border.
#pragma once

#include <QLabel>

class MapPicture : public QLabel {
    Q_OBJECT

public:
    explicit MapPicture(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};
