// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The map window on a denser screen: CTest runs this at QT_SCALE_FACTOR 1.25, 1.5 and 2
// (mapform_test checks the layout there), and after the window was moved from a screen at
// 100 % to one at 150 % or 200 %, and from 200 % to 150 %. The map is drawn pixel for pixel
// from a picture made for the density, smoothly scaled and none of it cut off; both sunken
// borders are solid; and the clicks that reach the hotspots through the window still land
// by the logical points of their rectangles.
#include "mapform.h"
#include "maphotspot.h"
#include "windowtesting.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

class HighDensityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void mapPictureHasTheScreensPixelRatio();
    void wholeMapShowsInsideItsBorder();
    void mapIsSmoothlyScaled();
    void sunkenBorderIsSolid_data();
    void sunkenBorderIsSolid();
    void hotspotOwnsTheLogicalPointsOfItsRectangle_data();
    void hotspotOwnsTheLogicalPointsOfItsRectangle();
    void sunkenBorderIsDarkAboveAndLeft_data();
    void sunkenBorderIsDarkAboveAndLeft();
    void boxShowsNoWindowColourInside();
    void pointerOnADevicePixelFindsTheHotspotDrawnThere_data();
    void pointerOnADevicePixelFindsTheHotspotDrawnThere();
    void everyDevicePixelOfTheMapBelongsToTheHotspotDrawnOnIt();

private:
    qreal scale() const { return form.devicePixelRatioF(); }
    QLabel *picture() const { return form.findChild<QLabel *>(u"Picture1"_s); }
    QPlainTextEdit *info() const { return infoBox(form); }
    // The map image's origin in the window.
    QPoint imageOrigin() const
    {
        return picture()->mapTo(&form, picture()->contentsRect().topLeft());
    }
    QImage imageShownOnScreen();
    // Mouse events as the window system brings them, at a position in the window's
    // logical pixels that need not be whole: a device pixel's corner.
    void pointerTo(QWindow *window, QPointF windowPoint);
    void clickAt(QWindow *window, QPointF windowPoint);
    void sendMouse(QWindow *window, QPointF windowPoint, QEvent::Type type,
                   Qt::MouseButtons buttons, Qt::MouseButton button);

    MapForm form;
    // Far on from the clicks QTest makes, and a second apart, so that no two make a
    // double click.
    int mouseTime = 1'000'000;
};

void HighDensityTest::initTestCase()
{
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The density under test comes from CTest; make sure the window really runs at it.
    const qreal expected = moveToTheTestScreens(form);
    QCOMPARE(scale(), expected);
}

void HighDensityTest::mapPictureHasTheScreensPixelRatio()
{
    const QPixmap map = picture()->pixmap();
    QCOMPARE(map.devicePixelRatio(), scale());
    // As many device pixels as the screen gives the picture's logical size, rounded.
    QCOMPARE(map.size(), (QSizeF(userview::MapWidth, userview::MapHeight) * scale()).toSize());
}

// The map's area of the window as the screen shows it, in device pixels.
QImage HighDensityTest::imageShownOnScreen()
{
    const QImage window = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRectF logical(imageOrigin(), QSizeF(userview::MapWidth, userview::MapHeight));
    const QRectF device(logical.topLeft() * scale(), logical.size() * scale());
    return window.copy(device.toRect());
}

void HighDensityTest::wholeMapShowsInsideItsBorder()
{
    // The picture's corners are plain green margin; each must show, right up to the last
    // logical pixel, and the border around must not be green.
    const QImage shown = imageShownOnScreen();
    const auto isMargin = [](QRgb c) {
        return qAbs(qRed(c) - 0) <= 12 && qAbs(qGreen(c) - 254) <= 12 && qAbs(qBlue(c) - 129) <= 12;
    };
    const QPoint lastPixel(shown.width() - 1, shown.height() - 1);
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(lastPixel.x(), 0), QPoint(0, lastPixel.y()), lastPixel})
        QVERIFY2(isMargin(shown.pixel(corner)),
                 qPrintable(u"device pixel %1,%2"_s.arg(corner.x()).arg(corner.y())));

    const QImage window = form.grab().toImage();
    const QPointF belowRight =
        (imageOrigin() + QPointF(userview::MapWidth + 0.5, userview::MapHeight + 0.5)) * scale();
    QVERIFY(!isMargin(window.pixel(belowRight.toPoint())));
}

// The mean difference of two pictures of the same size, over all pixels and channels.
static double meanDifference(const QImage &a, const QImage &b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q))
                   + std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * a.width() * a.height());
}

void HighDensityTest::mapIsSmoothlyScaled()
{
    // The reference: the committed double-size drawing, smoothly scaled to the pixels the
    // screen gives the map. Scaled by dropping and doubling pixels instead, its thin
    // borders break up and its labels lose strokes.
    const QImage shown = imageShownOnScreen();
    const QImage large = QImage(ASSETS_DIR "/map@2x.jpg"_L1).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!large.isNull());
    const QImage smooth = large.scaled(shown.size(), Qt::IgnoreAspectRatio,
                                       Qt::SmoothTransformation);
    constexpr double Tolerance = 1.0;
    const double difference = meanDifference(shown, smooth);
    QVERIFY2(difference < Tolerance, qPrintable(u"differs by %1 on average"_s.arg(difference)));

    // At a fractional density the tolerance tells the two scalings apart.
    if (scale() != std::floor(scale())) {
        const QImage nearest = large.scaled(shown.size(), Qt::IgnoreAspectRatio,
                                            Qt::FastTransformation);
        QVERIFY2(meanDifference(nearest, smooth) > 2 * Tolerance,
                 qPrintable(u"nearest-neighbour scaling differs by only %1"_s.arg(
                     meanDifference(nearest, smooth))));
    }
}

void HighDensityTest::sunkenBorderIsSolid_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<Qt::Edge>("edge");
    QTest::addColumn<QPalette::ColorRole>("outer");
    QTest::addColumn<QPalette::ColorRole>("inner");
    // A sunken panel is lit from the top left: its top and left edges are in shadow.
    for (const char *control : {"Picture1", "Text1(0)"}) {
        QTest::addRow("%s top", control)
            << QString::fromLatin1(control) << Qt::TopEdge << QPalette::Dark << QPalette::Shadow;
        QTest::addRow("%s left", control)
            << QString::fromLatin1(control) << Qt::LeftEdge << QPalette::Dark << QPalette::Shadow;
        QTest::addRow("%s bottom", control) << QString::fromLatin1(control) << Qt::BottomEdge
                                            << QPalette::Light << QPalette::Midlight;
        QTest::addRow("%s right", control) << QString::fromLatin1(control) << Qt::RightEdge
                                           << QPalette::Light << QPalette::Midlight;
    }
}

// Across the whole length of one edge (its corners left out), every device pixel whose
// centre lies in the border's outer logical pixel shows the outer shade, in its inner
// logical pixel the inner shade, and neither there nor just inside the border does the
// window's background show. A pixel centred on the line between two of these may show
// either side.
void HighDensityTest::sunkenBorderIsSolid()
{
    QFETCH(QString, control);
    QFETCH(Qt::Edge, edge);
    QFETCH(QPalette::ColorRole, outer);
    QFETCH(QPalette::ColorRole, inner);
    const auto *widget = form.findChild<QWidget *>(control);
    QVERIFY(widget);
    const QImage window = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb background = form.palette().color(QPalette::Window).rgb();
    const QRgb outerShade = widget->palette().color(outer).rgb();
    const QRgb innerShade = widget->palette().color(inner).rgb();
    QVERIFY(outerShade != background && innerShade != background);

    const QRect g = widget->geometry();
    const bool horizontal = edge == Qt::TopEdge || edge == Qt::BottomEdge;
    const int alongStart = horizontal ? g.left() : g.top();
    const int alongEnd = horizontal ? g.left() + g.width() : g.top() + g.height();
    const int edgeAt = edge == Qt::TopEdge      ? g.top()
                       : edge == Qt::LeftEdge   ? g.left()
                       : edge == Qt::BottomEdge ? g.top() + g.height()
                                                : g.left() + g.width();
    const int inward = edge == Qt::TopEdge || edge == Qt::LeftEdge ? 1 : -1;
    const auto centre = [this](int devicePixel) { return (devicePixel + 0.5) / scale(); };
    const auto onLine = [](qreal depth, qreal line) { return std::abs(depth - line) < 1e-9; };

    const int firstAlong = int(std::floor((alongStart + 2) * scale()));
    const int lastAlong = int(std::ceil((alongEnd - 2) * scale()));
    const int nearEdge = int(std::floor((edgeAt - 4 * inward) * scale()));
    const int farEdge = int(std::floor((edgeAt + 4 * inward) * scale()));
    for (int a = firstAlong; a < lastAlong; ++a) {
        if (centre(a) < alongStart + 2 || centre(a) > alongEnd - 2)
            continue;
        for (int d = std::min(nearEdge, farEdge); d <= std::max(nearEdge, farEdge); ++d) {
            const qreal depth = (centre(d) - edgeAt) * inward; // logical pixels inside the edge
            if (depth <= 0 || depth > 3)
                continue;
            const QPoint p = horizontal ? QPoint(a, d) : QPoint(d, a);
            const QRgb shown = window.pixel(p);
            bool expected = shown != background;
            if (depth < 1)
                expected = shown == outerShade;
            else if (depth < 2)
                expected = onLine(depth, 1) ? shown == outerShade || shown == innerShade
                                            : shown == innerShade;
            QVERIFY2(expected,
                     qPrintable(u"device pixel %1,%2, %3 logical pixels inside: %4"_s.arg(p.x())
                                    .arg(p.y())
                                    .arg(depth)
                                    .arg(QColor(shown).name())));
        }
    }
}

void HighDensityTest::hotspotOwnsTheLogicalPointsOfItsRectangle_data()
{
    addHotspotRows();
}

// Clicks through the window at the rectangle's corners and centre, and just outside each
// edge: the text that results is the sentence of whichever hotspot the table says owns the
// point, or the text stays as it was where none does.
void HighDensityTest::hotspotOwnsTheLogicalPointsOfItsRectangle()
{
    QFETCH(int, hotspot);
    const userview::Rect r = userview::Hotspots[static_cast<std::size_t>(hotspot)].rect;
    const int right = r.left + r.width - 1;
    const int bottom = r.top + r.height - 1;
    const QList<QPoint> points{
        {r.left, r.top},
        {right, r.top},
        {r.left, bottom},
        {right, bottom},
        {r.left + r.width / 2, r.top + r.height / 2},
        {r.left - 1, r.top},
        {right + 1, bottom},
        {r.left, r.top - 1},
        {right, bottom + 1},
    };
    const QString untouched = u"-"_s;
    int owned = 0;
    for (const QPoint p : points) {
        info()->setPlainText(untouched);
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, imageOrigin() + p);
        const std::optional<int> owner = userview::ownerAt(p.x(), p.y());
        QString expected = untouched;
        if (owner) {
            const int region = userview::Hotspots[static_cast<std::size_t>(*owner)].region;
            expected = sentenceOf(region);
        }
        QVERIFY2(info()->toPlainText() == expected,
                 qPrintable(u"image point %1,%2"_s.arg(p.x()).arg(p.y())));
        owned += owner == hotspot;
    }
    QVERIFY(owned > 0);
}

void HighDensityTest::sendMouse(QWindow *window, QPointF windowPoint, QEvent::Type type,
                                Qt::MouseButtons buttons, Qt::MouseButton button)
{
    qt_handleMouseEvent(window, windowPoint, window->mapToGlobal(windowPoint), buttons, button,
                        type, {}, mouseTime);
}

void HighDensityTest::pointerTo(QWindow *window, QPointF windowPoint)
{
    sendMouse(window, windowPoint, QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
}

void HighDensityTest::clickAt(QWindow *window, QPointF windowPoint)
{
    mouseTime += 1000;
    sendMouse(window, windowPoint, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    sendMouse(window, windowPoint, QEvent::MouseButtonRelease, Qt::NoButton, Qt::LeftButton);
}

// The control that a pointer move reaches first: the one the toolkit later asks for its
// tool-tip, when the pointer has rested there.
class PointerMoveWatch : public QObject {
public:
    PointerMoveWatch() { qApp->installEventFilter(this); }
    ~PointerMoveWatch() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseMove && watched->isWidgetType() && !reached)
            reached = static_cast<QWidget *>(watched);
        return false;
    }

    QWidget *reached = nullptr;
};

void HighDensityTest::pointerOnADevicePixelFindsTheHotspotDrawnThere_data()
{
    QTest::addColumn<QPointF>("at");     // in the map image's logical pixels
    QTest::addColumn<QString>("region"); // empty where no hotspot lies
    // At 200 % each of these is a device pixel's corner in the right or lower half of a
    // logical pixel, which the toolkit would round to the next one.
    QTest::newRow("Монтана, not Враца beside it") << QPointF(104.5, 60) << u"Монтана"_s;
    QTest::newRow("Видин, at its left edge") << QPointF(64.5, 30) << u"Видин"_s;
    QTest::newRow("nothing, above Видин's top edge") << QPointF(40, 7.5) << QString();
}

// Through the window, as a pupil's pointer would: the tool-tip that comes up when the
// pointer rests there, and the sentence a click writes.
void HighDensityTest::pointerOnADevicePixelFindsTheHotspotDrawnThere()
{
    QFETCH(QPointF, at);
    QFETCH(QString, region);
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    const QPointF windowPoint = QPointF(imageOrigin()) + at;

    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    PointerMoveWatch moves;
    pointerTo(form.windowHandle(), windowPoint);
    if (region.isEmpty()) {
        // No hotspot is asked for a tool-tip: the map is, which has none.
        QCOMPARE(moves.reached, picture());
    } else {
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), region);
    }

    const QString untouched = u"-"_s;
    info()->setPlainText(untouched);
    clickAt(form.windowHandle(), windowPoint);
    const auto named = std::find_if(
        userview::Regions.begin(), userview::Regions.end(),
        [&](const userview::Region &r) { return fromUtf8(r.name) == region; });
    QCOMPARE(info()->toPlainText(),
             named == userview::Regions.end() ? untouched : fromUtf8(named->sentence));
}

// Every device pixel of the map, with the pointer at its corner, as the window system
// puts it: the hotspot the click reaches and the control asked for the tool-tip are those
// of the logical pixel that holds the device pixel's centre, where the hotspot is drawn.
void HighDensityTest::everyDevicePixelOfTheMapBelongsToTheHotspotDrawnOnIt()
{
    // Which hotspot the click reached is all this asks: a window whose hotspots name no
    // region writes no sentence, which half a million times over would take minutes.
    MapForm quiet(QStringList(userview::HotspotCount, u"none"_s));
    quiet.show();
    QVERIFY(QTest::qWaitForWindowExposed(&quiet));
    moveToTheTestScreens(quiet);
    QList<QWidget *> hotspots;
    int clicked = -1;
    for (int i = 0; i < userview::HotspotCount; ++i) {
        auto *hotspot = quiet.findChild<MapHotspot *>(u"Label2(%1)"_s.arg(i));
        QVERIFY(hotspot);
        hotspots.append(hotspot);
        connect(hotspot, &MapHotspot::clicked, this, [&clicked, i] { clicked = i; });
    }
    auto *map = quiet.findChild<QLabel *>(u"Picture1"_s);
    const QPoint origin = map->mapTo(&quiet, map->contentsRect().topLeft());
    PointerMoveWatch moves;
    const qreal s = scale();
    for (int dy = int(origin.y() * s); dy < int(std::ceil((origin.y() + userview::MapHeight) * s));
         ++dy) {
        const int y = int(std::floor((dy + 0.5) / s)) - origin.y();
        if (y < 0 || y >= userview::MapHeight)
            continue;
        for (int dx = int(origin.x() * s);
             dx < int(std::ceil((origin.x() + userview::MapWidth) * s)); ++dx) {
            const int x = int(std::floor((dx + 0.5) / s)) - origin.x();
            if (x < 0 || x >= userview::MapWidth)
                continue;
            const std::optional<int> owner = userview::ownerAt(x, y);
            const QPointF corner(dx / s, dy / s);
            moves.reached = nullptr;
            pointerTo(quiet.windowHandle(), corner);
            clicked = -1;
            clickAt(quiet.windowHandle(), corner);
            if (moves.reached != (owner ? hotspots[*owner] : map) || clicked != owner.value_or(-1))
                QFAIL(qPrintable(
                    u"device pixel (%1, %2), image pixel (%3, %4): tool-tip of %5, click on %6"_s
                        .arg(dx)
                        .arg(dy)
                        .arg(x)
                        .arg(y)
                        .arg(moves.reached ? moves.reached->objectName() : u"nothing"_s)
                        .arg(clicked)));
        }
    }
}

void HighDensityTest::sunkenBorderIsDarkAboveAndLeft_data()
{
    addSunkenControlRows();
}

void HighDensityTest::sunkenBorderIsDarkAboveAndLeft()
{
    QFETCH(QString, control);
    const auto *widget = form.findChild<QWidget *>(control);
    QVERIFY(widget);
    const QString fault = sunkenBorderFault(windowShown(form), *widget, scale());
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// Inside its border the box shows only its own colours and its scroll bar's, none of the
// window's: a line of it would show at the scroll bar's left edge.
void HighDensityTest::boxShowsNoWindowColourInside()
{
    const QString lilac = lilacInsideTheBox(windowShown(form), form, scale());
    QVERIFY2(lilac.isEmpty(), qPrintable(u"device pixel "_s + lilac));
}

QTEST_MAIN(HighDensityTest)
#include "hidpi_test.moc"
