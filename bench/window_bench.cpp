// Start-up, peak memory and Generate-to-screen of the window, each beside a bare Qt
// main window with a status bar line, measured the same way in the same run.
//
// Without arguments it runs each kind of window many times as a child process and
// prints medians and ratios; with "--child bare|form" it is that child.

#include "form/main_form.h"
#include "jumblore/generator_state.h"
#include "startup/application_identity.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

long long NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
        .count();
}

long PeakRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Calls `then` once, after `widget` has been painted for the first time from now on.
class PaintWatch : public QObject {
public:
    PaintWatch(QWidget* widget, std::function<void()> then)
        : then_(std::move(then)) {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && then_) {
            // Report once the paint is done, not when it starts.
            QTimer::singleShot(0, this, [then = std::move(then_)] { then(); });
            then_ = nullptr;
            watched->removeEventFilter(this);
        }
        return false;
    }

private:
    std::function<void()> then_;
};

int Child(const char* kind) {
    int argc = 1;
    char name[] = "window_bench";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    const bool bare = std::strcmp(kind, "bare") == 0;

    std::unique_ptr<QWidget> window;
    if (bare) {
        // A bare main window of the form's size, with a status bar showing a line of
        // text: the least that a window with text pays, fonts included.
        auto main = std::make_unique<QMainWindow>();
        main->resize(685, 456);
        main->statusBar()->showMessage(QStringLiteral("Characters read, plus wraparound = 27"));
        window = std::move(main);
    } else {
        // As the program starts it.
        SetApplicationIdentity();
        window = std::make_unique<TJumbloreGenerator>();
    }
    std::vector<std::unique_ptr<PaintWatch>> watches;
    watches.push_back(std::make_unique<PaintWatch>(window.get(), [&] {
        std::printf("painted %lld\nrss %ld\n", NowNs(), PeakRssKb());
        std::fflush(stdout);
        if (bare) {
            application.quit();
            return;
        }
        // A Generate press at the largest settings on the longest sample, until the
        // memo has painted the output.
        auto* form = static_cast<TJumbloreGenerator*>(window.get());
        form->findChild<QSpinBox*>("PatternLength")->setValue(jumblore::MaxPatternSize);
        form->findChild<QSpinBox*>("CharacterLength")->setValue(jumblore::MaxOutputTarget);
        form->LoadSource(JUMBLORE_SAMPLES_DIR "/genesis-chapter-1.txt");
        auto* memo = form->findChild<QPlainTextEdit*>("OutputMemo");
        const long long pressed = NowNs();
        watches.push_back(std::make_unique<PaintWatch>(memo->viewport(), [&, pressed] {
            std::printf("generate %lld\nrss_after %ld\n", NowNs() - pressed, PeakRssKb());
            application.quit();
        }));
        form->findChild<QAbstractButton*>("btnGenerate")->click();
    }));
    window->show();
    return application.exec();
}

struct Sample {
    double startupMs = 0;
    double rssKb = 0;
    double generateMs = 0;
};

Sample RunChild(const char* self, const char* kind) {
    int out[2];
    if (pipe(out) != 0)
        std::exit(1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char* argv[] = {const_cast<char*>(self), const_cast<char*>("--child"), const_cast<char*>(kind),
                    nullptr};
    const long long started = NowNs();
    pid_t child = 0;
    if (posix_spawn(&child, self, &actions, nullptr, argv, environ) != 0)
        std::exit(1);
    close(out[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);

    Sample sample;
    long long painted = 0, generate = 0;
    long rss = 0, rssAfter = 0;
    std::sscanf(text.c_str(), "painted %lld\nrss %ld\ngenerate %lld\nrss_after %ld", &painted, &rss,
                &generate, &rssAfter);
    sample.startupMs = (painted - started) / 1e6;
    sample.rssKb = static_cast<double>(std::max(rss, rssAfter));
    sample.generateMs = generate / 1e6;
    return sample;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0)
        return Child(argv[2]);

    // At least 20 alternated runs, so that a median is not one unlucky scheduling.
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 25;
    std::vector<double> bareStart, bareRss, formStart, formRss, formGenerate;
    RunChild(argv[0], "bare"); // warms the file cache for both
    for (int i = 0; i < rounds; ++i) {
        const Sample bare = RunChild(argv[0], "bare");
        const Sample form = RunChild(argv[0], "form");
        bareStart.push_back(bare.startupMs);
        bareRss.push_back(bare.rssKb);
        formStart.push_back(form.startupMs);
        formRss.push_back(form.rssKb);
        formGenerate.push_back(form.generateMs);
    }
    const double bs = Median(bareStart), fs = Median(formStart);
    const double br = Median(bareRss), fr = Median(formRss);
    std::printf("medians of %d runs, platform %s\n", rounds,
                std::getenv("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "default");
    std::printf("%-34s %10s %10s %7s\n", "", "bare", "jumblore", "ratio");
    std::printf("%-34s %10.1f %10.1f %7.2f\n", "start to first paint (ms)", bs, fs, fs / bs);
    std::printf("%-34s %10.0f %10.0f %7.2f\n", "peak resident memory (KiB)", br, fr, fr / br);
    std::printf("%-34s %10s %10.2f\n", "Generate press to output shown (ms)", "",
                Median(formGenerate));
    return 0;
}
