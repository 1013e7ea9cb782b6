// Opening failures on Windows, each caused for real (under wine on the build machine),
// and the message each gives; names in UTF-8 with either separator.

#if defined(_WIN32)

#include "jumblore/generation_run.h"
#include "jumblore/io_error.h"
#include "jumblore/source_reader.h"
#include "temp_folder.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace jumblore {
namespace {

// Turns success and failure into one string that a table can compare. Each call has its own state,
// whose end closes the stream, so no open carries over to the next. Exceptions other than IoError
// pass through to the test.
std::string OpenOutcome(const std::string& path, SourceAccess access = SourceAccess::FilesOnly) {
    GeneratorState state;
    try {
        OpenSource(state, path, access);
        return "opened";
    } catch (const IoError& error) {
        return error.what();
    }
}

std::string WithBackslashes(std::string path) {
    // Changing single bytes is enough, as in UTF-8 the slash's value never occurs inside a longer
    // character.
    for (char& c : path)
        if (c == '/')
            c = '\\';
    return path;
}

// A drive letter that names no drive here.
std::string MissingDrive() {
    // Takes the first letter from Q to Y without a root directory, giving for example "Q:". If all
    // nine are in use the result is empty, which the caller must check.
    for (wchar_t letter = L'Q'; letter <= L'Y'; ++letter) {
        const wchar_t root[] = {letter, L':', L'\\', L'\0'};
        if (::GetDriveTypeW(root) == DRIVE_NO_ROOT_DIR)
            return {static_cast<char>(letter), ':'};
    }
    return {};
}

TEST(OpenSourceOnWindows, MessageFollowsTheCause) {
    TempFolder folder;
    const std::string base = Utf8(folder.path());
    const std::string plain = folder.Write("plain.txt", "x");
    const std::string drive = MissingDrive();
    // With an empty drive the path below would become "\sample.txt", on the current drive, and
    // test another cause.
    ASSERT_FALSE(drive.empty());
    // A missing last part is "File not found", but a missing folder before it, or a file used as a
    // folder, is "Invalid filename". The 300 letters exceed the 255 characters a name may have.
    const std::pair<std::string, std::string> cases[] = {
        {base + "/absent.txt", "File not found"},
        {WithBackslashes(base + "/absent.txt"), "File not found"},
        {base + "/no/such.txt", "Invalid filename"},
        {WithBackslashes(base + "/no/such.txt"), "Invalid filename"},
        {WithBackslashes(plain + "/inner.txt"), "Invalid filename"},
        {base + "/what?.txt", "Invalid filename"},
        {base + "/less<than.txt", "Invalid filename"},
        {base + "/" + std::string(300, 'n'), "Invalid filename"},
        {"", "Invalid filename"},
        {drive + "\\sample.txt", "Invalid drive specified"},
        {base, "Access denied"},
        {"NUL", "Access denied"},
        {plain, "opened"},
        {WithBackslashes(plain), "opened"},
        {folder.Write("\xce\xb1\xce\xb2\xce\xb3.txt", "abc"), "opened"}, // αβγ.txt
    };
    for (const auto& [path, message] : cases)
        EXPECT_EQ(OpenOutcome(path), message) << path;
    // A filter may read a device; the window may not.
    EXPECT_EQ(OpenOutcome("NUL", SourceAccess::FilesAndStreams), "opened");
}

TEST(OpenSourceOnWindows, AFileHeldWithoutSharingIsAccessDenied) {
    TempFolder folder;
    const std::string path = folder.Write("held.txt", "abc");
    const std::u8string utf8(path.begin(), path.end());
    // Share mode 0 refuses every other open while this handle lives. The path goes through
    // u8string so that it is decoded as UTF-8, not in the system's code page.
    const HANDLE held = ::CreateFileW(std::filesystem::path(utf8).c_str(), GENERIC_READ, 0, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_EQ(OpenOutcome(path), "Access denied");
    ::CloseHandle(held);
    // Opening now shows that the handle caused the refusal, not the file.
    EXPECT_EQ(OpenOutcome(path), "opened");
}

TEST(OpenSourceOnWindows, ReadsBytesAsTheyAre) {
    TempFolder folder;
    GeneratorState state;
    // The literal is split because "c" is a hexadecimal digit and would otherwise join the \x1a
    // escape.
    OpenSource(state, folder.Write("\xce\xb1.txt", "a\r\nb\x1a"
                                                   "c"));
    RunGeneration(state, {2, 20, 1000, false});
    // Text starts at index 1, so this compares positions 1 to 6. CR LF yields a single blank, and
    // the "c" after the Ctrl-Z never appears.
    EXPECT_EQ(std::string(state.TextBuffer.begin() + 1, state.TextBuffer.begin() + 7), "a b a ");
}

} // namespace
} // namespace jumblore

#endif
