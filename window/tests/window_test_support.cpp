/*
 * Starts the toolkit around a test suite, builds forms under a chosen application font, and works
 * out from the generator alone the text a memo should show. The font is application-wide state, so
 * forms from these helpers should not overlap unless destroyed in reverse order.
 */
#include "window_test_support.h"

#include "dialogs/toolkit_settings_guard.h"
#include "errors/error_reporter.h"
#include "jumblore/source_reader.h"
#include "languages/translations.h"
#include "startup/quiet_runtime_folder.h"
#include "startup/session_bus.h"

#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <cstdio>

int AsTheProgramStarts(int argc, char** argv, const std::function<int()>& run,
                       const std::function<bool()>& onceStarted) {
    // Unbuffered, so that a test that hangs until its timeout still shows where.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    QuietenMissingRuntimeFolder();
    UseOnlyTheSessionsBus();
    ReportingApplication application(argc, argv);
    InstallTranslations();
    // An empty `onceStarted` skips this check; a false result returns before `run` is called.
    if (onceStarted && !onceStarted())
        return 3;
    // Every suite meets the toolkit's settings as users do.
    KeepToolkitSettingsInTheProcess();
    return run();
}

QString TestProgram(const QString& name) {
    // Only the running program's own folder is searched, not PATH; the result is empty if nothing
    // executable is found there.
    return QStandardPaths::findExecutable(name, {QCoreApplication::applicationDirPath()});
}

FormAtFont::FormAtFont(qreal points, const QString& family, bool bold)
    : original_(QApplication::font()) {
    QFont font = original_;
    font.setPointSizeF(points);
    if (!family.isEmpty())
        font.setFamilies({family});
    font.setBold(bold);
    QApplication::setFont(font);
    // Built after the font is set, so that its constructor already sees it.
    form_ = std::make_unique<TJumbloreGenerator>();
}

FormAtFont::~FormAtFont() {
    // Members outlive the destructor's body, so without this reset the form would still be alive
    // when the font changes back.
    form_.reset();
    QApplication::setFont(original_);
}

std::unique_ptr<FormAtFont> FormWithFont(qreal points, const QString& family, bool bold) {
    return std::make_unique<FormAtFont>(points, family, bold);
}

jumblore::RunResult GeneratorRun(const QString& path, const jumblore::GenerationSettings& settings,
                                 int priorRuns) {
    jumblore::GeneratorState state;
    jumblore::OpenSource(state, QFile::encodeName(path).toStdString());
    // One state passes through every run: with `priorRuns` 2, two results are dropped and the
    // third is returned.
    for (int run = 0; run < priorRuns; ++run)
        jumblore::RunGeneration(state, settings);
    return jumblore::RunGeneration(state, settings);
}

QString MemoTextFor(const std::string& output) {
    QString text = QString::fromUtf8(output);
    // "a\r\nb" ends up as "\na\nb"; a lone carriage return stays.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return QLatin1Char('\n') + text;
}
