// jumblore-cli run as a real process: its output bytes, its messages and its exit status.
// On Windows the same comparison is made against the Linux build, by a script.

#include "help_text.h"
#include "pseudo_terminal.h"
#include "temp_folder.h"

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The program under test: this build's, or another build of it that stands in for it
// (the web build's, run by node), named by JUMBLORE_CLI_UNDER_TEST.
const char* CliUnderTest() {
    const char* other = std::getenv("JUMBLORE_CLI_UNDER_TEST");
    return other != nullptr && *other != '\0' ? other : JUMBLORE_CLI;
}

// Where standard error goes when no file is named for it: a file of its own, or the
// same file as standard output (2>&1), where the order of the two shows.
enum class Errors { Apart, WithOutput };

// Runs jumblore-cli with `args`, standard output going to `stdoutPath` and standard
// error to `stderrPath` when given, and standard input read from `stdinFd` when given,
// otherwise `input` coming through a pipe.
Outcome RunCli(const std::vector<std::string>& args, const std::string& stdoutPath = {},
               const std::string& input = {}, int stdinFd = -1, const std::string& stderrPath = {},
               Errors errors = Errors::Apart) {
    TempFolder folder;
    const std::string outPath = stdoutPath.empty() ? (folder.path() / "out").string() : stdoutPath;
    const std::string errPath = stderrPath.empty() ? (folder.path() / "err").string() : stderrPath;
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(stdinFd >= 0 ? stdinFd : pipeEnds[0], 0);
        ::close(pipeEnds[1]);
        ::dup2(out, 1);
        ::dup2(errors == Errors::WithOutput ? out : err, 2);
        const char* cli = CliUnderTest();
        std::vector<char*> argv{const_cast<char*>(cli)};
        for (const auto& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        ::execv(cli, argv.data());
        ::_exit(127);
    }
    ::close(pipeEnds[0]);
    for (std::size_t written = 0; written < input.size();) {
        const ssize_t count = ::write(pipeEnds[1], input.data() + written, input.size() - written);
        if (count <= 0)
            break;
        written += static_cast<std::size_t>(count);
    }
    ::close(pipeEnds[1]);
    int status = 0;
    ::waitpid(child, &status, 0);
    Outcome outcome;
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (stdoutPath.empty())
        outcome.out = Slurp(outPath);
    if (stderrPath.empty())
        outcome.err = Slurp(errPath);
    return outcome;
}

const std::string Cat = "the cat sat on the mat";
// The prose run on Cat with pattern 2, 60 characters and seed 1.
const std::string CatPattern2 = "the cat the cat the mat the cat on the cat the cat \r\non the ca";

std::string Lf(std::string text) {
    for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;)
        text.erase(at, 1);
    return text;
}

// The prose run on Cat with the defaults: pattern 4, 300 characters and seed 1000.
const std::string CatDefaults = "the mat the mat the cat sat on the mat the mat the \r\n"
                                "mat the cat sat on the mat the mat the cat sat on \r\n"
                                "the cat sat on the cat sat on the cat sat on the \r\n"
                                "cat sat on the mat the mat the cat sat on the cat \r\n"
                                "sat on the cat sat on the mat the cat sat on the mat \r\n"
                                "the mat the cat sat on the mat the mat the cat \r\n";

TEST(JumbloreCli, WritesEachRunFollowedByALineBreak) {
    TempFolder folder;
    const std::string cat = folder.Write("cat.txt", Cat);
    const std::string letters = folder.Write("letters.txt", std::string(3000, 'x') + "yz");

    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string out;
        std::string err;
    };
    const Case cases[] = {
        {.name = "defaults", .args = {cat}, .out = Lf(CatDefaults) + "\n", .err = ""},
        {.name = "settings",
         .args = {"--pattern", "2", "--chars", "60", "--seed", "1", cat},
         .out = Lf(CatPattern2) + "\n",
         .err = ""},
        {.name = "crlf keeps the bytes",
         .args = {"--crlf", "--pattern=2", "--chars=60", "--seed=1", cat},
         .out = CatPattern2 + "\r\n",
         .err = ""},
        {.name = "runs continue through the file",
         .args = {"--runs", "2", "--summary", "--chars", "20", "--pattern", "8", letters},
         .out = std::string(20, 'x') + "\n" + "xxxxxxxxyz xxxxxxxxy\n",
         .err = "Characters read, plus wraparound = 3000\nCharacters read, plus wraparound = 20\n"},
        {.name = "verse starts with a blank",
         .args = {"--verse", "--pattern", "8", "--chars", "20", cat},
         .out = " the cat sat on the m\n",
         .err = ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = RunCli(c.args);
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        EXPECT_EQ(outcome.out, c.out);
        EXPECT_EQ(outcome.err, c.err);
    }
}

// Each run's summary line comes before its text, as a reader of both streams at once
// (a terminal, 2>&1) sees them.
TEST(JumbloreCli, EachSummaryLineComesBeforeItsRunsText) {
    TempFolder folder;
    const std::string letters = folder.Write("letters.txt", std::string(3000, 'x') + "yz");
    const Outcome outcome =
        RunCli({"--runs", "3", "--summary", "--chars", "20", "--pattern", "8", letters}, {}, {}, -1,
               {}, Errors::WithOutput);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, "Characters read, plus wraparound = 3000\n"
                           "xxxxxxxxxxxxxxxxxxxx\n"
                           "Characters read, plus wraparound = 20\n"
                           "xxxxxxxxyz xxxxxxxxy\n"
                           "Characters read, plus wraparound = 9\n"
                           "                    \n");
}

TEST(JumbloreCli, BadUsageExitsWithStatus2) {
    TempFolder folder;
    const std::string cat = folder.Write("cat.txt", Cat);
    const std::vector<std::vector<std::string>> cases = {
        {"--pattern", "1", cat},
        {"--pattern", "9", cat},
        {"--chars", "19", cat},
        {"--chars", "1001", cat},
        {"--seed", "0", cat},
        {"--seed", "1001", cat},
        {"--runs", "0", cat},
        {"--runs", "1001", cat},
        {"--pattern", "four", cat},
        {"--pattern", "2.5", cat},
        {"--seed", "0x10", cat},
        {"--bogus", cat},
        {"--s", "3", cat},
        {"--verse=1", cat},
        {"-p"},
        {"--bogus", "--help"},
        {},
        {cat, cat},
    };
    for (const auto& args : cases) {
        std::string shown = "arguments:";
        for (const auto& arg : args)
            shown += " '" + arg + "'";
        SCOPED_TRACE(shown);
        const Outcome outcome = RunCli(args);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.out, "");
        // One line that says what is wrong, then where to look.
        EXPECT_TRUE(outcome.err.starts_with("jumblore-cli: ")) << outcome.err;
        EXPECT_TRUE(outcome.err.ends_with("\nTry 'jumblore-cli --help' for more information.\n"))
            << outcome.err;
        EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 2) << outcome.err;
    }
}

TEST(JumbloreCli, HelpAndVersionExitWithStatus0) {
    for (const auto& args :
         std::vector<std::vector<std::string>>{{"--help"},
                                               {"-h"},
                                               {"--he"},
                                               {"--help", "--bogus"},
                                               {"-p", "3", "--help", "x", "y"}}) {
        SCOPED_TRACE(args[0] + " " + args.back());
        const Outcome help = RunCli(args);
        EXPECT_EQ(help.status, 0);
        EXPECT_EQ(help.out, ExpectedHelp);
        EXPECT_EQ(help.err, "");
    }

    const Outcome version = RunCli({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(version.out.starts_with("jumblore-cli " JUMBLORE_VERSION "\nCopyright"))
        << version.out;
    EXPECT_EQ(version.err, "");
}

TEST(JumbloreCli, ReadsStandardInputAPipeAndAFifo) {
    TempFolder folder;
    const std::string expected = Lf(CatPattern2) + "\n";
    const std::vector<std::string> settings = {"-p2", "-n60", "-s1"};
    auto with = [&](const std::string& file) {
        auto args = settings;
        args.push_back(file);
        return args;
    };

    const Outcome dash = RunCli(with("-"), {}, Cat);
    EXPECT_EQ(dash.status, 0) << dash.err;
    EXPECT_EQ(dash.out, expected);

    const Outcome devStdin = RunCli(with("/dev/stdin"), {}, Cat);
    EXPECT_EQ(devStdin.status, 0) << devStdin.err;
    EXPECT_EQ(devStdin.out, expected);

    // A writer that comes only after the reader has opened: the reader waits for it.
    const std::string fifo = (folder.path() / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const pid_t writer = ::fork();
    if (writer == 0) {
        const int fd = ::open(fifo.c_str(), O_WRONLY);
        const bool whole = ::write(fd, Cat.data(), Cat.size()) == ssize_t(Cat.size());
        ::_exit(whole ? 0 : 1);
    }
    const Outcome fromFifo = RunCli(with(fifo));
    int status = 0;
    ::waitpid(writer, &status, 0);
    EXPECT_EQ(fromFifo.status, 0) << fromFifo.err;
    EXPECT_EQ(fromFifo.out, expected);

    // An empty standard input is an empty sample, and runs go on reading nothing.
    const Outcome empty = RunCli({"--runs", "2", "--summary", "-n20", "-"});
    EXPECT_EQ(empty.status, 0);
    EXPECT_EQ(empty.out, std::string(20, ' ') + "\n" + std::string(20, ' ') + "\n");
    EXPECT_EQ(empty.err, "Characters read, plus wraparound = 5\n"
                         "Characters read, plus wraparound = 5\n");
}

TEST(JumbloreCli, ALongPipedSampleIsReadInPortions) {
    std::string sample;
    for (int i = 0; i < 3000; ++i)
        sample += static_cast<char>('a' + i % 26);
    const Outcome outcome = RunCli({"--runs", "2", "--summary", "-n20", "-p2", "-"}, {}, sample);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "Characters read, plus wraparound = 2994\n"
                           "Characters read, plus wraparound = 12\n");
}

TEST(JumbloreCli, IoErrorsNameTheMessageAndTheFile) {
    TempFolder folder;
    const std::string missing = (folder.path() / "missing.txt").string();
    struct Case {
        std::string file;
        std::string err;
    };
    const Case cases[] = {
        {.file = missing, .err = "jumblore-cli: " + missing + ": File not found\n"},
        {.file = "/jumblore-no-such-file",
         .err = "jumblore-cli: /jumblore-no-such-file: File not found\n"},
        {.file = "jumblore-no-such-file",
         .err = "jumblore-cli: jumblore-no-such-file: File not found\n"},
        {.file = "/jumblore-no-such-folder/x",
         .err = "jumblore-cli: /jumblore-no-such-folder/x: Invalid filename\n"},
        {.file = folder.path().string(),
         .err = "jumblore-cli: " + folder.path().string() + ": Access denied\n"},
        {.file = "/proc/self/mem",
         .err = "jumblore-cli: /proc/self/mem: Unknown Run-Time error : 005\n"},
        {.file = "/dev/null/x", .err = "jumblore-cli: /dev/null/x: Invalid filename\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const Outcome outcome = RunCli({c.file});
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.err, c.err);
    }

    // Standard input is named as such, and a folder there is refused as by name.
    const int folderFd = ::open(folder.path().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(folderFd, 0);
    const Outcome fromFolder = RunCli({"-"}, {}, {}, folderFd);
    ::close(folderFd);
    EXPECT_EQ(fromFolder.status, 1);
    EXPECT_EQ(fromFolder.err, "jumblore-cli: standard input: Access denied\n");
}

// Two processes that share a seekable standard input read on from each other, as
// two runs of one process do.
TEST(JumbloreCli, ASharedStandardInputIsLeftAfterWhatWasUsed) {
    TempFolder folder;
    std::string sample;
    for (int i = 0; i < 4000; ++i)
        sample += (i % 7 == 6) ? ' ' : static_cast<char>('a' + i % 26);
    const std::string path = folder.Write("sample.txt", sample);
    const std::vector<std::string> settings = {"-p3", "-n40", "--summary"};

    auto args = settings;
    args.insert(args.end(), {"-r", "2", path});
    const Outcome together = RunCli(args);
    ASSERT_EQ(together.status, 0) << together.err;

    const int shared = ::open(path.c_str(), O_RDONLY);
    ASSERT_GE(shared, 0);
    auto fromInput = settings;
    fromInput.push_back("-");
    const Outcome first = RunCli(fromInput, {}, {}, shared);
    const Outcome second = RunCli(fromInput, {}, {}, shared);
    ::close(shared);
    EXPECT_EQ(first.out + second.out, together.out);
    EXPECT_EQ(first.err + second.err, together.err);
}

// At a terminal one Ctrl-D ends the input for every run that follows, as for cat.
TEST(JumbloreCli, OneCtrlDEndsATerminalsInput) {
    PseudoTerminal terminal;
    if (!terminal.Open())
        GTEST_SKIP() << "no pseudo-terminal to be had here";
    ASSERT_TRUE(terminal.Type(Cat + "\n\x04"));
    // Should the program ask the terminal again, this second line would be its answer
    // rather than a hang.
    ASSERT_TRUE(terminal.Type("xyz\n\x04"));

    const Outcome outcome =
        RunCli({"-r", "3", "--summary", "-n20", "-p2", "-"}, {}, {}, terminal.slave);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.err, "Characters read, plus wraparound = 25\n"
                           "Characters read, plus wraparound = 3\n"
                           "Characters read, plus wraparound = 3\n");
}

TEST(JumbloreCli, AFailedWriteIsAnError) {
    TempFolder folder;
    const std::string cat = folder.Write("cat.txt", Cat);
    for (const auto& args :
         std::vector<std::vector<std::string>>{{cat}, {"--help"}, {"--version"}}) {
        SCOPED_TRACE(args[0]);
        const Outcome outcome = RunCli(args, "/dev/full");
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.err, "jumblore-cli: cannot write the output: No space left on device\n");
    }
    // A summary line that cannot be written fails the run too, before its text is
    // written: standard output holds no text whose summary was lost, and no run after.
    const Outcome summary = RunCli({"--summary", "--runs", "2", cat}, {}, {}, -1, "/dev/full");
    EXPECT_EQ(summary.status, 1);
    EXPECT_EQ(summary.out, "");
    // Without --summary a full standard error is never written to, and the text is whole.
    const Outcome quiet = RunCli({"-p2", "-n60", "-s1", cat}, {}, {}, -1, "/dev/full");
    EXPECT_EQ(quiet.status, 0);
    EXPECT_EQ(quiet.out, Lf(CatPattern2) + "\n");
}

// A disk that is really full, not /dev/full: a small tmpfs filled to its last block,
// which the test cli_fails_a_write_to_a_full_disk makes with on_small_disks.sh.
TEST(JumbloreCli, AWriteToAFullDiskIsAnError) {
    const char* disk = std::getenv("JUMBLORE_TEST_FULL_DISK");
    if (disk == nullptr)
        GTEST_SKIP() << "needs a small disk of its own: run by on_small_disks.sh, as the test "
                        "cli_fails_a_write_to_a_full_disk does";
    TempFolder folder;
    const std::string cat = folder.Write("cat.txt", Cat);
    const std::string filler = std::string(disk) + "/filler";
    const int fill = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fill, 0);
    const std::string block(512, 'f');
    int blocks = 0;
    while (blocks < 100000 && ::write(fill, block.data(), block.size()) == ssize_t(block.size()))
        ++blocks;
    ::close(fill);
    ASSERT_LT(blocks, 100000) << "the small disk never filled";

    const std::string out = std::string(disk) + "/out.txt";
    const Outcome outcome = RunCli({cat}, out);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err, "jumblore-cli: cannot write the output: No space left on device\n");
    ::unlink(out.c_str());
    ::unlink(filler.c_str());
}

} // namespace
