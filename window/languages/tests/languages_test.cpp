// The window in the user's language: German, French and Spanish throughout, Qt's own
// texts included, and English, as the window has always been, everywhere else.

#include "form/help_text.h"
#include "form_fixture.h"
#include "jumblore/io_error.h"
#include "languages/reader_messages.h"
#include "languages/translations.h"
#include "modal_answer.h"
#include "saving/save_text.h"
#include "text_fit.h"
#include "window_test_support.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <cerrno>
#include <stdexcept>

namespace {

// What the window shows in one language, written out here as a translator would
// read it off the screen.
struct Shown {
    QString title;
    QString load;
    QString characters;
    QString style;
    QString verse;
    QString helpLine;   // the sixth line of the help text
    QString summary;    // after a run over 'the cat sat on the mat'
    QString notFound;   // the error dialog's first line for a missing sample
    QString pressAbort; // its last line
    QString ok;         // Qt's own captions of its buttons
    QString abort;
    QString openTitle; // the file dialog's
    QString selectAll; // an entry of the text area's own context menu, from Qt
    QString about;
    QString saveFailure; // the save warning for "y.txt" that failed as "the disk broke"
};

Shown English() {
    return {.title = "Jumblore Generator",
            .load = "Load file",
            .characters = "Number of Characters to output",
            .style = "Text style",
            .verse = "Verse",
            .helpLine = "This program takes in a source text file and scrambles it.",
            .summary = "Characters read, plus wraparound = 27",
            .notFound = "File not found.",
            .pressAbort = "Press Abort to kill the program.",
            .ok = "OK",
            .abort = "Abort",
            .openTitle = "Open existing file",
            .selectAll = "Select All",
            .about = "About Jumblore",
            .saveFailure = "The text could not be saved as \u201Cy.txt\u201D.\n\nthe disk broke."};
}

Shown InLanguage(const QString& language) {
    if (language == QLatin1String("de"))
        return {.title = "Jumblore-Generator",
                .load = "Datei laden",
                .characters = "Anzahl der Zeichen",
                .style = "Textform",
                .verse = "Verse",
                .helpLine = "Dieses Programm liest eine Textdatei als Quelle ein und würfelt sie "
                            "durcheinander.",
                .summary = "Gelesene Zeichen samt Wiederholung des Anfangs = 27",
                .notFound = "Datei nicht gefunden.",
                .pressAbort = "Drücken Sie Abbrechen, um das Programm sofort zu beenden.",
                .ok = "OK",
                .abort = "Abbrechen",
                .openTitle = "Vorhandene Datei öffnen",
                .selectAll = "Alles auswählen",
                .about = "Über Jumblore",
                .saveFailure = "Der Text konnte nicht als \u201Ey.txt\u201C gespeichert werden.\n\n"
                               "the disk broke."};
    if (language == QLatin1String("fr"))
        return {.title = "Générateur Jumblore",
                .load = "Ouvrir un fichier",
                .characters = "Nombre de caractères",
                .style = "Style du texte",
                .verse = "Vers",
                .helpLine = "Ce programme lit un fichier texte source et le brouille.",
                .summary = "Caractères lus, reprise du début comprise = 27",
                .notFound = "Fichier introuvable.",
                .pressAbort = "Appuyez sur Abandonner pour arrêter le programme sur-le-champ.",
                .ok = "OK",
                .abort = "Abandonner",
                .openTitle = "Ouvrir un fichier existant",
                .selectAll = "Tout sélectionner",
                .about = "À propos de Jumblore",
                .saveFailure =
                    "Le texte n’a pas pu être enregistré sous \u00AB\u00A0y.txt\u00A0\u00BB.\n\n"
                    "the disk broke."};
    if (language == QLatin1String("es"))
        return {.title = "Generador Jumblore",
                .load = "Abrir archivo",
                .characters = "Número de caracteres",
                .style = "Estilo del texto",
                .verse = "Verso",
                .helpLine = "Este programa toma un archivo de texto como fuente y lo revuelve.",
                .summary = "Caracteres leídos, más la vuelta al inicio = 27",
                .notFound = "Archivo no encontrado.",
                .pressAbort = "Pulse Interrumpir para terminar el programa de inmediato.",
                .ok = "Aceptar",
                .abort = "Interrumpir",
                .openTitle = "Abrir archivo existente",
                .selectAll = "Seleccionar todo",
                .about = "Acerca de Jumblore",
                .saveFailure =
                    "No se pudo guardar el texto como \u00ABy.txt\u00BB.\n\nthe disk broke."};
    return English();
}

QString WithoutMnemonic(QString caption) {
    return caption.remove(QLatin1Char('&'));
}

} // namespace

class LanguagesTest : public FormFixture {
    Q_OBJECT

private slots:
    // The form is made in init(), after the language is in place.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void init() {
        const QString locale = QTest::currentDataTag() == nullptr
                                   ? QStringLiteral("C")
                                   : QString::fromLatin1(QTest::currentDataTag());
        QLocale::setDefault(QLocale(locale));
        InstallTranslations(QLocale(locale));
        FormFixture::init();
    }
    void cleanup() {
        FormFixture::cleanup();
        InstallTranslations(QLocale::c());
        QLocale::setDefault(QLocale::c());
    }

    // The tag is the locale, as LANG names it.
    void everyTextIsInTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("translated");
        QTest::newRow("de_DE") << "de" << true;
        QTest::newRow("de_AT") << "de" << true;
        QTest::newRow("fr_FR") << "fr" << true;
        QTest::newRow("fr_CA") << "fr" << true;
        QTest::newRow("es_ES") << "es" << true;
        QTest::newRow("es_MX") << "es" << true;
        QTest::newRow("en_US") << "en" << false;
        QTest::newRow("en_GB") << "en" << false;
        QTest::newRow("C") << "C" << false;
        QTest::newRow("pt_BR") << "pt" << false; // no translation: English
    }
    void everyTextIsInTheLanguage() {
        QFETCH(QString, language);
        QFETCH(bool, translated);
        const Shown expected = InLanguage(language);
        QCOMPARE(InstallTranslations(QLocale(QString::fromLatin1(QTest::currentDataTag()))),
                 translated);

        QCOMPARE(form_->windowTitle(), expected.title);
        QCOMPARE(WithoutMnemonic(Load()->text()), expected.load);
        QCOMPARE(WithoutMnemonic(form_->findChild<QLabel*>("lblOutput")->text()),
                 expected.characters);
        QCOMPARE(form_->findChild<QGroupBox*>("RadioGroup1")->title(), expected.style);
        QCOMPARE(WithoutMnemonic(Radio("RadioVerse")->text()), expected.verse);
        const QStringList help = Memo()->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(help.size(), 14);
        QCOMPARE(help.at(5), expected.helpLine);
        // The title lines keep their indent.
        QVERIFY(help.at(0).startsWith(QStringLiteral("         Jumblore")));
        if (!translated)
            QCOMPARE(Memo()->toPlainText(), QString::fromLatin1(HelpText).replace("\r\n", "\n"));

        // The file dialog, the run's summary, and the reader's message in the error
        // dialog with Qt's own captions on its buttons.
        ChooseNext(catPath_);
        QTest::mouseClick(Load(), Qt::LeftButton);
        QCOMPARE(requests_.value(0).title, expected.openTitle);
        QTest::mouseClick(Generate(), Qt::LeftButton);
        QCOMPARE(Status()->simpleText(), expected.summary);

        QStringList seen;
        const ModalAnswer answering([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box != nullptr);
            seen << box->text() << box->button(QMessageBox::Ok)->text()
                 << box->button(QMessageBox::Abort)->text();
            box->button(QMessageBox::Ok)->click();
        });
        LoadFile(folder_.filePath(QStringLiteral("missing.txt")));
        QVERIFY(answering.Answered());
        QCOMPARE(seen.size(), 3);
        const QStringList lines = seen.at(0).split(QLatin1Char('\n'));
        QCOMPARE(lines.first(), expected.notFound);
        QCOMPARE(lines.last(), expected.pressAbort);
        QCOMPARE(WithoutMnemonic(seen.at(1)), expected.ok);
        QCOMPARE(WithoutMnemonic(seen.at(2)), expected.abort);

        QCOMPARE(SaveFailureText(QStringLiteral("y.txt"), QStringLiteral("the disk broke")),
                 expected.saveFailure);

        // The text area's own menu comes from Qt's translations, ours beside it.
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(20, 20),
                                    Memo()->viewport()->mapToGlobal(QPoint(20, 20)));
        QApplication::sendEvent(Memo()->viewport(), &menuEvent);
        QMenu* menu = nullptr;
        QTRY_VERIFY((menu = Memo()->findChild<QMenu*>("OutputMemoMenu")) != nullptr);
        QStringList entries;
        for (const QAction* action : menu->actions())
            entries << WithoutMnemonic(action->text()).section(QLatin1Char('\t'), 0, 0);
        menu->close();
        QVERIFY2(entries.contains(expected.selectAll), qPrintable(entries.join(", ")));
        QCOMPARE(entries.last(), expected.about);
    }

    // Each of the reader's messages has its own translation; a message the window has
    // no translation for is shown as the generator words it. `unknown` is how an error
    // code the reader has no words for (EXDEV, 18) is shown.
    void everyReaderMessageIsTranslated_data() {
        QTest::addColumn<QString>("unknown");
        QTest::newRow("de_DE") << "Unbekannter Laufzeitfehler: 018";
        QTest::newRow("fr_FR") << "Erreur d’exécution inconnue : 018";
        QTest::newRow("es_ES") << "Error de ejecución desconocido: 018";
    }
    void everyReaderMessageIsTranslated() {
        QFETCH(QString, unknown);
        QSet<QString> shown;
        QStringList sources;
        for (const char* message : jumblore::IoMessage::OpeningAndReading)
            sources << QString::fromLatin1(message);
        sources << QString::fromLatin1(jumblore::IoMessage::FileNotOpen);
        for (const QString& source : sources) {
            const QString translated =
                ShownErrorMessage(jumblore::IoError(source.toStdString(), 0));
            QVERIFY2(translated != source, qPrintable(source));
            shown.insert(translated);
        }
        QCOMPARE(shown.size(), sources.size());
        QCOMPARE(ShownErrorMessage(jumblore::IoError::FromErrno(EXDEV)), unknown);
        QCOMPARE(ShownErrorMessage(std::runtime_error("something else")),
                 QStringLiteral("something else"));
    }

    // What a screen reader says is in the language too: the name of the text area.
    void screenReadersHearTheLanguage_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("de_DE") << "Erzeugter Text";
        QTest::newRow("fr_FR") << "Texte généré";
        QTest::newRow("es_ES") << "Texto generado";
        QTest::newRow("C") << "Generated text";
    }
    void screenReadersHearTheLanguage() {
        QFETCH(QString, name);
        QCOMPARE(QAccessible::queryAccessibleInterface(Memo())->text(QAccessible::Name), name);
    }
};

int RunSuite(int argc, char** argv) {
    LanguagesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "languages_test.moc"
