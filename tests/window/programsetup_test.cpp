// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the program sets on the toolkit before it builds its window: its name for the
// window system, the window's font as the default font, and Bulgarian for the toolkit's
// own menu entries. The test runs the program's own set-up, as main() does.
#include "mapform.h"
#include "programsetup.h"
#include "windowfont.h"
#include "windowtesting.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The letters of an entry's text, without its mnemonic marker and its shortcut keys.
QString entryWords(const QAction *entry)
{
    return entry->text().section(u'\t', 0, 0).remove(u'&');
}

QStringList entriesNotInBulgarian(const QMenu &menu)
{
    QStringList foreign;
    for (const QAction *entry : menu.actions()) {
        if (entry->isSeparator())
            continue;
        const QString words = entryWords(entry);
        const bool cyrillic = !words.isEmpty() && std::ranges::all_of(words, [](QChar c) {
            return !c.isLetter() || c.script() == QChar::Script_Cyrillic;
        });
        if (!cyrillic)
            foreign.append(entry->text());
    }
    return foreign;
}

} // namespace

class ProgramSetupTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void desktopIdNamesTheInstalledMenuEntry();
    void windowFontBecomesTheDefault();
    void menusSpeakBulgarian();
    // Last, as it sets the fonts anew.
    void menusAndToolTipsKeepTheDesktopsFonts_data();
    void menusAndToolTipsKeepTheDesktopsFonts();

private:
    QFont desktopFont_;
};

void ProgramSetupTest::initTestCase()
{
    desktopFont_ = QApplication::font();
    QVERIFY(desktopFont_ != windowFont());
    setToolkitDefaults();
}

// Window systems find the program's menu entry, and its icon, by this name.
void ProgramSetupTest::desktopIdNamesTheInstalledMenuEntry()
{
    QFile installedFiles(INSTALLED_FILES);
    QVERIFY(installedFiles.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList installed = QString::fromUtf8(installedFiles.readAll()).split(u'\n');
    const QString entry = u"share/applications/"_s + QGuiApplication::desktopFileName()
                          + u".desktop"_s;
    QVERIFY2(installed.contains(entry), qPrintable(entry + u" is not installed"_s));
}

void ProgramSetupTest::windowFontBecomesTheDefault()
{
    QCOMPARE(QApplication::font(), windowFont());

    MapForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.font(), windowFont());
    for (const QWidget *control : form.findChildren<QWidget *>())
        QCOMPARE(control->font(), windowFont());
}

void ProgramSetupTest::menusAndToolTipsKeepTheDesktopsFonts_data()
{
    QTest::addColumn<bool>("fontsOfTheirOwn");
    // With no font of their own from the desktop, they keep its default font.
    QTest::newRow("desktop default") << false;
    // A desktop theme may set fonts for kinds of controls.
    QTest::newRow("fonts of their own") << true;
}

void ProgramSetupTest::menusAndToolTipsKeepTheDesktopsFonts()
{
    QFETCH(bool, fontsOfTheirOwn);
    // From the desktop's fonts, with no font set for any kind of control.
    QApplication::setFont(desktopFont_);
    QFont menuFont = desktopFont_;
    QFont toolTipFont = desktopFont_;
    if (fontsOfTheirOwn) {
        menuFont = QFont(u"DejaVu Sans"_s, 11);
        toolTipFont = QFont(u"DejaVu Sans"_s, 8);
        toolTipFont.setItalic(true);
        QApplication::setFont(menuFont, "QMenu");
        QApplication::setFont(toolTipFont, "QTipLabel");
    }

    makeWindowFontTheDefault();

    MapForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const std::unique_ptr<QMenu> menu(infoBox(form)->createStandardContextMenu());
    menu->ensurePolished();
    QCOMPARE(menu->font(), menuFont);

    auto *hotspot = form.findChild<QWidget *>(u"Label2(0)"_s);
    QToolTip::showText(hotspot->mapToGlobal(QPoint(2, 2)), hotspot->toolTip(), hotspot);
    QWidget *tip = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->inherits("QTipLabel") && window->isVisible())
            tip = window;
    QVERIFY(tip);
    QCOMPARE(qobject_cast<QLabel *>(tip)->text(), hotspot->toolTip());
    QCOMPARE(tip->font(), toolTipFont);
    QToolTip::hideText();
}

void ProgramSetupTest::menusSpeakBulgarian()
{
    MapForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QPlainTextEdit *box = infoBox(form);

    // The box's menu, with some text selected so that every entry it can have is there.
    box->selectAll();
    const std::unique_ptr<QMenu> boxMenu(box->createStandardContextMenu());
    QCOMPARE(boxMenu->actions().size(), 3); // copy, a separator, select all
    QCOMPARE(entriesNotInBulgarian(*boxMenu), QStringList());

    // The scroll bar opens its menu in a loop of its own; it is read from there.
    QScrollBar *scrollBar = box->verticalScrollBar();
    qsizetype scrollBarEntries = 0;
    QStringList foreign{u"the menu did not open"_s};
    QTimer::singleShot(0, this, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            scrollBarEntries = std::ranges::count_if(
                menu->actions(), [](const QAction *a) { return !a->isSeparator(); });
            foreign = entriesNotInBulgarian(*menu);
            menu->close();
        }
    });
    const QPoint at = scrollBar->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, scrollBar->mapToGlobal(at));
    QCoreApplication::sendEvent(scrollBar, &request);
    QCOMPARE(foreign, QStringList());
    // Scroll here; top, bottom; page up, page down; scroll up, scroll down.
    QCOMPARE(scrollBarEntries, 7);
}

QTEST_MAIN(ProgramSetupTest)
#include "programsetup_test.moc"
