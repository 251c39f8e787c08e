// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The arrow keys on the map go where the drawn map shows: each of the 108 presses (27
// regions, four arrows) as a pupil looking at assets/map.jpg would name it, written down
// from the picture, with both regions where a pupil could say either; and from every
// region the arrows reach every other.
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
    {"Бургас",         "Ямбол", "Варна", "Бургас", "Бургас"},
    {"Варна",          "Шумен", "Добрич", "Варна", "Бургас"},
    {"Велико Търново", "Габрово|Ловеч", "Русе", "Търговище", "Стара Загора"},
    {"Видин",          "Видин", "Видин", "Видин|Монтана", "Монтана"},
    {"Враца",          "Монтана", "Враца|Монтана|Плевен", "Ловеч|Плевен", "София"},
    {"Габрово",        "Ловеч", "Велико Търново", "Велико Търново", "Стара Загора"},
    {"Добрич",         "Силистра|Шумен", "Добрич|Силистра", "Добрич", "Варна"},
    {"Кърджали",       "Смолян", "Хасково|Пловдив", "Хасково", "Кърджали"},
    {"Кюстендил",      "Кюстендил", "Перник", "София|Перник", "Благоевград"},
    {"Ловеч",          "Враца|София", "Плевен", "Габрово", "Пловдив|Стара Загора"},
    {"Монтана",        "Видин", "Видин|Монтана", "Враца", "София"},
    {"Пазарджик",      "София|Благоевград", "София|Пловдив", "Пловдив", "Смолян"},
    {"Перник",         "Перник|Кюстендил", "София", "София", "Кюстендил"},
    {"Плевен",         "Враца", "Плевен", "Велико Търново", "Ловеч"},
    {"Пловдив",        "Пазарджик", "Ловеч", "Стара Загора|Хасково", "Смолян|Кърджали"},
    {"Разград",        "Русе", "Силистра", "Шумен", "Търговище"},
    {"Русе",           "Русе|Велико Търново", "Русе", "Разград|Силистра", "Велико Търново|Търговище"},
    {"Силистра",       "Русе|Разград", "Силистра", "Силистра|Добрич", "Добрич|Шумен"},
    {"Сливен",         "Стара Загора", "Търговище", "Бургас", "Ямбол"},
    {"Смолян",         "Благоевград", "Пловдив|Пазарджик", "Кърджали", "Смолян"},
    {"София",          "Перник", "Монтана|Враца", "Ловеч|Пазарджик|Пловдив", "Благоевград|Кюстендил"},
    {"Стара Загора",   "Пловдив", "Габрово|Велико Търново", "Сливен|Хасково", "Хасково"},
    {"Търговище",      "Велико Търново", "Разград", "Шумен", "Сливен"},
    {"Хасково",        "Пловдив", "Стара Загора", "Ямбол", "Кърджали"},
    {"Шумен",          "Търговище", "Силистра|Разград", "Варна", "Бургас|Варна"},
    {"Ямбол",          "Сливен", "Сливен", "Бургас", "Ямбол|Хасково"},
};
// clang-format on

constexpr Qt::Key ArrowKeys[] = {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down};

} // namespace

class ArrowsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void arrowGoesWhereTheDrawnMapShows_data();
    void arrowGoesWhereTheDrawnMapShows();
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
    const char *const arrowNames[] = {"left", "up", "right", "down"};
    for (const Press &press : Presses) {
        const char *const ways[] = {press.left, press.up, press.right, press.down};
        for (std::size_t a = 0; a < std::size(ways); ++a)
            QTest::addRow("%s, %s", press.from, arrowNames[a])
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
