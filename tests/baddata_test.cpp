// Label2_Click with hotspot-region entries that the built-in table never holds: an entry
// that reads as a region number (rounded as the conversion rounds) picks that region,
// anything else leaves the information box as it was.
#include "catalogue.h"
#include "hotspots.h"
#include "mapform.h"
#include "windowtesting.h"

#include <QPlainTextEdit>
#include <QTest>

#include <climits>

using namespace Qt::StringLiterals;

namespace {

// Builds a MapForm on a chosen list of region texts, calls Label2_Click directly and compares the
// information box before and after. One test varies the text of an entry, the other the index and
// the length of the list. Each _data function fills a table, and Qt Test runs the slot of the same
// name once per row, with a new form each time. Unchanged marks rows whose click must leave the
// text alone; regions count from 0, so -1 cannot be mistaken for one.
constexpr int Unchanged = -1;

class BadDataTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with its table by the _data suffix, so the two names must change
    // together.
    void badEntryPicksTheRoundedRegionOrNothing_data();
    void badEntryPicksTheRoundedRegionOrNothing();
    void indexOutsideTheListChangesNothing_data();
    void indexOutsideTheListChangesNothing();
};

void BadDataTest::badEntryPicksTheRoundedRegionOrNothing_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("region");

    QTest::newRow("empty") << u""_s << Unchanged;
    QTest::newRow("blanks") << u"   "_s << Unchanged;
    QTest::newRow("word") << u"Видин"_s << Unchanged;
    QTest::newRow("digits then a word") << u"4abc"_s << Unchanged;
    QTest::newRow("decimal comma") << u"1,5"_s << Unchanged;
    QTest::newRow("hexadecimal") << u"0x1A"_s << Unchanged;
    QTest::newRow("not a number") << u"nan"_s << Unchanged;
    QTest::newRow("infinity") << u"inf"_s << Unchanged;
    QTest::newRow("two signs") << u"+-3"_s << Unchanged;
    QTest::newRow("minus one") << u"-1"_s << Unchanged;
    QTest::newRow("minus 0.6 rounds to minus one") << u"-0.6"_s << Unchanged;
    // The whole part is 0 and the dropped part exactly one half; 0 is even, so it stays, and
    // negating it still gives region 0.
    QTest::newRow("minus 0.5 rounds to zero") << u"-0.5"_s << 0;
    QTest::newRow("minus zero") << u"-0"_s << 0;
    // Reads well as a number, but the last region is 26.
    QTest::newRow("27") << u"27"_s << Unchanged;
    QTest::newRow("100") << u"100"_s << Unchanged;
    QTest::newRow("26.5 rounds to even 26") << u"26.5"_s << 26;
    QTest::newRow("26.6 rounds to 27") << u"26.6"_s << Unchanged;
    QTest::newRow("27.5 rounds to 28") << u"27.5"_s << Unchanged;
    QTest::newRow("25.5 rounds up to even 26") << u"25.5"_s << 26;
    QTest::newRow("24.5 rounds down to even 24") << u"24.5"_s << 24;
    QTest::newRow("0.5 rounds down to even 0") << u"0.5"_s << 0;
    QTest::newRow("1.5 rounds up to even 2") << u"1.5"_s << 2;
    QTest::newRow("2.5 rounds down to even 2") << u"2.5"_s << 2;
    // The nonzero digit far behind the 5 puts this above the tie, so it gives 3 where plain 2.5
    // gives 2.
    QTest::newRow("just above a half") << u"2.50000000000000000001"_s << 3;
    QTest::newRow("3.4999 rounds to 3") << u"3.4999"_s << 3;
    QTest::newRow("blanks around") << u" 7 "_s << 7;
    QTest::newRow("plus sign") << u"+9"_s << 9;
    QTest::newRow("leading zeros") << u"0021"_s << 21;
    // Digits 1 and 2 with the point moved one place right give 12.
    QTest::newRow("exponent") << u"1.2e1"_s << 12;
    QTest::newRow("16-bit maximum") << u"32767"_s << Unchanged;
    QTest::newRow("16-bit minimum") << u"-32768"_s << Unchanged;
    // A conversion that wrapped around would turn these into regions 4, 0 and 26.
    QTest::newRow("2^16 + 4") << u"65540"_s << Unchanged;
    QTest::newRow("minus 2^16") << u"-65536"_s << Unchanged;
    QTest::newRow("2^32 + 26") << u"4294967322"_s << Unchanged;
    QTest::newRow("1e400") << u"1e400"_s << Unchanged;
    // The point lands far left of the first digit, so no digit reaches the rounding and the value
    // is 0.
    QTest::newRow("1e-400 rounds to zero") << u"1e-400"_s << 0;
}

// Entry 0 holds the bad text, entry 1 a good region: the bad entry is clicked on the task
// text and again on a sentence, either of which it must leave alone if it names nothing.
void BadDataTest::badEntryPicksTheRoundedRegionOrNothing()
{
    // QFETCH looks a column up by the variable's name and type, so both must match the addColumn
    // calls.
    QFETCH(QString, entry);
    QFETCH(int, region);
    constexpr int GoodRegion = 3;
    QStringList list = MapForm::builtInHotspotRegions();
    list[0] = entry;
    list[1] = QString::number(GoodRegion);
    MapForm form(list);
    QPlainTextEdit *box = infoBox(form);
    QVERIFY(box);

    // Read before the first click, as the baseline for an entry that names nothing.
    const QString taskText = box->toPlainText();
    form.Label2_Click(0);
    QCOMPARE(box->toPlainText(), region == Unchanged ? taskText : sentenceOf(region));

    // Puts region 3's sentence in the box first, so a bad entry that cleared the box or brought
    // the task text back would be noticed.
    form.Label2_Click(1);
    form.Label2_Click(0);
    QCOMPARE(box->toPlainText(), sentenceOf(region == Unchanged ? GoodRegion : region));
}

void BadDataTest::indexOutsideTheListChangesNothing_data()
{
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<int>("index");

    const QStringList builtIn = MapForm::builtInHotspotRegions();
    QTest::newRow("minus one") << builtIn << -1;
    QTest::newRow("one past the last hotspot") << builtIn << regions::HotspotCount;
    QTest::newRow("16-bit maximum") << builtIn << 32767;
    QTest::newRow("16-bit minimum") << builtIn << -32768;
    QTest::newRow("int minimum") << builtIn << INT_MIN;
    QTest::newRow("int maximum") << builtIn << INT_MAX;
    // Index 77 is valid for the built-in table but not here: the limit has to come from the list
    // the form was given.
    QTest::newRow("empty list, last hotspot") << QStringList{} << regions::HotspotCount - 1;
    // Ten entries have indices 0 to 9, so 10 is the first one outside.
    QTest::newRow("short list, past its end") << builtIn.mid(0, 10) << 10;
}

void BadDataTest::indexOutsideTheListChangesNothing()
{
    QFETCH(QStringList, list);
    QFETCH(int, index);
    MapForm form(list);
    QPlainTextEdit *box = infoBox(form);
    // Leaves the test on a null box, before the pointer is used below.
    QVERIFY(box);
    const QString taskText = box->toPlainText();
    form.Label2_Click(index);
    QCOMPARE(box->toPlainText(), taskText);
}

} // namespace

// Supplies main; the moc file is included after it because the Q_OBJECT class is defined in a
// source file, not a header.
QTEST_MAIN(BadDataTest)
#include "baddata_test.moc"
