#pragma once

#include <QLabel>
#include <QStatusBar>

// A status bar that shows one line of text until the program sets another. The line
// is a permanent widget, so no status tip and no timed message can hide or clear it.
class SimpleTextStatusBar : public QStatusBar {
    Q_OBJECT

public:
    explicit SimpleTextStatusBar(QWidget* parent = nullptr);

    QString simpleText() const { return line_->text(); }
    void setSimpleText(const QString& text) { line_->setText(text); }

private:
    QLabel* line_;
};
