// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Label2_Click with hotspot-region entries that the built-in table never holds: an entry
// that reads as a region number (rounded as the conversion rounds) picks that region,
// anything else leaves the information box as it was.
#include "mapform.h"
#include "regions/roundingcases.h"
#include "windowtesting.h"

#include <QPlainTextEdit>
#include <QTest>

#include <climits>

using namespace Qt::StringLiterals;

namespace {

constexpr int Unchanged = -1;

class BadDataTest : public QObject {
    Q_OBJECT

private slots:
    void badEntryPicksTheRoundedRegionOrNothing_data();
    void badEntryPicksTheRoundedRegionOrNothing();
    void indexOutsideTheListChangesNothing_data();
    void indexOutsideTheListChangesNothing();
};

void BadDataTest::badEntryPicksTheRoundedRegionOrNothing_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("region");
    for (const rounding::Case &c : rounding::Cases) {
        const bool picksRegion = c.value && *c.value >= 0 && *c.value < userview::RegionCount;
        const QString text = QString::fromUtf8(c.text);
        const QString name = c.why ? u"\"%1\", %2"_s.arg(text, QLatin1StringView(c.why))
                                   : u"\"%1\""_s.arg(text);
        QTest::newRow(qPrintable(name)) << text << (picksRegion ? int(*c.value) : Unchanged);
    }
}

// Entry 0 holds the bad text, entry 1 a good region: the bad entry is clicked on the task
// text and again on a sentence, either of which it must leave alone if it names nothing.
void BadDataTest::badEntryPicksTheRoundedRegionOrNothing()
{
    QFETCH(QString, entry);
    QFETCH(int, region);
    constexpr int GoodRegion = 3;
    QStringList list = MapForm::builtInHotspotRegions();
    list[0] = entry;
    list[1] = QString::number(GoodRegion);
    MapForm form(list);
    QPlainTextEdit *box = infoBox(form);
    QVERIFY(box);

    const QString taskText = box->toPlainText();
    form.Label2_Click(0);
    QCOMPARE(box->toPlainText(), region == Unchanged ? taskText : sentenceOf(region));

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
    QTest::newRow("one past the last hotspot") << builtIn << userview::HotspotCount;
    QTest::newRow("16-bit maximum") << builtIn << 32767;
    QTest::newRow("16-bit minimum") << builtIn << -32768;
    QTest::newRow("int minimum") << builtIn << INT_MIN;
    QTest::newRow("int maximum") << builtIn << INT_MAX;
    QTest::newRow("empty list, last hotspot") << QStringList{} << userview::HotspotCount - 1;
    QTest::newRow("short list, past its end") << builtIn.mid(0, 10) << 10;
}

void BadDataTest::indexOutsideTheListChangesNothing()
{
    QFETCH(QStringList, list);
    QFETCH(int, index);
    MapForm form(list);
    QPlainTextEdit *box = infoBox(form);
    QVERIFY(box);
    const QString taskText = box->toPlainText();
    form.Label2_Click(index);
    QCOMPARE(box->toPlainText(), taskText);
}

} // namespace

QTEST_MAIN(BadDataTest)
#include "baddata_test.moc"
