// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The arrow keys on the map go where the drawn map shows: each of the 108 presses (27
// regions, four arrows) as a pupil looking at assets/map.jpg would name it, written down
// from the picture, with every region a pupil could say; the opposite arrow comes back
// after every move but those the drawn map keeps from it; and from every region the arrows
// reach every other.
#include "mapform.h"
#include "userview.h"
#include "windowtesting.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include <set>

using namespace Qt::StringLiterals;

namespace {

struct Press {
    const char *from;
    const char *left, *up, *right, *down; // the regions a pupil names, "|" between two
};
// The region itself where nothing lies that way.
// clang-format off
constexpr Press Presses[] = {
    {"Благоевград",    "Благоевград|Кюстендил", "Кюстендил", "Пазарджик|Смолян", "Благоевград"},
    {"Бургас",         "Ямбол|Сливен", "Варна", "Бургас", "Бургас"},
    {"Варна",          "Шумен", "Добрич", "Варна", "Бургас"},
    {"Велико Търново", "Габрово|Ловеч", "Русе", "Търговище", "Стара Загора"},
    {"Видин",          "Видин", "Видин", "Видин|Монтана", "Монтана"},
    {"Враца",          "Монтана", "Враца|Монтана|Плевен", "Ловеч|Плевен", "София"},
    {"Габрово",        "Ловеч", "Велико Търново", "Велико Търново", "Стара Загора"},
    {"Добрич",         "Шумен|Силистра", "Добрич|Силистра", "Добрич", "Варна"},
    {"Кърджали",       "Смолян", "Хасково", "Хасково", "Кърджали"},
    {"Кюстендил",      "Кюстендил", "Перник", "София|Перник", "Благоевград|Кюстендил"},
    {"Ловеч",          "Враца", "Плевен", "Габрово|Велико Търново", "Пловдив"},
    {"Монтана",        "Видин", "Видин|Монтана", "Враца", "София"},
    {"Пазарджик",      "София|Благоевград", "София", "Пловдив", "Смолян"},
    {"Перник",         "Кюстендил|Перник", "София", "София", "Кюстендил"},
    {"Плевен",         "Враца", "Плевен", "Велико Търново", "Ловеч"},
    {"Пловдив",        "Пазарджик", "Ловеч", "Стара Загора|Хасково", "Смолян"},
    {"Разград",        "Русе", "Силистра|Русе", "Шумен", "Търговище"},
    {"Русе",           "Русе", "Русе", "Разград|Силистра", "Велико Търново"},
    {"Силистра",       "Русе|Разград", "Силистра", "Силистра|Добрич", "Добрич|Шумен"},
    {"Сливен",         "Стара Загора", "Търговище", "Бургас", "Ямбол"},
    {"Смолян",         "Благоевград", "Пловдив|Пазарджик", "Кърджали", "Смолян"},
    {"София",          "Перник", "Монтана|Враца", "Пловдив|Ловеч|Пазарджик", "Благоевград|Кюстендил"},
    {"Стара Загора",   "Пловдив", "Габрово|Велико Търново", "Сливен|Ямбол", "Хасково"},
    {"Търговище",      "Велико Търново", "Разград", "Шумен", "Сливен"},
    {"Хасково",        "Пловдив", "Стара Загора", "Ямбол|Хасково", "Кърджали"},
    {"Шумен",          "Търговище", "Силистра|Разград", "Варна", "Бургас"},
    {"Ямбол",          "Сливен", "Сливен", "Бургас", "Ямбол|Хасково"},
};
// clang-format on

constexpr Qt::Key ArrowKeys[] = {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down};
constexpr const char *ArrowNames[] = {"left", "up", "right", "down"};
enum Arrow { Left, Up, Right, Down };

struct OneWay {
    const char *from;
    Arrow arrow;
    const char *why; // where the opposite arrow goes instead, as the map shows it
};
// The moves the opposite arrow does not undo: from the region they lead to, it goes to
// another region, one that lies straighter that way (as the press table above names it) or
// whose own arrow comes back. Most are the second of two regions on one side of a third,
// whose arrow that way leads back to one of them only.
// clang-format off
constexpr OneWay OneWays[] = {
    {"Благоевград",    Right, "Пазарджик ← goes to София, straight left of its town"},
    {"Велико Търново", Down,  "Стара Загора ↑ goes to Габрово, straight above its town"},
    {"Враца",          Down,  "София ↑ goes to Монтана, straight above its town"},
    {"Габрово",        Up,    "Велико Търново ↓ goes to Стара Загора, straight below its town"},
    {"Кърджали",       Right, "Хасково ← goes to Пловдив, straight left of its town; "
                              "Кърджали ↑ is undone by Хасково ↓"},
    {"Кюстендил",      Right, "София ← goes to Перник, straight left of its town"},
    {"Пазарджик",      Up,    "София ↓ goes to Благоевград, straight below its town; "
                              "Пазарджик ← is undone by София →"},
    {"Пазарджик",      Down,  "Смолян ↑ goes to Пловдив, straight above its town"},
    {"Перник",         Left,  "Кюстендил → goes to София, straight right of its town; "
                              "Перник ↓ is undone by Кюстендил ↑"},
    {"Перник",         Up,    "София ↓ goes to Благоевград, straight below its town; "
                              "Перник → is undone by София ←"},
    {"Плевен",         Left,  "Враца → goes to Ловеч, straight right of its town"},
    {"Плевен",         Right, "Велико Търново ← goes to Габрово, straight left of its town"},
    {"Разград",        Up,    "Силистра ↓ goes to Шумен, whose arrow up comes back"},
    {"Разград",        Right, "Шумен ← goes to Търговище, straight left of its town"},
    {"Силистра",       Left,  "Русе → goes to Разград, straight right of its town"},
    {"Сливен",         Right, "Бургас ← goes to Ямбол, straight left of its town"},
    {"Смолян",         Left,  "Благоевград → goes to Пазарджик, straight right of its town"},
    {"София",          Down,  "Благоевград ↑ goes to Кюстендил, straight above its town"},
    {"Хасково",        Left,  "Пловдив → goes to Стара Загора, straight right of its town"},
    {"Хасково",        Right, "Ямбол ← goes to Сливен, straight left of its town"},
    {"Шумен",          Down,  "Бургас ↑ goes to Варна, straight above its town"},
    {"Ямбол",          Left,  "Сливен → goes to Бургас, straight right of its town; "
                              "Ямбол ↑ is undone by Сливен ↓"},
    {"Ямбол",          Down,  "Хасково ↑ goes to Стара Загора, straight above its town"},
};
// clang-format on

// Why the opposite arrow of the move need not undo it, or nothing where it must.
const char *whyOneWay(const QString &from, Arrow arrow)
{
    for (const OneWay &oneWay : OneWays)
        if (QString::fromUtf8(oneWay.from) == from && oneWay.arrow == arrow)
            return oneWay.why;
    return nullptr;
}

} // namespace

class ArrowsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void arrowGoesWhereTheDrawnMapShows_data();
    void arrowGoesWhereTheDrawnMapShows();
    void oppositeArrowComesBack_data();
    void oppositeArrowComesBack();
    void arrowsReachEveryRegionFromEveryOther();

private:
    QWidget *picture() const { return form.findChild<QLabel *>(u"Picture1"_s); }
    // The region the name tag beside the chosen region names, or -1 when none shows.
    int regionNamedByTag() const
    {
        const QLabel *tag = form.findChild<QLabel *>(u"Label3"_s);
        return tag->isVisible() ? regionNamed(tag->text()) : -1;
    }
    // Makes region the current one by its first letter, as a user would.
    void choose(int region);

    MapForm form;
};

void ArrowsTest::initTestCase()
{
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
}

// Each test starts from the window as it opened, focus on the map by Tab.
void ArrowsTest::init()
{
    infoBox(form)->setFocus();
    QTest::keyClick(infoBox(form), Qt::Key_Tab);
    QVERIFY(picture()->hasFocus());
}

void ArrowsTest::choose(int region)
{
    QTest::keyClick(picture(), Qt::Key_Home);
    const QString letter = nameOf(region).left(1);
    for (int tries = 0; tries < userview::RegionCount && regionNamedByTag() != region; ++tries)
        QTest::sendKeyEvent(QTest::Click, picture(), Qt::Key(letter.toUpper().at(0).unicode()),
                            letter, Qt::NoModifier);
    QCOMPARE(regionNamedByTag(), region);
}

void ArrowsTest::arrowGoesWhereTheDrawnMapShows_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("named");
    for (const Press &press : Presses) {
        const char *const ways[] = {press.left, press.up, press.right, press.down};
        for (std::size_t a = 0; a < std::size(ways); ++a)
            QTest::addRow("%s, %s", press.from, ArrowNames[a])
                << regionNamed(QString::fromUtf8(press.from)) << int(ArrowKeys[a])
                << QString::fromUtf8(ways[a]).split(u'|');
    }
}

void ArrowsTest::arrowGoesWhereTheDrawnMapShows()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(QStringList, named);
    QVERIFY(from >= 0);
    choose(from);
    QTest::keyClick(picture(), Qt::Key(key));
    const int to = regionNamedByTag();
    QVERIFY(to >= 0);
    QVERIFY2(
        named.contains(nameOf(to)),
        qPrintable(u"went to "_s + nameOf(to) + u", the map shows "_s + named.join(u" or "_s)));
}

// Every press that moves, then the opposite one: back where it started, or, for the moves in
// OneWays, somewhere else.
void ArrowsTest::oppositeArrowComesBack_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("arrow");
    for (int r = 0; r < userview::RegionCount; ++r)
        for (int a = 0; a < int(std::size(ArrowKeys)); ++a)
            QTest::addRow("%s, %s", qPrintable(nameOf(r)), ArrowNames[a]) << r << a;
}

void ArrowsTest::oppositeArrowComesBack()
{
    QFETCH(int, from);
    QFETCH(int, arrow);
    choose(from);
    QTest::keyClick(picture(), ArrowKeys[arrow]);
    const int to = regionNamedByTag();
    const char *why = whyOneWay(nameOf(from), Arrow(arrow));
    if (to == from) {
        QVERIFY2(!why, "stays, though OneWays has it as a move");
        return;
    }
    QTest::keyClick(picture(), ArrowKeys[(arrow + 2) % 4]);
    const int back = regionNamedByTag();
    if (why)
        QVERIFY2(back != from,
                 qPrintable(u"came back, though OneWays says: "_s + QString::fromUtf8(why)));
    else
        QVERIFY2(back == from,
                 qPrintable(u"went to "_s + nameOf(to) + u", back to "_s + nameOf(back)));
}

void ArrowsTest::arrowsReachEveryRegionFromEveryOther()
{
    std::array<std::set<int>, userview::RegionCount> leadsTo;
    for (int r = 0; r < userview::RegionCount; ++r)
        for (const Qt::Key key : ArrowKeys) {
            choose(r);
            QTest::keyClick(picture(), key);
            leadsTo[std::size_t(r)].insert(regionNamedByTag());
        }
    for (int from = 0; from < userview::RegionCount; ++from) {
        std::set<int> reached{from};
        std::vector<int> open{from};
        while (!open.empty()) {
            const int r = open.back();
            open.pop_back();
            for (const int next : leadsTo[std::size_t(r)])
                if (reached.insert(next).second)
                    open.push_back(next);
        }
        QVERIFY2(reached.size() == std::size_t(userview::RegionCount),
                 qPrintable(u"not every region reached from "_s + nameOf(from)));
    }
}

QTEST_MAIN(ArrowsTest)
#include "arrows_test.moc"
