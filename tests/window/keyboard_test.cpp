// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The map from the keyboard alone: the keys that choose a region while the map has the
// focus, what shows the region chosen (its outline and its name beside its town) and
// what shows that the map has the focus; and that none of it shows before a key is
// pressed there. (What a screen reader hears is tested on the desktop, under X.)
// CTest runs it at 100 %, 150 % and 200 %, and under a dark palette.
#include "mapform.h"
#include "provinces.h"
#include "userview.h"
#include "windowtesting.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>

#include <cmath>
#include <map>

using namespace Qt::StringLiterals;

namespace {

struct Arrow {
    Qt::Key key;
    QPointF heading; // x east, y south
};
constexpr std::array<Arrow, 4> Arrows{{{Qt::Key_Left, {-1, 0}},
                                       {Qt::Key_Right, {1, 0}},
                                       {Qt::Key_Up, {0, -1}},
                                       {Qt::Key_Down, {0, 1}}}};

QString nameOf(int region)
{
    return fromUtf8(userview::Regions[std::size_t(region)].name);
}

int regionNamed(const QString &name)
{
    for (int r = 0; r < userview::RegionCount; ++r)
        if (nameOf(r) == name)
            return r;
    return -1;
}

// WCAG's contrast ratio of two colours.
double contrast(QRgb a, QRgb b)
{
    const auto luminance = [](QRgb c) {
        const auto linear = [](int channel) {
            const double v = channel / 255.0;
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool near(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
           && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// The one colour most pixels of the image inside rect (in device pixels) have.
QRgb commonest(const QImage &image, QRect rect)
{
    std::map<QRgb, int> count;
    rect &= image.rect();
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            ++count[image.pixel(x, y)];
    return std::max_element(count.begin(), count.end(),
                            [](auto a, auto b) { return a.second < b.second; })
        ->first;
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void firstArrowTakesTheRegionInTheBoxElseTheMiddle_data();
    void firstArrowTakesTheRegionInTheBoxElseTheMiddle();
    void lettersHomeAndEndChooseByName_data();
    void lettersHomeAndEndChooseByName();
    void escapeAndLeavingTheMapClearTheRegion_data();
    void escapeAndLeavingTheMapClearTheRegion();
    void enterAndSpaceWriteTheRegionSentence_data();
    void enterAndSpaceWriteTheRegionSentence();
    void nameShowsBesideTheRegionAsOnHover();
    void mouseLeavesEveryPixelAsItWas();
    void focusMarkComesAndGoesWithTheFocus();
    void outlineRunsAlongTheRegionsBorderInContrast_data();
    void outlineRunsAlongTheRegionsBorderInContrast();

private:
    QWidget *picture() const { return form.findChild<QLabel *>(u"Picture1"_s); }
    QPlainTextEdit *box() const { return infoBox(form); }
    qreal scale() const { return form.devicePixelRatioF(); }
    void press(Qt::Key key) { QTest::keyClick(picture(), key); }
    void type(const QString &letter);
    // The region the tool-tip names, or -1 when none shows.
    int regionNamedByTip() const
    {
        return QToolTip::isVisible() ? regionNamed(QToolTip::text()) : -1;
    }
    // Makes region the current one by its first letter, as a user would.
    void choose(int region);
    // The map and its border as the screen shows them, in device pixels.
    QImage shownMap();
    QRect deviceRect(QRect logical) const;

    MapForm form;
    QImage untouched; // the map with the box focused and no key pressed on the map
};

void KeyboardTest::initTestCase()
{
    form.show();
    // With DARK_THEME set (by CTest), under a dark palette, whose colours the focus mark takes.
    if (qEnvironmentVariableIsSet("DARK_THEME"))
        QApplication::setPalette(QPalette(QColor(45, 45, 45)));
    // Without a window manager (under a bare X server) the window activates itself.
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(scale(), qEnvironmentVariable("QT_SCALE_FACTOR", u"1"_s).toDouble());
    untouched = shownMap();
}

// Each test starts from the window as it opened, focus on the map by Tab.
void KeyboardTest::init()
{
    box()->setFocus();
    box()->setPlainText(u"task"_s);
    QTest::keyClick(box(), Qt::Key_Tab);
    QVERIFY(picture()->hasFocus());
}

void KeyboardTest::type(const QString &letter)
{
    // What a Bulgarian layout gives: the letter's upper case as the key, the letter as text.
    const auto key = Qt::Key(letter.toUpper().at(0).unicode());
    QTest::sendKeyEvent(QTest::Click, picture(), key, letter, Qt::NoModifier);
}

void KeyboardTest::choose(int region)
{
    // Home shows a name at once, where a tip that Escape takes away fades out slowly.
    press(Qt::Key_Home);
    for (int tries = 0; tries < userview::RegionCount && regionNamedByTip() != region; ++tries)
        type(nameOf(region).left(1));
    QCOMPARE(regionNamedByTip(), region);
}

QRect KeyboardTest::deviceRect(QRect logical) const
{
    const QRectF r(QPointF(logical.topLeft()) * scale(), QSizeF(logical.size()) * scale());
    return r.toAlignedRect();
}

QImage KeyboardTest::shownMap()
{
    const QImage window = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    return window.copy(deviceRect(picture()->geometry()));
}

void KeyboardTest::firstArrowTakesTheRegionInTheBoxElseTheMiddle_data()
{
    QTest::addColumn<int>("clickedHotspot"); // -1: none, the box holds the task text
    QTest::addColumn<int>("region");
    // The region at the middle of the map's image.
    const int middle = userview::Hotspots[std::size_t(*userview::ownerAt(250, 164))].region;
    QTest::newRow("task text: the middle") << -1 << middle;
    QTest::newRow("Видин clicked") << 0 << 4;
    QTest::newRow("София clicked, hotspot 77") << 77 << 21;
    QTest::newRow("Бургас clicked, hotspot 31") << 31 << 1;
}

void KeyboardTest::firstArrowTakesTheRegionInTheBoxElseTheMiddle()
{
    QFETCH(int, clickedHotspot);
    QFETCH(int, region);
    for (const Arrow &arrow : Arrows) {
        if (clickedHotspot >= 0)
            form.Label2_Click(clickedHotspot);
        press(arrow.key);
        QCOMPARE(regionNamedByTip(), region);
        press(Qt::Key_Escape);
    }
}

void KeyboardTest::lettersHomeAndEndChooseByName_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("shown");
    QTest::newRow("В: the first В") << QStringList{u"в"_s} << u"Варна"_s;
    QTest::newRow("В, В: the next") << QStringList{u"В"_s, u"В"_s} << u"Велико Търново"_s;
    QTest::newRow("В four times") << QStringList(4, u"В"_s) << u"Враца"_s;
    QTest::newRow("В five times: round again") << QStringList(5, u"В"_s) << u"Варна"_s;
    QTest::newRow("С: Силистра") << QStringList{u"С"_s} << u"Силистра"_s;
    QTest::newRow("с, lower case") << QStringList{u"с"_s} << u"Силистра"_s;
    QTest::newRow("after Home, С") << QStringList{u"Home"_s, u"С"_s} << u"Силистра"_s;
    QTest::newRow("С four times") << QStringList(4, u"С"_s) << u"София"_s;
    QTest::newRow("С six times: round again") << QStringList(6, u"С"_s) << u"Силистра"_s;
    QTest::newRow("Home") << QStringList{u"Home"_s} << u"Благоевград"_s;
    QTest::newRow("End") << QStringList{u"End"_s} << u"Ямбол"_s;
    QTest::newRow("End after Home") << QStringList{u"Home"_s, u"End"_s} << u"Ямбол"_s;
    QTest::newRow("Ш: the one") << QStringList{u"Ш"_s, u"Ш"_s} << u"Шумен"_s;
    QTest::newRow("Ж names none") << QStringList{u"Home"_s, u"Ж"_s} << u"Благоевград"_s;
    QTest::newRow("a Latin letter names none") << QStringList{u"End"_s, u"v"_s} << u"Ямбол"_s;
}

void KeyboardTest::lettersHomeAndEndChooseByName()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, shown);
    const std::map<QString, Qt::Key> named{
        {u"Home"_s, Qt::Key_Home}, {u"End"_s, Qt::Key_End}, {u"Down"_s, Qt::Key_Down}};
    for (const QString &key : keys) {
        if (named.contains(key))
            press(named.at(key));
        else
            type(key);
    }
    QCOMPARE(QToolTip::text(), shown);
    QVERIFY(QToolTip::isVisible());
}

void KeyboardTest::escapeAndLeavingTheMapClearTheRegion_data()
{
    QTest::addColumn<bool>("byTab");
    QTest::newRow("Escape") << false;
    QTest::newRow("Tab to the box and back") << true;
}

// With no region, nothing is outlined or named, Enter writes nothing, and the next arrow
// starts afresh from the box.
void KeyboardTest::escapeAndLeavingTheMapClearTheRegion()
{
    QFETCH(bool, byTab);
    const QImage noRegion = shownMap();
    choose(regionNamed(u"Русе"_s));
    QVERIFY(shownMap() != noRegion);
    if (byTab) {
        QTest::keyClick(picture(), Qt::Key_Tab);
        QVERIFY(box()->hasFocus());
        QCOMPARE(shownMap(), untouched);
        QTest::keyClick(box(), Qt::Key_Backtab);
    } else {
        press(Qt::Key_Escape);
    }
    QTRY_VERIFY(!QToolTip::isVisible());
    QCOMPARE(shownMap(), noRegion);
    press(Qt::Key_Return);
    press(Qt::Key_Space);
    QCOMPARE(box()->toPlainText(), u"task"_s);
    form.Label2_Click(0);
    press(Qt::Key_Up);
    QCOMPARE(regionNamedByTip(), regionNamed(u"Видин"_s));
}

void KeyboardTest::enterAndSpaceWriteTheRegionSentence_data()
{
    QTest::addColumn<int>("region");
    QTest::addColumn<int>("key");
    for (int r = 0; r < userview::RegionCount; ++r) {
        QTest::addRow("%s, Enter", qPrintable(nameOf(r))) << r << int(Qt::Key_Return);
        QTest::addRow("%s, Space", qPrintable(nameOf(r))) << r << int(Qt::Key_Space);
    }
    QTest::newRow("keypad Enter") << 0 << int(Qt::Key_Enter);
}

void KeyboardTest::enterAndSpaceWriteTheRegionSentence()
{
    QFETCH(int, region);
    QFETCH(int, key);
    box()->setPlainText(box()->toPlainText().repeated(200));
    box()->verticalScrollBar()->setValue(box()->verticalScrollBar()->maximum());
    choose(region);
    press(Qt::Key(key));
    QCOMPARE(box()->toPlainText(), sentenceOf(region));
    QCOMPARE(box()->verticalScrollBar()->value(), 0);
    QVERIFY(picture()->hasFocus());
    QCOMPARE(regionNamedByTip(), region);
    // Again, the same sentence again.
    press(Qt::Key(key));
    QCOMPARE(box()->toPlainText(), sentenceOf(region));
}

// The tool-tip is the one the toolkit shows on hover, with the same text, standing on the
// region: within its hotspots' reach.
void KeyboardTest::nameShowsBesideTheRegionAsOnHover()
{
    for (int h = 0; h < userview::HotspotCount; ++h) {
        const int region = userview::Hotspots[std::size_t(h)].region;
        if (h != 0 && userview::Hotspots[std::size_t(h - 1)].region == region)
            continue;
        choose(region);
        QRect reach;
        for (const userview::Hotspot &hotspot : userview::Hotspots)
            if (hotspot.region == region)
                reach |= QRect(hotspot.rect.left, hotspot.rect.top, hotspot.rect.width,
                               hotspot.rect.height);
        reach.translate(form.mapToGlobal(MapOrigin));
        QWidget *tip = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->inherits("QTipLabel") && w->isVisible())
                tip = w;
        QVERIFY(tip);
        QVERIFY2(reach.adjusted(-16, -16, 16, 32).contains(tip->geometry().topLeft()),
                 qPrintable(nameOf(region)));
        QCOMPARE(QToolTip::text(), hotspotName(h));
    }
}

// Hover and clicks with the mouse, which bring the focus to the map, change no pixel.
void KeyboardTest::mouseLeavesEveryPixelAsItWas()
{
    box()->setFocus();
    QCOMPARE(shownMap(), untouched);
    for (const int hotspot : {0, 31, 45, 77}) {
        const userview::Rect r = userview::Hotspots[std::size_t(hotspot)].rect;
        const QPoint at = MapOrigin + QPoint(r.left + r.width / 2, r.top + r.height / 2);
        QTest::mouseMove(form.windowHandle(), at);
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, at);
        QCOMPARE(box()->toPlainText(), hotspotSentence(hotspot));
    }
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, MapOrigin + QPoint(2, 2));
    QVERIFY(picture()->hasFocus());
    QCOMPARE(shownMap(), untouched);
}

// The mark lies on the map and goes with the focus; the first key pressed after a click
// shows it too.
void KeyboardTest::focusMarkComesAndGoesWithTheFocus()
{
    const QImage marked = shownMap();
    QVERIFY(marked != untouched);
    QTest::keyClick(picture(), Qt::Key_Tab);
    QCOMPARE(shownMap(), untouched);
    QTest::keyClick(box(), Qt::Key_Backtab);
    QCOMPARE(shownMap(), marked);
    QTest::keyClick(picture(), Qt::Key_Tab);
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, MapOrigin + QPoint(2, 2));
    QVERIFY(picture()->hasFocus());
    QCOMPARE(shownMap(), untouched);
    QTest::keyClick(picture(), Qt::Key_Shift);
    QCOMPARE(shownMap(), marked);
}

void KeyboardTest::outlineRunsAlongTheRegionsBorderInContrast_data()
{
    QTest::addColumn<int>("region");
    for (int r = 0; r < userview::RegionCount; ++r)
        QTest::addRow("%s", qPrintable(nameOf(r))) << r;
}

// What the outline adds to the map lies next to the region's border (within a few pixels
// of another region's fill, the green around the land or the picture's edge), surrounds
// the region, and is
// of a colour in 3 : 1 contrast with the fill of the region and of each region it borders.
void KeyboardTest::outlineRunsAlongTheRegionsBorderInContrast()
{
    QFETCH(int, region);
    const QImage before = shownMap();
    choose(region);
    const QImage after = shownMap();
    QCOMPARE(after.size(), before.size());

    const QPoint origin = deviceRect(QRect(MapOrigin - picture()->pos(), QSize(1, 1))).topLeft();
    const auto fillOf = [&](int r) {
        const userview::Hotspot *largest = nullptr;
        for (const userview::Hotspot &h : userview::Hotspots)
            if (h.region == r
                && (!largest
                    || h.rect.width * h.rect.height > largest->rect.width * largest->rect.height))
                largest = &h;
        const QRect inner = deviceRect(QRect(largest->rect.left, largest->rect.top,
                                             largest->rect.width, largest->rect.height));
        return commonest(before, inner.translated(origin));
    };
    const QRgb own = fillOf(region);
    // The green around the country, as its corner shows it (clear of the focus mark).
    std::vector<QRgb> others{before.pixel(origin + deviceRect(QRect(6, 6, 1, 1)).topLeft())};
    for (int r = 0; r < userview::RegionCount; ++r)
        if (r != region)
            others.push_back(fillOf(r));

    const QRect map = QRect(origin, deviceRect(QRect(0, 0, 500, 329)).size());
    // Pixels outside the region: off the picture (whose edge cuts the country at its
    // north-east tip), or of another fill or the green.
    const auto outside = [&](QPoint p) {
        return !map.contains(p) || std::any_of(others.begin(), others.end(), [&](QRgb other) {
            return near(before.pixel(p), other, 16);
        });
    };
    QImage isOutside(before.size(), QImage::Format_Mono);
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            isOutside.setPixel(x, y, outside({x, y}));

    // A band of a few pixels, the border line it runs along, and a pixel or two where the
    // picture blurs the line into the fills.
    const int reach = int(std::ceil(7 * scale()));
    QRect changed;
    std::map<QRgb, int> colours;
    for (int y = map.top(); y <= map.bottom(); ++y)
        for (int x = map.left(); x <= map.right(); ++x) {
            if (after.pixel(x, y) == before.pixel(x, y))
                continue;
            changed |= QRect(x, y, 1, 1);
            ++colours[after.pixel(x, y)];
            bool nearOutside = false;
            for (int dy = -reach; dy <= reach && !nearOutside; ++dy)
                for (int dx = -reach; dx <= reach && !nearOutside; ++dx) {
                    const QPoint p(x + dx, y + dy);
                    nearOutside = !isOutside.valid(p) || isOutside.pixelIndex(p) == 1;
                }
            QVERIFY2(nearOutside, qPrintable(u"at %1, %2"_s.arg(x).arg(y)));
        }
    QVERIFY(!colours.empty());
    // Around the region: the rectangle of the outline holds every hotspot's middle.
    for (const userview::Hotspot &h : userview::Hotspots)
        if (h.region == region) {
            const QPoint middle(h.rect.left + h.rect.width / 2, h.rect.top + h.rect.height / 2);
            QVERIFY(changed.contains(deviceRect(QRect(middle, QSize(1, 1))).topLeft() + origin));
        }

    const QRgb mark = std::max_element(colours.begin(), colours.end(), [](auto a, auto b) {
                          return a.second < b.second;
                      })->first;
    QVERIFY2(contrast(mark, own) >= 3, qPrintable(u"against its own fill"_s));
    for (int r = 0; r < userview::RegionCount; ++r)
        if (provinces::share(region, r))
            QVERIFY2(contrast(mark, fillOf(r)) >= 3, qPrintable(u"against "_s + nameOf(r)));
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
