// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The map on a touch screen, with the toolkit's own touch events as a touch board brings
// them: a tap writes the region's sentence as a click does and names the region in the tag
// beside it, since a finger brings no tool-tip; every tap writes, however soon it follows
// the last; a drag does what the mouse's does. CTest runs it at 100 % and 200 % on the
// offscreen platform and on an X server.
#include "mapform.h"
#include "windowtesting.h"

#include <QLabel>
#include <QPointingDevice>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A point of the map image inside the region, where one of its hotspots owns the map.
QPoint pointIn(int region)
{
    for (int h = 0; h < userview::HotspotCount; ++h) {
        const userview::Rect r = userview::Hotspots[std::size_t(h)].rect;
        const QPoint middle(r.left + r.width / 2, r.top + r.height / 2);
        if (userview::Hotspots[std::size_t(h)].region == region
            && userview::ownerAt(middle.x(), middle.y()) == h)
            return middle;
    }
    return {};
}

} // namespace

class TouchTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void tapWritesTheSentenceAndNamesTheRegion_data();
    void tapWritesTheSentenceAndNamesTheRegion();
    void everyTapWritesTheSentence_data();
    void everyTapWritesTheSentence();
    void tapOffTheRegionsNamesNone();
    void dragDoesWhatTheMousesDoes_data();
    void dragDoesWhatTheMousesDoes();
    void mouseClickShowsNoTagAndADoubleClickCountsOnce();

private:
    QLabel *nameTag() const { return form.findChild<QLabel *>(u"Label3"_s); }
    QPlainTextEdit *box() const { return infoBox(form); }
    // A finger's tap at a point of the map image, or a press there, a move and a release.
    void tap(QPoint imagePoint);
    void drag(QPoint from, QPoint over, QPoint to);
    // The region the name tag names, or -1 where none shows.
    int regionNamedByTag() const
    {
        return nameTag()->isVisible() ? regionNamed(nameTag()->text()) : -1;
    }

    // The test's own touch screen, which it hands back to the toolkit at its end.
    const std::unique_ptr<QPointingDevice> touchScreenOwned{QTest::createTouchDevice()};
    QPointingDevice *const touchScreen = touchScreenOwned.get();
    MapForm form;
};

void TouchTest::initTestCase()
{
    QCOMPARE(touchScreen->type(), QInputDevice::DeviceType::TouchScreen);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.devicePixelRatioF(), qEnvironmentVariable("QT_SCALE_FACTOR", u"1"_s).toDouble());
}

void TouchTest::init()
{
    box()->setPlainText(u"task"_s);
}

void TouchTest::tap(QPoint imagePoint)
{
    const QPoint at = MapOrigin + imagePoint;
    QTest::touchEvent(form.windowHandle(), touchScreen).press(0, at);
    QTest::touchEvent(form.windowHandle(), touchScreen).release(0, at);
}

void TouchTest::drag(QPoint from, QPoint over, QPoint to)
{
    QTest::touchEvent(form.windowHandle(), touchScreen).press(0, MapOrigin + from);
    QTest::touchEvent(form.windowHandle(), touchScreen).move(0, MapOrigin + over);
    QTest::touchEvent(form.windowHandle(), touchScreen).move(0, MapOrigin + to);
    QTest::touchEvent(form.windowHandle(), touchScreen).release(0, MapOrigin + to);
}

void TouchTest::tapWritesTheSentenceAndNamesTheRegion_data()
{
    addRegionRows();
}

void TouchTest::tapWritesTheSentenceAndNamesTheRegion()
{
    QFETCH(int, region);
    tap(pointIn(region));
    QCOMPARE(box()->toPlainText(), sentenceOf(region));
    QCOMPARE(regionNamedByTag(), region);
    QVERIFY(!nameTag()->isWindow());
}

void TouchTest::everyTapWritesTheSentence_data()
{
    QTest::addColumn<int>("waitMs");
    QTest::newRow("at once") << 0;
    QTest::newRow("a tenth of a second on") << 100;
    QTest::newRow("a second on") << 1000;
}

// Each tap on the same spot writes the sentence again after the box changed, as it would
// after a key wrote another region's, and names the region again.
void TouchTest::everyTapWritesTheSentence()
{
    QFETCH(int, waitMs);
    const int region = regionNamed(u"Габрово"_s);
    for (int round = 0; round < 3; ++round) {
        box()->setPlainText(u"another"_s);
        tap(pointIn(region));
        QCOMPARE(box()->toPlainText(), sentenceOf(region));
        QCOMPARE(regionNamedByTag(), region);
        QTest::qWait(waitMs);
    }
}

// A tap on the green around the country writes nothing and takes the last tap's tag away.
void TouchTest::tapOffTheRegionsNamesNone()
{
    tap(pointIn(regionNamed(u"Видин"_s)));
    QCOMPARE(regionNamedByTag(), regionNamed(u"Видин"_s));
    box()->setPlainText(u"task"_s);
    tap(QPoint(2, 2));
    QCOMPARE(box()->toPlainText(), u"task"_s);
    QCOMPARE(regionNamedByTag(), -1);
}

void TouchTest::dragDoesWhatTheMousesDoes_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("over");
    QTest::addColumn<QPoint>("to");
    const QPoint vidin = pointIn(regionNamed(u"Видин"_s)),
                 montana = pointIn(regionNamed(u"Монтана"_s));
    QTest::newRow("from Видин to Монтана") << vidin << montana << montana;
    QTest::newRow("from Видин over Монтана and back") << vidin << montana << vidin;
    QTest::newRow("from Видин off the map") << vidin << QPoint(250, 340) << QPoint(250, 340);
    QTest::newRow("from the green onto Видин") << QPoint(2, 2) << vidin << vidin;
}

// The same way by finger and by the mouse leaves the box with the same text.
void TouchTest::dragDoesWhatTheMousesDoes()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, over);
    QFETCH(QPoint, to);
    drag(from, over, to);
    const QString byFinger = box()->toPlainText();
    box()->setPlainText(u"task"_s);
    QTest::mousePress(form.windowHandle(), Qt::LeftButton, {}, MapOrigin + from);
    QTest::mouseMove(form.windowHandle(), MapOrigin + over);
    QTest::mouseMove(form.windowHandle(), MapOrigin + to);
    QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, {}, MapOrigin + to);
    QCOMPARE(byFinger, box()->toPlainText());
}

// The mouse keeps its ways: a click names nothing beside the region, as the pointer brings
// the tool-tip, and a double click writes once.
void TouchTest::mouseClickShowsNoTagAndADoubleClickCountsOnce()
{
    const QPoint at = MapOrigin + pointIn(regionNamed(u"Ловеч"_s));
    tap(pointIn(regionNamed(u"Видин"_s)));
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, at);
    QCOMPARE(box()->toPlainText(), sentenceOf(regionNamed(u"Ловеч"_s)));
    QCOMPARE(regionNamedByTag(), -1);
    QSignalSpy changes(box(), &QPlainTextEdit::textChanged);
    box()->setPlainText(u"task"_s);
    changes.clear();
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, at);
    const qsizetype perClick = changes.count();
    changes.clear();
    QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, {}, at);
    QCOMPARE(changes.count(), perClick);
}

QTEST_MAIN(TouchTest)
#include "touch_test.moc"
