// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window under a dark desktop theme: its own colours hold, and every text on it still
// reads. CTest runs it twice: with a dark palette set on the application (DARK_THEME=
// palette), and with a desktop's dark colour scheme that the toolkit reads itself
// (DARK_THEME=desktop: KDE's colour file, on a real X server). Readability is measured on
// the pixels drawn: the contrast between a text's ink and its background.
#include "mapform.h"
#include "windowtesting.h"

#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// KDE's Breeze Dark, the same colours as the desktop colour file the other run reads.
QPalette darkPalette()
{
    const QColor window(49, 54, 59), view(35, 38, 41), text(252, 252, 252);
    QPalette palette(text, window, window.lighter(150), window.darker(150), window.darker(120),
                     text, text, view, window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::ToolTipBase, window);
    palette.setColor(QPalette::ToolTipText, text);
    return palette;
}

// Relative luminance and contrast ratio as the web's accessibility guidelines define them.
double luminance(QRgb colour)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour))
           + 0.0722 * channel(qBlue(colour));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most pixels of the picture have: the background behind its text.
QRgb commonestColour(const QImage &picture)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ++counts[picture.pixel(x, y)];
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto &a, const auto &b) { return a.second < b.second; })
        ->first;
}

// The contrast of the text drawn in the picture: that of the pixel that stands out most
// from the background, the ink in the middle of a stroke.
double textContrast(const QImage &picture)
{
    const QRgb background = commonestColour(picture);
    double most = 1;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            most = std::max(most, contrast(picture.pixel(x, y), background));
    return most;
}

} // namespace

class DarkThemeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void windowKeepsItsOwnColours();
    void textReads_data();
    void textReads();
    void sunkenBorderIsDarkAboveAndLeft_data();
    void sunkenBorderIsDarkAboveAndLeft();
    void boxShowsNoWindowColourInside();

private:
    static QImage shown(QWidget *widget)
    {
        return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    QImage toolTipShown();

    std::unique_ptr<MapForm> form;
};

void DarkThemeTest::initTestCase()
{
    const QString theme = qEnvironmentVariable("DARK_THEME");
    QVERIFY2(theme == "palette"_L1 || theme == "desktop"_L1,
             "DARK_THEME must be palette or desktop");
    if (theme == "palette"_L1)
        QApplication::setPalette(darkPalette());
    // Whichever way it came, the toolkit's colours are dark ones with light text, or this
    // test would show nothing.
    const QPalette palette = QApplication::palette();
    QVERIFY2(palette.color(QPalette::Window).lightness() < 100,
             "the theme's window colour is not dark");
    QVERIFY2(palette.color(QPalette::ButtonText).lightness() > 200,
             "the theme's button text is not light");

    form = std::make_unique<MapForm>();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void DarkThemeTest::windowKeepsItsOwnColours()
{
    const QImage window = shown(form.get());
    QCOMPARE(window.pixelColor(2, 2), colour(userview::Background));
    QCOMPARE(window.pixelColor(515, 460), colour(userview::Background));
    QCOMPARE(window.pixelColor(66, 2), colour(userview::HeadingBackground));
    QCOMPARE(window.pixelColor(446, 22), colour(userview::HeadingBackground));
}

void DarkThemeTest::textReads_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("title on orange") << u"Label1"_s;
    QTest::newRow("information box") << u"Text1(0)"_s;
    QTest::newRow("tool-tip") << u"tool-tip"_s;
}

void DarkThemeTest::textReads()
{
    QFETCH(QString, text);
    QImage picture;
    if (text == "tool-tip"_L1) {
        picture = toolTipShown();
    } else if (text == "Text1(0)"_L1) {
        picture = shown(infoBox(*form)->viewport());
    } else {
        picture = shown(form->findChild<QWidget *>(text));
        // The title keeps its orange whatever the theme.
        QCOMPARE(QColor(commonestColour(picture)), colour(userview::HeadingBackground));
    }
    QVERIFY(!picture.isNull());
    const double ratio = textContrast(picture);
    QVERIFY2(ratio >= 4.5, qPrintable(u"contrast %1 : 1"_s.arg(ratio, 0, 'f', 2)));
}

// The tool-tip that resting the pointer on hotspot 0 brings up.
QImage DarkThemeTest::toolTipShown()
{
    QWidget *hotspot = form->findChild<QWidget *>(u"Label2(0)"_s);
    if (!hotspot)
        return {};
    const QPoint inside = hotspot->rect().center();
    QHelpEvent event(QEvent::ToolTip, inside, hotspot->mapToGlobal(inside));
    QApplication::sendEvent(hotspot, &event);
    if (!QToolTip::isVisible() || QToolTip::text().isEmpty())
        return {};
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto tip = std::find_if(windows.begin(), windows.end(), [](QWidget *w) {
        return w->inherits("QTipLabel") && w->isVisible();
    });
    return tip == windows.end() ? QImage() : shown(*tip);
}

void DarkThemeTest::sunkenBorderIsDarkAboveAndLeft_data()
{
    addSunkenControlRows();
}

void DarkThemeTest::sunkenBorderIsDarkAboveAndLeft()
{
    QFETCH(QString, control);
    const auto *widget = form->findChild<QWidget *>(control);
    QVERIFY(widget);
    const QString fault = sunkenBorderFault(windowShown(*form), *widget, form->devicePixelRatioF());
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// Inside its border the box shows only its own colours and its scroll bar's, none of the
// window's: a line of it would show at the scroll bar's left edge.
void DarkThemeTest::boxShowsNoWindowColourInside()
{
    const QString lilac = lilacInsideTheBox(windowShown(*form), *form, form->devicePixelRatioF());
    QVERIFY2(lilac.isEmpty(), qPrintable(u"device pixel "_s + lilac));
}

QTEST_MAIN(DarkThemeTest)
#include "theme_test.moc"
