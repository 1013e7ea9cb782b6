// A Generate made while a control's change is still under way runs with what the
// window will show once it is done: a radio button's animated click (as a screen
// reader's press makes it), a mnemonic, a number still being typed.

#include "form_fixture.h"
#include "window_test_support.h"

#include <QLineEdit>
#include <QTest>

class GenerateReadsTheWindowTest : public FormFixture {
    Q_OBJECT

private slots:
    // 'the cat sat on the mat' at a pattern length of 4, seed 1000 and 20 characters:
    // its first four, "the ", then "mat the mat the " (after "the " only "mat" and
    // "cat" follow, and this seed takes "mat"); in verse after the blank that starts
    // a verse text.
    void aClickUnderWayCounts_data() {
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<QString>("shown");
        const struct {
            const char* name;
            const char* clicked;
            const char* shown;
        } rows[] = {
            {.name = "Verse while Prose is checked",
             .clicked = "RadioVerse",
             .shown = "\n the mat the mat the "},
            {.name = "Prose while Verse is checked",
             .clicked = "RadioProse",
             .shown = "\nthe mat the mat the "},
        };
        for (const auto& row : rows)
            QTest::newRow(row.name)
                << QString::fromLatin1(row.clicked) << QString::fromLatin1(row.shown);
    }
    void aClickUnderWayCounts() {
        QFETCH(QString, clicked);
        QFETCH(QString, shown);
        LoadFile(catPath_);
        Spin("CharacterLength")->setValue(20);
        if (clicked == QLatin1String("RadioProse"))
            Radio("RadioVerse")->setChecked(true);
        auto* button = form_->findChild<QRadioButton*>(clicked);
        button->animateClick();
        QVERIFY(!button->isChecked());
        Generate()->click();
        QCOMPARE(Memo()->toPlainText(), shown);
        QTRY_VERIFY(button->isChecked());
    }

    // A mnemonic checks its button at once, not when its animation ends.
    void aMnemonicChecksAtOnce() {
        QTest::keyClick(form_.get(), Qt::Key_V, Qt::AltModifier);
        QVERIFY(Radio("RadioVerse")->isChecked());
        QVERIFY(!Radio("RadioVerse")->isDown());
        QTest::keyClick(form_.get(), Qt::Key_R, Qt::AltModifier);
        QVERIFY(Radio("RadioProse")->isChecked());
    }

    // Text typed into a box that does not follow each keystroke is read as it stands.
    void aNumberBeingTypedCounts() {
        LoadFile(catPath_);
        QSpinBox* characters = Spin("CharacterLength");
        characters->setKeyboardTracking(false);
        characters->setFocus();
        characters->findChild<QLineEdit*>()->setText(QStringLiteral("20"));
        QCOMPARE(characters->value(), 300);
        Generate()->click();
        QCOMPARE(Memo()->toPlainText(), QStringLiteral("\nthe mat the mat the "));
    }
};

int RunSuite(int argc, char** argv) {
    GenerateReadsTheWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "generate_reads_the_window_test.moc"
