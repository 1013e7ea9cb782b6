/*
 * Builds the translated title and text of the About box and shows them in a modal message box.
 * Both strings are made anew on each call, so they follow the translators installed at that
 * moment.
 */
#include "dialogs/about_box.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QMessageBox>

QString AboutTitle() {
    return QCoreApplication::translate("AboutBox", "About Jumblore");
}

// Plain text, so that no translation can bring in markup.
QString AboutText() {
    return QCoreApplication::translate("AboutBox", "Jumblore Generator %1").arg(JUMBLORE_VERSION) +
           QStringLiteral("\n\n") +
           QCoreApplication::translate(
               "AboutBox", "Writes parody text in which each next character follows the last few "
                           "characters somewhere in a sample text.") +
           QStringLiteral("\n\n") +
           QCoreApplication::translate("AboutBox",
                                       "Copyright \u00A9 2026 The Jumblore developers") +
           QStringLiteral("\n") +
           QCoreApplication::translate(
               "AboutBox", "Licensed under the MIT licence: free to use, copy, change and share.");
}

void ShowAboutBox(QWidget* parent) {
    QMessageBox box(QMessageBox::NoIcon, AboutTitle(), AboutText(), QMessageBox::Close, parent);
    box.setObjectName(QStringLiteral("AboutBox"));
    // The default, Qt::AutoText, would render text that looks like HTML; as plain text, the "\n"
    // pairs stay line breaks.
    box.setTextFormat(Qt::PlainText);
    // With no application icon set, the pixmap is null and the box simply shows none.
    box.setIconPixmap(QApplication::windowIcon().pixmap(48, 48));
    box.exec();
}
