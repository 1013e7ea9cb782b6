#include "saving/file_replacement.h"
#include "saving/save_failure.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <random>
#include <string>
#include <windows.h>

namespace {

std::wstring Wide(const QString& text) {
    return text.toStdWString();
}

// The system's own words for a code, in the user's language.
QString SystemMessage(DWORD code) {
    wchar_t* text = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    QString message = length > 0
                          ? QString::fromWCharArray(text, static_cast<qsizetype>(length)).trimmed()
                          : QStringLiteral("Error %1").arg(code);
    ::LocalFree(text);
    return message;
}

// What a code met on the way means for the user. `path` is the file; the folder it
// goes into is named where the sentence is about the folder. Access is denied in the
// folder when the new file cannot be made there; later, only the old file can be the
// cause (another program holding it, say), and the system says best what it is.
enum class Step { InFolder, OnTheFile };

[[noreturn]] void Fail(DWORD code, const QString& path, Step step = Step::InFolder) {
    SaveCause cause = SaveCause::Other;
    QString place = path;
    switch (code) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        cause = SaveCause::NoSpace;
        break;
    case ERROR_WRITE_PROTECT:
        cause = SaveCause::ReadOnlyDisk;
        break;
    case ERROR_ACCESS_DENIED:
        if (step == Step::InFolder)
            cause = SaveCause::FolderNotWritable;
        break;
    case ERROR_PATH_NOT_FOUND:
        cause = SaveCause::FolderMissing;
        place = QFileInfo(path).absolutePath();
        break;
    default:
        break;
    }
    throw SaveFailure(cause, place, SystemMessage(code), static_cast<int>(code));
}

// Marks the open file to be deleted when its last handle closes, or clears the mark.
bool MarkForDeletion(HANDLE handle, bool deleted) {
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = deleted ? TRUE : FALSE;
    return ::SetFileInformationByHandle(handle, FileDispositionInfo, &disposition,
                                        sizeof disposition) != 0;
}

// The new file until it has replaced the old one: removed if the save stops early.
// Until it is complete it is marked for deletion, so that the system removes it also
// when the process is killed; a file system that keeps no such mark leaves the name
// for the save's own cleanup, as before.
class NewFile {
public:
    NewFile(HANDLE handle, std::wstring name)
        : handle_(handle)
        , name_(std::move(name))
        , marked_(MarkForDeletion(handle_, true)) {}
    ~NewFile() {
        if (handle_ != INVALID_HANDLE_VALUE)
            ::CloseHandle(handle_);
        if (!name_.empty())
            ::DeleteFileW(name_.c_str());
    }
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    HANDLE handle() const { return handle_; }
    const std::wstring& name() const { return name_; }
    // The file is complete: it is kept when its handle closes.
    bool Keep() { return !marked_ || MarkForDeletion(handle_, false); }
    bool Close() {
        const bool closed = ::CloseHandle(handle_) != 0;
        handle_ = INVALID_HANDLE_VALUE;
        return closed;
    }
    void Placed() { name_.clear(); }

private:
    HANDLE handle_;
    std::wstring name_;
    bool marked_;
};

// A new file under a short name of its own in `folder`, so that it fits wherever the
// file's own name does; open with the right to mark it for deletion.
HANDLE CreateNewFile(const QString& folder, std::wstring& name) {
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = Wide(QDir::toNativeSeparators(
            QDir(folder).filePath(QStringLiteral(".jumblore-%1.tmp").arg(random() % 1000000000u))));
        const HANDLE handle = ::CreateFileW(name.c_str(), GENERIC_WRITE | DELETE, 0, nullptr,
                                            CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle != INVALID_HANDLE_VALUE)
            return handle;
        if (::GetLastError() != ERROR_FILE_EXISTS)
            return INVALID_HANDLE_VALUE;
    }
    ::SetLastError(ERROR_FILE_EXISTS);
    return INVALID_HANDLE_VALUE;
}

} // namespace

void ReplaceFileContents(const QString& path, const QByteArray& bytes) {
    const QString target = QFileInfo(path).absoluteFilePath();
    const std::wstring wideTarget = Wide(QDir::toNativeSeparators(target));
    // Each cause is read from the call that met it, before anything else can change
    // the thread's last error.
    const DWORD attributes = ::GetFileAttributesW(wideTarget.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD code = ::GetLastError();
        if (code != ERROR_FILE_NOT_FOUND)
            Fail(code, target);
    } else if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        throw SaveFailure(SaveCause::IsFolder, target, SystemMessage(ERROR_ACCESS_DENIED),
                          ERROR_ACCESS_DENIED);
    } else if (attributes & FILE_ATTRIBUTE_READONLY) {
        throw SaveFailure(SaveCause::ReadOnlyFile, target, SystemMessage(ERROR_ACCESS_DENIED),
                          ERROR_ACCESS_DENIED);
    }

    std::wstring name;
    const HANDLE handle = CreateNewFile(QFileInfo(target).absolutePath(), name);
    if (handle == INVALID_HANDLE_VALUE)
        Fail(::GetLastError(), target);
    NewFile file(handle, name);

    const char* next = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const DWORD chunk = static_cast<DWORD>(std::min<qsizetype>(left, 1 << 20));
        DWORD written = 0;
        if (!::WriteFile(file.handle(), next, chunk, &written, nullptr))
            Fail(::GetLastError(), target);
        if (written == 0)
            Fail(ERROR_WRITE_FAULT, target);
        next += written;
        left -= written;
    }
    if (!::FlushFileBuffers(file.handle()))
        Fail(::GetLastError(), target);
    // From here to the move, which needs the file closed, a kill leaves its name.
    if (!file.Keep())
        Fail(::GetLastError(), target);
    if (!file.Close())
        Fail(::GetLastError(), target);
    // The new file has the permissions that the folder gives every new file in it;
    // the move returns once it is on the disk.
    if (!::MoveFileExW(file.name().c_str(), wideTarget.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        Fail(::GetLastError(), target, Step::OnTheFile);
    file.Placed();
}
