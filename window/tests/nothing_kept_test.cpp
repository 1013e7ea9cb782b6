// The program keeps nothing between runs: after Load, Generate and Save Text As, with
// the real dialogs shown, the user's settings are exactly as they were before. Run alone,
// with folders of its own for the user's home and settings, so that nothing else
// running meanwhile writes there.

#include "saving/save_text.h"
#include "form_fixture.h"
#include "modal_answer.h"
#include "platform/user_settings.h"
#include "window_test_support.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>

class NothingKeptTest : public FormFixture {
    Q_OBJECT

private slots:
    // Each case starts with no settings of Qt's at all, not even an empty file, in the
    // user's own store (the registry on Windows), which the program has left alone.
    void init() {
        QString fileName;
        {
            QSettings settings(QSettings::NativeFormat, QSettings::UserScope,
                               QStringLiteral("QtProject"));
            settings.clear();
            fileName = settings.fileName();
        }
        RemoveClearedSettingsStore(fileName);
        FormFixture::init();
    }
    void cleanup() {
        SaveFileDialog::RestoreChooser();
        FormFixture::cleanup();
    }

    // With no settings of Qt's, and with another Qt program's, which must stay its own.
    void loadGenerateAndSaveLeaveTheUsersSettingsAsTheyWere_data() {
        QTest::addColumn<bool>("othersKept");
        QTest::newRow("none kept") << false;
        QTest::newRow("another program's kept") << true;
    }
    void loadGenerateAndSaveLeaveTheUsersSettingsAsTheyWere() {
        QFETCH(bool, othersKept);
        if (othersKept) {
            QSettings others(QSettings::NativeFormat, QSettings::UserScope,
                             QStringLiteral("QtProject"));
            others.setValue(QStringLiteral("FileDialog/lastVisited"),
                            QStringLiteral("file:///somewhere/else"));
            others.setValue(QStringLiteral("FileDialog/history"),
                            QStringList{QStringLiteral("file:///somewhere")});
        }
        const QVariantMap before = UserSettings();

        // Each real dialog comes up and is cancelled: Qt stores its settings whether the
        // user picks a file or not, and a dialog answered from inside the program, as
        // Windows' own cannot be, would only race its file system model. The files are
        // then chosen as the other tests choose them.
        const auto cancellingTheRealDialog = [](QWidget* modal) { modal->close(); };
        {
            const ModalAnswer answering(cancellingTheRealDialog);
            Load()->click();
            QVERIFY(answering.Answered());
        }
        ChooseNext(catPath_);
        Load()->click();
        QCOMPARE(Status()->simpleText(), QDir::toNativeSeparators(catPath_));
        Generate()->click();
        QVERIFY(!Memo()->toPlainText().isEmpty());

        auto* saveTextAs = form_->findChild<QAction*>(QStringLiteral("actionSaveTextAs"));
        {
            const ModalAnswer answering(cancellingTheRealDialog);
            saveTextAs->trigger();
            QVERIFY(answering.Answered());
        }
        const QString saved =
            QDir::toNativeSeparators(folder_.filePath(QStringLiteral("saved.txt")));
        SaveFileDialog::ReplaceChooser([&](QWidget*, const QString&) { return saved; });
        saveTextAs->trigger();
        QVERIFY(QFile::exists(saved));

        const QVariantMap after = UserSettings();
        for (auto it = after.cbegin(); it != after.cend(); ++it)
            QVERIFY2(before.value(it.key()) == it.value(),
                     qPrintable(QStringLiteral("written: ") + it.key()));
        QCOMPARE(after.keys(), before.keys());
    }
};

int RunSuite(int argc, char** argv) {
    NothingKeptTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "nothing_kept_test.moc"
