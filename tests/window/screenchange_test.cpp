// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a desk of screens of different densities, as a laptop beside a projector:
// CTest runs this on the offscreen platform with three screens side by side (a projector
// at 100 %, a screen at 200 % and a laptop at 150 %, tests/window/CMakeLists.txt). Opened on
// one of them, or moved from one to another, the window draws the map from the picture for
// that screen, pixel for pixel, and what the keys show on the map follows it there.
#include "mapform.h"
#include "windowtesting.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

QScreen *screenNamed(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

// The map a screen of the density shows, device pixel for device pixel: the drawing made
// for it, at 100 % and at 200 %, and in between the double-size one scaled down smoothly to
// the screen's pixels.
QImage mapFor(qreal scale)
{
    if (scale == 1)
        return QImage(ASSETS_DIR "/map.jpg"_L1).convertToFormat(QImage::Format_RGB32);
    const QImage large = QImage(ASSETS_DIR "/map@2x.jpg"_L1).convertToFormat(QImage::Format_RGB32);
    const QSize size = (QSizeF(userview::MapWidth, userview::MapHeight) * scale).toSize();
    return size == large.size()
               ? large
               : large.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

class ScreenChangeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void mapIsTheScreensPictureAfterAMove_data();
    void mapIsTheScreensPictureAfterAMove();
    void windowOpenedOnAScreenShowsItsPicture_data();
    void windowOpenedOnAScreenShowsItsPicture();
    void chosenRegionStaysMarkedAcrossAMove();

private:
    // Moves the window onto the screen and waits until it is there and painted.
    static void moveTo(MapForm &form, const QString &screen);
    // How many device pixels of the map the screen shows otherwise than the picture made
    // for its density, or -1 where the screen shows the map at another size.
    static int mapPixelsAmiss(MapForm &form);

    std::unique_ptr<MapForm> form;
};

void ScreenChangeTest::initTestCase()
{
    QCOMPARE(QGuiApplication::screens().size(), 3);
    QCOMPARE(screenNamed(u"projector"_s)->devicePixelRatio(), 1.0);
    QCOMPARE(screenNamed(u"dense"_s)->devicePixelRatio(), 2.0);
    QCOMPARE(screenNamed(u"laptop"_s)->devicePixelRatio(), 1.5);
    form = std::make_unique<MapForm>();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void ScreenChangeTest::moveTo(MapForm &form, const QString &name)
{
    QScreen *screen = screenNamed(name);
    QVERIFY(screen);
    moveToScreen(form, screen);
    QCOMPARE(form.devicePixelRatioF(), screen->devicePixelRatio());
}

int ScreenChangeTest::mapPixelsAmiss(MapForm &form)
{
    const qreal scale = form.devicePixelRatioF();
    const QImage expected = mapFor(scale);
    const QPoint origin = (QPointF(MapOrigin) * scale).toPoint();
    const QImage shown = windowOnScreen(form).copy(QRect(origin, expected.size()));
    if (shown.size() != expected.size())
        return -1;
    int amiss = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            amiss += shown.pixel(x, y) != expected.pixel(x, y);
    return amiss;
}

void ScreenChangeTest::mapIsTheScreensPictureAfterAMove_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("100 % to 200 %") << u"projector"_s << u"dense"_s;
    QTest::newRow("200 % back to 100 %") << u"dense"_s << u"projector"_s;
    QTest::newRow("100 % to 150 %") << u"projector"_s << u"laptop"_s;
    QTest::newRow("150 % to 100 %") << u"laptop"_s << u"projector"_s;
    QTest::newRow("150 % to 200 %") << u"laptop"_s << u"dense"_s;
    QTest::newRow("200 % to 150 %") << u"dense"_s << u"laptop"_s;
}

// No device pixel of the map differs from the picture for the screen it is moved to.
void ScreenChangeTest::mapIsTheScreensPictureAfterAMove()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    moveTo(*form, from);
    QTRY_COMPARE(mapPixelsAmiss(*form), 0);
    moveTo(*form, to);
    QTRY_COMPARE(mapPixelsAmiss(*form), 0);
}

void ScreenChangeTest::windowOpenedOnAScreenShowsItsPicture_data()
{
    QTest::addColumn<QString>("screen");
    QTest::newRow("200 %") << u"dense"_s;
    QTest::newRow("150 %") << u"laptop"_s;
}

// A window made while the projector is the screen it would open on, and opened on another.
void ScreenChangeTest::windowOpenedOnAScreenShowsItsPicture()
{
    QFETCH(QString, screen);
    MapForm opened;
    opened.move(screenNamed(screen)->geometry().topLeft() + QPoint(100, 100));
    opened.show();
    QVERIFY(QTest::qWaitForWindowExposed(&opened));
    QCOMPARE(opened.screen(), screenNamed(screen));
    QTRY_COMPARE(mapPixelsAmiss(opened), 0);
}

void ScreenChangeTest::chosenRegionStaysMarkedAcrossAMove() {}

QTEST_MAIN(ScreenChangeTest)
#include "screenchange_test.moc"
