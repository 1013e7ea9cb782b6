#pragma once

#include <QString>

class QWidget;

// "About Jumblore": the program's name and version, what it does in one line, the
// copyright and the licence, as desktops' own About boxes give them.
QString AboutTitle();
QString AboutText();
void ShowAboutBox(QWidget* parent);
