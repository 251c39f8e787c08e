// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader on Windows is told by the map window through UI Automation: after
// Enter the region's sentence, and after a key that moves nowhere the region's name, each as
// a notification on the window's own element; nothing after a click. Wine's UI Automation
// raises no event and lets no client listen, so the test runs with a recording stand-in for
// uiautomationcore.dll in the system folder, where the toolkit loads it from
// (uiautomationcore_standin.cpp): the window and the toolkit are the program's own, and the
// test reads what reached the system.
#include "uiarecording.h"
#include "windowtesting.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// UI Automation's numbers (uiautomationcoreapi.h, which the MinGW headers have in a form no
// C++ compiler takes, and UIAutomationClient.h, which they have without control types).
constexpr LPARAM UiaRootObjectId = -25;
constexpr PROPERTYID ControlTypeProperty = 30003;
constexpr PROPERTYID NameProperty = 30005;
constexpr long WindowControlType = 50032;

// A function the module exports by name, as a function of type Function; null if none.
template <typename Function>
Function exported(HMODULE module, const char *name)
{
    // By way of void (*)(), the one function type GCC casts to any other without a warning.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

} // namespace

class AnnouncementTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void windowGivesAReaderItsOwnElement();
    void enterAnnouncesTheSentenceOnTheWindow_data();
    void enterAnnouncesTheSentenceOnTheWindow();
    void keyThatMovesNowhereAnnouncesTheRegion();
    void clickAnnouncesNothing();

private:
    QWidget *map() const { return form.findChild<QWidget *>(u"Picture1"_s); }
    HWND window() const { return reinterpret_cast<HWND>(form.winId()); }
    // What was announced since the count of notifications was count.
    QList<RaisedNotification> announcedSince(int count) const;
    int announcedSoFar() const { return int(announcedSince(0).size()); }

    MapForm form;
    RaisedNotificationsFunction raisedNotifications = nullptr;
    IRawElementProviderSimple *windowElement = nullptr;
};

void AnnouncementTest::initTestCase()
{
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // As a screen reader does when it starts, ask the window for its element; the toolkit
    // loads uiautomationcore.dll to hand it over.
    SendMessageW(window(), WM_GETOBJECT, 0, UiaRootObjectId);
    HMODULE system = GetModuleHandleW(L"uiautomationcore.dll");
    QVERIFY2(system, "the toolkit loaded no uiautomationcore.dll");
    raisedNotifications = exported<RaisedNotificationsFunction>(system, RaisedNotificationsName);
    const auto handedOutProvider = exported<HandedOutProviderFunction>(system,
                                                                       HandedOutProviderName);
    QVERIFY2(raisedNotifications && handedOutProvider,
             "uiautomationcore.dll is the system's own, not the recording stand-in");
    windowElement = handedOutProvider(window());
    QVERIFY2(windowElement, "the window handed UI Automation no element");
}

// Each test starts with the focus on the map by Tab, no region chosen.
void AnnouncementTest::init()
{
    infoBox(form)->setFocus();
    QTest::keyClick(infoBox(form), Qt::Key_Tab);
    QVERIFY(map()->hasFocus());
}

QList<RaisedNotification> AnnouncementTest::announcedSince(int count) const
{
    const RaisedNotification *first = nullptr;
    const int all = raisedNotifications(&first);
    return QList<RaisedNotification>(first + count, first + all);
}

// The element the notifications come from is the one a reader presents as the window.
void AnnouncementTest::windowGivesAReaderItsOwnElement()
{
    VARIANT name, type;
    QCOMPARE(windowElement->GetPropertyValue(NameProperty, &name), S_OK);
    QCOMPARE(name.vt, VARTYPE(VT_BSTR));
    QCOMPARE(QString::fromWCharArray(name.bstrVal), fromUtf8(userview::WindowTitle));
    VariantClear(&name);
    QCOMPARE(windowElement->GetPropertyValue(ControlTypeProperty, &type), S_OK);
    QCOMPARE(type.vt, VARTYPE(VT_I4));
    QCOMPARE(type.lVal, WindowControlType);
}

void AnnouncementTest::enterAnnouncesTheSentenceOnTheWindow_data()
{
    QTest::addColumn<int>("region");
    QTest::addColumn<int>("key");
    for (int r = 0; r < userview::RegionCount; ++r)
        QTest::addRow("%s, Enter", qPrintable(nameOf(r))) << r << int(Qt::Key_Return);
    QTest::newRow("Space") << 0 << int(Qt::Key_Space);
    QTest::newRow("keypad Enter") << 0 << int(Qt::Key_Enter);
}

// The sentence whole, from the window, for a reader to say at once; the same again at the
// next press.
void AnnouncementTest::enterAnnouncesTheSentenceOnTheWindow()
{
    QFETCH(int, region);
    QFETCH(int, key);
    chooseByName(form, region);
    QCOMPARE(regionNamedByTag(form), region);
    for (int press = 1; press <= 2; ++press) {
        const int before = announcedSoFar();
        QTest::keyClick(map(), Qt::Key(key));
        const QList<RaisedNotification> announced = announcedSince(before);
        QCOMPARE(announced.size(), 1);
        QCOMPARE(QString::fromWCharArray(announced[0].text), sentenceOf(region));
        QCOMPARE(announced[0].provider, windowElement);
        QCOMPARE(announced[0].processing, ImportantMostRecent);
    }
}

// Home where the pupil already is moves nowhere; the reader hears where the pupil stays.
void AnnouncementTest::keyThatMovesNowhereAnnouncesTheRegion()
{
    QTest::keyClick(map(), Qt::Key_Home);
    const int before = announcedSoFar();
    QTest::keyClick(map(), Qt::Key_Home);
    const QList<RaisedNotification> announced = announcedSince(before);
    QCOMPARE(announced.size(), 1);
    QCOMPARE(QString::fromWCharArray(announced[0].text), nameOf(0));
    QCOMPARE(announced[0].provider, windowElement);
}

// A click writes the sentence for the eye; the reader's focus goes to the region clicked.
void AnnouncementTest::clickAnnouncesNothing()
{
    const int before = announcedSoFar();
    const userview::Rect r = userview::Hotspots[0].rect;
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {},
                      MapOrigin + QPoint(r.left + r.width / 2, r.top + r.height / 2));
    QCOMPARE(infoBox(form)->toPlainText(), hotspotSentence(0));
    QCOMPARE(announcedSince(before).size(), 0);
}

QTEST_MAIN(AnnouncementTest)
#include "announcement_test.moc"
