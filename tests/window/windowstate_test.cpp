// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The map window refuses full screen and maximised from wherever they are asked, as the
// window manager, another program or the Wayland frame's own buttons ask them, and keeps
// its size and place; minimising is left to the desktop. Runs on the offscreen platform,
// which carries out every state as a window manager would (the window takes the screen's
// size), and on the minimal one, which carries out none, as a compositor that will not
// maximise a window of fixed size.
#include "mapform.h"

#include <QTest>
#include <QWindow>

#include <functional>

namespace {

using Ask = std::function<void(MapForm &)>;

} // namespace

Q_DECLARE_METATYPE(Ask)

class WindowStateTest : public QObject {
    Q_OBJECT

private slots:
    void refusedStatesLeaveTheWindowAsItWas_data();
    void refusedStatesLeaveTheWindowAsItWas();
    void minimisingIsLeftToTheDesktop();
};

void WindowStateTest::refusedStatesLeaveTheWindowAsItWas_data()
{
    QTest::addColumn<Ask>("ask");
    // Through the widget, as a program of its own would.
    QTest::newRow("full screen") << Ask([](MapForm &form) { form.showFullScreen(); });
    QTest::newRow("maximised") << Ask([](MapForm &form) { form.showMaximized(); });
    // Through the native window, as the toolkit's Wayland frame does from its buttons.
    QTest::newRow("maximised by the frame")
        << Ask([](MapForm &form) { form.windowHandle()->setWindowStates(Qt::WindowMaximized); });
    QTest::newRow("full screen and maximised on the native window") << Ask([](MapForm &form) {
        form.windowHandle()->setWindowStates(Qt::WindowFullScreen | Qt::WindowMaximized);
    });
}

void WindowStateTest::refusedStatesLeaveTheWindowAsItWas()
{
    QFETCH(Ask, ask);
    MapForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QRect normal = form.geometry();

    ask(form);
    QTRY_COMPARE(form.windowState(), Qt::WindowNoState);
    QTRY_COMPARE(form.windowHandle()->windowStates(), Qt::WindowNoState);
    QTRY_COMPARE(form.geometry(), normal);
}

void WindowStateTest::minimisingIsLeftToTheDesktop()
{
    MapForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.showMinimized();
    // Given the time in which a refusal would come.
    QTest::qWait(50);
    QCOMPARE(form.windowState(), Qt::WindowMinimized);
    QCOMPARE(form.windowHandle()->windowStates(), Qt::WindowMinimized);
}

QTEST_MAIN(WindowStateTest)
#include "windowstate_test.moc"
