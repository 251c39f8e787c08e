// What the program sets on the toolkit before it builds its window: the window's font as
// the default font.
#include "mapform.h"
#include "windowfont.h"
#include "windowtesting.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QToolTip>

#include <memory>

using namespace Qt::StringLiterals;

class ProgramSetupTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void windowFontBecomesTheDefault();
    void menusAndToolTipsKeepTheDesktopsFonts_data();
    void menusAndToolTipsKeepTheDesktopsFonts();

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

QTEST_MAIN(ProgramSetupTest)
#include "program_setup_test.moc"
