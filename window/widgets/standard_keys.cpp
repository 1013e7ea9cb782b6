/*
 * Takes the platform theme's bindings first and asks CommonKeys only when that list is empty.
 */
#include "widgets/standard_keys.h"

QList<QKeySequence> StandardKeys(QKeySequence::StandardKey key) {
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    if (keys.isEmpty())
        keys = CommonKeys(key);
    return keys;
}
