#pragma once

#include <QWidget>

// Tells a screen reader what has just changed where the focus is not: the status line
// after a Load, the text after a Generate. Screen readers speak a notification when it
// appears, so each notice shows one anew; it takes no room and draws nothing.
class ScreenReaderNotice : public QWidget {
    Q_OBJECT

public:
    explicit ScreenReaderNotice(QWidget* parent);

    void Announce(const QString& text);
};
