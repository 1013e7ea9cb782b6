#include "widgets/return_presses_button.h"

#include <QAbstractButton>
#include <QKeyEvent>

ReturnPressesButton::ReturnPressesButton(QObject* parent)
    : QObject(parent) {}

void ReturnPressesButton::watch(QAbstractButton* button) {
    button->installEventFilter(this);
}

bool ReturnPressesButton::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool returnKey = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (!returnKey)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::KeyRelease) {
        if (!key->isAutoRepeat())
            releasedAt_ = key->timestamp();
        return QObject::eventFilter(watched, event);
    }
    // The X server repeats a key held down as a release and a press of the same time.
    // Qt's xcb plugin calls them a repeat only when the press is queued by the time it
    // reads the release; on a busy machine it may not be yet, and they come as a real
    // release and a real press. Events made in the program itself carry no time.
    const bool repeated =
        key->isAutoRepeat() || (key->timestamp() != 0 && key->timestamp() == releasedAt_);
    // Ctrl+Return and the like stay free for shortcuts.
    const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!plain || repeated)
        return QObject::eventFilter(watched, event);
    auto* button = static_cast<QAbstractButton*>(watched);
    if (button->isEnabled())
        button->click();
    return true;
}
