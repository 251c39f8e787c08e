// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A monkey at the window: tens of thousands of random pointer, wheel, keyboard, input-method
// and drop events, from a fixed seed. After every one the information box must hold what a
// small model of the program predicts from the region data alone (the task text until a
// hotspot is clicked, then the sentence of the hotspot clicked last), and the window must
// keep its place, its size and its controls.
#include "mapform.h"
#include "windowtesting.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWheelEvent>

#include <optional>
#include <random>
#include <set>

using namespace Qt::StringLiterals;

namespace {

std::optional<int> hotspotAt(QPoint windowPoint)
{
    const QPoint p = windowPoint - MapOrigin;
    return userview::ownerAt(p.x(), p.y());
}

// What the program does with the pointer, told from the region data. A press with no
// button held starts a gesture; the toolkit hands every event of the gesture to the
// control under that first press. A click on a hotspot is the primary or secondary button
// pressed and released on points the gesture's hotspot owns; the second press of a
// double click is no click of its own. The box shows the task text until the first click
// and then the sentence of the hotspot clicked last, or of the region that Enter or Space
// pressed on the map (which one the keyboard tests hold to; here any region's will do).
class Model {
public:
    void press(Qt::MouseButton button, QPoint at, bool secondOfDoubleClick = false)
    {
        if (held_ == Qt::NoButton)
            target_ = hotspotAt(at);
        held_ |= button;
        const bool clicking = button == Qt::LeftButton || button == Qt::RightButton;
        if (clicking && !secondOfDoubleClick && target_ && hotspotAt(at) == target_)
            armed_ |= button;
    }

    void release(Qt::MouseButton button, QPoint at)
    {
        held_ &= ~button;
        if (armed_ & button) {
            armed_ &= ~button;
            if (hotspotAt(at) == target_) {
                sentence_ = hotspotSentence(*target_);
                ++clicks_;
                clickedHotspots_.insert(*target_);
            }
        }
        if (held_ == Qt::NoButton) {
            target_.reset();
            armed_ = Qt::NoButton;
        }
    }

    // Enter or Space on the map with the box holding text: a region's sentence stands.
    void pressedOnMap(const QString &text)
    {
        for (int r = 0; r < userview::RegionCount; ++r)
            if (text == sentenceOf(r))
                sentence_ = text;
    }

    QString expectedText(const QString &taskText) const { return sentence_.value_or(taskText); }

    Qt::MouseButtons held() const { return held_; }
    int clicks() const { return clicks_; }
    std::size_t hotspotsClicked() const { return clickedHotspots_.size(); }

private:
    Qt::MouseButtons held_;
    Qt::MouseButtons armed_;
    std::optional<int> target_;
    std::optional<QString> sentence_;
    int clicks_ = 0;
    std::set<int> clickedHotspots_;
};

struct KeyStroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

// Editing keys and shortcuts a read-only box must shrug off, and keys that move the caret,
// select and pass the focus on (so that the editing keys meet a selection and both controls).
const QList<KeyStroke> &editingKeys()
{
    // clang-format off
    static const QList<KeyStroke> keys{
        {Qt::Key_Delete, Qt::NoModifier, {}}, {Qt::Key_Backspace, Qt::NoModifier, {}},
        {Qt::Key_Return, Qt::NoModifier, u"\r"_s}, {Qt::Key_Enter, Qt::KeypadModifier, u"\r"_s},
        {Qt::Key_Tab, Qt::NoModifier, u"\t"_s}, {Qt::Key_Backtab, Qt::ShiftModifier, {}},
        {Qt::Key_Space, Qt::NoModifier, u" "_s}, {Qt::Key_Escape, Qt::NoModifier, {}},
        {Qt::Key_V, Qt::ControlModifier, {}}, {Qt::Key_Insert, Qt::ShiftModifier, {}},
        {Qt::Key_X, Qt::ControlModifier, {}}, {Qt::Key_Delete, Qt::ShiftModifier, {}},
        {Qt::Key_Z, Qt::ControlModifier, {}}, {Qt::Key_Y, Qt::ControlModifier, {}},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, {}},
        {Qt::Key_A, Qt::ControlModifier, {}}, {Qt::Key_C, Qt::ControlModifier, {}},
        {Qt::Key_Insert, Qt::ControlModifier, {}}, {Qt::Key_Backspace, Qt::ControlModifier, {}},
        {Qt::Key_Delete, Qt::ControlModifier, {}}, {Qt::Key_K, Qt::ControlModifier, {}},
        {Qt::Key_Left, Qt::ShiftModifier, {}}, {Qt::Key_Right, Qt::ShiftModifier, {}},
        {Qt::Key_Up, Qt::NoModifier, {}}, {Qt::Key_Down, Qt::ShiftModifier, {}},
        {Qt::Key_Home, Qt::ControlModifier, {}}, {Qt::Key_End, Qt::ShiftModifier | Qt::ControlModifier, {}},
        {Qt::Key_PageDown, Qt::NoModifier, {}}, {Qt::Key_PageUp, Qt::ShiftModifier, {}},
    };
    // clang-format on
    return keys;
}

class MonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void everyEventLeavesTheBoxAsTheModelSays();

private:
    QPoint randomPoint();
    void press(Qt::MouseButton button, QPoint at);
    void release(Qt::MouseButton button, QPoint at);
    void doubleClick(Qt::MouseButton button, QPoint at);
    void wheel(QPoint at);
    void type();
    void commitFromInputMethod();
    void dropText();
    void dismissPopup();
    void log(const QString &event);
    void releaseAll();
    void closeModalMenu();

    std::mt19937 random_{20260611};
    Model model_;
    QWindow *window_ = nullptr;
    QPlainTextEdit *text_ = nullptr;
    QPoint pointer_;
    int popupsDismissed_ = 0;
    int inputMethodCommits_ = 0;
    QStringList recent_; // the last events, for the failure message
};

template <typename T>
const T &pick(std::mt19937 &random, const QList<T> &list)
{
    return list[std::uniform_int_distribution<qsizetype>(0, list.size() - 1)(random)];
}

// Mostly the map, where the hotspots are, but also the information box, the title and
// the window's background.
QPoint MonkeyTest::randomPoint()
{
    auto between = [this](int low, int high) {
        return std::uniform_int_distribution(low, high)(random_);
    };
    switch (between(0, 9)) {
    case 0:
    case 1:
        return {between(8, 512), between(368, 456)}; // Text1(0)
    case 2:
        return {between(0, ClientSize.width() - 1), between(0, ClientSize.height() - 1)};
    default:
        return MapOrigin
               + QPoint(between(-3, userview::MapWidth + 2), between(-3, userview::MapHeight + 2));
    }
}

QString describe(Qt::MouseButton button, QPoint at)
{
    const auto hotspot = hotspotAt(at);
    return u"button %1 at (%2, %3)%4"_s.arg(int(button))
        .arg(at.x())
        .arg(at.y())
        .arg(hotspot ? u" on hotspot %1"_s.arg(*hotspot) : QString());
}

void MonkeyTest::log(const QString &event)
{
    recent_.append(event);
    if (recent_.size() > 12)
        recent_.removeFirst();
}

void MonkeyTest::press(Qt::MouseButton button, QPoint at)
{
    log(u"press "_s + describe(button, at));
    pointer_ = at;
    model_.press(button, at);
    QTest::mousePress(window_, button, Qt::NoModifier, at);
}

void MonkeyTest::release(Qt::MouseButton button, QPoint at)
{
    log(u"release "_s + describe(button, at));
    pointer_ = at;
    model_.release(button, at);
    QTest::mouseRelease(window_, button, Qt::NoModifier, at);
}

void MonkeyTest::doubleClick(Qt::MouseButton button, QPoint at)
{
    log(u"double click "_s + describe(button, at));
    pointer_ = at;
    model_.press(button, at);
    model_.release(button, at);
    model_.press(button, at, true);
    model_.release(button, at);
    QTest::mouseDClick(window_, button, Qt::NoModifier, at);
}

void MonkeyTest::wheel(QPoint at)
{
    static const QList<Qt::KeyboardModifiers> modifiers{Qt::NoModifier, Qt::ShiftModifier,
                                                        Qt::ControlModifier, Qt::AltModifier};
    const int step = std::uniform_int_distribution(-3, 3)(random_) * 40;
    const bool horizontal = random_() % 4 == 0;
    const QPoint delta = horizontal ? QPoint(step, 0) : QPoint(0, step);
    QWheelEvent event(at, window_->mapToGlobal(at), QPoint(), delta, model_.held(),
                      pick(random_, modifiers), Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window_, &event);
    QCoreApplication::processEvents();
}

void MonkeyTest::type()
{
    static const QString letters = u"abcxyzабвгджзийклмнопрстуфхцчшщъьюяABCАБВЖЯ0123456789.,-"_s;
    if (random_() % 3 == 0) {
        const QChar letter =
            letters[std::uniform_int_distribution<qsizetype>(0, letters.size() - 1)(random_)];
        const auto key = static_cast<Qt::Key>(letter.toUpper().unicode());
        const auto modifiers = letter.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        log(u"letter "_s + letter);
        QTest::sendKeyEvent(QTest::Click, window_, key, QString(letter), modifiers);
        return;
    }
    // The menu key opens the box's own menu; it is pressed only with no button held, so
    // that the menu cannot take a gesture's release away from a hotspot (see dismissPopup).
    if (model_.held() == Qt::NoButton && random_() % 20 == 0) {
        log(u"menu key"_s);
        QTest::keyClick(window_, Qt::Key_Menu);
        return;
    }
    const KeyStroke &stroke = pick(random_, editingKeys());
    log(u"key %1 with modifiers %2"_s.arg(QKeySequence(stroke.key).toString())
            .arg(stroke.modifiers.toInt(), 0, 16));
    // The window's focus, which keys sent to it reach even while it is not active.
    const QWidget *focus = text_->window()->focusWidget();
    const bool onMap = focus && focus->objectName() == u"Picture1"_s;
    QTest::sendKeyEvent(QTest::Click, window_, stroke.key, stroke.text, stroke.modifiers);
    const bool pressing = stroke.key == Qt::Key_Return || stroke.key == Qt::Key_Enter
                          || stroke.key == Qt::Key_Space;
    if (onMap && pressing)
        model_.pressedOnMap(text_->toPlainText());
}

// What an input method does: it sends its text to the focused control when that control
// says it takes input-method text.
void MonkeyTest::commitFromInputMethod()
{
    QObject *focus = QGuiApplication::focusObject();
    if (!focus)
        return;
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(focus, &query);
    if (!query.value(Qt::ImEnabled).toBool())
        return;
    ++inputMethodCommits_;
    QInputMethodEvent commit;
    commit.setCommitString(u"дума"_s);
    QCoreApplication::sendEvent(focus, &commit);
}

// Text dragged from elsewhere and let go over the box, in the order the toolkit's drag
// delivers it: the drop comes only if the box took the drag.
void MonkeyTest::dropText()
{
    QWidget *viewport = text_->viewport();
    const QPoint at(std::uniform_int_distribution(0, viewport->width() - 1)(random_),
                    std::uniform_int_distribution(0, viewport->height() - 1)(random_));
    QMimeData data;
    data.setText(u"пуснат текст"_s);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &enter);
    if (!enter.isAccepted())
        return;
    QDragMoveEvent move(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &move);
    if (!move.isAccepted())
        return;
    QDropEvent drop(QPointF(at), actions, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &drop);
}

// A menu that came up takes the pointer; the monkey closes it with Escape and lets go of
// the buttons, which ends the gesture without a click (no gesture that can click a
// hotspot is ever under way when a menu opens).
void MonkeyTest::dismissPopup()
{
    QWidget *popup = QApplication::activePopupWidget();
    if (!popup)
        return;
    ++popupsDismissed_;
    QTest::keyClick(popup, Qt::Key_Escape);
    QVERIFY2(!QApplication::activePopupWidget(), "Escape does not close the menu");
    releaseAll();
    // The window manager gives the focus back to the window; the offscreen platform
    // leaves that to the program.
    window_->requestActivate();
    QCoreApplication::processEvents();
    QVERIFY(window_->isActive());
}

void MonkeyTest::releaseAll()
{
    for (const Qt::MouseButton button :
         {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton, Qt::BackButton, Qt::ForwardButton}) {
        if (model_.held() & button)
            release(button, pointer_);
    }
}

// The scroll bar's menu runs an event loop of its own inside the press that opened it;
// the monkey closes it from there.
void MonkeyTest::closeModalMenu()
{
    if (QThread::currentThread()->loopLevel() > 0)
        dismissPopup();
}

// Menus on the offscreen platform warn each time that it cannot raise them or grab the
// keyboard for them; those two say nothing about the program.
QtMessageHandler toolkitHandler = nullptr;

void quietAboutMenus(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message == u"This plugin does not support raise()"_s
        || message == u"This plugin does not support grabbing the keyboard"_s)
        return;
    toolkitHandler(type, context, message);
}

void MonkeyTest::everyEventLeavesTheBoxAsTheModelSays()
{
    toolkitHandler = qInstallMessageHandler(quietAboutMenus);
    const auto restoreHandler = qScopeGuard([] { qInstallMessageHandler(toolkitHandler); });

    MapForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    window_ = form.windowHandle();
    text_ = infoBox(form);
    QVERIFY(text_);
    const QString taskText = text_->toPlainText();
    QGuiApplication::clipboard()->setText(u"Вмъкнат текст"_s);

    // Every control by name, where it is and whose child it is.
    struct Placed {
        QPointer<QWidget> widget;
        QWidget *parent;
        QRect geometry;
    };
    QStringList names{u"Label1"_s, u"Picture1"_s, u"Text1(0)"_s};
    for (int i = 0; i < userview::HotspotCount; ++i)
        names.append(u"Label2(%1)"_s.arg(i));
    QList<Placed> controls;
    for (const QString &name : names) {
        auto *widget = form.findChild<QWidget *>(name);
        QVERIFY2(widget, qPrintable(name));
        controls.append({widget, widget->parentWidget(), widget->geometry()});
    }
    const QRect windowGeometry = form.geometry();
    const QString title = form.windowTitle();

    QTimer menuWatch;
    connect(&menuWatch, &QTimer::timeout, this, &MonkeyTest::closeModalMenu);
    menuWatch.start(0);

    static const QList<Qt::MouseButton> buttons{Qt::LeftButton,  Qt::LeftButton,
                                                Qt::RightButton, Qt::MiddleButton,
                                                Qt::BackButton,  Qt::ForwardButton};
    constexpr int EventCount = 50000;
    for (int event = 0; event < EventCount; ++event) {
        const int kind = std::uniform_int_distribution(0, 99)(random_);
        const Qt::MouseButton button = pick(random_, buttons);
        QString what;
        if (kind < 25) {
            what = u"move"_s;
            pointer_ = random_() % 2
                           ? randomPoint()
                           : pointer_ + QPoint(int(random_() % 7) - 3, int(random_() % 7) - 3);
            pointer_ = QPoint(std::clamp(pointer_.x(), 0, ClientSize.width() - 1),
                              std::clamp(pointer_.y(), 0, ClientSize.height() - 1));
            QTest::mouseMove(window_, pointer_);
        } else if (kind < 33) {
            what = u"press"_s;
            if (!(model_.held() & button))
                press(button, random_() % 2 ? randomPoint() : pointer_);
        } else if (kind < 45) {
            what = u"release"_s;
            QList<Qt::MouseButton> held;
            for (const Qt::MouseButton b : buttons) {
                if (model_.held() & b)
                    held.append(b);
            }
            if (!held.isEmpty())
                release(pick(random_, held), random_() % 2 ? randomPoint() : pointer_);
        } else if (kind < 70) {
            what = u"click"_s;
            if (!(model_.held() & button)) {
                const QPoint at = randomPoint();
                press(button, at);
                release(button, at);
            }
        } else if (kind < 76) {
            what = u"double click"_s;
            if (model_.held() == Qt::NoButton)
                doubleClick(button, randomPoint());
        } else if (kind < 80) {
            what = u"wheel"_s;
            wheel(random_() % 2 ? randomPoint() : pointer_);
        } else if (kind < 95) {
            what = u"key"_s;
            type();
        } else if (kind < 97) {
            what = u"input method"_s;
            commitFromInputMethod();
        } else {
            what = u"drop"_s;
            dropText();
        }
        dismissPopup();
        if (QTest::currentTestFailed())
            return;

        if (what == u"move"_s)
            log(u"move to (%1, %2)"_s.arg(pointer_.x()).arg(pointer_.y()));
        else if (what == u"wheel"_s || what == u"input method"_s || what == u"drop"_s)
            log(what);
        const QString text = text_->toPlainText();
        const QString expected = model_.expectedText(taskText);
        bool inPlace = form.geometry() == windowGeometry && form.isVisible();
        for (const Placed &control : controls) {
            inPlace = inPlace && control.widget && control.widget->parentWidget() == control.parent
                      && control.widget->geometry() == control.geometry
                      && control.widget->isVisible();
        }
        if (text != expected || !inPlace) {
            QFAIL(qPrintable(u"after event %1 the %2; the last events:\n  %3"_s.arg(event).arg(
                text != expected ? u"box holds \"%1\", the model says \"%2\""_s.arg(
                    text.left(40), expected.left(40))
                                 : u"window or a control has moved, changed or gone"_s,
                recent_.join(u"\n  "_s))));
        }
    }
    QCOMPARE(form.windowTitle(), title);
    QCOMPARE(form.findChild<QLabel *>(u"Label1"_s)->text(), fromUtf8(userview::Heading));

    // The monkey reached what it is here for.
    qInfo("%d clicks on %zu hotspots, %d menus closed, %d input-method commits", model_.clicks(),
          model_.hotspotsClicked(), popupsDismissed_, inputMethodCommits_);
    QVERIFY(model_.clicks() > 1000);
    QCOMPARE(model_.hotspotsClicked(), std::size_t(userview::HotspotCount));
    QVERIFY(popupsDismissed_ > 0);
}

} // namespace

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
