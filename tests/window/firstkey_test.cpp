// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The regions as the map draws them (their mask, town dots and arrows) are only the
// keyboard's: they are read when a key is first pressed on the map, so that no start, and
// no pupil who only points and clicks, waits for them.
#include "mapform.h"
#include "regionmap.h"
#include "windowtesting.h"

#include <QLabel>
#include <QTest>

class FirstKeyTest : public QObject {
    Q_OBJECT

private slots:
    void regionsAreReadAtTheFirstKeyOnTheMap();
};

void FirstKeyTest::regionsAreReadAtTheFirstKeyOnTheMap()
{
    MapForm form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto *map = form.findChild<QLabel *>(QStringLiteral("Picture1"));
    QVERIFY(map);

    // Every hotspot pointed at and clicked, and the focus brought to the map by Tab.
    for (const userview::Hotspot &h : userview::Hotspots) {
        const QPoint middle =
            MapOrigin + QPoint(h.rect.left + h.rect.width / 2, h.rect.top + h.rect.height / 2);
        QWidget *hotspot = form.childAt(middle);
        QVERIFY(hotspot);
        QTest::mouseMove(hotspot, hotspot->mapFrom(&form, middle));
        QTest::mouseClick(hotspot, Qt::LeftButton, {}, hotspot->mapFrom(&form, middle));
    }
    infoBox(form)->setFocus();
    QTest::keyClick(infoBox(form), Qt::Key_Tab);
    QVERIFY(map->hasFocus());
    QCoreApplication::processEvents();
    QVERIFY2(!RegionMap::builtInRead(), "the regions were read before any key on the map");

    QTest::keyClick(map, Qt::Key_Home);
    QVERIFY(RegionMap::builtInRead());
}

QTEST_MAIN(FirstKeyTest)
#include "firstkey_test.moc"
