// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "screenpixels.h"

#include "accessiblefactory.h"

#include <QAccessibleInterface>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace {

// The toolkit keeps a screen's top-left corner where it is and scales from there: a
// logical point p of the screen lies at corner + (p - corner) × scale in its pixels.
class ScreenScale {
public:
    explicit ScreenScale(const QObject *object)
    {
        const auto *widget = qobject_cast<const QWidget *>(object);
        const QScreen *screen = widget ? widget->screen() : QGuiApplication::primaryScreen();
        if (screen) {
            corner_ = screen->geometry().topLeft();
            scale_ = screen->devicePixelRatio();
        }
    }

    QPoint toScreen(QPoint logical) const
    {
        const QPointF p = corner_ + (QPointF(logical) - corner_) * scale_;
        return {int(std::lround(p.x())), int(std::lround(p.y()))};
    }
    QSize toScreen(QSize logical) const
    {
        return {int(std::lround(logical.width() * scale_)),
                int(std::lround(logical.height() * scale_))};
    }
    QRect toScreen(QRect logical) const
    {
        return logical.isNull() ? logical
                                : QRect(toScreen(logical.topLeft()), toScreen(logical.size()));
    }
    // The logical pixel that holds the middle of the screen pixel.
    QPoint fromScreen(QPoint screen) const
    {
        const QPointF p = corner_ + (QPointF(screen) + QPointF(0.5, 0.5) - corner_) / scale_;
        return {int(std::floor(p.x())), int(std::floor(p.y()))};
    }

private:
    QPointF corner_;
    qreal scale_ = 1;
};

// The description the program or the toolkit gives, in screen pixels wherever it gives a
// place; everything else is passed on as it is. The toolkit owns the description inside.
class InScreenPixels : public QAccessibleInterface,
                       public QAccessibleTextInterface,
                       public QAccessibleImageInterface {
public:
    explicit InScreenPixels(QAccessibleInterface *described) : described_(described) {}

    QRect rect() const override { return scale().toScreen(described_->rect()); }
    // The description finds the child by the children's places, which are in screen pixels.
    QAccessibleInterface *childAt(int x, int y) const override { return described_->childAt(x, y); }
    QRect characterRect(int offset) const override
    {
        return scale().toScreen(describedText()->characterRect(offset));
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return describedText()->offsetAtPoint(scale().fromScreen(point));
    }
    QPoint imagePosition() const override
    {
        return scale().toScreen(describedImage()->imagePosition());
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        switch (type) {
        case QAccessible::TextInterface:
            return describedText() ? static_cast<QAccessibleTextInterface *>(this) : nullptr;
        case QAccessible::ImageInterface:
            return describedImage() ? static_cast<QAccessibleImageInterface *>(this) : nullptr;
        default:
            return described_->interface_cast(type);
        }
    }

    // The rest as it is described.
    bool isValid() const override { return described_->isValid(); }
    QObject *object() const override { return described_->object(); }
    QWindow *window() const override { return described_->window(); }
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        return described_->relations(match);
    }
    QAccessibleInterface *focusChild() const override { return described_->focusChild(); }
    QAccessibleInterface *parent() const override { return described_->parent(); }
    QAccessibleInterface *child(int index) const override { return described_->child(index); }
    int childCount() const override { return described_->childCount(); }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return described_->indexOfChild(child);
    }
    QString text(QAccessible::Text t) const override { return described_->text(t); }
    void setText(QAccessible::Text t, const QString &text) override
    {
        described_->setText(t, text);
    }
    QAccessible::Role role() const override { return described_->role(); }
    QAccessible::State state() const override { return described_->state(); }
    QColor foregroundColor() const override { return described_->foregroundColor(); }
    QColor backgroundColor() const override { return described_->backgroundColor(); }

    void selection(int index, int *start, int *end) const override
    {
        describedText()->selection(index, start, end);
    }
    int selectionCount() const override { return describedText()->selectionCount(); }
    void addSelection(int start, int end) override { describedText()->addSelection(start, end); }
    void removeSelection(int index) override { describedText()->removeSelection(index); }
    void setSelection(int index, int start, int end) override
    {
        describedText()->setSelection(index, start, end);
    }
    int cursorPosition() const override { return describedText()->cursorPosition(); }
    void setCursorPosition(int position) override { describedText()->setCursorPosition(position); }
    QString text(int start, int end) const override { return describedText()->text(start, end); }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *start,
                             int *end) const override
    {
        return describedText()->textBeforeOffset(offset, boundary, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *start,
                            int *end) const override
    {
        return describedText()->textAfterOffset(offset, boundary, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *start,
                         int *end) const override
    {
        return describedText()->textAtOffset(offset, boundary, start, end);
    }
    int characterCount() const override { return describedText()->characterCount(); }
    void scrollToSubstring(int start, int end) override
    {
        describedText()->scrollToSubstring(start, end);
    }
    QString attributes(int offset, int *start, int *end) const override
    {
        return describedText()->attributes(offset, start, end);
    }

    QString imageDescription() const override { return describedImage()->imageDescription(); }
    // The picture's own pixels, which the map has as many of as the screen gives it.
    QSize imageSize() const override { return describedImage()->imageSize(); }

private:
    ScreenScale scale() const { return ScreenScale(described_->object()); }
    QAccessibleTextInterface *describedText() const { return described_->textInterface(); }
    QAccessibleImageInterface *describedImage() const { return described_->imageInterface(); }

    QAccessibleInterface *described_;
};

QAccessibleInterface *inScreenPixels(QAccessibleInterface *described)
{
    return new InScreenPixels(described);
}

} // namespace

void giveScreenReadersScreenPixels()
{
    wrapAccessibleInterfaces(inScreenPixels);
}
