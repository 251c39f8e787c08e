// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The map from the keyboard alone: the keys that choose a region while the map has the
// focus, what shows the region chosen (its outline and its name beside it) and what shows
// that the map has the focus; that none of it shows before a key is pressed there, and
// that a click takes over. (What a screen reader hears: accessibility_test.cpp, and on the
// desktop, under X, desktop.atspi and desktop.orca.)
// CTest runs it at 100 %, 150 % and 200 %, under a dark palette, and after the window was
// moved from a screen at 100 % to one at 150 % or 200 %, and from 200 % back to 100 %.
#include "mapform.h"
#include "provinces.h"
#include "userview.h"
#include "windowtesting.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include <cmath>
#include <map>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr std::array Arrows{Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};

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

// What the map generator wrote beside the map: the region each pixel of the map image shows
// (regionmask.png), each region's town dot and the boxes of the town names printed on the
// map (regionmap.txt).
struct DrawnMap {
    QImage mask;
    std::array<QPoint, userview::RegionCount> dots;
    std::vector<std::pair<int, QRect>> names; // the region and the box
    // Counts of the pixels of each region above and to the left of each pixel, for the
    // pixels of a region in any rectangle.
    std::vector<std::vector<int>> sums;

    int pixelsOf(int region, QRect r) const
    {
        const std::vector<int> &s = sums[std::size_t(region)];
        const auto at = [&](int x, int y) { return s[std::size_t(y) * (mask.width() + 1) + x]; };
        return at(r.right() + 1, r.bottom() + 1) - at(r.left(), r.bottom() + 1)
               - at(r.right() + 1, r.top()) + at(r.left(), r.top());
    }
};

const DrawnMap &drawnMap()
{
    static const DrawnMap map = [] {
        DrawnMap m;
        m.mask = QImage(ASSETS_DIR "/regionmask.png"_L1).convertToFormat(QImage::Format_Grayscale8);
        QFile file(ASSETS_DIR "/regionmap.txt"_L1);
        if (file.open(QIODevice::ReadOnly))
            for (const QByteArray &line : file.readAll().split('\n')) {
                const QList<QByteArray> w = line.split(' ');
                if (w[0] == "centre" && w.size() == 4)
                    m.dots.at(std::size_t(w[1].toInt())) = QPoint(w[2].toInt(), w[3].toInt());
                else if (w[0] == "name" && w.size() == 6)
                    m.names.emplace_back(w[1].toInt(), QRect(w[2].toInt(), w[3].toInt(),
                                                             w[4].toInt(), w[5].toInt()));
            }
        const int width = m.mask.width() + 1;
        for (int r = 0; r < userview::RegionCount; ++r) {
            std::vector<int> s(std::size_t(width) * (m.mask.height() + 1));
            for (int y = 0; y < m.mask.height(); ++y)
                for (int x = 0, row = 0; x < m.mask.width(); ++x) {
                    row += m.mask.constScanLine(y)[x] == r;
                    s[std::size_t(y + 1) * width + x + 1] = s[std::size_t(y) * width + x + 1] + row;
                }
            m.sums.push_back(std::move(s));
        }
        return m;
    }();
    return map;
}

// A town dot with its rim, and as many pixels more around it.
QRect aroundDot(QPoint dot, int reach)
{
    return QRect(dot - QPoint(reach, reach), QSize(2 * reach + 1, 2 * reach + 1));
}

// The towns other than region's whose dot (with its rim) or printed name lies under a place
// of the map image, or nothing.
QString townsUnder(QRect place, int region)
{
    const DrawnMap &map = drawnMap();
    QStringList under;
    for (int r = 0; r < userview::RegionCount; ++r)
        if (r != region && place.intersects(aroundDot(map.dots[std::size_t(r)], 2)))
            under << u"the dot of "_s + nameOf(r);
    for (const auto &[r, box] : map.names)
        if (r != region && place.intersects(box))
            under << u"the name of "_s + nameOf(r);
    return under.join(u", "_s);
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
    void keysWithCtrlAltOrMetaDoNothing_data();
    void keysWithCtrlAltOrMetaDoNothing();
    void nameStandsOnItsRegionClearOfOtherTowns_data();
    void nameStandsOnItsRegionClearOfOtherTowns();
    void nameTagLooksLikeAToolTipAndLetsThePointerThrough();
    void mouseLeavesEveryPixelAsItWas();
    void clickTakesOverFromTheKeys_data();
    void clickTakesOverFromTheKeys();
    void focusMarkComesAndGoesWithTheFocus();
    void focusRingStandsOutFromTheMapAndItsBorder();
    void outlineRunsAlongTheRegionsBorderInContrast_data();
    void outlineRunsAlongTheRegionsBorderInContrast();
    void outlineMeetsTheBorderOnEverySide_data();
    void outlineMeetsTheBorderOnEverySide();
    void outlineDarkensTheRegionsEdgePixelsAndNoOthers_data();
    void outlineDarkensTheRegionsEdgePixelsAndNoOthers();
    void keyRepaintsTheMapOnTheScreen();
    void screenKeepsNoTraceOfTheRegionBefore();
    void keypadKeysWorkAsTheMainOnes_data();
    void keypadKeysWorkAsTheMainOnes();
    void regionStaysWhileTheWindowIsLeft();
    void firstArrowAfterAClickAndTabTakesTheClickedRegion_data();
    void firstArrowAfterAClickAndTabTakesTheClickedRegion();

private:
    QWidget *picture() const { return form.findChild<QLabel *>(u"Picture1"_s); }
    QLabel *nameTag() const { return form.findChild<QLabel *>(u"Label3"_s); }
    QPlainTextEdit *box() const { return infoBox(form); }
    qreal scale() const { return form.devicePixelRatioF(); }
    void press(Qt::Key key) { QTest::keyClick(picture(), key); }
    void type(const QString &letter);
    // The region the name tag on the map names, or -1 when none shows.
    int regionNamedByTag() const
    {
        return nameTag()->isVisible() ? regionNamed(nameTag()->text()) : -1;
    }
    // Makes region the current one by its first letter, as a user would.
    void choose(int region);
    // The map and its border as the screen shows them, in device pixels.
    QImage shownMap();
    // The same from what the window last painted, as the screen shows it.
    QImage mapOnScreen();
    QRect deviceRect(QRect logical) const;
    static const userview::Hotspot *largestHotspot(int region);
    // The colour most pixels of region's largest hotspot show in map.
    QRgb fillOf(const QImage &map, int region) const;
    // Where the map image's pixel (0, 0) lies in shownMap(), in device pixels.
    QPoint imageOrigin() const
    {
        return deviceRect(QRect(MapOrigin - picture()->pos(), QSize(1, 1))).topLeft();
    }
    // The device pixel of shownMap() in the middle of the map image's pixel p.
    QPoint devicePixel(QPoint p) const
    {
        return imageOrigin() + QPointF((p.x() + 0.5) * scale(), (p.y() + 0.5) * scale()).toPoint();
    }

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
    const qreal expected = moveToTheTestScreens(form);
    QCOMPARE(scale(), expected);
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
    press(Qt::Key_Home);
    for (int tries = 0; tries < userview::RegionCount && regionNamedByTag() != region; ++tries)
        type(nameOf(region).left(1));
    QCOMPARE(regionNamedByTag(), region);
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

const userview::Hotspot *KeyboardTest::largestHotspot(int region)
{
    const userview::Hotspot *largest = nullptr;
    for (const userview::Hotspot &h : userview::Hotspots)
        if (h.region == region
            && (!largest
                || h.rect.width * h.rect.height > largest->rect.width * largest->rect.height))
            largest = &h;
    return largest;
}

QRgb KeyboardTest::fillOf(const QImage &map, int region) const
{
    const userview::Rect r = largestHotspot(region)->rect;
    return commonest(map,
                     deviceRect(QRect(r.left, r.top, r.width, r.height)).translated(imageOrigin()));
}

QImage KeyboardTest::mapOnScreen()
{
    return windowOnScreen(form).copy(deviceRect(picture()->geometry()));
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
    for (const Qt::Key arrow : Arrows) {
        if (clickedHotspot >= 0)
            form.Label2_Click(clickedHotspot);
        press(arrow);
        QCOMPARE(regionNamedByTag(), region);
        press(Qt::Key_Escape);
    }
}

void KeyboardTest::lettersHomeAndEndChooseByName_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("shown");
    QTest::newRow("В: the first В") << QStringList{u"в"_s} << u"Варна"_s;
    QTest::newRow("Б: the first region of all") << QStringList{u"б"_s} << u"Благоевград"_s;
    QTest::newRow("Shift+В, as a capital") << QStringList{u"Shift+В"_s} << u"Варна"_s;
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
        else if (key.startsWith(u"Shift+"_s))
            QTest::sendKeyEvent(QTest::Click, picture(), Qt::Key(key.back().unicode()), key.back(),
                                Qt::ShiftModifier);
        else
            type(key);
    }
    QCOMPARE(nameTag()->text(), shown);
    QVERIFY(nameTag()->isVisible());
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
    QVERIFY(!nameTag()->isVisible());
    QCOMPARE(shownMap(), noRegion);
    press(Qt::Key_Return);
    press(Qt::Key_Space);
    QCOMPARE(box()->toPlainText(), u"task"_s);
    form.Label2_Click(0);
    press(Qt::Key_Up);
    QCOMPARE(regionNamedByTag(), regionNamed(u"Видин"_s));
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
    QCOMPARE(regionNamedByTag(), region);
    // Again, the same sentence again.
    press(Qt::Key(key));
    QCOMPARE(box()->toPlainText(), sentenceOf(region));
}

void KeyboardTest::keysWithCtrlAltOrMetaDoNothing_data()
{
    QTest::addColumn<int>("modifier");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    const std::pair<const char *, Qt::KeyboardModifier> modifiers[] = {
        {"Ctrl", Qt::ControlModifier}, {"Alt", Qt::AltModifier}, {"Meta", Qt::MetaModifier}};
    for (const auto &[name, modifier] : modifiers) {
        QTest::addRow("%s+Right", name) << int(modifier) << int(Qt::Key_Right) << QString();
        QTest::addRow("%s+End", name) << int(modifier) << int(Qt::Key_End) << QString();
        QTest::addRow("%s+В", name) << int(modifier) << 0x412 << u"в"_s;
        QTest::addRow("%s+Enter", name) << int(modifier) << int(Qt::Key_Return) << u"\r"_s;
        QTest::addRow("%s+Escape", name) << int(modifier) << int(Qt::Key_Escape) << QString();
    }
}

// Neither the map, its name tag nor the box changes: such keys are the desktop's.
void KeyboardTest::keysWithCtrlAltOrMetaDoNothing()
{
    QFETCH(int, modifier);
    QFETCH(int, key);
    QFETCH(QString, text);
    const int region = regionNamed(u"Русе"_s);
    choose(region);
    const QImage before = shownMap();
    QTest::sendKeyEvent(QTest::Click, picture(), Qt::Key(key), text,
                        Qt::KeyboardModifiers(modifier));
    QCOMPARE(regionNamedByTag(), region);
    QCOMPARE(box()->toPlainText(), u"task"_s);
    QCOMPARE(shownMap(), before);
}

void KeyboardTest::nameStandsOnItsRegionClearOfOtherTowns_data()
{
    addRegionRows();
}

// The name is the one the toolkit shows on hover, in the window itself (not a tool-tip that
// times out), inside the map image and near the region's hotspots. It keeps clear of the
// region's own town dot and its rim, by two pixels, and stands on no other region's town
// dot or printed name, as the map generator wrote them beside the map; and it stands
// mostly on the region itself wherever a place so clear of the towns lets it. It stays
// while the pointer moves and the keys are let go.
void KeyboardTest::nameStandsOnItsRegionClearOfOtherTowns()
{
    QFETCH(int, region);
    choose(region);
    QVERIFY(!nameTag()->isWindow());
    int firstHotspot = -1;
    QRect reach;
    for (int h = userview::HotspotCount - 1; h >= 0; --h)
        if (const userview::Hotspot &hotspot = userview::Hotspots[std::size_t(h)];
            hotspot.region == region) {
            firstHotspot = h;
            reach |= QRect(hotspot.rect.left, hotspot.rect.top, hotspot.rect.width,
                           hotspot.rect.height);
        }
    QCOMPARE(nameTag()->text(), hotspotName(firstHotspot));
    const QRect tag = nameTag()->geometry().translated(-MapOrigin);
    const QRect image(0, 0, userview::MapWidth, userview::MapHeight);
    QVERIFY2(image.contains(tag),
             qPrintable(u"the tag at %1, %2 off the map"_s.arg(tag.x()).arg(tag.y())));
    QVERIFY2(reach.adjusted(-8, -8, 8, 8).intersects(tag), qPrintable(nameOf(region)));

    const DrawnMap &drawn = drawnMap();
    QVERIFY2(!tag.intersects(aroundDot(drawn.dots[std::size_t(region)], 4)), "on its own dot");
    QCOMPARE(townsUnder(tag, region), QString());
    const auto mostlyOnRegion = [&](QRect place) {
        return 2 * drawn.pixelsOf(region, place) > place.width() * place.height();
    };
    bool fits = false;
    for (int y = 0; y + tag.height() <= image.height() && !fits; ++y)
        for (int x = 0; x + tag.width() <= image.width() && !fits; ++x) {
            const QRect place(QPoint(x, y), tag.size());
            fits = mostlyOnRegion(place)
                   && !place.intersects(aroundDot(drawn.dots[std::size_t(region)], 4))
                   && townsUnder(place, region).isEmpty();
        }
    if (fits)
        QVERIFY2(mostlyOnRegion(tag), "mostly off the region, where it fits on it");
    else
        qInfo("the tag cannot stand mostly on %s clear of the towns", qPrintable(nameOf(region)));

    QTest::mouseMove(form.windowHandle(), MapOrigin + reach.center());
    QTest::keyClick(picture(), Qt::Key_Shift);
    QCOMPARE(regionNamedByTag(), region);
}

// The tag is drawn in a tool-tip's colours as the theme gives them, which name the region on
// hover: its own background, not the map's pixels nor the window's lilac, and its letters
// in 4.5 : 1 contrast with it. The pointer passes through it: the hotspot under it shows its
// tool-tip and takes the click.
void KeyboardTest::nameTagLooksLikeAToolTipAndLetsThePointerThrough()
{
    choose(regionNamed(u"Стара Загора"_s));
    const QRgb base = QApplication::palette().color(QPalette::ToolTipBase).rgb();
    const QRgb text = QApplication::palette().color(QPalette::ToolTipText).rgb();
    QVERIFY(contrast(base, text) >= 4.5);
    // Inside the tag's frame.
    const QRect inside = deviceRect(nameTag()->geometry().adjusted(2, 2, -2, -2));
    QTRY_COMPARE(QColor(commonest(windowOnScreen(form), inside)), QColor(base));
    const QImage shown = windowOnScreen(form);
    int letters = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            letters += near(shown.pixel(x, y), text, 48);
    QVERIFY2(letters > inside.width() * inside.height() / 20, qPrintable(QString::number(letters)));

    const QPoint middle = nameTag()->geometry().center();
    const std::optional<int> owner = userview::ownerAt(middle.x() - MapOrigin.x(),
                                                       middle.y() - MapOrigin.y());
    QVERIFY(owner);
    QCOMPARE(form.childAt(middle), form.findChild<QWidget *>(u"Label2(%1)"_s.arg(*owner)));
    QTest::mouseMove(form.windowHandle(), middle);
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, middle);
    QCOMPARE(box()->toPlainText(), hotspotSentence(*owner));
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
// shows it too, and the next click takes it away again.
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
    // A click on the map, which keeps the focus there, takes the ring off the screen too,
    // on a region as off the regions.
    for (const QPoint at : {MapOrigin + QPoint(64, 30), MapOrigin + QPoint(2, 2)}) {
        QTest::keyClick(picture(), Qt::Key_Shift);
        QTRY_COMPARE(mapOnScreen(), marked);
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, at);
        QTRY_COMPARE(mapOnScreen(), untouched);
    }
}

void KeyboardTest::outlineRunsAlongTheRegionsBorderInContrast_data()
{
    addRegionRows();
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
    // The outline alone, without the name tag over it.
    nameTag()->hide();
    const QImage after = shownMap();
    QCOMPARE(after.size(), before.size());

    const QPoint origin = imageOrigin();
    const auto fillOf = [&](int r) { return KeyboardTest::fillOf(before, r); };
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

void KeyboardTest::clickTakesOverFromTheKeys_data()
{
    QTest::addColumn<QString>("chosenByKeys"); // none where empty
    QTest::addColumn<QString>("clicked");      // off the regions where empty
    QTest::newRow("Хасково by keys, Варна clicked") << u"Хасково"_s << u"Варна"_s;
    QTest::newRow("Варна by keys, Варна clicked") << u"Варна"_s << u"Варна"_s;
    QTest::newRow("Хасково by keys, off the regions clicked") << u"Хасково"_s << QString();
    QTest::newRow("none by keys, Видин clicked") << QString() << u"Видин"_s;
}

// After a click the region clicked is the current one, or none off the regions: nothing of
// the keyboard's marks shows, Enter writes that region's sentence or nothing, and an arrow
// goes on from there as it would from that region chosen by keys.
void KeyboardTest::clickTakesOverFromTheKeys()
{
    QFETCH(QString, chosenByKeys);
    QFETCH(QString, clicked);
    const int region = clicked.isEmpty() ? -1 : regionNamed(clicked);
    if (!chosenByKeys.isEmpty())
        choose(regionNamed(chosenByKeys));
    QPoint at = MapOrigin + QPoint(2, 2);
    for (int h = 0; h < userview::HotspotCount && region >= 0; ++h) {
        const userview::Rect r = userview::Hotspots[std::size_t(h)].rect;
        const QPoint middle(r.left + r.width / 2, r.top + r.height / 2);
        if (userview::Hotspots[std::size_t(h)].region == region
            && userview::ownerAt(middle.x(), middle.y()) == h) {
            at = MapOrigin + middle;
            break;
        }
    }
    QTest::mouseMove(form.windowHandle(), at);
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, at);
    QVERIFY(picture()->hasFocus());
    QCOMPARE(box()->toPlainText(), region >= 0 ? sentenceOf(region) : u"task"_s);
    QVERIFY(!nameTag()->isVisible());
    QCOMPARE(shownMap(), untouched);

    box()->setPlainText(u"again"_s);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        press(key);
        QCOMPARE(box()->toPlainText(), region >= 0 ? sentenceOf(region) : u"again"_s);
    }
    press(Qt::Key_Right);
    const int next = regionNamedByTag();
    QVERIFY(next >= 0);

    // The same arrow from the region chosen by keys, or with none chosen.
    press(Qt::Key_Escape);
    if (region >= 0)
        choose(region);
    press(Qt::Key_Right);
    QCOMPARE(next, regionNamedByTag());
}

// The ring differs from the map without it by at least 3 : 1 in every pixel over the green
// around the country; it is at least two pixels wide on every side, lies along the map's
// edge only, and is told apart from the border around the map: in 3 : 1 contrast with the
// border's line it touches, or kept off it by a line of the map at least a pixel wide that
// is in 3 : 1 contrast with the ring.
void KeyboardTest::focusRingStandsOutFromTheMapAndItsBorder()
{
    const QImage marked = shownMap();
    const QRect image(imageOrigin(), deviceRect(QRect(0, 0, 500, 329)).size());
    const QRgb green = untouched.pixel(devicePixel({6, 6}));
    const int edge = int(std::ceil(4 * scale()));
    int overGreen = 0;
    for (int y = 0; y < marked.height(); ++y)
        for (int x = 0; x < marked.width(); ++x) {
            if (marked.pixel(x, y) == untouched.pixel(x, y))
                continue;
            const QPoint p(x, y);
            QVERIFY2(image.contains(p) && !image.adjusted(edge, edge, -edge, -edge).contains(p),
                     qPrintable(u"at %1, %2"_s.arg(x).arg(y)));
            if (near(untouched.pixel(p), green, 16)) {
                ++overGreen;
                QVERIFY2(contrast(marked.pixel(p), untouched.pixel(p)) >= 3,
                         qPrintable(u"at %1, %2"_s.arg(x).arg(y)));
            }
        }
    QVERIFY(overGreen > 0);

    struct Side {
        const char *name;
        QPoint frame; // the border's innermost pixel, at the middle of the side
        QPoint inward;
    };
    const QPoint middle = image.center();
    const Side sides[] = {{"top", {middle.x(), image.top() - 1}, {0, 1}},
                          {"bottom", {middle.x(), image.bottom() + 1}, {0, -1}},
                          {"left", {image.left() - 1, middle.y()}, {1, 0}},
                          {"right", {image.right() + 1, middle.y()}, {-1, 0}}};
    for (const Side &side : sides) {
        QPoint p = side.frame + side.inward;
        int gap = 0, width = 0;
        for (; marked.pixel(p) == untouched.pixel(p) && gap < edge; p += side.inward)
            ++gap;
        const QRgb ring = marked.pixel(p), between = marked.pixel(p - side.inward);
        for (; marked.pixel(p) != untouched.pixel(p); p += side.inward)
            ++width;
        QVERIFY2(width >= int(2 * scale()), side.name);
        if (gap == 0)
            QVERIFY2(contrast(ring, marked.pixel(side.frame)) >= 3, side.name);
        else
            QVERIFY2(gap >= int(scale()) && contrast(ring, between) >= 3, side.name);
    }
}

void KeyboardTest::outlineMeetsTheBorderOnEverySide_data()
{
    outlineRunsAlongTheRegionsBorderInContrast_data();
}

// From the middle of the region's largest hotspot straight up, down, left and right the
// outline is met before the picture's edge: it runs along the region's lower border as
// along the others (no other region is outlined).
void KeyboardTest::outlineMeetsTheBorderOnEverySide()
{
    QFETCH(int, region);
    const QImage before = shownMap();
    choose(region);
    nameTag()->hide();
    const QImage after = shownMap();
    const userview::Rect r = largestHotspot(region)->rect;
    const QPoint start(r.left + r.width / 2, r.top + r.height / 2);
    const QRect image(0, 0, 500, 329);
    for (const QPoint step : {QPoint(0, -1), QPoint(0, 1), QPoint(-1, 0), QPoint(1, 0)}) {
        QPoint p = start;
        while (image.contains(p) && after.pixel(devicePixel(p)) == before.pixel(devicePixel(p)))
            p += step;
        QVERIFY2(image.contains(p),
                 qPrintable(u"no outline by %1, %2"_s.arg(step.x()).arg(step.y())));
    }
}

void KeyboardTest::outlineDarkensTheRegionsEdgePixelsAndNoOthers_data()
{
    outlineRunsAlongTheRegionsBorderInContrast_data();
}

// Pixel for pixel against the region mask: every pixel of the region that touches another
// region, the green or the picture's edge shows dark, and no darkened pixel lies outside
// the region, so an outline a pixel off fails. Read in device pixels that lie wholly within
// one map pixel, which every map pixel holds at 100 %, 150 % and 200 %.
void KeyboardTest::outlineDarkensTheRegionsEdgePixelsAndNoOthers()
{
    QFETCH(int, region);
    const QImage mask =
        QImage(ASSETS_DIR "/regionmask.png"_L1).convertToFormat(QImage::Format_Grayscale8);
    const QRect image(0, 0, userview::MapWidth, userview::MapHeight);
    QCOMPARE(mask.size(), image.size());
    const auto inRegion = [&](QPoint p) {
        return image.contains(p) && mask.constScanLine(p.y())[p.x()] == region;
    };
    const auto onEdge = [&](QPoint p) {
        return inRegion(p)
               && !(inRegion(p + QPoint(1, 0)) && inRegion(p - QPoint(1, 0))
                    && inRegion(p + QPoint(0, 1)) && inRegion(p - QPoint(0, 1)));
    };
    const QImage before = shownMap();
    const QRgb own = fillOf(before, region);
    choose(region);
    nameTag()->hide();
    const QImage after = shownMap();
    // Dark: in 3 : 1 contrast with the region's fill, and the darker of the two.
    const auto dark = [&](QRgb c) { return contrast(c, own) >= 3 && qGray(c) < qGray(own); };

    // Where the map begins in shownMap(), which may be between two device pixels, and the
    // map pixel along a row or column that device pixel d lies wholly within, or -1 where
    // it straddles two or lies before the map.
    const QPointF start = QPointF(MapOrigin) * scale()
                          - QPointF(deviceRect(picture()->geometry()).topLeft());
    const auto within = [s = scale()](int d, double from) {
        const double p = std::floor((d - from) / s);
        return p >= 0 && (d + 1 - from) / s <= p + 1 + 1e-9 ? int(p) : -1;
    };
    int edgeSeen = 0;
    for (int dy = 0; dy < after.height(); ++dy)
        for (int dx = 0; dx < after.width(); ++dx) {
            const QPoint p(within(dx, start.x()), within(dy, start.y()));
            if (p.x() < 0 || p.y() < 0)
                continue;
            const QRgb shown = after.pixel(dx, dy);
            if (onEdge(p)) {
                if (!dark(shown))
                    QFAIL(qPrintable(u"edge left light at %1, %2"_s.arg(p.x()).arg(p.y())));
                ++edgeSeen;
            } else if (!inRegion(p) && shown != before.pixel(dx, dy) && dark(shown)) {
                QFAIL(qPrintable(u"darkened outside the region at %1, %2"_s.arg(p.x()).arg(p.y())));
            }
        }
    QVERIFY(edgeSeen > 0);
}

// What the window paints for a key, without being asked to paint anew: each pixel the
// outline changes, where the name tag does not cover it, is changed on the screen too.
void KeyboardTest::keyRepaintsTheMapOnTheScreen()
{
    const QImage before = shownMap(), screenBefore = mapOnScreen();
    press(Qt::Key_End);
    // The outline that the tag leaves in sight.
    const QRect underTag = deviceRect(nameTag()->geometry().translated(-picture()->pos()));
    nameTag()->hide();
    const QImage after = shownMap();
    nameTag()->show();
    int outlined = 0;
    // The first pixel the outline changes that the screen still shows as it was, or nothing;
    // what the key has the window paint may come a frame later.
    const auto unchangedOnScreen = [&]() -> QString {
        const QImage screenAfter = mapOnScreen();
        outlined = 0;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                if (after.pixel(x, y) != before.pixel(x, y) && !underTag.contains(x, y)) {
                    ++outlined;
                    if (screenAfter.pixel(x, y) == screenBefore.pixel(x, y))
                        return u"at %1, %2"_s.arg(x).arg(y);
                }
        return {};
    };
    QTRY_COMPARE(unchangedOnScreen(), QString());
    QVERIFY(outlined > 0);
}

// After every kind of key the screen comes to show what the window draws afresh: no outline
// or name of the region chosen before stays behind, wherever the next one lies, at
// fractional scales too, where an edge of the old outline may share a device pixel with
// the map beside it. Every region is come to by its letter and left by each arrow.
void KeyboardTest::screenKeepsNoTraceOfTheRegionBefore()
{
    // Where the screen differs from a fresh drawing, or nothing.
    const auto staleOnScreen = [this]() -> QString {
        const QImage screen = mapOnScreen(), afresh = shownMap();
        if (screen.size() != afresh.size())
            return u"the screen shows the map at another size"_s;
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x)
                if (screen.pixel(x, y) != afresh.pixel(x, y))
                    return u"%1, %2"_s.arg(x).arg(y);
        return {};
    };
    // What a key has the window paint may come a frame later: a pixel left stale stays so.
    const auto after = [&](const QString &what) {
        const QString stale = staleOnScreen();
        return stale.isEmpty() ? stale : what + u": "_s + stale;
    };
    for (const Qt::Key key : {Qt::Key_Home, Qt::Key_End, Qt::Key_Escape, Qt::Key_Down}) {
        press(key);
        QTRY_COMPARE(after(u"key %1"_s.arg(key)), QString());
    }
    for (int r = 0; r < userview::RegionCount; ++r) {
        for (int tries = 0; tries < userview::RegionCount && regionNamedByTag() != r; ++tries) {
            type(nameOf(r).left(1));
            QTRY_COMPARE(after(u"a letter towards "_s + nameOf(r)), QString());
        }
        for (const Qt::Key arrow : Arrows) {
            choose(r);
            press(arrow);
            QTRY_COMPARE(after(nameOf(r) + u", arrow %1"_s.arg(arrow)), QString());
        }
    }
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape}) {
        press(key);
        QTRY_COMPARE(after(u"key %1"_s.arg(key)), QString());
    }
    press(Qt::Key_End);
    QTest::keyClick(picture(), Qt::Key_Tab);
    QTRY_COMPARE(after(u"Tab to the box"_s), QString());
    QTest::keyClick(box(), Qt::Key_Backtab);
    QTRY_COMPARE(after(u"Shift+Tab back"_s), QString());
}

void KeyboardTest::keypadKeysWorkAsTheMainOnes_data()
{
    QTest::addColumn<int>("key");
    for (const auto &[name, key] : {std::pair{"Left", Qt::Key_Left},
                                    {"Right", Qt::Key_Right},
                                    {"Up", Qt::Key_Up},
                                    {"Down", Qt::Key_Down},
                                    {"Home", Qt::Key_Home},
                                    {"End", Qt::Key_End}})
        QTest::addRow("keypad %s", name) << int(key);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
}

// The keypad's keys (with Num Lock off, for the arrows, Home and End) come with the keypad
// as a modifier; they do what the main keys do.
void KeyboardTest::keypadKeysWorkAsTheMainOnes()
{
    QFETCH(int, key);
    const int from = regionNamed(u"Русе"_s);
    choose(from);
    QTest::keyClick(picture(), Qt::Key(key == Qt::Key_Enter ? Qt::Key_Return : key));
    const int mainKeyRegion = regionNamedByTag();
    const QString mainKeyText = box()->toPlainText();
    box()->setPlainText(u"task"_s);
    choose(from);
    QTest::keyClick(picture(), Qt::Key(key), Qt::KeypadModifier);
    QCOMPARE(regionNamedByTag(), mainKeyRegion);
    QCOMPARE(box()->toPlainText(), mainKeyText);
}

// Another window activated and this one again (Alt+Tab away and back) leaves the region
// chosen, marked as it was, and the next key goes on from it.
void KeyboardTest::regionStaysWhileTheWindowIsLeft()
{
    const int region = regionNamed(u"Русе"_s);
    choose(region);
    const QImage chosen = shownMap();
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QCOMPARE(regionNamedByTag(), region);
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QVERIFY(picture()->hasFocus());
    QCOMPARE(regionNamedByTag(), region);
    QCOMPARE(shownMap(), chosen);
    press(Qt::Key_Right);
    const int next = regionNamedByTag();
    choose(region);
    press(Qt::Key_Right);
    QCOMPARE(next, regionNamedByTag());
}

void KeyboardTest::firstArrowAfterAClickAndTabTakesTheClickedRegion_data()
{
    QTest::addColumn<int>("hotspot");
    for (const int hotspot : {0, 31, 45, 77})
        QTest::addRow("Label2(%d), %s", hotspot, qPrintable(hotspotName(hotspot))) << hotspot;
}

// After a click, Tab to the box and back, no region is chosen; the box holds the clicked
// region's sentence, so the first arrow takes that region.
void KeyboardTest::firstArrowAfterAClickAndTabTakesTheClickedRegion()
{
    QFETCH(int, hotspot);
    const userview::Rect r = userview::Hotspots[std::size_t(hotspot)].rect;
    const QPoint at = MapOrigin + QPoint(r.left + r.width / 2, r.top + r.height / 2);
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, at);
    QCOMPARE(box()->toPlainText(), hotspotSentence(hotspot));
    QTest::keyClick(picture(), Qt::Key_Tab);
    QVERIFY(box()->hasFocus());
    QTest::keyClick(box(), Qt::Key_Backtab);
    QVERIFY(picture()->hasFocus());
    press(Qt::Key_Up);
    QCOMPARE(regionNamedByTag(), userview::Hotspots[std::size_t(hotspot)].region);
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
