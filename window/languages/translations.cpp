#include "languages/translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>
#include <memory>

namespace {

constexpr const char* OwnFolder = ":/i18n/";

// A name as LANG or LANGUAGE gives it, "pt_BR.UTF-8@euro", without its character set
// and modifier, then without its region too.
QStringList WithFallback(const QString& entry) {
    const QString name = entry.section(QLatin1Char('@'), 0, 0).section(QLatin1Char('.'), 0, 0);
    if (name.isEmpty())
        return {};
    const QString language = name.section(QLatin1Char('_'), 0, 0);
    if (language == name)
        return {name};
    return {name, language};
}

// One pair for the program's life: a test may switch languages.
std::unique_ptr<QTranslator> own;
std::unique_ptr<QTranslator> qt;

void RemoveInstalled() {
    for (auto* installed : {&own, &qt})
        if (*installed) {
            QCoreApplication::removeTranslator(installed->get());
            installed->reset();
        }
}

// The program's own translation for exactly `language` ("de", "pt_BR"), and Qt's,
// which falls back from a region to its language as Qt's own loading does.
bool Install(const QString& language) {
    const QString path =
        QLatin1String(OwnFolder) + QLatin1String("jumblore_") + language + QLatin1String(".qm");
    auto ownTranslator = std::make_unique<QTranslator>();
    if (!QFile::exists(path) || !ownTranslator->load(path))
        return false;
    QCoreApplication::installTranslator(ownTranslator.get());
    own = std::move(ownTranslator);
    // Qt's only where ours is, so that a window is never half in one language.
    auto qtTranslator = std::make_unique<QTranslator>();
    if (qtTranslator->load(QLatin1String("qtbase_") + language, QtTranslationsFolder())) {
        QCoreApplication::installTranslator(qtTranslator.get());
        qt = std::move(qtTranslator);
    }
    return true;
}

} // namespace

QStringList GettextLanguages(const QString& lcAll, const QString& lcMessages, const QString& lang,
                             const QString& language) {
    QString locale = lcAll;
    if (locale.isEmpty())
        locale = lcMessages;
    if (locale.isEmpty())
        locale = lang;
    // Only these exactly: under C.UTF-8 gettext reads LANGUAGE as under any other.
    if (locale.isEmpty() || locale == QLatin1String("C") || locale == QLatin1String("POSIX"))
        return {};
    const QStringList entries = language.isEmpty()
                                    ? QStringList{locale}
                                    : language.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    QStringList languages;
    for (const QString& entry : entries)
        languages << WithFallback(entry);
    return languages;
}

QString InstallPreferredTranslations(const QStringList& languages) {
    // The resource lives in this static library: it is linked only when named.
    Q_INIT_RESOURCE(translations);
    RemoveInstalled();
    for (const QString& language : languages) {
        if (language == QLatin1String("en") || language.startsWith(QLatin1String("en_")))
            return {};
        if (Install(language))
            return language;
    }
    return {};
}

bool InstallTranslations(const QLocale& locale) {
    // QLocale names C "C", which no translation has.
    return !InstallPreferredTranslations(WithFallback(locale.name())).isEmpty();
}
