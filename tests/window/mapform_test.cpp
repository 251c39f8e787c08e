// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The map window on the offscreen platform: its layout, its controls, and what the mouse
// and the keyboard do to it. Controls are found by their object names.
#include "mapform.h"
#include "windowtesting.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontInfo>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRawFont>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolTip>
#include <QWheelEvent>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString TaskText = fromUtf8(userview::TaskText);

// Types text the way a keyboard does, one key for each character, Cyrillic included.
void type(QWidget *widget, const QString &text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(c.toUpper().unicode()), QString(c), {});
}

// A point of image pixels that hotspot i owns: the first of its rectangle, row by row.
QPoint pointOwnedBy(int i)
{
    const userview::Rect r = userview::Hotspots[static_cast<std::size_t>(i)].rect;
    for (int y = r.top; y < r.top + r.height; ++y)
        for (int x = r.left; x < r.left + r.width; ++x)
            if (userview::ownerAt(x, y) == i)
                return {x, y};
    return {-1, -1};
}

// The smallest rectangle within area that holds every pixel not of the background colour.
QRect inkOn(const QImage &image, QRect area, QColor background)
{
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) != background)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

QColor darkest(const QImage &image, QRect area)
{
    QColor found(Qt::white);
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y).lightness() < found.lightness())
                found = image.pixelColor(x, y);
    return found;
}

QString dump(QRect r)
{
    return u"%1,%2 %3x%4"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A press or a release of a mouse button at a point of the map image.
struct Step {
    enum { Press, Release } action;
    Qt::MouseButton button;
    QPoint imagePoint;
};

// Closes the information box's own context menu, which the secondary button opens there.
void closePopup()
{
    if (QWidget *menu = QApplication::activePopupWidget())
        menu->close();
}

} // namespace

class MapFormTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowIsFixedWithTitleMenuAndCloseOnly();
    void controlsSitWhereTheLayoutPutsThem_data();
    void controlsSitWhereTheLayoutPutsThem();
    void colours();
    void pictureShowsTheMapThroughItsHotspots();
    void titleRowIsCoveredByTheMapBorder();
    void fontIsTimesNewRomanWithCyrillic();
    void iconIsTheCommittedThirtyTwoPixelPicture();
    void hotspotsLieWhereTheirRegionsAre();
    void everyImagePixelBelongsToTheHotspotThatOwnsIt();

    void startsWithTheTaskTextFromItsTop();
    void focusStartsInTheBoxAndTabTakesItToTheMap();
    void boxIgnoresEveryEdit_data();
    void boxIgnoresEveryEdit();
    void boxStillSelectsCopiesAndMovesTheCaret();
    void wheelScrollsTheBoxButNeverZoomsIt();
    void inputMethodCannotWriteIntoTheBox();

    void clickWritesTheRegionSentence_data();
    void clickWritesTheRegionSentence();
    void everyHotspotWritesItsRegionWithEitherButton();
    void doubleClickCountsOnce();
    void clickChangesNothing_data();
    void clickChangesNothing();
    void sentenceShowsFromItsTop();
    void scrollBarStaysAfterClicks();
    void lostReleaseLeavesNoHotspotArmed_data();
    void lostReleaseLeavesNoHotspotArmed();
    void eachClickNeedsItsOwnPressOnTheHotspot();
    void buttonsHeldTogether_data();
    void buttonsHeldTogether();
    void listsHoldWhatTheSentencesAreMadeOf();
    void toolTipOfTheHotspotUnderThePointer_data();
    void toolTipOfTheHotspotUnderThePointer();

private:
    void click(QPoint windowPoint, Qt::MouseButton button = Qt::LeftButton);

    std::unique_ptr<MapForm> form;
    QLabel *label = nullptr;
    QLabel *picture = nullptr;
    QPlainTextEdit *box = nullptr;
};

void MapFormTest::init()
{
    form = std::make_unique<MapForm>();
    label = form->findChild<QLabel *>(u"Label1"_s);
    picture = form->findChild<QLabel *>(u"Picture1"_s);
    box = infoBox(*form);
    QVERIFY(label && picture && box);
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

void MapFormTest::cleanup()
{
    form.reset();
}

void MapFormTest::click(QPoint windowPoint, Qt::MouseButton button)
{
    // Sent to the window, so that the toolkit finds the control under the point.
    QTest::mouseClick(form->windowHandle(), button, {}, windowPoint);
}

// --- The window and its layout -----------------------------------------------------------

void MapFormTest::windowIsFixedWithTitleMenuAndCloseOnly()
{
    QCOMPARE(form->windowTitle(), fromUtf8(userview::WindowTitle));
    QCOMPARE(form->size(), ClientSize);
    QCOMPARE(form->minimumSize(), ClientSize);
    QCOMPARE(form->maximumSize(), ClientSize);
    QCOMPARE(form->windowState(), Qt::WindowNoState);

    const Qt::WindowFlags flags = form->windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Window);
    QVERIFY(flags.testFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                            | Qt::WindowCloseButtonHint));
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
}

void MapFormTest::controlsSitWhereTheLayoutPutsThem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("border");
    QTest::newRow("Label1") << u"Label1"_s << QRect(64, 0, 385, 25) << 0;
    QTest::newRow("Picture1") << u"Picture1"_s << QRect(8, 24, 504, 333) << 2;
    constexpr userview::Rect box = userview::InformationBox;
    QTest::newRow("Text1(0)") << u"Text1(0)"_s << QRect(box.left, box.top, box.width, box.height)
                              << 2;
}

void MapFormTest::controlsSitWhereTheLayoutPutsThem()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(int, border);
    const auto *control = form->findChild<QFrame *>(name);
    QVERIFY(control);
    QCOMPARE(control->parentWidget(), form.get());
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(control->frameWidth(), border);
    if (border > 0)
        QCOMPARE(control->frameShadow(), QFrame::Sunken);
    QCOMPARE(
        control->contentsRect(),
        QRect(QPoint(), geometry.size()).marginsRemoved(QMargins(border, border, border, border)));
}

void MapFormTest::colours()
{
    const QImage window = form->grab().toImage();
    QCOMPARE(window.pixelColor(2, 2), colour(userview::Background));
    QCOMPARE(window.pixelColor(515, 460), colour(userview::Background));
    QCOMPARE(window.pixelColor(66, 2), colour(userview::HeadingBackground));
    QCOMPARE(window.pixelColor(446, 22), colour(userview::HeadingBackground));

    QCOMPARE(label->text(), fromUtf8(userview::Heading));
    // The title's text: black, centred across the label, nearer its top than its bottom.
    // (Its last row lies under the map's border.)
    const QRect shown = label->geometry().adjusted(0, 0, 0, -1);
    const QRect title = inkOn(window, shown, colour(userview::HeadingBackground));
    QCOMPARE(darkest(window, title), colour(userview::HeadingText));
    QVERIFY2(qAbs(title.center().x() - shown.center().x()) <= 2, qPrintable(dump(title)));
    QVERIFY2(title.top() - shown.top() < shown.bottom() - title.bottom(), qPrintable(dump(title)));

    // Black on white in the box.
    const QRect textArea = box->viewport()->geometry().translated(box->pos());
    QCOMPARE(window.pixelColor(textArea.bottomRight() - QPoint(1, 1)),
             colour(userview::BoxBackground));
    const QRect text = inkOn(window, textArea, colour(userview::BoxBackground));
    QVERIFY(!text.isEmpty());
    QCOMPARE(darkest(window, text), colour(userview::BoxText));
}

void MapFormTest::pictureShowsTheMapThroughItsHotspots()
{
    // On a high-density screen (QT_SCALE_FACTOR=2) the double-size picture shows; at a
    // fractional density it is scaled to the screen's pixels, which hidpi_test compares.
    const qreal ratio = form->devicePixelRatioF();
    if (ratio != std::floor(ratio))
        QSKIP("the picture is scaled at a fractional density");
    // The window shows the committed picture itself, pixel for pixel.
    const QImage map = QImage(ratio > 1 ? ASSETS_DIR "/map@2x.jpg"_L1 : ASSETS_DIR "/map.jpg"_L1)
                           .convertToFormat(QImage::Format_RGB32);
    const QSize imageSize(userview::MapWidth, userview::MapHeight);
    QCOMPARE(map.size(), imageSize * ratio);
    QCOMPARE(picture->mapTo(form.get(), picture->contentsRect().topLeft()), MapOrigin);
    QCOMPARE(picture->contentsRect().size(), imageSize);
    const QImage shown =
        form->grab(QRect(MapOrigin, imageSize)).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), map.size());
    QCOMPARE(shown, map);
}

void MapFormTest::titleRowIsCoveredByTheMapBorder()
{
    // Label1 reaches y = 24, where Picture1 begins: the map's border is on top.
    const QImage window = form->grab().toImage();
    for (int x = 64; x < 64 + 385; ++x) {
        QCOMPARE(form->childAt(x, 24), picture);
        QVERIFY2(window.pixelColor(x, 24) != colour(userview::HeadingBackground),
                 qPrintable(QString::number(x)));
        QCOMPARE(form->childAt(x, 23), label);
    }
}

void MapFormTest::fontIsTimesNewRomanWithCyrillic()
{
    const QFont font = form->font();
    QCOMPARE(font.family(), u"Times New Roman"_s);
    QCOMPARE(font.pointSize(), 12);
    QCOMPARE(font.weight(), QFont::Normal);
    QVERIFY(!font.italic() && !font.underline() && !font.strikeOut());
    for (QWidget *control : {static_cast<QWidget *>(label), static_cast<QWidget *>(box)})
        QCOMPARE(control->font(), font);

    // What the font system serves for it: the metric-compatible Liberation Serif on Linux.
    const QString served = QFontInfo(font).family();
    QVERIFY2(served == u"Times New Roman"_s || served == u"Liberation Serif"_s, qPrintable(served));
    QVERIFY(QFontDatabase::writingSystems(served).contains(QFontDatabase::Cyrillic));
    const QRawFont raw = QRawFont::fromFont(font, QFontDatabase::Cyrillic);
    QCOMPARE(raw.familyName(), served);
    for (const QString &text :
         {TaskText, label->text(), form->windowTitle(), sentenceOf(21), sentenceOf(22)})
        for (const QChar c : text)
            if (!c.isSpace())
                QVERIFY2(raw.supportsCharacter(c), qPrintable(QString(c)));
}

void MapFormTest::iconIsTheCommittedThirtyTwoPixelPicture()
{
    const QIcon icon = form->windowIcon();
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
    // The committed icon, transparency included.
    const auto premultiplied = [](const QImage &image) {
        return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    QCOMPARE(premultiplied(icon.pixmap(32, 32).toImage()),
             premultiplied(QImage(ASSETS_DIR "/icon.png"_L1)));
}

void MapFormTest::hotspotsLieWhereTheirRegionsAre()
{
    for (int i = 0; i < userview::HotspotCount; ++i) {
        const auto *hotspot = form->findChild<QWidget *>(u"Label2(%1)"_s.arg(i));
        QVERIFY2(hotspot, qPrintable(QString::number(i)));
        const userview::Rect r = userview::Hotspots[static_cast<std::size_t>(i)].rect;
        QCOMPARE(hotspot->parentWidget(), picture);
        QCOMPARE(hotspot->geometry().translated(picture->mapTo(form.get(), QPoint())),
                 QRect(MapOrigin + QPoint(r.left, r.top), QSize(r.width, r.height)));
        QCOMPARE(hotspot->toolTip(), hotspotName(i));
        QCOMPARE(hotspot->focusPolicy(), Qt::NoFocus);
        QVERIFY(!hotspot->autoFillBackground());
    }
}

void MapFormTest::everyImagePixelBelongsToTheHotspotThatOwnsIt()
{
    QList<QWidget *> hotspots;
    for (int i = 0; i < userview::HotspotCount; ++i)
        hotspots.append(form->findChild<QWidget *>(u"Label2(%1)"_s.arg(i)));
    for (int y = 0; y < userview::MapHeight; ++y) {
        for (int x = 0; x < userview::MapWidth; ++x) {
            const std::optional<int> owner = userview::ownerAt(x, y);
            QWidget *expected = owner ? hotspots[*owner] : picture;
            if (form->childAt(MapOrigin + QPoint(x, y)) != expected)
                QFAIL(qPrintable(u"image point (%1, %2)"_s.arg(x).arg(y)));
        }
    }
}

// --- The information box and the keyboard ----------------------------------------------

void MapFormTest::startsWithTheTaskTextFromItsTop()
{
    // Each of the five lines ends in a line break, the last one included.
    QCOMPARE(box->toPlainText(), TaskText);
    QCOMPARE(box->blockCount(), 6);
    QCOMPARE(box->verticalScrollBar()->value(), 0);
    QVERIFY(box->verticalScrollBar()->maximum() > 0);
    QVERIFY(box->verticalScrollBar()->isVisible());

    // The first line is wider than the box: it wraps within the box, at blanks only, and
    // nothing scrolls sideways.
    QVERIFY(!box->horizontalScrollBar()->isVisible());
    QCOMPARE(box->horizontalScrollBar()->maximum(), 0);
    const QTextBlock first = box->document()->firstBlock();
    const QTextLayout *layout = first.layout();
    QVERIFY(layout && layout->lineCount() > 1);
    for (int l = 0; l < layout->lineCount(); ++l) {
        const QTextLine line = layout->lineAt(l);
        QVERIFY(line.naturalTextWidth() <= box->viewport()->width());
        if (l > 0)
            QCOMPARE(first.text().at(line.textStart() - 1), u' ');
    }
}

void MapFormTest::focusStartsInTheBoxAndTabTakesItToTheMap()
{
    QCOMPARE(QApplication::focusWidget(), box);
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), picture);
    QTest::keyClick(picture, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), box);
    QTest::keyClick(box, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), picture);

    QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, QPoint(100, 10));
    QCOMPARE(QApplication::focusWidget(), picture);
    QCOMPARE(box->toPlainText(), TaskText);
}

void MapFormTest::boxIgnoresEveryEdit_data()
{
    QTest::addColumn<bool>("selectAllFirst");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("typing") << false << u"Б a 1"_s << QKeySequence();
    QTest::newRow("typing over a selection") << true << u"Б"_s << QKeySequence();
    QTest::newRow("return") << false << QString() << QKeySequence(Qt::Key_Return);
    QTest::newRow("delete") << false << QString() << QKeySequence(Qt::Key_Delete);
    QTest::newRow("delete a selection") << true << QString() << QKeySequence(Qt::Key_Delete);
    QTest::newRow("backspace a selection") << true << QString() << QKeySequence(Qt::Key_Backspace);
    QTest::newRow("cut") << true << QString() << QKeySequence(QKeySequence::Cut);
    QTest::newRow("paste") << false << QString() << QKeySequence(QKeySequence::Paste);
    QTest::newRow("paste over a selection")
        << true << QString() << QKeySequence(QKeySequence::Paste);
}

void MapFormTest::boxIgnoresEveryEdit()
{
    QFETCH(bool, selectAllFirst);
    QFETCH(QString, typed);
    QFETCH(QKeySequence, keys);
    QApplication::clipboard()->setText(u"вмъкнат текст"_s);
    if (selectAllFirst)
        QTest::keySequence(box, QKeySequence::SelectAll);
    type(box, typed);
    if (!keys.isEmpty())
        QTest::keySequence(box, keys);
    QCOMPARE(box->toPlainText(), TaskText);

    // Nor does a dropped text land in it.
    QMimeData dropped;
    dropped.setText(u"пуснат текст"_s);
    const QPoint at = box->viewport()->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &dropped, Qt::LeftButton, {});
    QApplication::sendEvent(box->viewport(), &enter);
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &dropped, Qt::LeftButton, {});
    QApplication::sendEvent(box->viewport(), &drop);
    QCOMPARE(box->toPlainText(), TaskText);
}

void MapFormTest::boxStillSelectsCopiesAndMovesTheCaret()
{
    QCOMPARE(box->textCursor().position(), 0);
    QTest::keyClick(box, Qt::Key_Right);
    QTest::keyClick(box, Qt::Key_Right);
    QCOMPARE(box->textCursor().position(), 2);
    QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(box->textCursor().selectedText(), u"л"_s);

    QTest::keySequence(box, QKeySequence::SelectAll);
    QTest::keySequence(box, QKeySequence::Copy);
    QCOMPARE(QApplication::clipboard()->text(), TaskText);

    // The mouse places the caret too.
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {},
                      box->cursorRect(box->textCursor()).center());
    QVERIFY(!box->textCursor().hasSelection());
    QCOMPARE(box->toPlainText(), TaskText);
}

void MapFormTest::wheelScrollsTheBoxButNeverZoomsIt()
{
    const QFont font = box->font();
    QScrollBar *scroll = box->verticalScrollBar();
    const QPoint at = box->viewport()->rect().center();
    auto turnWheel = [&](Qt::KeyboardModifiers modifiers) {
        QWheelEvent wheel(at, box->viewport()->mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box->viewport(), &wheel);
    };
    turnWheel(Qt::NoModifier);
    QVERIFY(scroll->value() > 0);
    turnWheel(Qt::ControlModifier);
    QCOMPARE(box->font(), font);
    QCOMPARE(box->toPlainText(), TaskText);
}

// An input method (IBus, fcitx, or the dead keys of the X11 compose table) sends its text
// to the focused control when the control says it takes such text. The box must refuse
// it, as it refuses typing.
void MapFormTest::inputMethodCannotWriteIntoTheBox()
{
    QCOMPARE(QGuiApplication::focusObject(), box);

    // It tells input methods that it takes no text, so none opens its candidate window
    // over it; and text that one sends all the same does not land in it.
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(box, &query);
    QVERIFY(!query.value(Qt::ImEnabled).toBool());
    QInputMethodEvent commit;
    commit.setCommitString(u"á"_s);
    QCoreApplication::sendEvent(box, &commit);
    QVERIFY2(box->toPlainText() == TaskText,
             qPrintable(u"the box takes input-method text: it begins \"%1\""_s.arg(
                 box->toPlainText().left(20))));
}

// --- Clicks on the map -----------------------------------------------------------------

void MapFormTest::clickWritesTheRegionSentence_data()
{
    addWindowPointRows();
}

// Either the primary or the secondary button writes the sentence of the hotspot that owns
// the point; where none does, and with the middle button, the text stays as it was,
// whether it is still the task text or already a sentence.
void MapFormTest::clickWritesTheRegionSentence()
{
    QFETCH(QPoint, at);
    QFETCH(int, hotspot);
    const QPoint elsewhere = MapOrigin + (hotspot == 0 ? QPoint(215, 130) : QPoint(64, 30));
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        const bool writes = hotspot >= 0 && button != Qt::MiddleButton;
        box->setPlainText(TaskText);
        click(at, button);
        closePopup();
        QCOMPARE(box->toPlainText(), writes ? hotspotSentence(hotspot) : TaskText);
        if (writes)
            QCOMPARE(box->blockCount(), 1);

        click(elsewhere);
        const QString before = box->toPlainText();
        QVERIFY(before != TaskText);
        click(at, button);
        closePopup();
        QCOMPARE(box->toPlainText(), writes ? hotspotSentence(hotspot) : before);
    }
}

void MapFormTest::everyHotspotWritesItsRegionWithEitherButton()
{
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        for (int i = 0; i < userview::HotspotCount; ++i) {
            const QPoint point = pointOwnedBy(i);
            QVERIFY2(point.x() >= 0, qPrintable(u"hotspot %1 owns no point"_s.arg(i)));
            box->setPlainText(TaskText);
            click(MapOrigin + point, button);
            QCOMPARE(box->toPlainText(), hotspotSentence(i));
        }
    }
}

void MapFormTest::doubleClickCountsOnce()
{
    QSignalSpy changes(box, &QPlainTextEdit::textChanged);
    click(MapOrigin + QPoint(64, 30));
    const qsizetype perClick = changes.count();
    QVERIFY(perClick > 0);
    QCOMPARE(box->toPlainText(), sentenceOf(4));

    changes.clear();
    QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {}, MapOrigin + QPoint(215, 130));
    QCOMPARE(box->toPlainText(), sentenceOf(10));
    QCOMPARE(changes.count(), perClick);

    changes.clear();
    QTest::mouseDClick(form->windowHandle(), Qt::RightButton, {}, MapOrigin + QPoint(64, 30));
    QCOMPARE(box->toPlainText(), sentenceOf(4));
    QCOMPARE(changes.count(), perClick);
}

void MapFormTest::clickChangesNothing_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<int>("button");
    const auto row = [](const char *name, QPoint press, QPoint release, Qt::MouseButton button) {
        QTest::newRow(name) << press << release << int(button);
    };
    row("pressed on hotspot 0, released off the map", MapOrigin + QPoint(64, 30), QPoint(3, 3),
        Qt::LeftButton);
    row("pressed on hotspot 0, released on hotspot 19", MapOrigin + QPoint(20, 30),
        MapOrigin + QPoint(20, 60), Qt::LeftButton);
    row("pressed on hotspot 5, released where 4 covers it", MapOrigin + QPoint(240, 140),
        MapOrigin + QPoint(215, 130), Qt::RightButton);
    row("pressed off the map, released on hotspot 0", QPoint(3, 3), MapOrigin + QPoint(64, 30),
        Qt::LeftButton);
}

void MapFormTest::clickChangesNothing()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, release);
    QFETCH(int, button);
    const auto pressAndRelease = [&] {
        QWindow *window = form->windowHandle();
        QTest::mousePress(window, Qt::MouseButton(button), {}, press);
        QTest::mouseMove(window, release);
        QTest::mouseRelease(window, Qt::MouseButton(button), {}, release);
        closePopup();
    };

    // Whether the box still holds the task text or already a sentence.
    pressAndRelease();
    QCOMPARE(box->toPlainText(), TaskText);
    click(MapOrigin + QPoint(215, 130));
    QCOMPARE(box->toPlainText(), sentenceOf(10));
    pressAndRelease();
    QCOMPARE(box->toPlainText(), sentenceOf(10));
}

void MapFormTest::sentenceShowsFromItsTop()
{
    QScrollBar *scroll = box->verticalScrollBar();
    scroll->setValue(scroll->maximum());
    QVERIFY(scroll->value() > 0);
    QTest::keySequence(box, QKeySequence::MoveToEndOfDocument);
    click(MapOrigin + QPoint(50, 121));
    QCOMPARE(box->toPlainText(), sentenceOf(21));
    QCOMPARE(scroll->value(), 0);
    QCOMPARE(box->textCursor().position(), 0);
    QVERIFY(!box->textCursor().hasSelection());
}

// The hidden lists hold, by position, each hotspot's region as decimal digits and each
// region's name and description, from which its sentence is joined.
// The box keeps its vertical scroll bar whatever it holds, so a sentence wraps as wide as
// the task text did and nothing beside the text moves.
void MapFormTest::scrollBarStaysAfterClicks()
{
    QScrollBar *scroll = box->verticalScrollBar();
    const QRect textArea = box->viewport()->geometry();
    const QRect scrollArea = scroll->geometry();
    // One after the other, the same one again last.
    const QPoint shortSentence(64, 30), longSentence(50, 121), trailingBlank(290, 228);
    for (const QPoint imagePoint : {shortSentence, longSentence, trailingBlank, shortSentence}) {
        click(MapOrigin + imagePoint);
        QVERIFY(box->toPlainText() != TaskText);
        QVERIFY(scroll->isVisible());
        QCOMPARE(scroll->geometry(), scrollArea);
        QCOMPARE(box->viewport()->geometry(), textArea);
        QCOMPARE(scroll->value(), 0);
    }
}

// A press on a hotspot whose release went elsewhere (to a menu that took the pointer) is
// over. Later, with the other button held on that hotspot, a press of the first button off
// the hotspots and its release on the hotspot is no click.
void MapFormTest::lostReleaseLeavesNoHotspotArmed_data()
{
    QTest::addColumn<int>("lost");
    QTest::addColumn<int>("held");
    QTest::addColumn<QPoint>("laterPress");
    const QPoint margin = MapOrigin + QPoint(2, 2);
    QTest::newRow("primary lost, secondary held, press in the green margin")
        << int(Qt::LeftButton) << int(Qt::RightButton) << margin;
    QTest::newRow("secondary lost, primary held, press in the green margin")
        << int(Qt::RightButton) << int(Qt::LeftButton) << margin;
    QTest::newRow("primary lost, secondary held, press on the title")
        << int(Qt::LeftButton) << int(Qt::RightButton) << QPoint(100, 10);
}

void MapFormTest::lostReleaseLeavesNoHotspotArmed()
{
    QFETCH(int, lost);
    QFETCH(int, held);
    QFETCH(QPoint, laterPress);
    const auto lostButton = Qt::MouseButton(lost);
    const auto heldButton = Qt::MouseButton(held);
    const QPoint vidin = MapOrigin + QPoint(64, 30);
    QWindow *window = form->windowHandle();

    // A menu pops up while the button is held on hotspot 0 and takes the release.
    QMenu menu;
    menu.addAction(u"Копиране"_s);
    QTest::mousePress(window, lostButton, {}, vidin);
    menu.popup(form->mapToGlobal(QPoint(300, 400)));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QTest::mouseRelease(window, lostButton, {}, vidin);
    menu.close();
    QCOMPARE(box->toPlainText(), TaskText);

    QTest::mousePress(window, heldButton, {}, vidin);
    QTest::mouseMove(window, laterPress);
    QTest::mousePress(window, lostButton, {}, laterPress);
    QTest::mouseMove(window, vidin);
    QTest::mouseRelease(window, lostButton, {}, vidin);
    QCOMPARE(box->toPlainText(), TaskText);
    // The held button still makes its own click.
    QTest::mouseRelease(window, heldButton, {}, vidin);
    QCOMPARE(box->toPlainText(), sentenceOf(4));
}

// With the secondary button held on hotspot 0, the primary one clicks there; pressed again
// off the hotspot and released on it, it makes no second click. The held button's release
// is a click of its own.
void MapFormTest::eachClickNeedsItsOwnPressOnTheHotspot()
{
    QWindow *window = form->windowHandle();
    const QPoint vidin = MapOrigin + QPoint(64, 30);
    const QPoint margin = MapOrigin + QPoint(2, 2);
    QSignalSpy changes(box, &QPlainTextEdit::textChanged);

    QTest::mousePress(window, Qt::RightButton, {}, vidin);
    QTest::mousePress(window, Qt::LeftButton, {}, vidin);
    QTest::mouseRelease(window, Qt::LeftButton, {}, vidin);
    QCOMPARE(box->toPlainText(), sentenceOf(4));
    const qsizetype perClick = changes.count();
    QVERIFY(perClick > 0);

    QTest::mouseMove(window, margin);
    QTest::mousePress(window, Qt::LeftButton, {}, margin);
    QTest::mouseMove(window, vidin);
    QTest::mouseRelease(window, Qt::LeftButton, {}, vidin);
    QCOMPARE(changes.count(), perClick);

    QTest::mouseRelease(window, Qt::RightButton, {}, vidin);
    QCOMPARE(changes.count(), 2 * perClick);
}

// Sequences where more than one button is down: the toolkit hands all of them to the
// control under the gesture's first press, but only a button pressed and released where a
// hotspot owns the point clicks it.
void MapFormTest::buttonsHeldTogether_data()
{
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<int>("clicked"); // the hotspot whose sentence the box shows, or -1

    const QPoint on3(180, 80);  // hotspot 3, Плевен
    const QPoint on68(40, 215); // hotspot 68, Кюстендил
    const auto press = [](Qt::MouseButton b, QPoint at) { return Step{Step::Press, b, at}; };
    const auto release = [](Qt::MouseButton b, QPoint at) { return Step{Step::Release, b, at}; };
    QTest::newRow("left click with the middle button held")
        << QList{press(Qt::MiddleButton, on3), press(Qt::LeftButton, on3),
                 release(Qt::LeftButton, on3)}
        << 3;
    QTest::newRow("right button pressed elsewhere, then a left click")
        << QList{press(Qt::MiddleButton, on3), press(Qt::RightButton, on68),
                 press(Qt::LeftButton, on3), release(Qt::LeftButton, on3)}
        << 3;
    QTest::newRow("right button pressed elsewhere, released on the hotspot")
        << QList{press(Qt::MiddleButton, on3), press(Qt::RightButton, on68),
                 release(Qt::RightButton, on3)}
        << -1;
    QTest::newRow("pressed on one hotspot, released on another")
        << QList{press(Qt::LeftButton, on3), release(Qt::LeftButton, on68)} << -1;
}

void MapFormTest::buttonsHeldTogether()
{
    QFETCH(QList<Step>, steps);
    QFETCH(int, clicked);
    QVERIFY(userview::ownerAt(180, 80) == 3 && userview::ownerAt(40, 215) == 68);

    QWindow *window = form->windowHandle();
    Qt::MouseButtons held;
    for (const Step &step : steps) {
        const QPoint at = MapOrigin + step.imagePoint;
        QTest::mouseMove(window, at);
        if (step.action == Step::Press)
            QTest::mousePress(window, step.button, Qt::NoModifier, at);
        else
            QTest::mouseRelease(window, step.button, Qt::NoModifier, at);
        held.setFlag(step.button, step.action == Step::Press);
    }
    const QString text = box->toPlainText();

    // Let go of what is still held, off the map, so that the next row starts afresh.
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        if (held & button)
            QTest::mouseRelease(window, button, Qt::NoModifier, QPoint(2, 2));
    }
    const QString expected = clicked < 0 ? TaskText : hotspotSentence(clicked);
    QVERIFY2(text == expected, qPrintable(u"the box holds \"%1\", not \"%2\""_s.arg(
                                   text.left(40), expected.left(40))));
}

void MapFormTest::listsHoldWhatTheSentencesAreMadeOf()
{
    QCOMPARE(form->List1[0].size(), userview::HotspotCount);
    for (int i = 0; i < userview::HotspotCount; ++i)
        QCOMPARE(form->List1[0][i], QString::number(userview::Hotspots[std::size_t(i)].region));
    QCOMPARE(form->List1[1].size(), userview::RegionCount);
    QCOMPARE(form->List1[2].size(), userview::RegionCount);
    for (int n = 0; n < userview::RegionCount; ++n) {
        QCOMPARE(form->List1[1][n], fromUtf8(userview::Regions[std::size_t(n)].name));
        QCOMPARE(u"Област "_s + form->List1[1][n] + u" е с "_s + form->List1[2][n], sentenceOf(n));
    }
}

void MapFormTest::toolTipOfTheHotspotUnderThePointer_data()
{
    addWindowPointRows();
}

void MapFormTest::toolTipOfTheHotspotUnderThePointer()
{
    QFETCH(QPoint, at);
    QFETCH(int, hotspot);
    const QString toolTip = hotspot >= 0 ? hotspotName(hotspot) : QString(); // empty: none shows
    // A tool-tip that is being hidden stays on screen for a moment.
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    // The toolkit sends the tool-tip event to the control under the pointer.
    QWidget *under = form->childAt(at) ? form->childAt(at) : form.get();
    QHelpEvent event(QEvent::ToolTip, under->mapFrom(form.get(), at), form->mapToGlobal(at));
    QApplication::sendEvent(under, &event);
    QCOMPARE(QToolTip::isVisible(), !toolTip.isEmpty());
    QCOMPARE(QToolTip::text(), toolTip);
}

QTEST_MAIN(MapFormTest)
#include "mapform_test.moc"
