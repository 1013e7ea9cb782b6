// Every shortcut of the window under the platform theme the run was started with (no
// theme, or qt6ct as it comes or with one of its key schemes), pressed as a person
// presses it: real keys through the X server, sent by xdotool.

#include "form_fixture.h"
#include "saving/save_text.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace {

// Types `keys` into whatever window has the X server's focus, with no delay between them.
bool PressKeys(const QStringList& keys) {
    QStringList arguments{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("0")};
    arguments << keys;
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

} // namespace

class ThemeShortcutsTest : public FormFixture {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("real keys need an X server");
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("xdotool is not installed");
        // What the theme itself gives for Quit, as the run's row says: so that a row
        // meant for a theme without Quit really runs under one. Run with the other
        // suites, under whatever theme the shell has, there is no row.
        if (!qEnvironmentVariableIsSet("JUMBLORE_THEME_QUIT"))
            return;
        const QString themeQuit = qEnvironmentVariable("JUMBLORE_THEME_QUIT");
        QStringList given;
        for (const QKeySequence& keys : QKeySequence::keyBindings(QKeySequence::Quit))
            given << keys.toString();
        QCOMPARE(given.join(QLatin1Char(' ')), themeQuit);
    }

    void init() {
        FormFixture::init();
        // Activated in Qt's eyes is not yet focused in the X server's.
        QTRY_VERIFY(QApplication::focusWidget() != nullptr);
    }

    void cleanup() {
        SaveFileDialog::RestoreChooser();
        FormFixture::cleanup();
    }

    void ctrlQQuits() {
        QVERIFY(PressKeys({QStringLiteral("ctrl+q")}));
        QTRY_VERIFY(!form_->isVisible());
    }

    void ctrlZUndoesAndCtrlShiftZRedoesAnEdit() {
        Memo()->clear();
        Memo()->setFocus();
        QTRY_VERIFY(Memo()->hasFocus());
        QVERIFY(PressKeys({QStringLiteral("a"), QStringLiteral("b")}));
        QTRY_COMPARE(Memo()->toPlainText(), QStringLiteral("ab"));
        QVERIFY(PressKeys({QStringLiteral("ctrl+z")}));
        QTRY_COMPARE(Memo()->toPlainText(), QString());
        QVERIFY(PressKeys({QStringLiteral("ctrl+shift+z")}));
        QTRY_COMPARE(Memo()->toPlainText(), QStringLiteral("ab"));
    }

    void ctrlPlusAndCtrlMinusZoomTheText() {
        const qreal unzoomed = Memo()->font().pointSizeF();
        QVERIFY(PressKeys({QStringLiteral("ctrl+plus")}));
        QTRY_VERIFY(Memo()->font().pointSizeF() > unzoomed);
        QVERIFY(PressKeys({QStringLiteral("ctrl+minus")}));
        QTRY_COMPARE(Memo()->font().pointSizeF(), unzoomed);
        QVERIFY(PressKeys({QStringLiteral("ctrl+minus")}));
        QTRY_VERIFY(Memo()->font().pointSizeF() < unzoomed);
    }

    void ctrlSOpensTheSaveDialog() {
        Memo()->setPlainText(QStringLiteral("the cat"));
        int asked = 0;
        SaveFileDialog::ReplaceChooser([&](QWidget*, const QString&) {
            ++asked;
            return QString(); // the user cancels
        });
        QVERIFY(PressKeys({QStringLiteral("ctrl+s")}));
        QTRY_COMPARE(asked, 1);
    }

    void ctrlOOpensTheOpenDialog() {
        ChooseNext(QString());
        QVERIFY(PressKeys({QStringLiteral("ctrl+o")}));
        QTRY_COMPARE(requests_.size(), 1);
    }
};

int RunSuite(int argc, char** argv) {
    ThemeShortcutsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "theme_shortcuts_test.moc"
