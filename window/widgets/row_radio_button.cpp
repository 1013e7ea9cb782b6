#include "widgets/row_radio_button.h"

RowRadioButton::RowRadioButton(QWidget* parent)
    : QRadioButton(parent) {
    // Only the checked button of the group is a Tab stop; the others take the focus
    // by click or by arrow key.
    setFocusPolicy(Qt::ClickFocus);
    connect(this, &QAbstractButton::toggled, this,
            [this](bool checked) { setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus); });
}

bool RowRadioButton::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}
