// How reading goes on across runs: a file on a disk is asked again, so what is added
// to it is read on; a stream's end is final until it is opened again; closing leaves
// a shared file's position right after what was used.

#include "buffer_text.h"
#include "jumblore/generation_run.h"
#include "jumblore/source_reader.h"
#include "pseudo_terminal.h"
#include "temp_folder.h"

#include <array>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace jumblore {
namespace {

const GenerationSettings Short{
    .PatternSize = 2, .OutputTarget = 20, .StartSeed = 1000, .VerseStyle = false};

TEST(SourceStreams, AFileThatGrowsBetweenRunsIsReadOn) {
    TempFolder folder;
    const std::string path = folder.Write("growing.txt", "abc");
    GeneratorState state;
    OpenSource(state, path);
    RunGeneration(state, Short);
    EXPECT_EQ(BufferText(state), "abc ab");

    std::ofstream(path, std::ios::binary | std::ios::app) << "def";
    RunGeneration(state, Short);
    EXPECT_EQ(BufferText(state), "def de");
}

// A terminal ends its input at each Ctrl-D on an empty line, and a reader that asked
// again would wait for more: one Ctrl-D must end it for every later run.
TEST(SourceStreams, AStreamsEndIsFinalUntilItIsOpenedAgain) {
    PseudoTerminal terminal;
    if (!terminal.Open())
        GTEST_SKIP() << "no pseudo-terminal to be had here";

    GeneratorState state;
    OpenSource(state, terminal.name, SourceAccess::FilesAndStreams);
    ASSERT_TRUE(terminal.Type("abc\n\x04"));
    RunGeneration(state, Short);
    EXPECT_EQ(BufferText(state), "abc ab");

    // Typed after the end: a reader that asked the terminal again would take it.
    ASSERT_TRUE(terminal.Type("xyz\n\x04"));
    RunGeneration(state, Short);
    EXPECT_EQ(BufferText(state), "   ");

    // Opened again, the terminal is read again.
    OpenSource(state, terminal.name, SourceAccess::FilesAndStreams);
    RunGeneration(state, Short);
    EXPECT_EQ(BufferText(state), "xyz xy");
}

TEST(SourceStreams, ClosingGivesBackWhatWasReadAheadAndNotUsed) {
    TempFolder folder;
    std::string letters;
    for (int i = 0; i < 5000; ++i)
        letters += static_cast<char>('a' + i % 26);
    const std::string path = folder.Write("letters.txt", letters + "\x1a" + "after");
    const int shared = ::open(path.c_str(), O_RDONLY);
    ASSERT_GE(shared, 0);
    const int savedInput = ::dup(STDIN_FILENO);
    ASSERT_EQ(::dup2(shared, STDIN_FILENO), STDIN_FILENO);

    std::array<off_t, 3> offsets{};
    {
        GeneratorState state;
        OpenStandardInput(state, "-");
        RunGeneration(state, Short);
        state.SourceFile.Close();
        offsets[0] = ::lseek(shared, 0, SEEK_CUR);
        OpenStandardInput(state, "-");
        RunGeneration(state, Short);
        RunGeneration(state, Short);
    } // the state's end closes the stream, as a process's end does
    offsets[1] = ::lseek(shared, 0, SEEK_CUR);
    {
        GeneratorState state;
        OpenStandardInput(state, "-");
        RunGeneration(state, Short);
        EXPECT_EQ(BufferText(state), "   ");
    }
    offsets[2] = ::lseek(shared, 0, SEEK_CUR);

    ::dup2(savedInput, STDIN_FILENO);
    ::close(savedInput);
    ::close(shared);
    // 2991 letters used by the first run, the rest by the second; the Ctrl-Z is
    // never taken, so the position stays on it whatever reads next.
    EXPECT_EQ(offsets[0], 2991);
    EXPECT_EQ(offsets[1], 5000);
    EXPECT_EQ(offsets[2], 5000);
}

} // namespace
} // namespace jumblore
