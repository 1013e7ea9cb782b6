/*
 * Holds the help text in English and produces its translated form line by line. ShownHelpText
 * splits the English at CR LF, sets each line's indent aside, looks up the rest and puts the
 * indent back. The table of translatable lines is not read at run time; it is there for the
 * translation tools to collect.
 */
#include "form/help_text.h"

#include <QCoreApplication>
#include <QStringList>

// Adjacent literals join without a break, so only "\r\n" ends a line, and a long paragraph is a
// single line. Apart from its indent, each line must match its table entry character for
// character, or its translation is not found.
const char* const HelpText =
    "         Jumblore\r\n"
    "         --------\r\n"
    "   The Dissociated Press\r\n"
    "      parody generator\r\n"
    "\r\n"
    "This program takes in a source text file and scrambles it.\r\n"
    "The process for doing this produces similar results to a Markov chain algorithm, "
    "although it works differently.\r\n"
    "The algorithm starts by printing any N consecutive words (or letters) in the text. Then "
    "at every step it searches for any random occurrence in the original text of the last N "
    "words (or letters) already printed and then prints the next word or letter.\r\n"
    "\r\n"
    "Notes for use:\r\n"
    "Pattern length\r\n"
    "2 - Produces gibberish\r\n"
    "4 - is understandable\r\n"
    "8 - is most like the input text";

namespace {

// The lines as the translators see them, without their indent. HelpText is what the
// window shows in English; a line missing here would simply stay English.
[[maybe_unused]] constexpr const char* TranslatableLines[] = {
    QT_TRANSLATE_NOOP("HelpText", "Jumblore"),
    QT_TRANSLATE_NOOP("HelpText", "--------"),
    QT_TRANSLATE_NOOP("HelpText", "The Dissociated Press"),
    QT_TRANSLATE_NOOP("HelpText", "parody generator"),
    QT_TRANSLATE_NOOP("HelpText", "This program takes in a source text file and scrambles it."),
    QT_TRANSLATE_NOOP("HelpText",
                      "The process for doing this produces similar results to a Markov chain "
                      "algorithm, although it works differently."),
    QT_TRANSLATE_NOOP("HelpText",
                      "The algorithm starts by printing any N consecutive words (or letters) in "
                      "the text. Then at every step it searches for any random occurrence in the "
                      "original text of the last N words (or letters) already printed and then "
                      "prints the next word or letter."),
    QT_TRANSLATE_NOOP("HelpText", "Notes for use:"),
    QT_TRANSLATE_NOOP("HelpText", "Pattern length"),
    QT_TRANSLATE_NOOP("HelpText", "2 - Produces gibberish"),
    QT_TRANSLATE_NOOP("HelpText", "4 - is understandable"),
    QT_TRANSLATE_NOOP("HelpText", "8 - is most like the input text"),
};

} // namespace

QString ShownHelpText() {
    QStringList shown;
    for (const QString& line : QString::fromLatin1(HelpText).split(QStringLiteral("\r\n"))) {
        // trimmed() cuts both ends, so this counts the indent correctly only while no line ends in
        // a space. "   The Dissociated Press" has 24 characters, 21 after trimming, so the indent
        // is 3.
        const qsizetype indent = line.size() - QStringView(line).trimmed().size();
        // Blank lines are kept without a lookup, since they separate the paragraphs.
        if (line.isEmpty()) {
            shown << line;
            continue;
        }
        const QByteArray source = line.mid(indent).toLatin1();
        shown << line.left(indent) + QCoreApplication::translate("HelpText", source.constData());
    }
    // join puts "\n" between lines only, so the result has no line end after the last.
    return shown.join(QLatin1Char('\n'));
}
