/*
 * Holds the table of failing saves and the helpers that the save tests share. A test can save in
 * its own process through a replaced chooser, which the fixture's cleanup puts back, or start a
 * child process that saves and prints what it saw. The child's output comes back as one string,
 * and so does trouble in running it, so a test can compare it directly with the expected warning
 * built here. The file helpers then show whether the old bytes and the folder's entries survived.
 */
#include "save_test_support.h"

#include "save_conditions.h"
#include "saving/save_text.h"
#include "window_test_support.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace {

// The status of a child that could not drop its privileges.
constexpr int CannotSetUp = 3;

} // namespace

const std::vector<FailedSave> FailedSaves = [] {
    std::vector<FailedSave> saves = {
        {.name = "a full disk, over a file",
         .disk = Disk::Full,
         .target = Target::OverTheOldFile,
         .cause = NotEnoughSpace},
        {.name = "a full disk, a new name",
         .disk = Disk::Full,
         .target = Target::ANewName,
         .cause = NotEnoughSpace},
    };
    for (const FailedSave& save : PlatformFailedSaves())
        saves.push_back(save);
    saves.insert(saves.end(), {
                                  {.name = "a folder that does not exist",
                                   .disk = Disk::Ordinary,
                                   .target = Target::InAMissingFolder,
                                   .cause = "The folder \u201C%1\u201D does not exist."},
                                  {.name = "a name that is a folder",
                                   .disk = Disk::Ordinary,
                                   .target = Target::AFolder,
                                   .cause = "\u201C%1\u201D is a folder."},
                              });
    return saves;
}();

void SaveFixture::cleanup() {
    SaveFileDialog::RestoreChooser();
    FormFixture::cleanup();
}

QString SaveInChild(const QString& path, const QStringList& environment) {
    QProcess child;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    // Splits at the first equals sign only, so A=b=c sets A to b=c.
    for (const QString& variable : environment)
        variables.insert(variable.section(QLatin1Char('='), 0, 0),
                         variable.section(QLatin1Char('='), 1));
    child.setProcessEnvironment(variables);
    child.start(TestProgram(QStringLiteral("window_save_child")), {path});
    // Also false when the child could not be started, so both cases give this text.
    if (!child.waitForFinished(60000))
        return QStringLiteral("the child did not finish");
    if (child.exitCode() == CannotSetUp)
        return QStringLiteral("cannot set up");
    if (child.exitCode() != 0)
        return QStringLiteral("the child failed: %1").arg(child.exitCode());
    return QString::fromUtf8(child.readAllStandardOutput()).remove(QLatin1Char('\r'));
}

QString WarningSeen(const QString& path, const QString& cause) {
    // Both values go in with one call, so a %2 within the path is not taken for a placeholder.
    return QStringLiteral("dialog: The text could not be saved as \u201C%1\u201D.||%2\n"
                          "a warning with OK\ncarried on\n")
        .arg(QDir::toNativeSeparators(path), cause);
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "(cannot be read)";
    return file.readAll();
}

QStringList Listing(const QString& folder) {
    // Hidden and system entries count too, so a leftover temporary file shows.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

QByteArray OldText() {
    QByteArray text;
    for (int line = 1; text.size() < 1892; ++line)
        text += QByteArray("line ") + QByteArray::number(line) + " of the file kept\n";
    text.truncate(1891);
    return text + '\n';
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
