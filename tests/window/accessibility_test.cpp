// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader learns about the map window through Qt's accessibility interface.
#include "mapform.h"
#include "windowtesting.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The notice a screen reader reads out as it shows, and what it says: empty while hidden.
QString noticeSaid(QWidget &window)
{
    QAccessibleInterface *w = QAccessible::queryAccessibleInterface(&window);
    for (int i = 0; i < w->childCount(); ++i)
        if (QAccessibleInterface *child = w->child(i);
            child->role() == QAccessible::Notification && !child->state().invisible)
            return child->text(QAccessible::Name);
    return {};
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void hotspotIsNamedAfterItsRegion_data();
    void hotspotIsNamedAfterItsRegion();
    void mapIsNamedAfterTheTitle();
    void informationBoxIsReadOnlyTextWithItsValue();
    void pressingAHotspotWritesItsRegionSentence_data();
    void pressingAHotspotWritesItsRegionSentence();
    void windowIsAWindowNamedByItsTitle();
    void mapSaysWhichKeysWork();
    void enterHasTheSentenceReadWithTheFocusKept();
    void keyThatMovesNowhereSaysWhereThePupilIs_data();
    void keyThatMovesNowhereSaysWhereThePupilIs();
    void clickTakesTheReadersFocusToTheRegion();

private:
    QAccessibleInterface *accessibleChild(const QString &objectName);
    QWidget *map() const { return form.findChild<QWidget *>(u"Picture1"_s); }
    // The focus on the map by Tab, no region chosen.
    void tabToTheMap();
    // The hotspot that has the focus for a screen reader, or none.
    QAccessibleInterface *readersFocus();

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

QAccessibleInterface *AccessibilityTest::accessibleChild(const QString &objectName)
{
    auto *widget = form.findChild<QWidget *>(objectName);
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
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

void AccessibilityTest::keyThatMovesNowhereSaysWhereThePupilIs_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::newRow("Left") << int(Qt::Key_Left) << QString();
    QTest::newRow("Right") << int(Qt::Key_Right) << QString();
    QTest::newRow("Up") << int(Qt::Key_Up) << QString();
    QTest::newRow("Down") << int(Qt::Key_Down) << QString();
    QTest::newRow("Ж, which no region begins with") << 0x416 << u"ж"_s;
    QTest::newRow("Б, to the other region it begins") << 0x411 << u"б"_s;
    QTest::newRow("Home, where it is") << int(Qt::Key_Home) << QString();
}

// From Благоевград each key either takes the reader's focus to another region or has the
// reader told "Благоевград" again.
void AccessibilityTest::keyThatMovesNowhereSaysWhereThePupilIs()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    tabToTheMap();
    QTest::keyClick(map(), Qt::Key_Home);
    const QString first = fromUtf8(userview::Regions[0].name);
    QCOMPARE(readersFocus()->text(QAccessible::Name), first);
    QTest::sendKeyEvent(QTest::Click, map(), Qt::Key(key), text, Qt::NoModifier);
    if (readersFocus()->text(QAccessible::Name) == first)
        QCOMPARE(noticeSaid(form), first);
    else
        QCOMPARE(noticeSaid(form), QString());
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

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
