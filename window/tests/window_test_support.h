#pragma once

#include "jumblore/generation_run.h"
#include "main_form.h"
#include "platform/sweep_breadth.h"

#include <QFont>
#include <QString>
#include <QStringList>
#include <memory>
#include <string>

// Each test file's suite, run from the one main.
int RunByteTextTests(int argc, char** argv);
int RunSpinBoxTests(int argc, char** argv);
int RunMainFormTests(int argc, char** argv);
int RunDesktopUseTests(int argc, char** argv);
int RunDesktopSettingsTests(int argc, char** argv);
int RunSaveTextTests(int argc, char** argv);
int RunDesktopSessionTests(int argc, char** argv);
int RunDesktopConventionsTests(int argc, char** argv);
int RunLanguagesTests(int argc, char** argv);
int RunScreenFitTests(int argc, char** argv);
int RunNothingKeptTests(int argc, char** argv);

// A form under a desktop font `points` large, as a font setting makes it; of `family`
// (empty: the toolkit's default) and bold when asked. The font stays the
// application's for as long as the form lives, as a desktop's setting does: a form
// measured in any other font would prove nothing.
class FormAtFont {
public:
    FormAtFont(qreal points, const QString& family, bool bold);
    ~FormAtFont();
    FormAtFont(const FormAtFont&) = delete;
    FormAtFont& operator=(const FormAtFont&) = delete;

    TJumbloreGenerator& operator*() const { return *form_; }
    TJumbloreGenerator* operator->() const { return form_.get(); }

private:
    QFont original_;
    std::unique_ptr<TJumbloreGenerator> form_;
};
std::unique_ptr<FormAtFont> FormWithFont(qreal points, const QString& family = {},
                                         bool bold = false);

// What the generator alone makes of `path` with `settings`, after `priorRuns` runs.
jumblore::RunResult GeneratorRun(const QString& path, const jumblore::GenerationSettings& settings,
                                 int priorRuns = 0);

// The memo's text for a run's output: an empty line, then the output with LF line ends.
QString MemoTextFor(const std::string& output);
