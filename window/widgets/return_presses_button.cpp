/*
 * Filters the key presses of watched buttons and turns a plain Return or Enter into a click. Other
 * keys and events go on to the button as usual.
 */
#include "widgets/return_presses_button.h"

#include <QAbstractButton>
#include <QKeyEvent>

ReturnPressesButton::ReturnPressesButton(QObject* parent)
    : QObject(parent) {}

void ReturnPressesButton::watch(QAbstractButton* button) {
    button->installEventFilter(this);
}

bool ReturnPressesButton::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool returnKey = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Ctrl+Return and the like stay free for shortcuts.
    const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!returnKey || !plain || key->isAutoRepeat())
        return QObject::eventFilter(watched, event);
    // The cast holds because watch() accepts nothing but buttons.
    auto* button = static_cast<QAbstractButton*>(watched);
    if (button->isEnabled())
        button->click();
    // The key is consumed even if the button is disabled, so it goes no further.
    return true;
}
