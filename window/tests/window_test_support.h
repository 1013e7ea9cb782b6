#pragma once

#include "jumblore/generation_run.h"
#include "main_form.h"

#include <QString>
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

// A form made while the desktop's font is `points` large, as a font setting makes it.
std::unique_ptr<TJumbloreGenerator> FormWithFont(qreal points);

// What the generator alone makes of `path` with `settings`, after `priorRuns` runs.
jumblore::RunResult GeneratorRun(const QString& path, const jumblore::GenerationSettings& settings,
                                 int priorRuns = 0);

// The memo's text for a run's output: an empty line, then the output with LF line ends.
QString MemoTextFor(const std::string& output);
