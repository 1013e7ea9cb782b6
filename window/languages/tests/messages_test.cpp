// Every save cause and every error message of the reader, in every language, as the
// user reads it: written out here word for word.

#include "jumblore/io_error.h"
#include "languages/reader_messages.h"
#include "languages/translations.h"
#include "saving/save_failure.h"

#include <QLocale>
#include <QTest>

// Lets a SaveCause travel through a QVariant, which is how Qt Test stores the cells of a data
// table. It stands outside the anonymous namespace because the macro specialises a Qt template,
// and before the class because the column and the fetch there both need it.
Q_DECLARE_METATYPE(SaveCause)

namespace {

// One row of the save table: under this locale, this cause must read exactly so. The strings are
// plain pointers to literals, so the whole table can be constexpr; they become QStrings only when
// the rows are added.
struct SaveCauseCase {
    const char* locale;
    SaveCause cause;
    // UTF-16, so that accents, typographic quotes and no-break spaces can be converted with
    // QString::fromUtf16 and compared character by character.
    const char16_t* shown; // for the place "notes" and the system's "the disk broke"
};

// Seven causes for each of four locales, "C" standing for the untranslated English. Only
// FolderMissing and IsFolder name the place, and each language puts its own quotation marks round
// it: French adds no-break spaces inside them, Spanish does not. Other has no wording of its own,
// so the system's text is expected unchanged in every locale. A new cause needs a row in each of
// the four groups, as nothing here notices one that is left out.
constexpr SaveCauseCase SaveCauses[] = {
    {.locale = "C",
     .cause = SaveCause::NoSpace,
     .shown = u"There is not enough space on the disk."},
    {.locale = "C", .cause = SaveCause::ReadOnlyDisk, .shown = u"The disk or folder is read-only."},
    {.locale = "C",
     .cause = SaveCause::FolderNotWritable,
     .shown = u"You do not have permission to save in this folder."},
    {.locale = "C",
     .cause = SaveCause::FolderMissing,
     .shown = u"The folder “notes” does not exist."},
    {.locale = "C", .cause = SaveCause::IsFolder, .shown = u"“notes” is a folder."},
    {.locale = "C", .cause = SaveCause::ReadOnlyFile, .shown = u"The file is read-only."},
    {.locale = "C", .cause = SaveCause::Other, .shown = u"the disk broke"},
    {.locale = "de_DE",
     .cause = SaveCause::NoSpace,
     .shown = u"Auf dem Datenträger ist nicht genügend Speicherplatz frei."},
    {.locale = "de_DE",
     .cause = SaveCause::ReadOnlyDisk,
     .shown = u"Der Datenträger oder der Ordner ist schreibgeschützt."},
    {.locale = "de_DE",
     .cause = SaveCause::FolderNotWritable,
     .shown = u"Sie haben keine Berechtigung, in diesem Ordner zu speichern."},
    {.locale = "de_DE",
     .cause = SaveCause::FolderMissing,
     .shown = u"Der Ordner „notes“ existiert nicht."},
    {.locale = "de_DE", .cause = SaveCause::IsFolder, .shown = u"„notes“ ist ein Ordner."},
    {.locale = "de_DE",
     .cause = SaveCause::ReadOnlyFile,
     .shown = u"Die Datei ist schreibgeschützt."},
    {.locale = "de_DE", .cause = SaveCause::Other, .shown = u"the disk broke"},
    {.locale = "fr_FR",
     .cause = SaveCause::NoSpace,
     .shown = u"Il n’y a pas assez d’espace sur le disque."},
    {.locale = "fr_FR",
     .cause = SaveCause::ReadOnlyDisk,
     .shown = u"Le disque ou le dossier est en lecture seule."},
    {.locale = "fr_FR",
     .cause = SaveCause::FolderNotWritable,
     .shown = u"Vous n’avez pas l’autorisation d’enregistrer dans ce dossier."},
    {.locale = "fr_FR",
     .cause = SaveCause::FolderMissing,
     .shown = u"Le dossier «\u00A0notes\u00A0» n’existe pas."},
    {.locale = "fr_FR",
     .cause = SaveCause::IsFolder,
     .shown = u"«\u00A0notes\u00A0» est un dossier."},
    {.locale = "fr_FR",
     .cause = SaveCause::ReadOnlyFile,
     .shown = u"Le fichier est en lecture seule."},
    {.locale = "fr_FR", .cause = SaveCause::Other, .shown = u"the disk broke"},
    {.locale = "es_ES",
     .cause = SaveCause::NoSpace,
     .shown = u"No hay espacio suficiente en el disco."},
    {.locale = "es_ES",
     .cause = SaveCause::ReadOnlyDisk,
     .shown = u"El disco o la carpeta son de solo lectura."},
    {.locale = "es_ES",
     .cause = SaveCause::FolderNotWritable,
     .shown = u"No tiene permiso para guardar en esta carpeta."},
    {.locale = "es_ES",
     .cause = SaveCause::FolderMissing,
     .shown = u"La carpeta «notes» no existe."},
    {.locale = "es_ES", .cause = SaveCause::IsFolder, .shown = u"«notes» es una carpeta."},
    {.locale = "es_ES",
     .cause = SaveCause::ReadOnlyFile,
     .shown = u"El archivo es de solo lectura."},
    {.locale = "es_ES", .cause = SaveCause::Other, .shown = u"the disk broke"},
};

// One row of the error table: an IoError made from this message and code must be shown so under
// this locale.
struct ErrorCase {
    const char* locale;
    const char* message; // as the generator words it
    // Matters only to the unknown-error row, where the message has to be the one built from the
    // code: 18 goes with "018". The fixed messages are recognised by their text alone.
    int code;
    const char16_t* shown;
};

// Nine messages for each of four locales, covering the three ways through ShownErrorMessage. Seven
// are fixed texts found in its table. "Unknown Run-Time error : 018" is translated round its
// digits, which must survive as "018" and not shrink to "18". "something else" matches nothing and
// must come back as it went in, whatever the language. The punctuation is part of the expectation:
// French keeps a no-break space before the colon, German and Spanish have none.
constexpr ErrorCase Errors[] = {
    {.locale = "C", .message = "File not found", .code = 2, .shown = u"File not found"},
    {.locale = "C", .message = "Invalid filename", .code = 123, .shown = u"Invalid filename"},
    {.locale = "C", .message = "Too many open files", .code = 4, .shown = u"Too many open files"},
    {.locale = "C", .message = "Access denied", .code = 5, .shown = u"Access denied"},
    {.locale = "C", .message = "Invalid file handle", .code = 6, .shown = u"Invalid file handle"},
    {.locale = "C",
     .message = "Invalid drive specified",
     .code = 15,
     .shown = u"Invalid drive specified"},
    {.locale = "C", .message = "File not open", .code = 103, .shown = u"File not open"},
    {.locale = "C",
     .message = "Unknown Run-Time error : 018",
     .code = 18,
     .shown = u"Unknown Run-Time error : 018"},
    {.locale = "C", .message = "something else", .code = 0, .shown = u"something else"},
    {.locale = "de_DE", .message = "File not found", .code = 2, .shown = u"Datei nicht gefunden"},
    {.locale = "de_DE",
     .message = "Invalid filename",
     .code = 123,
     .shown = u"Ungültiger Dateiname"},
    {.locale = "de_DE",
     .message = "Too many open files",
     .code = 4,
     .shown = u"Zu viele offene Dateien"},
    {.locale = "de_DE", .message = "Access denied", .code = 5, .shown = u"Zugriff verweigert"},
    {.locale = "de_DE",
     .message = "Invalid file handle",
     .code = 6,
     .shown = u"Ungültiges Datei-Handle"},
    {.locale = "de_DE",
     .message = "Invalid drive specified",
     .code = 15,
     .shown = u"Ungültiges Laufwerk angegeben"},
    {.locale = "de_DE", .message = "File not open", .code = 103, .shown = u"Datei nicht geöffnet"},
    {.locale = "de_DE",
     .message = "Unknown Run-Time error : 018",
     .code = 18,
     .shown = u"Unbekannter Laufzeitfehler: 018"},
    {.locale = "de_DE", .message = "something else", .code = 0, .shown = u"something else"},
    {.locale = "fr_FR", .message = "File not found", .code = 2, .shown = u"Fichier introuvable"},
    {.locale = "fr_FR",
     .message = "Invalid filename",
     .code = 123,
     .shown = u"Nom de fichier non valide"},
    {.locale = "fr_FR",
     .message = "Too many open files",
     .code = 4,
     .shown = u"Trop de fichiers ouverts"},
    {.locale = "fr_FR", .message = "Access denied", .code = 5, .shown = u"Accès refusé"},
    {.locale = "fr_FR",
     .message = "Invalid file handle",
     .code = 6,
     .shown = u"Descripteur de fichier non valide"},
    {.locale = "fr_FR",
     .message = "Invalid drive specified",
     .code = 15,
     .shown = u"Lecteur indiqué non valide"},
    {.locale = "fr_FR", .message = "File not open", .code = 103, .shown = u"Fichier non ouvert"},
    {.locale = "fr_FR",
     .message = "Unknown Run-Time error : 018",
     .code = 18,
     .shown = u"Erreur d’exécution inconnue\u00A0: 018"},
    {.locale = "fr_FR", .message = "something else", .code = 0, .shown = u"something else"},
    {.locale = "es_ES", .message = "File not found", .code = 2, .shown = u"Archivo no encontrado"},
    {.locale = "es_ES",
     .message = "Invalid filename",
     .code = 123,
     .shown = u"Nombre de archivo no válido"},
    {.locale = "es_ES",
     .message = "Too many open files",
     .code = 4,
     .shown = u"Demasiados archivos abiertos"},
    {.locale = "es_ES", .message = "Access denied", .code = 5, .shown = u"Acceso denegado"},
    {.locale = "es_ES",
     .message = "Invalid file handle",
     .code = 6,
     .shown = u"Identificador de archivo no válido"},
    {.locale = "es_ES",
     .message = "Invalid drive specified",
     .code = 15,
     .shown = u"Unidad especificada no válida"},
    {.locale = "es_ES", .message = "File not open", .code = 103, .shown = u"Archivo no abierto"},
    {.locale = "es_ES",
     .message = "Unknown Run-Time error : 018",
     .code = 18,
     .shown = u"Error de ejecución desconocido: 018"},
    {.locale = "es_ES", .message = "something else", .code = 0, .shown = u"something else"},
};

} // namespace

// Two data-driven tests, each fed by the function of the same name ending in _data, a pairing Qt
// Test makes by name, so the two must be renamed together. Being a Q_OBJECT class defined in a
// .cpp file, it needs the moc include at the end of the file.
class MessagesTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after every data row, not just after each test function. Installed
    // translations outlast the row that asked for them, so each row ends by going back to English.
    void cleanup() { InstallTranslations(QLocale::c()); }

    // Turns the constexpr table into Qt Test rows. The values must be streamed in the order in
    // which the columns are added, and with the same types.
    void everySaveCauseIsInTheLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<SaveCause>("cause");
        QTest::addColumn<QString>("shown");
        // The tag joins the locale and the cause's number, which keeps the rows apart in the
        // output and lets a single one be run by name.
        for (const SaveCauseCase& row : SaveCauses)
            QTest::addRow("%s %d", row.locale, static_cast<int>(row.cause))
                << QString::fromLatin1(row.locale) << row.cause << QString::fromUtf16(row.shown);
    }
    // Checks one cause along two paths: the text asked for directly, and the what() of the
    // exception, which has to come through std::string as UTF-8 with its accents intact.
    void everySaveCauseIsInTheLanguage() {
        QFETCH(QString, locale);
        QFETCH(SaveCause, cause);
        QFETCH(QString, shown);
        // Must come before the texts are made, including the exception below, since the expected
        // wording is that of the language installed here.
        InstallTranslations(QLocale(locale));
        // Both arguments are passed for every cause, though most texts use neither; a place or
        // system text turning up where it does not belong would fail the comparison.
        QCOMPARE(SaveCauseText(cause, QStringLiteral("notes"), QStringLiteral("the disk broke")),
                 shown);
        // The error a failed save throws says the same.
        QCOMPARE(QString::fromStdString(SaveFailure(cause, QStringLiteral("notes"),
                                                    QStringLiteral("the disk broke"), 28)
                                            .what()),
                 shown);
    }

    // Here the tag is the locale and the message, such as "de_DE File not found"; each pair occurs
    // once in the table, so each tag is unique.
    void everyErrorMessageIsInTheLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("shown");
        for (const ErrorCase& row : Errors)
            QTest::addRow("%s %s", row.locale, row.message)
                << QString::fromLatin1(row.locale) << QString::fromLatin1(row.message) << row.code
                << QString::fromUtf16(row.shown);
    }
    // Builds the error by hand rather than from a failed read, so that every message can be tried
    // without provoking the condition behind it.
    void everyErrorMessageIsInTheLanguage() {
        QFETCH(QString, locale);
        QFETCH(QString, message);
        QFETCH(int, code);
        QFETCH(QString, shown);
        InstallTranslations(QLocale(locale));
        // Every row goes in as an IoError, "something else" included. That row therefore shows
        // that the type alone is not enough to be treated as an unknown run-time error: its text
        // must also match its code.
        QCOMPARE(ShownErrorMessage(jumblore::IoError(message.toStdString(), code)), shown);
    }
};

// Returns what qExec returns: 0 when every row passed, otherwise a non-zero value, so the result
// can serve as an exit code.
int RunSuite(int argc, char** argv) {
    MessagesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "messages_test.moc"
