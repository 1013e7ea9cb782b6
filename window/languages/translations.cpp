#include "languages/translations.h"

#include <QCoreApplication>
#include <QTranslator>
#include <memory>

bool InstallTranslations(const QLocale& locale) {
    // The resource lives in this static library: it is linked only when named.
    Q_INIT_RESOURCE(translations);
    // One pair for the program's life: a test may switch languages.
    static std::unique_ptr<QTranslator> own;
    static std::unique_ptr<QTranslator> qt;
    for (auto* installed : {&own, &qt})
        if (*installed) {
            QCoreApplication::removeTranslator(installed->get());
            installed->reset();
        }

    auto ownTranslator = std::make_unique<QTranslator>();
    const bool found = ownTranslator->load(locale, QStringLiteral("jumblore"), QStringLiteral("_"),
                                           QStringLiteral(":/i18n"));
    if (found) {
        QCoreApplication::installTranslator(ownTranslator.get());
        own = std::move(ownTranslator);
    }
    // Qt's only where ours is, so that a window is never half in one language.
    auto qtTranslator = std::make_unique<QTranslator>();
    if (found && qtTranslator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                                    QtTranslationsFolder())) {
        QCoreApplication::installTranslator(qtTranslator.get());
        qt = std::move(qtTranslator);
    }
    return found;
}
