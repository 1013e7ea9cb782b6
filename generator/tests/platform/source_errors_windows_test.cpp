// Opening failures on Windows, each caused for real (under wine on the build machine),
// and the message each gives; names in UTF-8 with either separator.

#include "jumblore/generation_run.h"
#include "jumblore/io_error.h"
#include "jumblore/source_reader.h"
#include "temp_folder.h"
#include "windows_long_path.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>
#include <windows.h>

namespace jumblore {
namespace {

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
    for (char& c : path)
        if (c == '/')
            c = '\\';
    return path;
}

// A drive letter that names no drive here.
std::string MissingDrive() {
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
    ASSERT_FALSE(drive.empty());
    const std::pair<std::string, std::string> cases[] = {
        {base + "/absent.txt", "File not found"},
        {WithBackslashes(base + "/absent.txt"), "File not found"},
        {base + "/no/such.txt", "Invalid filename"},
        {WithBackslashes(base + "/no/such.txt"), "Invalid filename"},
        {WithBackslashes(plain + "/inner.txt"), "Invalid filename"},
        {"C:\\jumblore-no-such-file", "File not found"},
        {"C:/jumblore-no-such-file", "File not found"},
        {"\\jumblore-no-such-file", "File not found"},
        {"/jumblore-no-such-file", "File not found"},
        {"jumblore-no-such-file", "File not found"},
        {".\\jumblore-no-such-file", "File not found"},
        {"C:\\jumblore-no-such-folder\\such.txt", "Invalid filename"},
        {"/jumblore-no-such-folder/such.txt", "Invalid filename"},
        {"jumblore-no-such-folder\\such.txt", "Invalid filename"},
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
    for (const auto& [path, message] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(OpenOutcome(path), message);
    }
    // A filter may read a device; the window may not.
    EXPECT_EQ(OpenOutcome("NUL", SourceAccess::FilesAndStreams), "opened");
}

TEST(OpenSourceOnWindows, AFileHeldWithoutSharingIsAccessDenied) {
    TempFolder folder;
    const std::string path = folder.Write("held.txt", "abc");
    const std::u8string utf8(path.begin(), path.end());
    const HANDLE held = ::CreateFileW(std::filesystem::path(utf8).c_str(), GENERIC_READ, 0, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_EQ(OpenOutcome(path), "Access denied");
    ::CloseHandle(held);
    EXPECT_EQ(OpenOutcome(path), "opened");
}

// Folders of 49 characters down from `base`, and in the deepest a file whose full
// path is `length` characters long, made and removed again through the "\\?\" form,
// which takes any length; `path` is the file's name in backslashes.
class DeepFile {
public:
    DeepFile(const std::string& base, std::size_t length) {
        std::string folder = WithBackslashes(base);
        while (length - folder.size() > 60) {
            folder += "\\" + std::string(49, 'f');
            EXPECT_TRUE(::CreateDirectoryW(Long(folder).c_str(), nullptr)) << folder.size();
            made_.push_back(folder);
        }
        path = folder + "\\" + std::string(length - folder.size() - 5, 'x') + ".txt";
        const HANDLE file = ::CreateFileW(Long(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                          FILE_ATTRIBUTE_NORMAL, nullptr);
        EXPECT_NE(file, INVALID_HANDLE_VALUE) << path.size();
        DWORD written = 0;
        ::WriteFile(file, "abc", 3, &written, nullptr);
        ::CloseHandle(file);
    }
    ~DeepFile() {
        ::DeleteFileW(Long(path).c_str());
        for (auto folder = made_.rbegin(); folder != made_.rend(); ++folder)
            ::RemoveDirectoryW(Long(*folder).c_str());
    }
    DeepFile(const DeepFile&) = delete;
    DeepFile& operator=(const DeepFile&) = delete;

    // The name's last folder, of `end`'s characters instead of the file.
    std::string Beside(const std::string& end) const {
        return path.substr(0, path.find_last_of('\\') + 1) + end;
    }

    std::string path;

private:
    static std::wstring Long(const std::string& name) {
        return L"\\\\?\\" + FromUtf8(name).wstring();
    }
    std::vector<std::string> made_;
};

// Past Windows' old limit of 260 the names open as shorter ones do, either separator;
// a name of one part too long for any system still gives the message of a bad name.
TEST(OpenSourceOnWindows, PathsOfAnyLengthOpen) {
    TempFolder folder;
    const std::string base = Utf8(folder.path());
    for (const std::size_t length : {259u, 260u, 261u, 300u, 1000u}) {
        const DeepFile file(base, length);
        ASSERT_EQ(file.path.size(), length);
        std::string forward = file.path;
        std::replace(forward.begin(), forward.end(), '\\', '/');
        const std::pair<std::string, std::string> cases[] = {
            {file.path, "opened"},
            {forward, "opened"},
            {file.Beside("absent.txt"), "File not found"},
            {file.Beside("no\\such.txt"), "Invalid filename"},
            {file.Beside(std::string(256, 'n')), "Invalid filename"},
        };
        for (const auto& [path, message] : cases) {
            SCOPED_TRACE(testing::Message() << path.size() << " characters: " << path);
            EXPECT_EQ(OpenOutcome(path), message);
        }
    }
}

// What the system is given for a name: the long form only past the old limit, and
// then whole, with backslashes and without "." parts, as Windows itself reads it.
TEST(OpenSourceOnWindows, LongNamesTakeTheFormWindowsReadsAtAnyLength) {
    const std::wstring deep = std::wstring(250, L'd') + L"\\" + std::wstring(20, L'e');
    // 259 units, the longest a plain path may be, and 260, the shortest it may not.
    const std::wstring longest = L"C:\\" + std::wstring(200, L'd') + L"\\" + std::wstring(55, L'e');
    const std::wstring shortestTooLong = longest + L"e";
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"C:\\short.txt", L"C:\\short.txt"},
        {longest, longest},
        {shortestTooLong, L"\\\\?\\" + shortestTooLong},
        {L"C:\\" + std::wstring(250, L'd') + L".txt", L"C:\\" + std::wstring(250, L'd') + L".txt"},
        {L"C:\\" + deep, L"\\\\?\\C:\\" + deep},
        {L"C:/" + std::wstring(250, L'd') + L"/" + std::wstring(20, L'e'), L"\\\\?\\C:\\" + deep},
        {L"C:\\x\\..\\.\\" + deep, L"\\\\?\\C:\\" + deep},
        {L"\\\\server\\share\\" + deep, L"\\\\?\\UNC\\server\\share\\" + deep},
        {L"\\\\?\\C:\\x\\..\\y", L"\\\\?\\C:\\x\\..\\y"},
        {L"\\\\.\\NUL", L"\\\\.\\NUL"},
    };
    for (const auto& [name, expected] : cases) {
        SCOPED_TRACE(testing::Message() << name.size() << " units");
        EXPECT_EQ(SystemName(name), expected);
    }
}

TEST(OpenSourceOnWindows, APartOfMoreThan255UnitsIsTooLong) {
    const std::pair<std::wstring, bool> cases[] = {
        {std::wstring(255, L'n'), false},
        {std::wstring(256, L'n'), true},
        {L"C:\\" + std::wstring(255, L'n') + L"\\" + std::wstring(255, L'n'), false},
        {L"C:\\" + std::wstring(255, L'n') + L"/" + std::wstring(256, L'n'), true},
        {L"C:\\" + std::wstring(256, L'n') + L"\\x", true},
        {std::wstring(1000, L'\\'), false},
    };
    for (const auto& [name, tooLong] : cases) {
        SCOPED_TRACE(testing::Message() << name.size() << " units");
        EXPECT_EQ(HasOverlongPart(name), tooLong);
    }
}

TEST(OpenSourceOnWindows, ReadsBytesAsTheyAre) {
    TempFolder folder;
    GeneratorState state;
    OpenSource(state, folder.Write("\xce\xb1.txt", "a\r\nb\x1a"
                                                   "c"));
    RunGeneration(state,
                  {.PatternSize = 2, .OutputTarget = 20, .StartSeed = 1000, .VerseStyle = false});
    EXPECT_EQ(std::string(state.TextBuffer.begin() + 1, state.TextBuffer.begin() + 7), "a b a ");
}

} // namespace
} // namespace jumblore
