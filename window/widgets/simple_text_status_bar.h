#pragma once

#include <QStatusBar>

class ElidingLabel;

// A status bar that shows one line of text until the program sets another. The line
// is a permanent widget, so no status tip and no timed message can hide or clear it.
// A line wider than the bar is shown elided in the middle, keeping its start and its
// end (a file's name) in view, and whole in its tooltip; it never widens the window.
class SimpleTextStatusBar : public QStatusBar {
    Q_OBJECT

public:
    explicit SimpleTextStatusBar(QWidget* parent = nullptr);

    QString simpleText() const;
    void setSimpleText(const QString& text);

private:
    ElidingLabel* line_;
};
