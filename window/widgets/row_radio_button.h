#pragma once

#include <QRadioButton>

// A radio button of a group that stacks its buttons one per line, each stretched
// across the group: a click anywhere in its row checks it, and Tab into the group
// lands on the checked button (the arrow keys still move through the group in its
// own order, checking the button they reach).
class RowRadioButton : public QRadioButton {
    Q_OBJECT

public:
    explicit RowRadioButton(QWidget* parent = nullptr);

protected:
    bool hitButton(const QPoint& pos) const override;
};
