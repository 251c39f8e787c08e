// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the window's tests share: where the map lies in the window, the information box,
// what a user sees (from userview.h) in the toolkit's types, and data tables of the
// hotspots and of points of the window.
#pragma once

#include "mapform.h"
#include "userview.h"

#include <QBackingStore>
#include <QColor>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPoint>
#include <QScreen>
#include <QSize>
#include <QString>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <string_view>

// The map picture's top-left pixel in the window: inside Picture1's 2-pixel border.
inline constexpr QPoint MapOrigin{userview::MapLeft, userview::MapTop};

inline QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QColor colour(userview::Colour c)
{
    return QColor(c.red, c.green, c.blue);
}

inline constexpr QSize ClientSize{userview::ClientWidth, userview::ClientHeight};

// A region's name, and the region of a name (-1 for none).
inline QString nameOf(int region)
{
    return fromUtf8(userview::Regions[static_cast<std::size_t>(region)].name);
}

inline int regionNamed(const QString &name)
{
    for (int r = 0; r < userview::RegionCount; ++r)
        if (nameOf(r) == name)
            return r;
    return -1;
}

// The sentence a click on the region writes.
inline QString sentenceOf(int region)
{
    return fromUtf8(userview::Regions[static_cast<std::size_t>(region)].sentence);
}

// The region the name tag names, as the keys chose it; -1 for none.
inline int regionNamedByTag(const MapForm &form)
{
    const auto *tag = form.findChild<QLabel *>(QStringLiteral("Label3"));
    return tag->isVisible() ? regionNamed(tag->text()) : -1;
}

// Makes region the current one with the map's keys, as a pupil would by its name: Home, then
// its first letter until the name tag names it.
inline void chooseByName(MapForm &form, int region)
{
    QWidget *map = form.findChild<QWidget *>(QStringLiteral("Picture1"));
    QTest::keyClick(map, Qt::Key_Home);
    const QString letter = nameOf(region).left(1);
    for (int tries = 0; tries < userview::RegionCount && regionNamedByTag(form) != region; ++tries)
        QTest::sendKeyEvent(QTest::Click, map, Qt::Key(letter.toUpper().at(0).unicode()), letter,
                            Qt::NoModifier);
}

// What a click on the hotspot writes, and the tool-tip it shows.
inline QString hotspotSentence(int hotspot)
{
    return fromUtf8(userview::regionOf(hotspot).sentence);
}

inline QString hotspotName(int hotspot)
{
    return fromUtf8(userview::regionOf(hotspot).name);
}

inline QPlainTextEdit *infoBox(const MapForm &form)
{
    return form.findChild<QPlainTextEdit *>(QStringLiteral("Text1(0)"));
}

// A data table with one row per hotspot, named after it, in an int column "hotspot".
inline void addHotspotRows()
{
    QTest::addColumn<int>("hotspot");
    for (int i = 0; i < userview::HotspotCount; ++i)
        QTest::addRow("Label2(%d)", i) << i;
}

// A data table with one row per region, named after it, in an int column "region".
inline void addRegionRows()
{
    QTest::addColumn<int>("region");
    for (int r = 0; r < userview::RegionCount; ++r)
        QTest::addRow("%s", qPrintable(nameOf(r))) << r;
}

// A data table of points of the window, in a QPoint column "at", with the hotspot that owns
// each in an int column "hotspot", or -1 where none does: the places where hotspots overlap
// and the edges of the map, and the places around it.
inline void addWindowPointRows()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("hotspot");
    for (const userview::MapPoint &point : userview::EdgePoints)
        QTest::newRow(point.what.data())
            << MapOrigin + QPoint(point.x, point.y) << point.hotspot.value_or(-1);
    QTest::newRow("map border") << QPoint(9, 60) << -1;
    QTest::newRow("title label") << QPoint(100, 10) << -1;
    QTest::newRow("background") << QPoint(3, 3) << -1;
    QTest::newRow("background between map and box") << QPoint(200, 362) << -1;
    QTest::newRow("information box") << QPoint(100, 400) << -1;
}

// The window as the screen shows it, in device pixels.
inline QImage windowShown(QWidget &window)
{
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The window as the screen shows it now, in device pixels: once what is still to be painted
// has been painted, as the event loop would, what the window last painted into the buffer
// the screen shows, and not a picture drawn afresh as windowShown() draws it. On an X server,
// the window's pixels as the server holds them, what the window has put on the screen.
inline QImage windowOnScreen(QWidget &window)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    QCoreApplication::processEvents();
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return window.screen()
            ->grabWindow(window.winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    QBackingStore *store = window.backingStore();
    // The buffer is read between a begin and an end of painting, where the toolkit
    // promises it is there; painting nothing changes none of it.
    store->beginPaint(QRegion());
    const QPaintDevice *buffer = store->paintDevice();
    const QImage shown = buffer->devType() == QInternal::Image
                             ? static_cast<const QImage *>(buffer)->convertToFormat(
                                 QImage::Format_RGB32)
                             : QImage();
    store->endPaint();
    return shown;
}

// Moves the window onto a screen, as the user drags it there, and waits until the window
// knows it is there and is shown anew.
inline void moveToScreen(QWidget &window, QScreen *screen)
{
    window.move(screen->geometry().topLeft() + QPoint(100, 100));
    QTRY_COMPARE(window.screen(), screen);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

// Where CTest runs a test on a desk of screens (tests/window/CMakeLists.txt), TEST_SCREENS
// names, with commas between, the screens the shown window is moved to in turn, so that
// the test runs on the last of them after the moves. Returns the density the window is to
// have then: that screen's, or else the one CTest scales the only screen to.
inline qreal moveToTheTestScreens(QWidget &window)
{
    qreal scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
    for (const QString &name : qEnvironmentVariable("TEST_SCREENS").split(u',', Qt::SkipEmptyParts))
        for (QScreen *screen : QGuiApplication::screens())
            if (screen->name() == name) {
                moveToScreen(window, screen);
                scale = screen->devicePixelRatio();
            }
    return scale;
}

// A data table of the two controls with a sunken border, by name, in a QString column
// "control".
inline void addSunkenControlRows()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("map") << QStringLiteral("Picture1");
    QTest::newRow("information box") << QStringLiteral("Text1(0)");
}

// What is wrong with a control's sunken border in the picture of the window, at the
// window's scale, or nothing: in every theme a sunken border is dark above and to the left
// and light below and to the right, so each of its two rings, read in the middle of each
// edge, is darker at the top and the left than any of them at the bottom and the right.
inline QString sunkenBorderFault(const QImage &window, const QWidget &control, qreal scale)
{
    const QRectF g = control.geometry();
    const QPointF middle = g.center();
    const auto lightness = [&](qreal x, qreal y) {
        return QColor(window.pixel(int(std::floor(x * scale)), int(std::floor(y * scale))))
            .lightness();
    };
    // The middle of each ring's logical pixel, 0.5 and 1.5 inside the edge.
    QList<int> aboveLeft, belowRight;
    for (const qreal depth : {0.5, 1.5}) {
        aboveLeft << lightness(middle.x(), g.top() + depth)
                  << lightness(g.left() + depth, middle.y());
        belowRight << lightness(middle.x(), g.top() + g.height() - depth)
                   << lightness(g.left() + g.width() - depth, middle.y());
    }
    if (*std::max_element(aboveLeft.begin(), aboveLeft.end())
        < *std::min_element(belowRight.begin(), belowRight.end()))
        return {};
    const auto list = [](const QList<int> &values) {
        QStringList texts;
        for (const int v : values)
            texts << QString::number(v);
        return texts.join(u", ");
    };
    return QStringLiteral("lightness at the top and the left, outer ring then inner: %1; at the "
                          "bottom and the right: %2")
        .arg(list(aboveLeft), list(belowRight));
}

// The first device pixel inside the information box's border that shows the window's
// lilac, or a shade of it (red and green alike, blue well above them), as "x,y #rrggbb";
// empty where none does. The box has the system's colours throughout, its scroll bar too.
inline QString lilacInsideTheBox(const QImage &window, const MapForm &form, qreal scale)
{
    const QRectF inside = QRectF(infoBox(form)->geometry()).adjusted(2, 2, -2, -2);
    for (int dy = int(inside.top() * scale); dy < int(std::ceil(inside.bottom() * scale)); ++dy) {
        for (int dx = int(inside.left() * scale); dx < int(std::ceil(inside.right() * scale));
             ++dx) {
            if (!inside.contains((dx + 0.5) / scale, (dy + 0.5) / scale))
                continue;
            const QRgb c = window.pixel(dx, dy);
            if (std::abs(qRed(c) - qGreen(c)) <= 2 && qBlue(c) >= std::max(qRed(c), qGreen(c)) + 16)
                return QStringLiteral("%1,%2 %3").arg(dx).arg(dy).arg(QColor(c).name());
        }
    }
    return {};
}
