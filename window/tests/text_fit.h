#pragma once

#include <QList>
#include <QString>

class QWidget;

// The controls of the client area, each with the text it must show whole.
QList<QWidget*> ClientControls(QWidget* form);

// A caption as it is drawn: the "&" that marks its mnemonic becomes an underline, and
// "&&" one "&".
QString DrawnCaption(const QString& caption);

// Why `widget`'s text does not fit inside it, or an empty string when it does.
QString TextCut(QWidget* widget);
