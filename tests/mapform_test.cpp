// The map window on the offscreen platform: its layout, its controls, and what the mouse
// and the keyboard do to it. Controls are found by their object names.
#include "catalogue.h"
#include "hotspots.h"
#include "mapform.h"
#include "windowtesting.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRawFont>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The text the box is expected to hold at start, character for character. Its five lines each end
// in "\n", so the tests can count blocks and compare a copy of the whole box against it. It begins
// with "Малко", on which the caret test relies when it expects "л" as the third letter.
const QString TaskText =
    u"Малко са областите, чийто граници могат да се изчертаят като права линия - пример "
    u"Австралия, Египет. В общия случай хребет на планина или речно корито служат за "
    u"определяне на граница между две области.\n"
    u"Да се реализира проект, представящ междупредметни връзки между География и Информатика.\n"
    u"Тема на проекта: География - карта на области.\n"
    u"Да се изчертае или ползва безплатно изображение на областите в България. При събитие "
    u"On-Click върху точка от изображението да се извеждат кратки данни за конкретната област.\n"
    u"Прочетете допълнителна информация за площ, население (последното преоброяване), общини "
    u"в отделните области.\n"_s;

// Types text the way a keyboard does, one key for each character, Cyrillic included.
void type(QWidget *widget, const QString &text)
{
    // The key code is the upper-case code point: "a" goes out as 0x41, which is Qt::Key_A, and "Б"
    // as 0x0411. What an editor would insert is the separate text argument, the character as it
    // stands. An empty text sends no key at all.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(c.toUpper().unicode()), QString(c), {});
}

// A point of image pixels that hotspot i owns: the first of its rectangle, row by row.
QPoint pointOwnedBy(int i)
{
    // The corner of a rectangle may lie under another hotspot, so the scan asks HotspotAt about
    // each point instead of taking the corner. A point without an owner gives an empty optional,
    // which never equals i.
    const regions::PixelRect r = regions::Hotspots[static_cast<std::size_t>(i)].rect;
    for (int y = r.top; y < r.top + r.height; ++y)
        for (int x = r.left; x < r.left + r.width; ++x)
            if (regions::HotspotAt(x, y) == i)
                return {x, y};
    // Image points count from 0, so -1 cannot be mistaken for one. The caller has to check for it
    // before clicking, since MapOrigin plus (-1, -1) is still a point of the window.
    return {-1, -1};
}

} // namespace

// Drives one MapForm through the toolkit's own event paths and compares what it shows with the
// hotspot table. Qt Test calls init and cleanup around each test function, and around each data
// row of one, so each run starts from a new window that holds the task text with focus in the box.
// Points come in two systems: image points, as the table has them, and window points, which are
// image points plus MapOrigin. The expected results come partly from literals in the rows and
// partly from sentenceOf and HotspotAt.
class MapFormTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowIsFixedWithTitleMenuAndCloseOnly();
    // Qt Test pairs a slot with the one of the same name ending in _data: that slot is not run as
    // a test but fills the rows, and the test then runs once for each row. Renaming one of the two
    // without the other breaks the pair.
    void controlsSitWhereTheLayoutPutsThem_data();
    void controlsSitWhereTheLayoutPutsThem();
    void colours();
    void pictureShowsTheMapThroughItsHotspots();
    void titleRowIsCoveredByTheMapBorder();
    void fontIsTimesNewRomanWithCyrillic();
    void iconIsTheCommittedThirtyTwoPixelPicture();
    void hotspotsFollowTheTable();
    void everyImagePixelBelongsToTheHotspotThatOwnsIt();

    void startsWithTheTaskTextFromItsTop();
    void focusStartsInTheBoxAndTabTakesItToTheMap();
    void boxIgnoresEveryEdit_data();
    void boxIgnoresEveryEdit();
    void boxStillSelectsCopiesAndMovesTheCaret();
    void wheelScrollsTheBoxButNeverZoomsIt();

    void clickWritesTheRegionSentence_data();
    void clickWritesTheRegionSentence();
    void everyHotspotWritesItsRegionWithEitherButton();
    void doubleClickCountsOnce();
    void clickChangesNothing_data();
    void clickChangesNothing();
    void sentenceShowsFromItsTop();
    void listsHoldWhatTheSentencesAreMadeOf();
    void toolTipOfTheHotspotUnderThePointer_data();
    void toolTipOfTheHotspotUnderThePointer();

private:
    void click(QPoint windowPoint, Qt::MouseButton button = Qt::LeftButton);

    // Owns the window under test. The three pointers below only borrow controls from inside it:
    // they dangle after cleanup, until init sets them again.
    std::unique_ptr<MapForm> form;
    QLabel *label = nullptr;
    QLabel *picture = nullptr;
    QPlainTextEdit *box = nullptr;
};

void MapFormTest::init()
{
    // The assignment builds a new window for each run, so no text, scroll position or focus
    // carries over from one row to the next.
    form = std::make_unique<MapForm>();
    label = form->findChild<QLabel *>(u"Label1"_s);
    picture = form->findChild<QLabel *>(u"Picture1"_s);
    box = infoBox(*form);
    // A failed check in init keeps the test function from running, so the tests use these pointers
    // without checking them again.
    QVERIFY(label && picture && box);
    form->show();
    form->activateWindow();
    // Focus and key tests depend on this wait: QApplication::focusWidget() gives nothing while no
    // window of the program is active.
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
    QCOMPARE(form->windowTitle(), u"www.nsi.bg География - области в България"_s);
    // The smallest and the largest size both equal the size itself, which is what keeps the window
    // from being resized.
    QCOMPARE(form->size(), QSize(519, 464));
    QCOMPARE(form->minimumSize(), QSize(519, 464));
    QCOMPARE(form->maximumSize(), QSize(519, 464));
    QCOMPARE(form->windowState(), Qt::WindowNoState);

    const Qt::WindowFlags flags = form->windowFlags();
    // The window type shares its bits with the hints, so it is masked out and compared whole. A
    // plain flag test would not do, because other types such as Qt::Dialog contain the Qt::Window
    // bit.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Window);
    // Qt::CustomizeWindowHint turns the default title bar hints off, so just the ones named
    // explicitly count: title, system menu and close.
    QVERIFY(flags.testFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint
                            | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint));
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
}

void MapFormTest::controlsSitWhereTheLayoutPutsThem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("border");
    QTest::newRow("Label1") << u"Label1"_s << QRect(64, 0, 385, 25) << 0;
    // The border is inside the geometry: 504 by 333 less 2 on each side leaves 500 by 329 for the
    // picture. Its first pixel is then at (8 + 2, 24 + 2) = (10, 26) in the window.
    QTest::newRow("Picture1") << u"Picture1"_s << QRect(8, 24, 504, 333) << 2;
    QTest::newRow("Text1(0)") << u"Text1(0)"_s << QRect(8, 368, 505, 89) << 2;
}

void MapFormTest::controlsSitWhereTheLayoutPutsThem()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(int, border);
    // QLabel and QPlainTextEdit both derive from QFrame, so one lookup by name serves each row and
    // gives access to the frame's width and shadow.
    const auto *control = form->findChild<QFrame *>(name);
    QVERIFY(control);
    QCOMPARE(control->parentWidget(), form.get());
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(control->frameWidth(), border);
    if (border > 0)
        QCOMPARE(control->frameShadow(), QFrame::Sunken);
    // contentsRect() is in the control's own coordinates, so the expected rectangle starts from
    // (0, 0) rather than from the geometry's position. For Text1(0) that is (2, 2) with a size of
    // 501 by 85.
    QCOMPARE(control->contentsRect(), QRect(QPoint(), geometry.size()).marginsRemoved(
                                          QMargins(border, border, border, border)));
}

void MapFormTest::colours()
{
    const QImage window = form->grab().toImage();
    // The first two points lie outside all three controls: (2, 2) is left of Label1, which starts
    // at x = 64, and (515, 460) is past the box, which ends at (512, 456). The next two are just
    // inside Label1, near opposite corners and away from its centred text. The last stays above y
    // = 24, where the map begins.
    QCOMPARE(window.pixelColor(2, 2), QColor(192, 192, 255));
    QCOMPARE(window.pixelColor(515, 460), QColor(192, 192, 255));
    QCOMPARE(window.pixelColor(66, 2), QColor(255, 192, 128));
    QCOMPARE(window.pixelColor(446, 22), QColor(255, 192, 128));

    QCOMPARE(label->foregroundRole(), QPalette::ButtonText);
    QCOMPARE(label->palette().color(QPalette::ButtonText), QColor(Qt::black));
    QCOMPARE(label->text(), u"География - карта на области"_s);
    QCOMPARE(label->alignment(), Qt::AlignHCenter | Qt::AlignTop);

    QCOMPARE(box->palette().color(QPalette::Base), QColor(Qt::white));
    QCOMPARE(box->palette().color(QPalette::Text), QColor(Qt::black));
    // The viewport's geometry is relative to the box, so adding the box's position gives window
    // points. The pixel taken is one in from the viewport's last corner.
    const QRect corner = box->viewport()->geometry().translated(box->pos());
    QCOMPARE(window.pixelColor(corner.bottomRight() - QPoint(1, 1)), QColor(Qt::white));
}

void MapFormTest::pictureShowsTheMapThroughItsHotspots()
{
    // On a high-density screen (QT_SCALE_FACTOR=2) the double-size picture shows.
    const qreal ratio = form->devicePixelRatioF();
    // The window shows the committed picture itself, pixel for pixel.
    const QImage map = QImage(ratio > 1 ? ASSETS_DIR "/map@2x.jpg"_L1 : ASSETS_DIR "/map.jpg"_L1)
                           .convertToFormat(QImage::Format_RGB32);
    // The logical size. At a ratio of 1 the file must have 500 by 329 pixels, at 2 it must have
    // 1000 by 658, and the grabbed area must match it.
    const QSize imageSize(regions::ImageWidth, regions::ImageHeight);
    QCOMPARE(map.size(), imageSize * ratio);
    QCOMPARE(picture->mapTo(form.get(), picture->contentsRect().topLeft()), MapOrigin);
    QCOMPARE(picture->contentsRect().size(), imageSize);
    const QImage shown = form->grab(QRect(MapOrigin, imageSize)).toImage()
                             .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), map.size());
    // The grab includes the hotspots, which are children of the picture. If one of them painted a
    // background, a frame or a text, this comparison would fail. Both images are in the same
    // format, so only the pixels can differ.
    QCOMPARE(shown, map);
}

void MapFormTest::titleRowIsCoveredByTheMapBorder()
{
    // Label1 reaches y = 24, where Picture1 begins: the map's border is on top.
    const QImage window = form->grab().toImage();
    // Label1 is 25 high from y = 0, so its last row is 24, the first row of Picture1's border.
    // childAt names the topmost control, which shows the stacking order, and the pixel shows that
    // the label's orange is really painted over. Row 23 must still belong to the label.
    for (int x = 64; x < 64 + 385; ++x) {
        QCOMPARE(form->childAt(x, 24), picture);
        QVERIFY2(window.pixelColor(x, 24) != QColor(255, 192, 128), qPrintable(QString::number(x)));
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
    // The casts give the list a single element type; a QLabel pointer and a QPlainTextEdit pointer
    // would not deduce one.
    for (QWidget *control : {static_cast<QWidget *>(label), static_cast<QWidget *>(box)})
        QCOMPARE(control->font(), font);

    // What the font system serves for it: the metric-compatible Liberation Serif on Linux.
    const QString served = QFontInfo(font).family();
    // QFont keeps the family that was asked for, even where another is used. QFontInfo tells which
    // font really serves it, and either of these two names is accepted.
    QVERIFY2(served == u"Times New Roman"_s || served == u"Liberation Serif"_s, qPrintable(served));
    QVERIFY(QFontDatabase::writingSystems(served).contains(QFontDatabase::Cyrillic));
    // The same family must come back when the font is asked for Cyrillic. Otherwise another font
    // would be drawing the letters while the checks above still passed.
    const QRawFont raw = QRawFont::fromFont(font, QFontDatabase::Cyrillic);
    QCOMPARE(raw.familyName(), served);
    // Spaces and line breaks are skipped, as a font need not have a glyph for them; any other
    // character without one fails by name.
    for (const QString &text : {TaskText, label->text(), form->windowTitle(),
                                sentenceOf(21), sentenceOf(22)})
        for (const QChar c : text)
            if (!c.isSpace())
                QVERIFY2(raw.supportsCharacter(c), qPrintable(QString(c)));
}

void MapFormTest::iconIsTheCommittedThirtyTwoPixelPicture()
{
    const QIcon icon = form->windowIcon();
    QVERIFY(!icon.isNull());
    // Exactly one size is expected, so an icon with further sizes added fails here too.
    QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
    // The committed icon, transparency included.
    const auto premultiplied = [](const QImage &image) {
        // Premultiplying sets the colour of fully transparent pixels to zero, so values that
        // cannot be seen do not make two equal pictures differ.
        return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    QCOMPARE(premultiplied(icon.pixmap(32, 32).toImage()), premultiplied(QImage(ASSETS_DIR "/icon.png"_L1)));
}

void MapFormTest::hotspotsFollowTheTable()
{
    for (int i = 0; i < regions::HotspotCount; ++i) {
        const auto *hotspot = form->findChild<QWidget *>(u"Label2(%1)"_s.arg(i));
        QVERIFY2(hotspot, qPrintable(QString::number(i)));
        const regions::PixelRect r = regions::Hotspots[static_cast<std::size_t>(i)].rect;
        QCOMPARE(hotspot->parentWidget(), picture);
        // A hotspot's geometry is relative to the picture's outer corner, border included. Moving
        // it by the picture's position, (8, 24), must give the table's rectangle moved by
        // MapOrigin, (10, 26); inside the picture a hotspot therefore sits 2 pixels right of and
        // below its table position.
        QCOMPARE(hotspot->geometry().translated(picture->mapTo(form.get(), QPoint())),
                 QRect(MapOrigin + QPoint(r.left, r.top), QSize(r.width, r.height)));
        QCOMPARE(hotspot->toolTip(), fromUtf8(regions::HotspotToolTip(i)));
        // A hotspot that took focus would become a further stop for Tab between the box and the
        // map.
        QCOMPARE(hotspot->focusPolicy(), Qt::NoFocus);
        QVERIFY(!hotspot->autoFillBackground());
    }
}

void MapFormTest::everyImagePixelBelongsToTheHotspotThatOwnsIt()
{
    // Collected once, in index order, so that an owner's number is also its place in the list. The
    // loops below visit 164,500 points, and a search by name at each of them would be slow.
    QList<QWidget *> hotspots;
    for (int i = 0; i < regions::HotspotCount; ++i)
        hotspots.append(form->findChild<QWidget *>(u"Label2(%1)"_s.arg(i)));
    for (int y = 0; y < regions::ImageHeight; ++y) {
        for (int x = 0; x < regions::ImageWidth; ++x) {
            const std::optional<int> owner = regions::HotspotAt(x, y);
            QWidget *expected = owner ? hotspots[*owner] : picture;
            // Two independent answers must agree: childAt goes by the stacking of the real
            // widgets, HotspotAt by the table. A hotspot created in the wrong order shows up at
            // the first point where it overlaps another.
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
    // The line break that ends the fifth line opens an empty sixth block.
    QCOMPARE(box->blockCount(), 6);
    QCOMPARE(box->verticalScrollBar()->value(), 0);
    // The text has to be longer than the box: the wheel test and the scroll test need somewhere to
    // scroll to.
    QVERIFY(box->verticalScrollBar()->maximum() > 0);
    QVERIFY(box->verticalScrollBar()->isVisible());
    QCOMPARE(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(box->wordWrapMode(), QTextOption::WordWrap);
}

void MapFormTest::focusStartsInTheBoxAndTabTakesItToTheMap()
{
    QCOMPARE(QApplication::focusWidget(), box);
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), picture);
    QTest::keyClick(picture, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), box);
    // With two stops in the ring, going back from the box leads to the map, just as going forward
    // does.
    QTest::keyClick(box, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), picture);

    QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    // The point is inside Label1. Clicking it must leave focus on the map, where the Backtab put
    // it.
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, QPoint(100, 10));
    QCOMPARE(QApplication::focusWidget(), picture);
    QCOMPARE(box->toPlainText(), TaskText);
}

void MapFormTest::boxIgnoresEveryEdit_data()
{
    // Each row uses either typed text or a key sequence and leaves the other empty. Cut, delete,
    // backspace and paste get rows with everything selected, because that is where an edit let
    // through would remove the whole text.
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
    QTest::newRow("paste over a selection") << true << QString() << QKeySequence(QKeySequence::Paste);
}

void MapFormTest::boxIgnoresEveryEdit()
{
    QFETCH(bool, selectAllFirst);
    QFETCH(QString, typed);
    QFETCH(QKeySequence, keys);
    // Without text on the clipboard, the paste rows would pass even if the box accepted pasting.
    QApplication::clipboard()->setText(u"вмъкнат текст"_s);
    if (selectAllFirst)
        QTest::keySequence(box, QKeySequence::SelectAll);
    type(box, typed);
    if (!keys.isEmpty())
        QTest::keySequence(box, keys);
    QCOMPARE(box->toPlainText(), TaskText);

    // Nor does a dropped text land in it.
    QMimeData dropped;
    // The events only point to this object, so it has to live until both have been sent; sendEvent
    // returns after delivery, which makes a local variable enough.
    dropped.setText(u"пуснат текст"_s);
    const QPoint at = box->viewport()->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &dropped, Qt::LeftButton, {});
    // Drag events go to the viewport, the part of a scroll area that lies under the pointer. The
    // enter event comes before the drop, as in a real drag.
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
    // Two steps from 0 put the caret after "Ма", so extending the selection by one takes the "л"
    // of "Малко".
    QCOMPARE(box->textCursor().position(), 2);
    QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(box->textCursor().selectedText(), u"л"_s);

    QTest::keySequence(box, QKeySequence::SelectAll);
    QTest::keySequence(box, QKeySequence::Copy);
    QCOMPARE(QApplication::clipboard()->text(), TaskText);

    // The mouse places the caret too.
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->cursorRect(box->textCursor()).center());
    // Everything was selected before the click, so an empty selection shows that the mouse press
    // reached the caret.
    QVERIFY(!box->textCursor().hasSelection());
    QCOMPARE(box->toPlainText(), TaskText);
}

void MapFormTest::wheelScrollsTheBoxButNeverZoomsIt()
{
    // A copy taken before the wheel turns, to compare with afterwards: QPlainTextEdit zooms by
    // changing its font, and in read-only mode it does so for Ctrl and the wheel.
    const QFont font = box->font();
    QScrollBar *scroll = box->verticalScrollBar();
    const QPoint at = box->viewport()->rect().center();
    auto turnWheel = [&](Qt::KeyboardModifiers modifiers) {
        // An angle of -120 is one notch of a common mouse wheel, turned towards the user, which
        // scrolls down.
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

// --- Clicks on the map -----------------------------------------------------------------

void MapFormTest::clickWritesTheRegionSentence_data()
{
    QTest::addColumn<QPoint>("imagePoint");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<Qt::MouseButton>("button");
    // Adds two rows for each point, one for each button that must work. The sentences are written
    // out rather than taken from sentenceOf, so a change in the stored names or areas shows up
    // here. The comparison is exact, down to full stops and trailing spaces.
    const auto both = [](const char *name, QPoint point, const QString &sentence) {
        QTest::addRow("%s, primary", name) << point << sentence << Qt::LeftButton;
        QTest::addRow("%s, secondary", name) << point << sentence << Qt::RightButton;
    };
    both("hotspot 0 only", {64, 30}, u"Област Видин е с площ 3032.9 кв.км"_s);
    both("hotspot 4 over 5", {215, 130}, u"Област Ловеч е с площ 4128.8 кв.км"_s);
    both("hotspot 4 over 5, first corner", {208, 120}, u"Област Ловеч е с площ 4128.8 кв.км"_s);
    // Column 224 still gives hotspot 4's region and column 225, in the next row, gives hotspot
    // 5's, which pins the edge between them to the pixel.
    both("hotspot 4 over 5, last column of 4", {224, 130}, u"Област Ловеч е с площ 4128.8 кв.км"_s);
    both("hotspot 5 beside 4", {225, 130}, u"Област Габрово е с площ 2023 кв.км."_s);
    both("hotspot 31 over 24", {410, 148}, u"Област Бургас е с площ 7748.1 кв.км. втората по големина в България"_s);
    both("hotspot 26 over 24", {395, 100}, u"Област Шумен е с площ 3390.2 кв.км. "_s);
    both("hotspot 1 over 2", {104, 60}, u"Област Монтана е с площ 3635.5 кв.км. "_s);
    both("hotspot 45", {290, 228}, u"Област Стара Загора е с площ 51511кв.км. "_s);
    both("hotspot 51, bottom row", {216, 328}, u"Област Кърджали е с площ 3209.1 кв.км"_s);
    both("hotspot 21, last column", {496, 70}, u"Област Добрич е с площ 4719.7 кв.км."_s);
    both("hotspot 77", {50, 121}, u"Област София е с площ София-град 1348.9 кв.км; площ София-окръг 7059 кв.км."_s);
}

void MapFormTest::clickWritesTheRegionSentence()
{
    QFETCH(QPoint, imagePoint);
    QFETCH(QString, sentence);
    QFETCH(Qt::MouseButton, button);
    click(MapOrigin + imagePoint, button);
    QCOMPARE(box->toPlainText(), sentence);
    // The sentence replaces the old text; had it been appended, there would be more than one
    // block.
    QCOMPARE(box->blockCount(), 1);
}

void MapFormTest::everyHotspotWritesItsRegionWithEitherButton()
{
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        for (int i = 0; i < regions::HotspotCount; ++i) {
            const QPoint point = pointOwnedBy(i);
            QVERIFY2(point.x() >= 0, qPrintable(u"hotspot %1 owns no point"_s.arg(i)));
            // Several hotspots can share a region, so the sentence of the one before could already
            // be the right one. Putting the task text back makes a click that does nothing fail.
            box->setPlainText(TaskText);
            click(MapOrigin + point, button);
            QCOMPARE(box->toPlainText(),
                     sentenceOf(regions::Hotspots[static_cast<std::size_t>(i)].region));
        }
    }
}

void MapFormTest::doubleClickCountsOnce()
{
    QSignalSpy changes(box, &QPlainTextEdit::textChanged);
    click(MapOrigin + QPoint(64, 30));
    // One click may emit textChanged more than once, so the count is measured here and used as the
    // measure for the double clicks below.
    const qsizetype perClick = changes.count();
    QVERIFY(perClick > 0);
    QCOMPARE(box->toPlainText(), sentenceOf(4));

    changes.clear();
    // A double click brings a second press and release. Writing the sentence twice would leave the
    // same text, so only the signal count can tell. The point is on another region than the last
    // click, which makes the text change as well.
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
    const auto clickEverywhere = [&row](const char *name, QPoint at) {
        // Press and release are at the same point here, so these rows fail only if the place
        // itself answers to a button.
        for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            QTest::addRow("%s, button %d", name, int(button)) << at << at << int(button);
    };
    clickEverywhere("green margin (2, 2)", MapOrigin + QPoint(2, 2));
    clickEverywhere("uncovered map (499, 328)", MapOrigin + QPoint(499, 328));
    // One column to the right of (496, 70), which the sentence test expects to belong to hotspot
    // 21.
    clickEverywhere("right of hotspot 21 (497, 70)", MapOrigin + QPoint(497, 70));
    clickEverywhere("map border", QPoint(9, 60));
    clickEverywhere("title label", QPoint(100, 10));
    clickEverywhere("background", QPoint(3, 3));
    // The map ends at y = 356 and the box begins at 368, so 362 is bare window between them.
    clickEverywhere("background between map and box", QPoint(200, 362));
    clickEverywhere("information box", QPoint(100, 400));
    row("middle button on hotspot 0", MapOrigin + QPoint(64, 30), MapOrigin + QPoint(64, 30),
        Qt::MiddleButton);
    row("pressed on hotspot 0, released off the map", MapOrigin + QPoint(64, 30), QPoint(3, 3),
        Qt::LeftButton);
    row("pressed on hotspot 0, released on hotspot 19", MapOrigin + QPoint(20, 30),
        MapOrigin + QPoint(20, 60), Qt::LeftButton);
    // The release point is within hotspot 5's rectangle but under hotspot 4. Checking the release
    // against the rectangle alone would wrongly count this as a click on 5.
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
    // Moves the pointer between press and release as a real drag does. A menu opened by the
    // secondary button is closed again, or it would receive the mouse events of the next step.
    const auto pressAndRelease = [&] {
        QWindow *window = form->windowHandle();
        QTest::mousePress(window, Qt::MouseButton(button), {}, press);
        QTest::mouseMove(window, release);
        QTest::mouseRelease(window, Qt::MouseButton(button), {}, release);
        // The box's own context menu, which the secondary button opens, has no edits.
        if (QWidget *menu = QApplication::activePopupWidget())
            menu->close();
    };

    // Whether the box still holds the task text or already a sentence.
    pressAndRelease();
    QCOMPARE(box->toPlainText(), TaskText);
    // An ordinary click in between shows that the map still answers after the ignored one, and
    // gives the second round a different text to preserve.
    click(MapOrigin + QPoint(215, 130));
    QCOMPARE(box->toPlainText(), sentenceOf(10));
    pressAndRelease();
    QCOMPARE(box->toPlainText(), sentenceOf(10));
}

void MapFormTest::sentenceShowsFromItsTop()
{
    QScrollBar *scroll = box->verticalScrollBar();
    // Scroll bar and caret are first taken to the end. In a new window both are at 0 already, and
    // the checks below would pass without the click resetting anything.
    scroll->setValue(scroll->maximum());
    QVERIFY(scroll->value() > 0);
    QTest::keySequence(box, QKeySequence::MoveToEndOfDocument);
    click(MapOrigin + QPoint(50, 121));
    QCOMPARE(box->toPlainText(), sentenceOf(21));
    QCOMPARE(scroll->value(), 0);
    QCOMPARE(box->textCursor().position(), 0);
    QVERIFY(!box->textCursor().hasSelection());
}

void MapFormTest::listsHoldWhatTheSentencesAreMadeOf()
{
    // List1[0] holds a region number as text for each hotspot, while List1[1] and List1[2] hold
    // the two variable parts of the sentence for each region. For region 4, "Видин" and "площ
    // 3032.9 кв.км" give "Област Видин е с площ 3032.9 кв.км". The sizes are checked before the
    // loop uses n as an index into both lists.
    QCOMPARE(form->List1[0], MapForm::builtInHotspotRegions());
    QCOMPARE(form->List1[0].size(), regions::HotspotCount);
    QCOMPARE(form->List1[0][72], u"21"_s);
    QCOMPARE(form->List1[1].size(), regions::RegionCount);
    QCOMPARE(form->List1[2].size(), regions::RegionCount);
    for (int n = 0; n < regions::RegionCount; ++n)
        QCOMPARE(u"Област "_s + form->List1[1][n] + u" е с "_s + form->List1[2][n], sentenceOf(n));
}

void MapFormTest::toolTipOfTheHotspotUnderThePointer_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("toolTip"); // empty: none shows
    // Where rectangles overlap, the tool-tip must be that of the hotspot on top, the one a click
    // at the same point would choose.
    QTest::newRow("hotspot 4 over 5") << MapOrigin + QPoint(215, 130) << u"Ловеч"_s;
    QTest::newRow("hotspot 5 beside 4") << MapOrigin + QPoint(225, 130) << u"Габрово"_s;
    QTest::newRow("hotspot 31 over 24") << MapOrigin + QPoint(410, 148) << u"Бургас"_s;
    QTest::newRow("hotspot 26 over 24") << MapOrigin + QPoint(395, 100) << u"Шумен"_s;
    QTest::newRow("hotspot 24 alone") << MapOrigin + QPoint(420, 130) << u"Варна"_s;
    QTest::newRow("hotspot 1 over 2") << MapOrigin + QPoint(104, 60) << u"Монтана"_s;
    QTest::newRow("hotspot 0") << MapOrigin + QPoint(64, 30) << u"Видин"_s;
    QTest::newRow("green margin") << MapOrigin + QPoint(2, 2) << QString();
    QTest::newRow("map border") << QPoint(9, 60) << QString();
    QTest::newRow("title label") << QPoint(100, 10) << QString();
    QTest::newRow("background") << QPoint(3, 3) << QString();
    QTest::newRow("information box") << QPoint(100, 400) << QString();
}

void MapFormTest::toolTipOfTheHotspotUnderThePointer()
{
    QFETCH(QPoint, at);
    QFETCH(QString, toolTip);
    // A tool-tip that is being hidden stays on screen for a moment.
    QToolTip::hideText();
    // Waits for the tool-tip of an earlier row to go; otherwise it could be taken for one shown by
    // this row, or spoil a row that expects none.
    QTRY_VERIFY(!QToolTip::isVisible());
    // The toolkit sends the tool-tip event to the control under the pointer.
    QWidget *under = form->childAt(at) ? form->childAt(at) : form.get();
    // The event carries the point twice: in the coordinates of the control that receives it, and
    // on the screen, where the tip is placed. On bare background childAt gives null, so the window
    // itself receives it.
    QHelpEvent event(QEvent::ToolTip, under->mapFrom(form.get(), at), form->mapToGlobal(at));
    QApplication::sendEvent(under, &event);
    QCOMPARE(QToolTip::isVisible(), !toolTip.isEmpty());
    QCOMPARE(QToolTip::text(), toolTip);
}

// Creates the QApplication that widgets need and runs the private slots. The include after it
// brings in the meta-object code for the class, which has to be compiled here because the class is
// declared in this source file and not in a header.
QTEST_MAIN(MapFormTest)
#include "mapform_test.moc"
