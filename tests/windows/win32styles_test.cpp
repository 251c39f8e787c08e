// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The map window as Windows itself has it, read from inside the program: Wine hands none of
// this to an X window manager. The frame has a title bar with the system menu and the close
// box but no minimise or maximise box and no sizing border; the client area has the fixed
// size, in device pixels at the system's DPI. And Windows says it is one the program is made
// for, Windows 10 or 11 (which reports itself as 10.0 of a later build).
#include "windowtesting.h"

#include <QOperatingSystemVersion>
#include <QTest>

#include <windows.h>

class Win32StylesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void frameHasOnlyTheBoxesItNeeds_data();
    void frameHasOnlyTheBoxesItNeeds();
    void clientAreaHasTheFixedSize();
    void windowsIsTenOrLater();

private:
    HWND window() const { return reinterpret_cast<HWND>(form.winId()); }

    MapForm form;
};

void Win32StylesTest::initTestCase()
{
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
}

void Win32StylesTest::frameHasOnlyTheBoxesItNeeds_data()
{
    QTest::addColumn<LONG_PTR>("style");
    QTest::addColumn<bool>("has");
    QTest::newRow("title bar") << LONG_PTR(WS_CAPTION) << true;
    QTest::newRow("system menu and close box") << LONG_PTR(WS_SYSMENU) << true;
    QTest::newRow("no minimise box") << LONG_PTR(WS_MINIMIZEBOX) << false;
    QTest::newRow("no maximise box") << LONG_PTR(WS_MAXIMIZEBOX) << false;
    QTest::newRow("no sizing border") << LONG_PTR(WS_THICKFRAME) << false;
}

void Win32StylesTest::frameHasOnlyTheBoxesItNeeds()
{
    QFETCH(LONG_PTR, style);
    QFETCH(bool, has);
    const LONG_PTR styles = GetWindowLongPtrW(window(), GWL_STYLE);
    QCOMPARE((styles & style) == style, has);
}

void Win32StylesTest::clientAreaHasTheFixedSize()
{
    RECT client;
    QVERIFY(GetClientRect(window(), &client));
    const double scale = GetDpiForWindow(window()) / 96.0;
    QCOMPARE(QSize(client.right - client.left, client.bottom - client.top),
             (QSizeF(ClientSize) * scale).toSize());
}

void Win32StylesTest::windowsIsTenOrLater()
{
    // As Windows tells it to the toolkit, through RtlGetVersion.
    const QOperatingSystemVersion windows = QOperatingSystemVersion::current();
    QVERIFY2(windows >= QOperatingSystemVersion::Windows10,
             qPrintable(QStringLiteral("Windows says it is %1.%2 build %3")
                            .arg(windows.majorVersion())
                            .arg(windows.minorVersion())
                            .arg(windows.microVersion())));
}

QTEST_MAIN(Win32StylesTest)
#include "win32styles_test.moc"
