#pragma once

#include "form/main_form.h"
#include "jumblore/generation_run.h"
#include "platform/sweep_breadth.h"

#include <QFont>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>

// The one suite of a test program, which its test file defines; the number of its
// failures.
int RunSuite(int argc, char** argv);

// How long a test waits for a window to be shown or activated. A window manager on a
// machine busy with builds and other display servers can take seconds to answer a new
// window; waiting longer costs nothing where it answers at once.
inline constexpr int WindowReadyTimeout = 30000;

// Starts as the program does, with its application, the language the environment
// names (English in the tests' C locale, unless a suite picks another) and the
// toolkit's settings kept in the process, then returns what `run` returns.
// `onceStarted` runs once the toolkit has started, before its settings are met; if it
// returns false, so does the process, with status 3.
int AsTheProgramStarts(int argc, char** argv, const std::function<int()>& run,
                       const std::function<bool()>& onceStarted = {});

// The test program `name` (window_save_child...) beside the running one.
QString TestProgram(const QString& name);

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
