#include "widgets/immediate_mnemonic.h"

#include <QAbstractButton>
#include <QShortcutEvent>

ImmediateMnemonic::ImmediateMnemonic(QObject* parent)
    : QObject(parent) {}

void ImmediateMnemonic::watch(QAbstractButton* button) {
    button->installEventFilter(this);
}

bool ImmediateMnemonic::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Shortcut)
        return QObject::eventFilter(watched, event);
    // As the toolkit does, but with the click made now: the focus goes to the button,
    // and a mnemonic two controls share only moves the focus between them.
    auto* button = static_cast<QAbstractButton*>(watched);
    button->setFocus(Qt::ShortcutFocusReason);
    const auto* shortcut = static_cast<QShortcutEvent*>(event);
    if (!shortcut->isAmbiguous() || button->focusPolicy() == Qt::NoFocus)
        button->click();
    return true;
}
