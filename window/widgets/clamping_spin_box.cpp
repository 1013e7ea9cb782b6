#include "widgets/clamping_spin_box.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

ClampingSpinBox::ClampingSpinBox(QWidget* parent)
    : QSpinBox(parent) {
    // Accept-as-you-type relies on the value following every keystroke.
    setKeyboardTracking(true);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
}

bool ClampingSpinBox::event(QEvent* event) {
    // The box's line edit claims the undo keys even with nothing to undo; then they are
    // the window's, which undoes a Generate, as in a line edit of a dialog.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->matches(QKeySequence::Undo) && !lineEdit()->isUndoAvailable()) ||
            (key->matches(QKeySequence::Redo) && !lineEdit()->isRedoAvailable())) {
            event->ignore();
            return true;
        }
    }
    return QSpinBox::event(event);
}

std::optional<double> ClampingSpinBox::parseNumber(const QString& text) const {
    // The locale's separator is read as a point, and a point is always accepted.
    static const QRegularExpression number(QStringLiteral(R"(^[+-]?(\d+(\.\d*)?|\.\d+)$)"));
    QString plain = text.trimmed();
    plain.replace(locale().decimalPoint(), QStringLiteral("."));
    if (!number.match(plain).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = QLocale::c().toDouble(plain, &ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

QValidator::State ClampingSpinBox::validate(QString& input, int&) const {
    // Anything may stand in the box while it is being edited; only a number changes
    // the value in force.
    return parseNumber(input) ? QValidator::Acceptable : QValidator::Intermediate;
}

int ClampingSpinBox::valueFromText(const QString& text) const {
    const std::optional<double> number = parseNumber(text);
    if (!number)
        return value();
    // Clamp before converting, so that no typed number can overflow an int.
    const double clamped = std::clamp(*number, double(minimum()), double(maximum()));
    return static_cast<int>(std::nearbyint(clamped)); // rounds half to even by default
}

void ClampingSpinBox::fixup(QString&) const {
    // Text that is no number is left alone: the last valid value stays in force and
    // is written back when the box loses the focus.
}
