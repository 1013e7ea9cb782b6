// The Open and Save dialogs that Windows itself draws, as the program shows them, not
// the tests' stand-ins: where each starts, with and without a sample, the name it
// suggests and the suffix it adds, the file types and the files it offers, read from
// the dialog's own controls and its shell view; and that none of them writes a setting.

#include "dialog_folders_fixture.h"
#include "modal_answer.h"
#include "platform/user_settings.h"
#include "saving/save_text.h"
#include "window_test_support.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <functional>
#include <string>
#include <tuple>
#include <windows.h>
// After windows.h, which they build on.
#include <commctrl.h>
#include <shlobj.h>
#include <shobjidl.h>

namespace {

// Control numbers of the system's file dialog.
constexpr int FileNameField = 1152;
constexpr int FileTypeList = 1136;

// Asks a shell browser window for its browser, as the shell's own views do.
constexpr UINT GetShellBrowser = WM_USER + 7;

// What a dialog showed.
struct Shown {
    QString title;
    QString folder;   // the folder its view shows
    QString fileName; // its name field
    QStringList fileTypes;
    QString selectedFileType;
    QStringList listed; // the names in its view, sorted
};

QString TextOf(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    GetWindowTextW(window, text.data(), length + 1);
    return QString::fromWCharArray(text.c_str());
}

QString ClassOf(HWND window) {
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return QString::fromWCharArray(name);
}

// The first descendant of `parent` of the window class `name`.
HWND FindDescendant(HWND parent, const wchar_t* name) {
    if (HWND child = FindWindowExW(parent, nullptr, name, nullptr))
        return child;
    for (HWND child = FindWindowExW(parent, nullptr, nullptr, nullptr); child != nullptr;
         child = FindWindowExW(parent, child, nullptr, nullptr))
        if (HWND found = FindDescendant(child, name))
            return found;
    return nullptr;
}

// The system's dialog of this thread with the title `title`, once it is on the screen.
HWND FindDialog(const QString& title) {
    struct Search {
        QString title;
        HWND found = nullptr;
    } search{title};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM context) -> BOOL {
            auto* wanted = reinterpret_cast<Search*>(context);
            if (ClassOf(window) == QLatin1String("#32770") && IsWindowVisible(window) &&
                TextOf(window) == wanted->title) {
                wanted->found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The folder that the dialog's shell view shows, from the view itself.
QString ShownFolder(HWND dialog) {
    HWND browserWindow = FindDescendant(dialog, L"ExplorerBrowserControl");
    auto* browser =
        reinterpret_cast<IShellBrowser*>(SendMessageW(browserWindow, GetShellBrowser, 0, 0));
    if (browser == nullptr)
        return QStringLiteral("(no shell browser)");
    QString folder = QStringLiteral("(no folder)");
    IShellView* view = nullptr;
    if (SUCCEEDED(browser->QueryActiveShellView(&view))) {
        IFolderView* folderView = nullptr;
        if (SUCCEEDED(
                view->QueryInterface(IID_IFolderView, reinterpret_cast<void**>(&folderView)))) {
            IPersistFolder2* persist = nullptr;
            if (SUCCEEDED(folderView->GetFolder(IID_IPersistFolder2,
                                                reinterpret_cast<void**>(&persist)))) {
                PIDLIST_ABSOLUTE item = nullptr;
                wchar_t path[MAX_PATH] = {};
                if (SUCCEEDED(persist->GetCurFolder(&item)) && SHGetPathFromIDListW(item, path))
                    folder = QDir::fromNativeSeparators(QString::fromWCharArray(path));
                CoTaskMemFree(item);
                persist->Release();
            }
            folderView->Release();
        }
        view->Release();
    }
    return folder;
}

QStringList ListedNames(HWND list) {
    QStringList names;
    const int count = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < count; ++row) {
        wchar_t name[MAX_PATH] = {};
        LVITEMW item{};
        item.pszText = name;
        item.cchTextMax = MAX_PATH;
        SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row),
                     reinterpret_cast<LPARAM>(&item));
        names << QString::fromWCharArray(name);
    }
    names.sort();
    return names;
}

QStringList FileTypes(HWND types) {
    QStringList names;
    const int count = static_cast<int>(SendMessageW(types, CB_GETCOUNT, 0, 0));
    for (int row = 0; row < count; ++row) {
        const auto length = SendMessageW(types, CB_GETLBTEXTLEN, static_cast<WPARAM>(row), 0);
        std::wstring name(static_cast<size_t>(length) + 1, L'\0');
        SendMessageW(types, CB_GETLBTEXT, static_cast<WPARAM>(row),
                     reinterpret_cast<LPARAM>(name.data()));
        names << QString::fromWCharArray(name.c_str());
    }
    return names;
}

// Reads the dialog once its view lists `expected` many names, or 10 s have passed: the
// system fills it in as it reads the folder.
Shown Read(HWND dialog, int expected) {
    HWND list = FindDescendant(dialog, L"SysListView32");
    if (!QTest::qWaitFor(
            [list, expected] { return SendMessageW(list, LVM_GETITEMCOUNT, 0, 0) >= expected; },
            10000))
        qWarning("the dialog's view has fewer names than expected");
    HWND types = GetDlgItem(dialog, FileTypeList);
    const QStringList fileTypes = FileTypes(types);
    const auto selected = SendMessageW(types, CB_GETCURSEL, 0, 0);
    return {TextOf(dialog),
            ShownFolder(dialog),
            TextOf(GetDlgItem(dialog, FileNameField)),
            fileTypes,
            fileTypes.value(static_cast<int>(selected), QStringLiteral("(none)")),
            ListedNames(list)};
}

} // namespace

class WindowsFileDialogsTest : public DialogFoldersFixture {
    Q_OBJECT

    // Opens the dialog that `open` opens, reads it once its view shows `names` many,
    // then either types `typed` into its name field and clicks its default button, or
    // (typed empty) clicks Cancel: the user's ways out, posted as clicks are. Before
    // that it picks the file type at `fileType`, when one is given, as the user picks
    // one from the list.
    Shown Answer(const std::function<void()>& open, int names, const QString& typed = QString(),
                 int fileType = -1) {
        Shown shown;
        bool found = false;
        {
            const ModalAnswer answering([&](QWidget* modal) {
                HWND dialog = nullptr;
                found = QTest::qWaitFor(
                    [&] { return (dialog = FindDialog(modal->windowTitle())) != nullptr; },
                    WindowReadyTimeout);
                if (!found) {
                    modal->close();
                    return;
                }
                shown = Read(dialog, names);
                if (typed.isEmpty()) {
                    PostMessageW(GetDlgItem(dialog, IDCANCEL), BM_CLICK, 0, 0);
                    return;
                }
                if (fileType >= 0) {
                    HWND types = GetDlgItem(dialog, FileTypeList);
                    SendMessageW(types, CB_SETCURSEL, static_cast<WPARAM>(fileType), 0);
                    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(FileTypeList, CBN_SELCHANGE),
                                 reinterpret_cast<LPARAM>(types));
                }
                const std::wstring text = typed.toStdWString();
                SetWindowTextW(GetDlgItem(dialog, FileNameField), text.c_str());
                PostMessageW(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
            });
            open();
            if (!answering.Answered())
                qWarning("no dialog came up");
        }
        if (!found)
            qWarning("the system's file dialog was not on the screen");
        return shown;
    }

    void ClickLoad() { Load()->click(); }
    void SaveTextAs() { form_->findChild<QAction*>(QStringLiteral("actionSaveTextAs"))->trigger(); }

private slots:
    void initTestCase() { settingsBefore_ = UserSettings(); }

    // Before any sample: the folder the program was started from, nothing filled in,
    // every file offered, those without a dot too.
    void theOpenDialogFirstStartsWhereTheProgramWasStarted() {
        const Shown shown = Answer([this] { ClickLoad(); }, 3);
        QCOMPARE(shown.title, QStringLiteral("Open existing file"));
        QCOMPARE(shown.folder, start_);
        QCOMPARE(shown.fileName, QString());
        QCOMPARE(shown.fileTypes, QStringList{"All files"});
        QCOMPARE(shown.selectedFileType, QStringLiteral("All files"));
        QCOMPARE(shown.listed, (QStringList{"README", "here.txt", "todo.txt"}));
        QCOMPARE(Status()->simpleText(), QString());
        QVERIFY(!Generate()->isEnabled());
    }

    // After a sample: its folder, its name filled in.
    void theOpenDialogThenStartsAtTheSampleChosenLast() {
        const Shown first = Answer([this] { ClickLoad(); }, 3, QStringLiteral("..\\cat.txt"));
        QCOMPARE(first.folder, start_);
        QCOMPARE(Status()->simpleText(), QDir::toNativeSeparators(catPath_));
        QVERIFY(Generate()->isEnabled());
        const Shown shown = Answer([this] { ClickLoad(); }, 5);
        QCOMPARE(shown.folder, folder_.path());
        QCOMPARE(shown.fileName, QStringLiteral("cat.txt"));
        QCOMPARE(shown.fileTypes, QStringList{"All files"});
        QCOMPARE(shown.listed,
                 (QStringList{"NOTES", "cat.txt", "list.md", "started from here", "sub folder"}));
        QCOMPARE(Status()->simpleText(), QDir::toNativeSeparators(catPath_));
    }

    // Without a sample, the home folder; with one, the sample's folder: "jumblore.txt"
    // suggested in it, text files offered first, and ".txt" added to a name without it.
    void theSaveDialogStartsAtHomeOrAtTheSample() {
        Memo()->setPlainText(QStringLiteral("some text"));
        const QFileInfo suggested(QDir::home().filePath(QStringLiteral("jumblore.txt")));
        const auto before = std::tuple(suggested.exists(), suggested.lastModified());
        const Shown atHome = Answer([this] { SaveTextAs(); }, 0);
        QCOMPARE(atHome.title, QStringLiteral("Save Text As"));
        QCOMPARE(atHome.folder, QDir::homePath());
        QCOMPARE(atHome.fileName, QStringLiteral("jumblore.txt"));
        QCOMPARE(atHome.fileTypes, (QStringList{"Text files (*.txt)", "All files"}));
        QCOMPARE(atHome.selectedFileType, QStringLiteral("Text files (*.txt)"));
        // Cancelled: nothing written.
        QFileInfo after(suggested.filePath());
        QCOMPARE(std::tuple(after.exists(), after.lastModified()), before);

        ChooseNext(catPath_);
        Load()->click();
        OpenFileDialog::RestoreChooser();
        const Shown atSample = Answer([this] { SaveTextAs(); }, 3, QStringLiteral("notes"));
        QCOMPARE(atSample.folder, folder_.path());
        QCOMPARE(atSample.fileName, QStringLiteral("jumblore.txt"));
        // Only text files, and folders to go into.
        QCOMPARE(atSample.listed, (QStringList{"cat.txt", "started from here", "sub folder"}));
        QFile saved(folder_.filePath(QStringLiteral("notes.txt")));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray("some text"));
        // With every file shown, the suffix is still added.
        Answer([this] { SaveTextAs(); }, 5, QStringLiteral("plain"), 1);
        // The suffix added, and nothing else written; names differ only in case here.
        QCOMPARE(QDir(folder_.path()).entryList(QDir::Files, QDir::Name),
                 (QStringList{"NOTES", "cat.txt", "list.md", "notes.txt", "plain.txt"}));
    }

    // Every dialog above came and went: the user's settings are as they were.
    void cleanupTestCase() { QCOMPARE(UserSettings(), settingsBefore_); }

private:
    QVariantMap settingsBefore_;
};

int RunSuite(int argc, char** argv) {
    WindowsFileDialogsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "windows_file_dialogs_test.moc"
