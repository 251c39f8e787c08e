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

private:
    QAccessibleInterface *accessibleChild(const QString &objectName);

    MapForm form;
};

void AccessibilityTest::initTestCase()
{
    // Without an assistive technology asking, Qt keeps accessibility switched off.
    QAccessible::setActive(true);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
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

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
