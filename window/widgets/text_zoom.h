#pragma once

#include <QFont>
#include <QObject>

class QPlainTextEdit;
class QWidget;

// Ctrl+plus, Ctrl+minus, Ctrl+0 and Ctrl+wheel make the text area's font larger,
// smaller and as it was, in steps from half its size to three times it. The keys work
// anywhere in `window`; the wheel over the text area. Only the text area's font
// changes, and only for this run of the program.
class TextZoom : public QObject {
    Q_OBJECT

public:
    TextZoom(QPlainTextEdit* text, QWidget* window);

    // The factors a step goes through, the text area's own size being 1.
    static constexpr double Steps[] = {0.5,  0.67, 0.8,  0.9, 1.0, 1.1,
                                       1.25, 1.5,  1.75, 2.0, 2.5, 3.0};
    static constexpr int Unzoomed = 4;

    double factor() const { return Steps[step_]; }
    void zoomBy(int steps);
    void reset();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Apply();

    QPlainTextEdit* text_;
    QFont unzoomed_;
    int step_ = Unzoomed;
    int wheelAngle_ = 0; // what a fine-grained wheel has turned short of a step
};
