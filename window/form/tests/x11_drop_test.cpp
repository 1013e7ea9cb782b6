// Drops as a file manager makes them: another process (xdnd_source) drags onto the
// real window through the X server's drag-and-drop protocol, offering copy, move and
// link, and the window's own answers are read back from the protocol. Runs on an X
// server of its own, with no window manager and under openbox.

#include "form_fixture.h"
#include "modal_answer.h"
#include "window_test_support.h"
#include "x_keys.h"

#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QUrl>

namespace {

// What the drag source read from the window's answers.
struct Answers {
    QString status;   // "status ACCEPTED ACTION"
    QString finished; // "finished ACCEPTED ACTION", empty when there was no drop
};

} // namespace

class X11DropTest : public FormFixture {
    Q_OBJECT

    // Drags `uris` onto the middle of the form's widget `where`, proposing `action`,
    // with the keys `held` (xdotool's names, "shift+ctrl") down all along, as a user
    // holds them to pick the action.
    Answers Drag(const char* where, const QString& action, const QStringList& uris,
                 const QString& held = QString()) {
        auto* widget = form_->findChild<QWidget*>(where);
        if (widget == nullptr)
            qFatal("no widget %s", where);
        // Native pixels: the suite runs at scale 1, where they are the toolkit's.
        const QPoint at = widget->mapToGlobal(widget->rect().center());
        if (!held.isEmpty())
            SendXKeys({QStringLiteral("keydown"), held});
        const auto releasing = qScopeGuard([&held] {
            if (!held.isEmpty())
                SendXKeys({QStringLiteral("keyup"), held});
        });
        QProcess source;
        source.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        source.start(TestProgram(QStringLiteral("xdnd_source")),
                     QStringList{QString::number(form_->winId()), QString::number(at.x()),
                                 QString::number(at.y()), action} +
                         uris);
        // The window answers from this event loop, so it must keep running.
        QSignalSpy ended(&source, &QProcess::finished);
        if (!ended.wait(30000) || source.exitStatus() != QProcess::NormalExit ||
            source.exitCode() != 0)
            qWarning("xdnd_source did not end well");
        const QStringList lines =
            QString::fromUtf8(source.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        return {lines.value(0), lines.value(1)};
    }

    QString Uri(const QString& path) const { return QUrl::fromLocalFile(path).toString(); }

private slots:
    void init() {
        FormFixture::init();
        Spin("PatternLength")->setValue(2);
        Spin("CharacterLength")->setValue(20);
        Spin("SeedValue")->setValue(7);
    }

    // One local file, dropped anywhere on the window: the text area, a button (the
    // disabled Generate too), the status line, a radio button, a spin box's field; with
    // each action a file manager may propose. The window takes a copy, whatever was
    // proposed: a move would let the file manager delete the sample.
    void aFileDroppedAnywhereIsTakenAsACopyAndOpened_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("proposed");
        QTest::addColumn<QString>("held");
        QTest::newRow("text area, copy proposed") << "OutputMemo"
                                                  << "copy"
                                                  << "";
        QTest::newRow("text area, move proposed") << "OutputMemo"
                                                  << "move"
                                                  << "";
        QTest::newRow("text area, link proposed") << "OutputMemo"
                                                  << "link"
                                                  << "";
        QTest::newRow("text area, ask proposed") << "OutputMemo"
                                                 << "ask"
                                                 << "";
        // The keys with which a user asks a file manager to move or link.
        QTest::newRow("text area, move with Shift held") << "OutputMemo"
                                                         << "move"
                                                         << "shift";
        QTest::newRow("text area, link with Ctrl+Shift held") << "OutputMemo"
                                                              << "link"
                                                              << "ctrl+shift";
        QTest::newRow("text area, copy with Ctrl held") << "OutputMemo"
                                                        << "copy"
                                                        << "ctrl";
        QTest::newRow("Load button, move with Shift held") << "btnLoad"
                                                           << "move"
                                                           << "shift";
        QTest::newRow("disabled Generate button, move with Shift held") << "btnGenerate"
                                                                        << "move"
                                                                        << "shift";
        QTest::newRow("status line, move with Shift held") << "StatusBar1"
                                                           << "move"
                                                           << "shift";
        QTest::newRow("status line, move proposed") << "StatusBar1"
                                                    << "move"
                                                    << "";
        QTest::newRow("Verse, link with Ctrl+Shift held") << "RadioVerse"
                                                          << "link"
                                                          << "ctrl+shift";
        QTest::newRow("seed's field, move with Shift held") << "SeedValue"
                                                            << "move"
                                                            << "shift";
        QTest::newRow("text style group, copy proposed") << "RadioGroup1"
                                                         << "copy"
                                                         << "";
    }
    void aFileDroppedAnywhereIsTakenAsACopyAndOpened() {
        QFETCH(QString, where);
        QFETCH(QString, proposed);
        QFETCH(QString, held);
        const Answers answers = Drag(qPrintable(where), proposed, {Uri(catPath_)}, held);
        QCOMPARE(answers.status, QStringLiteral("status 1 copy"));
        QCOMPARE(answers.finished, QStringLiteral("finished 1 copy"));
        QTRY_COMPARE(Status()->simpleText(), catPath_);
        QVERIFY(Generate()->isEnabled());
        QVERIFY(QFile::exists(catPath_));

        // As after the same file chosen in the Open dialog: the next opening starts at
        // it, and Generate reads it.
        ChooseNext(QString());
        Load()->click();
        QCOMPARE(requests_.size(), 1);
        QCOMPARE(requests_[0].directory, folder_.path());
        QCOMPARE(requests_[0].selectedFile, catPath_);
        QCOMPARE(Status()->simpleText(), catPath_);
        Generate()->click();
        QCOMPARE(Memo()->toPlainText(), QStringLiteral("\nthe cat on the mat s"));
        QCOMPARE(Status()->simpleText(), QStringLiteral("Characters read, plus wraparound = 25"));
    }

    // A second drop replaces the first sample, as a second choice in the dialog does.
    void aSecondDropReplacesTheSample() {
        const QString dog = WriteSample("dog.txt", "a dog ran to a log");
        QCOMPARE(Drag("OutputMemo", "copy", {Uri(catPath_)}).finished,
                 QStringLiteral("finished 1 copy"));
        QTRY_COMPARE(Status()->simpleText(), catPath_);
        QCOMPARE(Drag("btnLoad", "move", {Uri(dog)}, "shift").finished,
                 QStringLiteral("finished 1 copy"));
        QTRY_COMPARE(Status()->simpleText(), dog);
        ChooseNext(QString());
        Load()->click();
        QCOMPARE(requests_.value(0).selectedFile, dog);
        Generate()->click();
        QCOMPARE(Memo()->toPlainText(), QStringLiteral("\na dog ran to a log r"));
    }

    // Several files, or what is no local file: the no-drop answer, and nothing opened.
    void whatIsNotOneLocalFileIsRefused_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QStringList>("uris");
        const QString cat = QUrl::fromLocalFile(catPath_).toString();
        const QString other = QUrl::fromLocalFile(folder_.filePath("cat.txt~")).toString();
        QTest::newRow("two files on the text area") << "OutputMemo" << QStringList{cat, other};
        QTest::newRow("two files on the Load button") << "btnLoad" << QStringList{cat, other};
        QTest::newRow("the same file twice") << "StatusBar1" << QStringList{cat, cat};
        QTest::newRow("a web address")
            << "OutputMemo" << QStringList{"https://example.org/cat.txt"};
        QTest::newRow("a file on an FTP server")
            << "btnGenerate" << QStringList{"ftp://example.org/cat.txt"};
        QTest::newRow("a file and a web address")
            << "OutputMemo" << QStringList{cat, "https://example.org/cat.txt"};
    }
    void whatIsNotOneLocalFileIsRefused() {
        QFETCH(QString, where);
        QFETCH(QStringList, uris);
        const Answers answers = Drag(qPrintable(where), "move", uris, "shift");
        QCOMPARE(answers.status, QStringLiteral("status 0 none"));
        QCOMPARE(answers.finished, QString());
        QCoreApplication::processEvents();
        QCOMPARE(Status()->simpleText(), QString());
        QVERIFY(!Generate()->isEnabled());
        ChooseNext(QString());
        Load()->click();
        QCOMPARE(requests_.value(0).directory, QString());
    }

    // A folder is one local file to the drop: taken, then the reader says what it says
    // of a folder chosen in the Open dialog, and the dialog starts there next time.
    void aFolderGetsTheReadersMessage() {
        const QString inner = folder_.filePath("samples");
        QVERIFY(QDir().mkdir(inner));
        QString said;
        const ModalAnswer answering([&said](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                said = box->text();
            modal->close();
        });
        const Answers answers = Drag("OutputMemo", "move", {Uri(inner)}, "shift");
        QCOMPARE(answers.status, QStringLiteral("status 1 copy"));
        QCOMPARE(answers.finished, QStringLiteral("finished 1 copy"));
        QTRY_VERIFY(answering.Answered());
        QCOMPARE(said, QStringLiteral("Access denied.\n\nPress OK to ignore and risk data "
                                      "corruption.\nPress Abort to kill the program."));
        QCOMPARE(Status()->simpleText(), QString());
        QVERIFY(!Generate()->isEnabled());
        ChooseNext(QString());
        Load()->click();
        QCOMPARE(requests_.value(0).directory, folder_.path());
        QCOMPARE(requests_.value(0).selectedFile, inner);
    }
};

int RunSuite(int argc, char** argv) {
    X11DropTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "x11_drop_test.moc"
