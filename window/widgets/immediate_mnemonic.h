#pragma once

#include <QObject>

class QAbstractButton;

// A button's mnemonic (Alt+V and the like) clicks it at once. The toolkit animates
// the click and makes it only 100 ms later, so that a key pressed right after it (a
// Generate, an undo) would act on the window as it was before the mnemonic. Installed
// on each button of the form.
class ImmediateMnemonic : public QObject {
    Q_OBJECT

public:
    explicit ImmediateMnemonic(QObject* parent);
    void watch(QAbstractButton* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
