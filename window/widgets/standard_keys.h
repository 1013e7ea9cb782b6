#pragma once

#include <QKeySequence>
#include <QList>

// The platform theme's keys for `key`, or where the theme gives none (qt6ct's Windows
// key scheme has no Quit), the common ones of this system, so that Ctrl+Q still quits
// under any theme on Linux.
QList<QKeySequence> StandardKeys(QKeySequence::StandardKey key);

// The keys that stand for `key` where the theme gives none: Ctrl+O, Ctrl+S, Ctrl++,
// Ctrl+- everywhere; Ctrl+Q for Quit on Linux, none on Windows (Alt+F4 is its).
QList<QKeySequence> CommonKeys(QKeySequence::StandardKey key);
