/*
 * Zooms a plain text editor by changing its font size in steps, on window shortcuts and on
 * Ctrl+wheel. Both go through zoomBy, which clamps the index step_ to the ends of Steps. Apply
 * works from unzoomed_ each time, not from the current font, so rounding does not build up and
 * reset restores the first size.
 */
#include "widgets/text_zoom.h"

#include "widgets/standard_keys.h"

#include <QKeySequence>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QWheelEvent>
#include <algorithm>
#include <iterator>

namespace {

// One notch of an ordinary mouse wheel.
constexpr int WheelStep = 120;

} // namespace

TextZoom::TextZoom(QPlainTextEdit* text, QWidget* window)
    : QObject(text)
    , text_(text)
    , unzoomed_(text->font()) {
    const auto bind = [this, window](const QList<QKeySequence>& keys, auto action) {
        // As a child of the window, the shortcut works wherever the focus is in that window.
        auto* shortcut = new QShortcut(window);
        shortcut->setKeys(keys);
        connect(shortcut, &QShortcut::activated, this, action);
    };
    // Ctrl+= as well, since plus needs Shift on many keyboards and browsers take both.
    bind(StandardKeys(QKeySequence::ZoomIn) << QKeySequence(Qt::CTRL | Qt::Key_Equal),
         [this] { zoomBy(1); });
    bind(StandardKeys(QKeySequence::ZoomOut), [this] { zoomBy(-1); });
    bind({QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] { reset(); });
    // Wheel events over the text arrive at the viewport, not at the editor itself.
    text->viewport()->installEventFilter(this);
}

void TextZoom::zoomBy(int steps) {
    const int last = static_cast<int>(std::size(Steps)) - 1;
    const int step = std::clamp(step_ + steps, 0, last);
    if (step == step_)
        return;
    step_ = step;
    Apply();
}

void TextZoom::reset() {
    if (step_ == Unzoomed)
        return;
    step_ = Unzoomed;
    Apply();
}

void TextZoom::Apply() {
    QFont font = unzoomed_;
    // pointSizeF is -1 for a font sized in pixels, which is then scaled in pixels and kept at 1 or
    // more.
    if (unzoomed_.pointSizeF() > 0)
        font.setPointSizeF(unzoomed_.pointSizeF() * factor());
    else
        font.setPixelSize(std::max(1, static_cast<int>(unzoomed_.pixelSize() * factor())));
    text_->setFont(font);
}

bool TextZoom::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel)
        return QObject::eventFilter(watched, event);
    auto* wheel = static_cast<QWheelEvent*>(event);
    if (!(wheel->modifiers() & Qt::ControlModifier)) {
        // A part of a notch left from an earlier Ctrl+wheel must not count towards the next one.
        wheelAngle_ = 0;
        return false;
    }
    wheelAngle_ += wheel->angleDelta().y();
    const int steps = wheelAngle_ / WheelStep;
    // The remainder carries over, for wheels that report less than a notch: two turns of 80 make
    // 160, which is one step and leaves 40.
    wheelAngle_ -= steps * WheelStep;
    if (steps != 0)
        zoomBy(steps);
    wheel->accept();
    return true; // Ctrl+wheel never scrolls the text
}
