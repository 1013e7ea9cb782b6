#pragma once

#include <QObject>

class QAbstractButton;

// Return and keypad Enter press the focused button, as Space does, the way buttons
// behave on Windows and in most toolkits' main windows. Installed on each push button;
// the memo and the spin boxes keep Return for themselves.
class ReturnPressesButton : public QObject {
    Q_OBJECT

public:
    explicit ReturnPressesButton(QObject* parent);
    void watch(QAbstractButton* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    quint64 releasedAt_ = 0; // the time of Return's last release, 0 for none yet
};
