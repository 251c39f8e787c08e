// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader learns about the map window through Qt's accessibility interface.
#include "mapform.h"
#include "windowtesting.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The notice a screen reader reads out as it shows, among the window's children.
QAccessibleInterface *notice(QWidget &window)
{
    QAccessibleInterface *w = QAccessible::queryAccessibleInterface(&window);
    for (int i = 0; i < w->childCount(); ++i)
        if (QAccessibleInterface *child = w->child(i); child->role() == QAccessible::Notification)
            return child;
    return nullptr;
}

// What the notice says while it shows: the lines of text in it, which a reader speaks
// after the notification's role, puts on a braille display and keeps in its history;
// empty while it is hidden.
QString noticeSaid(QWidget &window)
{
    QAccessibleInterface *n = notice(window);
    if (!n || n->state().invisible)
        return {};
    QStringList lines;
    for (int i = 0; i < n->childCount(); ++i)
        if (QAccessibleInterface *line = n->child(i);
            line->role() == QAccessible::StaticText && !line->state().invisible)
            lines << line->text(QAccessible::Name);
    return lines.join(u' ');
}

// How many times the notice has come to show since it was made: a reader reads it out each
// time.
class NoticeShows : public QObject {
public:
    explicit NoticeShows(QWidget &window) { notice(window)->object()->installEventFilter(this); }

    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::Show;
        return false;
    }
};

// Bulgarian words, and of Latin ones only the names of keys, as keyboards print them.
bool inBulgarian(const QString &text)
{
    const QStringList keys{u"Tab"_s, u"Home"_s, u"End"_s, u"Enter"_s, u"Escape"_s};
    bool cyrillic = false;
    const QRegularExpression notLetters(u"\\W+"_s, QRegularExpression::UseUnicodePropertiesOption);
    for (const QString &word : text.split(notLetters, Qt::SkipEmptyParts)) {
        if (word.front().script() == QChar::Script_Latin && !keys.contains(word))
            return false;
        cyrillic = cyrillic || word.front().script() == QChar::Script_Cyrillic;
    }
    return cyrillic;
}

qsizetype wordCount(const QString &text)
{
    return text.split(u' ', Qt::SkipEmptyParts).size();
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void windowSaysAtStartThatTheMapIsOneTabAway();
    void hotspotIsNamedAfterItsRegion_data();
    void hotspotIsNamedAfterItsRegion();
    void mapIsNamedAfterTheTitle();
    void informationBoxIsReadOnlyTextWithItsValue();
    void pressingAHotspotWritesItsRegionSentence_data();
    void pressingAHotspotWritesItsRegionSentence();
    void windowIsAWindowNamedByItsTitle();
    void mapSaysWhichKeysWork();
    void enterHasTheSentenceReadWithTheFocusKept();
    void noticeCarriesItsTextAsALineForBraille();
    void everyEnterIsReadAgain();
    void enterWithNoRegionSaysNoneIsChosen_data();
    void enterWithNoRegionSaysNoneIsChosen();
    void keyThatMovesNowhereSaysWhereThePupilIs_data();
    void keyThatMovesNowhereSaysWhereThePupilIs();
    void heldKeyAtTheEdgeIsToldOnce();
    void clickTakesTheReadersFocusToTheRegion();
    void firstArrowAfterAClickIsHeard_data();
    void firstArrowAfterAClickIsHeard();
    void mapTellsItsKeysInFullOncePerVisit();
    void regionKeepsTheReadersFocusOnComingBackToTheWindow();

private:
    QAccessibleInterface *accessibleChild(const QString &objectName);
    QWidget *map() const { return form.findChild<QWidget *>(u"Picture1"_s); }
    // The focus on the map by Tab, no region chosen.
    void tabToTheMap();
    // The hotspot that has the focus for a screen reader, or none.
    QAccessibleInterface *readersFocus();
    // The name of the hotspot that has the reader's focus, or nothing.
    QString readersFocusName()
    {
        QAccessibleInterface *focus = readersFocus();
        return focus ? focus->text(QAccessible::Name) : QString();
    }
    QString mapDescription()
    {
        return accessibleChild(u"Picture1"_s)->text(QAccessible::Description);
    }
    // Another window takes the activation, and then the form again.
    void leaveTheWindowAndComeBack();
    // A click in the middle of the hotspot.
    void click(int hotspot);

    MapForm form;
};

void AccessibilityTest::initTestCase()
{
    // Without an assistive technology asking, Qt keeps accessibility switched off.
    QAccessible::setActive(true);
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
}

void AccessibilityTest::tabToTheMap()
{
    infoBox(form)->setFocus();
    QTest::keyClick(infoBox(form), Qt::Key_Tab);
    QVERIFY(map()->hasFocus());
}

QAccessibleInterface *AccessibilityTest::readersFocus()
{
    for (int h = 0; h < userview::HotspotCount; ++h)
        if (QAccessibleInterface *i = accessibleChild(u"Label2(%1)"_s.arg(h)); i->state().focused)
            return i;
    return nullptr;
}

void AccessibilityTest::leaveTheWindowAndComeBack()
{
    QWidget other;
    other.setWindowTitle(u"другият прозорец"_s);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // What the window does once it is back, after the toolkit's own.
    QCoreApplication::processEvents();
}

void AccessibilityTest::click(int hotspot)
{
    const userview::Rect r = userview::Hotspots[std::size_t(hotspot)].rect;
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {},
                      MapOrigin + QPoint(r.left + r.width / 2, r.top + r.height / 2));
}

QAccessibleInterface *AccessibilityTest::accessibleChild(const QString &objectName)
{
    auto *widget = form.findChild<QWidget *>(objectName);
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

// A reader names the window after its title at start, then the box, which has the focus;
// the window's description, read after its title, says how to reach the map, until the
// map has been reached once.
void AccessibilityTest::windowSaysAtStartThatTheMapIsOneTabAway()
{
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&form);
    const QString firstLine = window->text(QAccessible::Description);
    QVERIFY2(firstLine.contains(u"Tab"_s) && firstLine.contains(u"карта"_s), qPrintable(firstLine));
    QVERIFY2(inBulgarian(firstLine), qPrintable(firstLine));
    QVERIFY(infoBox(form)->hasFocus());
    tabToTheMap();
    QCOMPARE(window->text(QAccessible::Description), QString());
    QTest::keyClick(map(), Qt::Key_Tab);
    leaveTheWindowAndComeBack();
    QCOMPARE(window->text(QAccessible::Description), QString());
}

void AccessibilityTest::hotspotIsNamedAfterItsRegion_data()
{
    addHotspotRows();
}

void AccessibilityTest::hotspotIsNamedAfterItsRegion()
{
    QFETCH(int, hotspot);
    QAccessibleInterface *hotspotInterface = accessibleChild(u"Label2(%1)"_s.arg(hotspot));
    QVERIFY(hotspotInterface);
    QCOMPARE(hotspotInterface->text(QAccessible::Name), hotspotName(hotspot));
    QVERIFY(!hotspotInterface->state().invisible);
    // A reader walking the tree finds it under the map.
    QCOMPARE(hotspotInterface->parent()->object()->objectName(), u"Picture1"_s);
}

void AccessibilityTest::mapIsNamedAfterTheTitle()
{
    QAccessibleInterface *map = accessibleChild(u"Picture1"_s);
    QVERIFY(map);
    QCOMPARE(map->text(QAccessible::Name), form.findChild<QLabel *>(u"Label1"_s)->text());
    QCOMPARE(map->text(QAccessible::Name), fromUtf8(userview::Heading));
    QCOMPARE(map->childCount(), userview::HotspotCount);
}

void AccessibilityTest::informationBoxIsReadOnlyTextWithItsValue()
{
    auto *info = infoBox(form);
    QAccessibleInterface *box = accessibleChild(u"Text1(0)"_s);
    QVERIFY(info && box);
    QCOMPARE(box->role(), QAccessible::EditableText);
    QCOMPARE(box->text(QAccessible::Name), fromUtf8(userview::BoxName));
    QVERIFY(box->state().readOnly);
    QVERIFY(box->state().multiLine);
    QCOMPARE(box->text(QAccessible::Value), fromUtf8(userview::TaskText));
    QCOMPARE(box->text(QAccessible::Value), info->toPlainText());

    // After a click the reader hears the sentence, through the text interface as well.
    form.Label2_Click(0);
    const QString sentence = hotspotSentence(0);
    QCOMPARE(box->text(QAccessible::Value), sentence);
    QAccessibleTextInterface *text = box->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), sentence);
}

void AccessibilityTest::pressingAHotspotWritesItsRegionSentence_data()
{
    addHotspotRows();
}

// A screen reader offers the hotspot's press action; pressing does what a click on it does
// (the region's sentence replaces the box's text, shown from its start) and nothing else:
// the focus stays, and nothing outside the box looks any different.
void AccessibilityTest::pressingAHotspotWritesItsRegionSentence()
{
    QFETCH(int, hotspot);
    QAccessibleInterface *hotspotInterface = accessibleChild(u"Label2(%1)"_s.arg(hotspot));
    QVERIFY(hotspotInterface);
    QCOMPARE(hotspotInterface->role(), QAccessible::Button);
    QAccessibleActionInterface *actions = hotspotInterface->actionInterface();
    QVERIFY(actions);
    QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});

    auto *info = infoBox(form);
    info->setPlainText(u"-"_s);
    QWidget *focused = QApplication::focusWidget();
    const QRect aboveTheBox(0, 0, form.width(), info->y());
    const QImage before = form.grab(aboveTheBox).toImage();

    actions->doAction(QAccessibleActionInterface::pressAction());

    const int region = userview::Hotspots[static_cast<std::size_t>(hotspot)].region;
    QCOMPARE(info->toPlainText(), sentenceOf(region));
    QCOMPARE(info->verticalScrollBar()->value(), 0);
    QCOMPARE(QApplication::focusWidget(), focused);
    QCOMPARE(form.grab(aboveTheBox).toImage(), before);
}

void AccessibilityTest::windowIsAWindowNamedByItsTitle()
{
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&form);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), fromUtf8(userview::WindowTitle));
}

// After its name, the map's description tells a pupil which keys work on it.
void AccessibilityTest::mapSaysWhichKeysWork()
{
    const QString description = accessibleChild(u"Picture1"_s)->text(QAccessible::Description);
    for (const QString &key :
         {u"Стрелките"_s, u"буква"_s, u"Home"_s, u"End"_s, u"Enter"_s, u"интервал"_s, u"Escape"_s})
        QVERIFY2(description.contains(key), qPrintable(key));
}

// The box has no focus, so a reader would not read its new text: a notification says it,
// while the reader's focus stays on the region.
void AccessibilityTest::enterHasTheSentenceReadWithTheFocusKept()
{
    tabToTheMap();
    QTest::keyClick(map(), Qt::Key_End);
    QCOMPARE(noticeSaid(form), QString());
    QTest::keyClick(map(), Qt::Key_Return);
    QCOMPARE(noticeSaid(form), sentenceOf(userview::RegionCount - 1));
    QVERIFY(map()->hasFocus());
    QVERIFY(readersFocus());
    QCOMPARE(readersFocus()->text(QAccessible::Name),
             fromUtf8(userview::Regions[userview::RegionCount - 1].name));
}

// The line in the notice is what a reader shows in braille and keeps: one that repeats the
// notification's own name a reader leaves out, as part of the name.
void AccessibilityTest::noticeCarriesItsTextAsALineForBraille()
{
    tabToTheMap();
    QTest::keyClick(map(), Qt::Key_End);
    QTest::keyClick(map(), Qt::Key_Return);
    const QString sentence = sentenceOf(userview::RegionCount - 1);
    QCOMPARE(noticeSaid(form), sentence);
    QVERIFY(!notice(form)->text(QAccessible::Name).contains(sentence));
}

// The same sentence again is read again: the notice shows anew for each Enter.
void AccessibilityTest::everyEnterIsReadAgain()
{
    tabToTheMap();
    QTest::keyClick(map(), Qt::Key_Home);
    NoticeShows shows(form);
    for (int presses = 1; presses <= 3; ++presses) {
        QTest::keyClick(map(), Qt::Key_Return);
        QCOMPARE(shows.count, presses);
        QCOMPARE(noticeSaid(form), sentenceOf(0));
    }
}

void AccessibilityTest::enterWithNoRegionSaysNoneIsChosen_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
}

// With nothing to write the box stays as it is, and the reader hears a word of why.
void AccessibilityTest::enterWithNoRegionSaysNoneIsChosen()
{
    QFETCH(int, key);
    tabToTheMap();
    infoBox(form)->setPlainText(u"-"_s);
    NoticeShows shows(form);
    QTest::keyClick(map(), Qt::Key(key));
    QCOMPARE(infoBox(form)->toPlainText(), u"-"_s);
    QCOMPARE(shows.count, 1);
    QVERIFY2(inBulgarian(noticeSaid(form)), qPrintable(noticeSaid(form)));
    QVERIFY(map()->hasFocus());
}

void AccessibilityTest::keyThatMovesNowhereSaysWhereThePupilIs_data()
{
    QTest::addColumn<bool>("fromNone");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::newRow("Left") << false << int(Qt::Key_Left) << QString();
    QTest::newRow("Right") << false << int(Qt::Key_Right) << QString();
    QTest::newRow("Up") << false << int(Qt::Key_Up) << QString();
    QTest::newRow("Down") << false << int(Qt::Key_Down) << QString();
    QTest::newRow("Ж, which no region begins with") << false << 0x416 << u"ж"_s;
    QTest::newRow("Б, to the other region it begins") << false << 0x411 << u"б"_s;
    QTest::newRow("Home, where it is") << false << int(Qt::Key_Home) << QString();
    QTest::newRow("Ж with no region chosen") << true << 0x416 << u"ж"_s;
    QTest::newRow("a Latin letter with no region chosen") << true << int(Qt::Key_V) << u"v"_s;
}

// From Благоевград each key either takes the reader's focus to another region or has the
// reader told "Благоевград" again; with no region chosen, a key that chooses none has the
// reader told of the map again.
void AccessibilityTest::keyThatMovesNowhereSaysWhereThePupilIs()
{
    QFETCH(bool, fromNone);
    QFETCH(int, key);
    QFETCH(QString, text);
    tabToTheMap();
    const QString where = fromNone ? fromUtf8(userview::Heading)
                                   : fromUtf8(userview::Regions[0].name);
    if (!fromNone) {
        QTest::keyClick(map(), Qt::Key_Home);
        QCOMPARE(readersFocusName(), where);
    }
    QTest::sendKeyEvent(QTest::Click, map(), Qt::Key(key), text, Qt::NoModifier);
    if (readersFocusName() == (fromNone ? QString() : where))
        QCOMPARE(noticeSaid(form), where);
    else
        QCOMPARE(noticeSaid(form), QString());
}

// An arrow held down at the country's edge repeats its key many times a second: the
// reader hears where the pupil stays once, and again only at a new press.
void AccessibilityTest::heldKeyAtTheEdgeIsToldOnce()
{
    tabToTheMap();
    const QString first = fromUtf8(userview::Regions[0].name);
    int edge = 0;
    for (const Qt::Key arrow : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}) {
        QTest::keyClick(map(), Qt::Key_Home);
        QTest::keyClick(map(), arrow);
        if (readersFocusName() == first) {
            edge = arrow;
            break;
        }
    }
    QVERIFY2(edge, "an arrow that leads nowhere from Благоевград");
    QTest::keyClick(map(), Qt::Key_Home);
    NoticeShows shows(form);
    QTest::keyPress(map(), Qt::Key(edge));
    for (int repeat = 0; repeat < 14; ++repeat) {
        QKeyEvent held(QEvent::KeyPress, edge, Qt::NoModifier, QString(), true);
        QCoreApplication::sendEvent(map(), &held);
    }
    // The X server's repeats, where the toolkit has read each release before its press.
    for (int repeat = 0; repeat < 14; ++repeat) {
        QTest::keyRelease(map(), Qt::Key(edge));
        QTest::keyPress(map(), Qt::Key(edge));
    }
    QTest::keyRelease(map(), Qt::Key(edge));
    QCOMPARE(shows.count, 1);
    QCOMPARE(noticeSaid(form), first);
    // As a finger presses it again.
    QTest::qWait(100);
    QTest::keyClick(map(), Qt::Key(edge));
    QCOMPARE(shows.count, 2);
}

// A click moves the reader's focus to the region clicked, as the keys would.
void AccessibilityTest::clickTakesTheReadersFocusToTheRegion()
{
    tabToTheMap();
    QTest::keyClick(map(), Qt::Key_Home);
    const userview::Rect r = userview::Hotspots[31].rect;
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {},
                      MapOrigin + QPoint(r.left + r.width / 2, r.top + r.height / 2));
    QVERIFY(readersFocus());
    QCOMPARE(readersFocus()->text(QAccessible::Name), hotspotName(31));
    QCOMPARE(readersFocus()->role(), QAccessible::Button);
}

void AccessibilityTest::firstArrowAfterAClickIsHeard_data()
{
    QTest::addColumn<int>("hotspot");
    QTest::addColumn<int>("arrow");
    for (const int hotspot : {0, 31, 51, 77})
        for (const auto &[name, arrow] : {std::pair{"Left", Qt::Key_Left},
                                          {"Right", Qt::Key_Right},
                                          {"Up", Qt::Key_Up},
                                          {"Down", Qt::Key_Down}})
            QTest::addRow("%s clicked, %s", qPrintable(hotspotName(hotspot)), name)
                << hotspot << int(arrow);
}

// The click has given the reader the region: the first arrow after it takes the reader's
// focus to another region, or, where the arrow leads nowhere, has the clicked region read.
void AccessibilityTest::firstArrowAfterAClickIsHeard()
{
    QFETCH(int, hotspot);
    QFETCH(int, arrow);
    tabToTheMap();
    click(hotspot);
    const QString clicked = hotspotName(hotspot);
    QCOMPARE(readersFocusName(), clicked);
    QTest::keyClick(map(), Qt::Key(arrow));
    if (readersFocusName() == clicked)
        QCOMPARE(noticeSaid(form), clicked);
    else
        QVERIFY(readersFocus());
}

// The reader describes the map as it takes the reader's focus: the first time in a visit
// to the window with every key, after that (Escape, Shift+Tab back) in a few words; once
// the window has been left and activated again, in full again.
void AccessibilityTest::mapTellsItsKeysInFullOncePerVisit()
{
    leaveTheWindowAndComeBack();
    tabToTheMap();
    const QString full = mapDescription();
    for (const QString &key :
         {u"Стрелките"_s, u"буква"_s, u"Home"_s, u"End"_s, u"Enter"_s, u"интервал"_s, u"Escape"_s})
        QVERIFY2(full.contains(key), qPrintable(key));
    QTest::keyClick(map(), Qt::Key_Home);
    QTest::keyClick(map(), Qt::Key_Escape);
    QVERIFY(!readersFocus());
    const QString reminder = mapDescription();
    QVERIFY2(wordCount(reminder) <= wordCount(full) / 2, qPrintable(reminder));
    QVERIFY2(reminder.contains(u"Стрелки"_s) && reminder.contains(u"Enter"_s),
             qPrintable(reminder));
    QVERIFY2(inBulgarian(reminder), qPrintable(reminder));
    QTest::keyClick(map(), Qt::Key_Tab);
    QTest::keyClick(infoBox(form), Qt::Key_Backtab);
    QVERIFY(map()->hasFocus());
    QCOMPARE(mapDescription(), reminder);
    leaveTheWindowAndComeBack();
    QVERIFY(map()->hasFocus());
    QCOMPARE(mapDescription(), full);
}

// Away from the window and back the pupil is where they were: the region keeps the
// reader's focus (that a reader is told of it anew, desktop.orca hears).
void AccessibilityTest::regionKeepsTheReadersFocusOnComingBackToTheWindow()
{
    tabToTheMap();
    QTest::keyClick(map(), Qt::Key_End);
    const QString last = fromUtf8(userview::Regions[userview::RegionCount - 1].name);
    QCOMPARE(readersFocusName(), last);
    leaveTheWindowAndComeBack();
    QVERIFY(map()->hasFocus());
    QCOMPARE(readersFocusName(), last);
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
