/*
 * Supplies the fallback bindings for opening, saving and zooming on Windows; a key outside the
 * four cases, such as Quit, gets an empty list.
 */
#include "widgets/standard_keys.h"

QList<QKeySequence> CommonKeys(QKeySequence::StandardKey key) {
    switch (key) {
    case QKeySequence::Open:
        return {QKeySequence(Qt::CTRL | Qt::Key_O)};
    case QKeySequence::Save:
        return {QKeySequence(Qt::CTRL | Qt::Key_S)};
    case QKeySequence::ZoomIn:
        return {QKeySequence(Qt::CTRL | Qt::Key_Plus)};
    case QKeySequence::ZoomOut:
        return {QKeySequence(Qt::CTRL | Qt::Key_Minus)};
    default:
        return {};
    }
}
