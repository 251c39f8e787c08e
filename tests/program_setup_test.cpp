// What the program sets on the toolkit before it builds its window: the window's font as
// the default font, and Bulgarian for the toolkit's own menu entries.
#include "mapform.h"
#include "toolkittexts.h"
#include "windowfont.h"
#include "windowtesting.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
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

class ProgramSetupTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void windowFontBecomesTheDefault();
    void menusAndToolTipsKeepTheDesktopsFonts_data();
    void menusAndToolTipsKeepTheDesktopsFonts();
    void menusSpeakBulgarian();
    void otherTextsAreLeftToTheToolkit();

private:
    QFont desktopFont_;
};

void ProgramSetupTest::initTestCase()
{
    desktopFont_ = QApplication::font();
    QVERIFY(desktopFont_ != windowFont());
}

// Every test starts from the desktop's fonts, with no font set for any kind of control.
void ProgramSetupTest::init()
{
    QApplication::setFont(desktopFont_);
}

void ProgramSetupTest::windowFontBecomesTheDefault()
{
    makeWindowFontTheDefault();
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
    ToolkitTexts texts;
    QVERIFY(QCoreApplication::installTranslator(&texts));
    MapForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QPlainTextEdit *box = infoBox(form);

    // The box's menu, with some text selected so that every entry it can have is there.
    box->selectAll();
    const std::unique_ptr<QMenu> boxMenu(box->createStandardContextMenu());
    QCOMPARE(boxMenu->actions().size(), 3); // copy, a separator, select all
    QCOMPARE(entriesNotInBulgarian(*boxMenu), QStringList());
    QCOMPARE(entryWords(boxMenu->actions().first()), u"Копиране"_s);

    // The scroll bar opens its menu in a loop of its own; it is read from there.
    QScrollBar *scrollBar = box->verticalScrollBar();
    QStringList scrollBarEntries;
    QStringList foreign{u"the menu did not open"_s};
    QTimer::singleShot(0, this, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            for (const QAction *entry : menu->actions())
                if (!entry->isSeparator())
                    scrollBarEntries.append(entryWords(entry));
            foreign = entriesNotInBulgarian(*menu);
            menu->close();
        }
    });
    const QPoint at = scrollBar->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, scrollBar->mapToGlobal(at));
    QCoreApplication::sendEvent(scrollBar, &request);
    QCOMPARE(foreign, QStringList());
    QCOMPARE(scrollBarEntries,
             QStringList({u"Превъртане дотук"_s, u"Най-горе"_s, u"Най-долу"_s, u"Страница нагоре"_s,
                          u"Страница надолу"_s, u"Превъртане нагоре"_s, u"Превъртане надолу"_s}));
    QCoreApplication::removeTranslator(&texts);
}

// The translations are looked up by the toolkit's own class and English text: the same
// words in another class, and texts the window never shows, stay as the toolkit has them.
void ProgramSetupTest::otherTextsAreLeftToTheToolkit()
{
    const ToolkitTexts texts;
    QVERIFY(!texts.isEmpty());
    QCOMPARE(texts.translate("QScrollBar", "Top", nullptr, -1), u"Най-горе"_s);
    QCOMPARE(texts.translate("QHeaderView", "Top", nullptr, -1), QString());
    QCOMPARE(texts.translate("QWidgetTextControl", "&Paste", nullptr, -1), QString());
    QCOMPARE(texts.translate(nullptr, "Top", nullptr, -1), QString());
}

QTEST_MAIN(ProgramSetupTest)
#include "program_setup_test.moc"
