// Opening and reading failures on POSIX systems, each caused for real, and the message
// each gives.

#include "jumblore/generation_run.h"
#include "jumblore/io_error.h"
#include "jumblore/source_reader.h"
#include "temp_folder.h"

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace jumblore {
namespace {

namespace fs = std::filesystem;

// The message OpenSource raises for `path`, or "opened" when it succeeds.
std::string OpenOutcome(GeneratorState& state, const std::string& path) {
    // Catches IoError alone: an exception of another type escapes and fails the calling test.
    try {
        OpenSource(state, path);
        return "opened";
    } catch (const IoError& error) {
        return error.what();
    }
}

struct OpenCase {
    const char* name;
    // Creates what the case needs inside the folder it is given and returns the name to open, so
    // nothing is made before the case runs.
    std::function<std::string(const TempFolder&)> makePath;
    std::string message;
};

TEST(OpenSource, MessageFollowsTheCause) {
    // A missing last part in an existing folder is "File not found". A missing folder on the way,
    // or a name that cannot be resolved, is "Invalid filename". Something that exists but is no
    // regular file is "Access denied".
    const OpenCase cases[] = {
        {"missing file in an existing folder",
         [](const TempFolder& f) { return (f.path() / "absent.txt").string(); }, "File not found"},
        {"dangling link",
         [](const TempFolder& f) {
             // The link itself exists but its target does not, so the outcome must follow the
             // target.
             fs::create_symlink(f.path() / "gone", f.path() / "link");
             return (f.path() / "link").string();
         },
         "File not found"},
        {"missing file after a doubled slash",
         [](const TempFolder& f) { return f.path().string() + "//absent.txt"; }, "File not found"},
        {"missing file directly under the root",
         [](const TempFolder&) { return std::string("/jumblore-no-such-file"); }, "File not found"},
        {"missing file under the root named with two slashes",
         [](const TempFolder&) { return std::string("//jumblore-no-such-file"); },
         "File not found"},
        {"missing file in the working folder",
         [](const TempFolder&) { return std::string("jumblore-no-such-file"); }, "File not found"},
        {"missing file in the working folder, as ./",
         [](const TempFolder&) { return std::string("./jumblore-no-such-file"); },
         "File not found"},
        {"missing folder on the way",
         [](const TempFolder& f) { return (f.path() / "no" / "such.txt").string(); },
         "Invalid filename"},
        {"missing folder directly under the root",
         [](const TempFolder&) { return std::string("/jumblore-no-such-folder/such.txt"); },
         "Invalid filename"},
        {"missing folder in the working folder",
         [](const TempFolder&) { return std::string("jumblore-no-such-folder/such.txt"); },
         "Invalid filename"},
        {"empty name", [](const TempFolder&) { return std::string(); }, "Invalid filename"},
        {"a file used as a folder",
         [](const TempFolder& f) { return f.Write("plain.txt", "x") + "/inner.txt"; },
         "Invalid filename"},
        {"name too long",
         [](const TempFolder& f) { return (f.path() / std::string(300, 'n')).string(); },
         "Invalid filename"},
        {"links in a loop",
         [](const TempFolder& f) {
             // Each link points to the other, so resolving either one fails without reaching a
             // file.
             fs::create_symlink(f.path() / "b", f.path() / "a");
             fs::create_symlink(f.path() / "a", f.path() / "b");
             return (f.path() / "a").string();
         },
         "Invalid filename"},
        {"a folder", [](const TempFolder& f) { return f.path().string(); }, "Access denied"},
        {"the root", [](const TempFolder&) { return std::string("/"); }, "Access denied"},
        {"a FIFO without a writer",
         [](const TempFolder& f) {
             const auto path = (f.path() / "fifo").string();
             // A plain open for reading waits until a writer comes, and none does here: code that
             // opened the FIFO that way before refusing it would hang the test.
             EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
             return path;
         },
         "Access denied"},
        {"a device", [](const TempFolder&) { return std::string("/dev/null"); }, "Access denied"},
        {"a socket",
         [](const TempFolder& f) {
             const auto path = (f.path() / "sock").string();
             const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             // copy() adds no terminator. The limit of one less than the array, with the zeroed
             // address, keeps a zero at the end.
             path.copy(address.sun_path, sizeof address.sun_path - 1);
             // Binding is what creates the socket's entry in the folder.
             EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
             return path;
         },
         "Access denied"},
        {"blanks and accents in the name",
         [](const TempFolder& f) { return f.Write("my sample – café.txt", "abc"); }, "opened"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder and state for each case, so that neither files nor an open source carry
        // over to the next.
        TempFolder folder;
        GeneratorState state;
        const std::string path = c.makePath(folder);
        EXPECT_EQ(OpenOutcome(state, path), c.message) << path;
        // The name is kept after a refusal too, while the file is open only after a success.
        EXPECT_EQ(state.SourceFileName, path);
        EXPECT_EQ(state.SourceFile.IsOpen(), c.message == "opened");
    }
}

// The first block device in /dev that this user may read, or "" when there is none
// (an unprivileged user, a container without disks).
std::string ReadableBlockDevice() {
    std::error_code error;
    // With the error code passed in, a /dev that cannot be listed gives an empty loop instead of
    // an exception.
    for (const auto& entry : fs::directory_iterator("/dev", error)) {
        struct stat info {};
        const std::string path = entry.path().string();
        // stat() follows links, so a link to a block device counts as one.
        if (::stat(path.c_str(), &info) == 0 && S_ISBLK(info.st_mode) &&
            ::access(path.c_str(), R_OK) == 0) {
            // access() asks about permissions alone; a node with no device behind it passes that
            // test and still fails to open, so the device is opened once to find out.
            const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
            if (fd >= 0) {
                ::close(fd);
                return path;
            }
        }
    }
    return {};
}

// A filter reads a disk as it reads a character device; a window refuses both.
TEST(OpenSource, ABlockDeviceIsReadByAFilterAndRefusedByAWindow) {
    const std::string disk = ReadableBlockDevice();
    if (disk.empty())
        GTEST_SKIP() << "no block device that this user may read";
    GeneratorState state;
    // The refusal must leave the state usable, for the same state opens the disk next.
    EXPECT_EQ(OpenOutcome(state, disk), "Access denied");
    OpenSource(state, disk, SourceAccess::FilesAndStreams);
    // What the disk holds is unknown, so the test can check no more than how the summary begins.
    EXPECT_TRUE(
        RunGeneration(
            state, {.PatternSize = 2, .OutputTarget = 20, .StartSeed = 1000, .VerseStyle = false})
            .ReadSummary.starts_with("Characters"));
}

// A filter may read what a window must refuse: the caller decides.
TEST(OpenSource, StreamsOpenOnlyWhenTheCallerAllowsThem) {
    TempFolder folder;
    const std::string fifo = (folder.path() / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A writer holds the FIFO open, so that opening it for reading does not wait.
    const int writer = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    // The three bytes wait in the FIFO while the writer stays open. The cases below open it
    // without reading, so the bytes are still there for the run at the end.
    ASSERT_EQ(::write(writer, "abc", 3), 3);

    struct Case {
        std::string path;
        SourceAccess access;
        std::string outcome;
    };
    const Case cases[] = {
        {"/dev/null", SourceAccess::FilesOnly, "Access denied"},
        {"/dev/null", SourceAccess::FilesAndStreams, "opened"},
        {fifo, SourceAccess::FilesOnly, "Access denied"},
        {fifo, SourceAccess::FilesAndStreams, "opened"},
        {folder.path().string(), SourceAccess::FilesAndStreams, "Access denied"},
        {(folder.path() / "absent").string(), SourceAccess::FilesAndStreams, "File not found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        GeneratorState state;
        // OpenOutcome takes no access argument, so the outcome is gathered here in the same way.
        std::string outcome = "opened";
        try {
            OpenSource(state, c.path, c.access);
        } catch (const IoError& error) {
            outcome = error.what();
        }
        EXPECT_EQ(outcome, c.outcome);
    }

    GeneratorState state;
    // The order matters: opening while the writer is there does not wait, and closing the writer
    // afterwards lets the read end after "abc" instead of waiting for more.
    OpenSource(state, fifo, SourceAccess::FilesAndStreams);
    ::close(writer);
    RunGeneration(state,
                  {.PatternSize = 2, .OutputTarget = 20, .StartSeed = 1000, .VerseStyle = false});
    // The three characters read are followed by a blank and then by the text's first two
    // characters, as many as PatternSize.
    EXPECT_EQ(std::string(state.TextBuffer.begin() + 1, state.TextBuffer.begin() + 7), "abc ab");
}

// Runs `check` in a child process and returns its exit status, so that a test can
// lower its own limits or drop its privileges without touching the test runner.
int StatusOfChild(const std::function<int()>& check) {
    // Only the exit status comes back: a failed expectation inside `check` stays in the child.
    // `check` must return and not throw, or the child would run on into the test runner's code.
    const pid_t child = ::fork();
    // _exit() skips the exit handlers and stream buffers copied from the parent, which would
    // otherwise run and be written twice.
    if (child == 0)
        ::_exit(check());
    int status = 0;
    ::waitpid(child, &status, 0);
    // A signal is reported from 100 upwards, 111 for signal 11, so a crash is not mistaken for one
    // of the statuses below.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

// Exit statuses of the child checks.
constexpr int Refused = 0, Opened = 1, OtherMessage = 2, CannotSetUp = 3;

int OpenInChild(const std::string& path, const char* expected) {
    GeneratorState state;
    const std::string outcome = OpenOutcome(state, path);
    // Refused stands for the expected message alone; a refusal with another message is
    // OtherMessage, so the parent can tell a wrong cause from a file that opened.
    if (outcome == expected)
        return Refused;
    return outcome == "opened" ? Opened : OtherMessage;
}

TEST(OpenSource, AFileTheUserMayNotReadIsAccessDenied) {
    TempFolder folder;
    // Others may pass through the folder, so the child, once it is nobody, gets as far as the file
    // and is refused by the file's own permissions.
    fs::permissions(folder.path(),
                    fs::perms::owner_all | fs::perms::others_exec | fs::perms::group_exec);
    const std::string path = folder.Write("private.txt", "secret");
    // Taken away after writing. With no permission bits left, even the owner is refused unless it
    // is root.
    fs::permissions(path, fs::perms::none);

    // Root reads every file, so as root the child first becomes nobody.
    const int status = StatusOfChild([&] {
        // The user changes last: once the child has given up root, it may no longer change its
        // groups.
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
            return CannotSetUp;
        return OpenInChild(path, "Access denied");
    });
    if (status == CannotSetUp)
        GTEST_SKIP() << "cannot become an unprivileged user here (no right to change user)";
    EXPECT_EQ(status, Refused);
}

TEST(OpenSource, NoFreeHandleIsTooManyOpenFiles) {
    TempFolder folder;
    const std::string path = folder.Write("sample.txt", "abc");

    const int status = StatusOfChild([&] {
        // Both the soft and the hard limit are 16, counting handles inherited from the parent. The
        // limit ends with the child.
        const rlimit few{16, 16};
        if (::setrlimit(RLIMIT_NOFILE, &few) != 0)
            return CannotSetUp;
        std::vector<int> taken;
        for (int fd; (fd = ::open("/dev/null", O_RDONLY)) >= 0;)
            taken.push_back(fd);
        // EMFILE says that this process has used up its own limit. Another error means the wanted
        // state was not reached, and the test is skipped.
        if (errno != EMFILE)
            return CannotSetUp;
        // Holds the exception beyond its handler, so that its message can be read after the
        // handles are released.
        std::exception_ptr failure;
        GeneratorState state;
        try {
            OpenSource(state, path);
        } catch (...) {
            failure = std::current_exception();
        }
        // The sanitizers need a free handle of their own to look at the error.
        for (const int fd : taken)
            ::close(fd);
        if (!failure)
            return Opened;
        // Rethrowing is the way to get from the stored pointer back to an IoError and its text.
        try {
            std::rethrow_exception(failure);
        } catch (const IoError& error) {
            return std::string(error.what()) == "Too many open files" ? Refused : OtherMessage;
        }
    });
    if (status == CannotSetUp)
        GTEST_SKIP() << "cannot lower the limit of open files and fill it here";
    EXPECT_EQ(status, Refused);
}

TEST(ReadSourceText, AReadFailureRaisesAndLeavesTheStreamOpen) {
    // The start of a process's own memory is never mapped: reading it fails with EIO.
    GeneratorState state;
    // The system lists this as a regular file, so opening succeeds and the failure comes with the
    // first read.
    OpenSource(state, "/proc/self/mem");
    // The second run starts from what the first failure left behind and must fail in the same way,
    // not meet a closed file or an empty text.
    for (int run = 0; run < 2; ++run) {
        try {
            RunGeneration(state, GenerationSettings{});
            FAIL() << "reading unmapped memory succeeded";
        } catch (const IoError& error) {
            // The number in the message is the error code in three digits: EIO is 5 on Linux,
            // hence 005.
            EXPECT_STREQ(error.what(), "Unknown Run-Time error : 005");
            EXPECT_EQ(error.code(), EIO);
        }
        EXPECT_TRUE(state.SourceFile.IsOpen());
    }
}

} // namespace
} // namespace jumblore
