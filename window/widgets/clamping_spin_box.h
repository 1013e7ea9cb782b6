#pragma once

#include <QSpinBox>
#include <optional>

// A spin box that always yields a whole number in its range, yet never refuses a
// keystroke: while the user types, the text stays as typed and the value in force is
// the typed number clamped into the range; text that is not a number leaves the last
// valid value in force; a fraction (pasted, with a point or the locale's decimal
// separator) is rounded half to even. Leaving the box rewrites the text to the value.
// Undo and redo undo the box's own edits; with none, the keys are left to the window.
class ClampingSpinBox : public QSpinBox {
    Q_OBJECT

public:
    explicit ClampingSpinBox(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    QValidator::State validate(QString& input, int& pos) const override;
    int valueFromText(const QString& text) const override;
    void fixup(QString& input) const override;

private:
    // The typed number, unrounded and unclamped; nullopt when the text is no number.
    std::optional<double> parseNumber(const QString& text) const;
};
