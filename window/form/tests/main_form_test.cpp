#include "form/form_design.h"
#include "form/help_text.h"
#include "form_fixture.h"
#include "jumblore/generator_state.h"
#include "modal_answer.h"
#include "platform/streams_and_devices.h"
#include "saving/save_text.h"
#include "text_fit.h"
#include "window_test_support.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSet>
#include <QSpinBox>
#include <QTest>
#include <cmath>
#include <memory>

using jumblore::GenerationSettings;

namespace {

// What a message box showed, copied out as plain values so that a test can compare them after the
// box has been answered and closed. The starting values stand for "no dialog seen", so a box that
// never came up fails the later comparisons.
struct DialogSeen {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QMessageBox::StandardButton escapeButton = QMessageBox::NoButton;
};

DialogSeen Describe(QMessageBox* box) {
    DialogSeen seen;
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    seen.buttons = box->standardButtons();
    // The box hands out a button pointer; turning it into the enum value keeps the result usable
    // once the box and its buttons are gone. A button that is not a standard one gives NoButton.
    seen.defaultButton = box->standardButton(box->defaultButton());
    seen.escapeButton = box->standardButton(box->escapeButton());
    return seen;
}

// Builds the whole text of the error dialog from its first sentence. The sentence brings its own
// full stop: "Access denied." is followed by an empty line and then the two fixed lines about OK
// and Abort.
QString DialogTextFor(const QString& sentence) {
    return sentence +
           "\n\nPress OK to ignore and risk data corruption.\nPress Abort to kill the program.";
}

} // namespace

// Qt Test runs each private slot as a test of its own, and a slot whose name ends in _data fills
// the table for the slot of the same name without that ending, so the two must be renamed
// together. A failed QVERIFY or QCOMPARE returns from the function it stands in, which is why
// clean-up has to hang on destructors or guards.
class MainFormTest : public FormFixture {
    Q_OBJECT

private slots:
    void startsWithHelpTextAndGenerateDisabled() {
        QCOMPARE(form_->objectName(), QStringLiteral("JumbloreGenerator"));
        QCOMPARE(form_->metaObject()->className(), "TJumbloreGenerator");
        QCOMPARE(form_->windowTitle(), QStringLiteral("Jumblore Generator"));
        QCOMPARE(form_->size(), FormDesign.size);
        QVERIFY(!Generate()->isEnabled());
        QVERIFY(Load()->isEnabled());
        QCOMPARE(Status()->simpleText(), QString());
        // Focus arrives by way of the window system after the window is shown, so this waits for
        // it where a single comparison could come too early.
        QTRY_COMPARE(QApplication::focusWidget(), Memo());

        // The help text, byte for byte: fourteen lines joined by CR LF, 627 bytes.
        const QStringList lines = {
            "         Jumblore",
            "         --------",
            "   The Dissociated Press",
            "      parody generator",
            "",
            "This program takes in a source text file and scrambles it.",
            "The process for doing this produces similar results to a Markov chain algorithm, "
            "although it works differently.",
            "The algorithm starts by printing any N consecutive words (or letters) in the text. "
            "Then at every step it searches for any random occurrence in the original text of "
            "the last N words (or letters) already printed and then prints the next word or "
            "letter.",
            "",
            "Notes for use:",
            "Pattern length",
            "2 - Produces gibberish",
            "4 - is understandable",
            "8 - is most like the input text",
        };
        const QByteArray helpBytes = lines.join("\r\n").toLatin1();
        // Checks the list above before it is used as the measure: the thirteen CR LF breaks
        // account for 26 of the bytes, and a slip in copying a line shows up here rather than as a
        // fault in HelpText.
        QCOMPARE(helpBytes.size(), 627);
        QCOMPARE(QByteArray(HelpText), helpBytes);
        // The memo gives its line breaks back as a single LF whatever went in, so the same lines
        // are joined differently here than for the byte comparison.
        QCOMPARE(Memo()->toPlainText(), lines.join(QLatin1Char('\n')));

        // Later tests press Generate without touching the boxes and rely on these starting values:
        // the count of 27 in the status line belongs to a pattern length of 4.
        QCOMPARE(Spin("PatternLength")->value(), 4);
        QCOMPARE(Spin("CharacterLength")->value(), 300);
        QCOMPARE(Spin("SeedValue")->value(), 1000);
        QVERIFY(Radio("RadioProse")->isChecked());
        QVERIFY(!Radio("RadioVerse")->isChecked());
        QCOMPARE(Memo()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        // With the bar shown whether or not it is needed, the width left for text stays the same
        // when the output grows past the memo's height, so lines do not wrap anew.
        QCOMPARE(Memo()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QVERIFY(!Memo()->isReadOnly());
    }

    // `text` is the caption a control shows, or none.
    void controlsStandWhereTheFormPutsThem_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::newRow("OutputMemo") << "OutputMemo" << QRect(7, 56, 457, 368) << "";
        QTest::newRow("btnLoad") << "btnLoad" << QRect(8, 8, 75, 25) << "Load file";
        QTest::newRow("btnGenerate") << "btnGenerate" << QRect(312, 8, 96, 25) << "Generate text";
        QTest::newRow("PatternLength") << "PatternLength" << QRect(480, 80, 40, 23) << "";
        QTest::newRow("CharacterLength") << "CharacterLength" << QRect(480, 152, 58, 23) << "";
        QTest::newRow("SeedValue") << "SeedValue" << QRect(480, 224, 58, 23) << "";
        QTest::newRow("RadioGroup1") << "RadioGroup1" << QRect(487, 280, 185, 105) << "Text style";
        QTest::newRow("lblPattern")
            << "lblPattern" << QRect(480, 56, 133, 15) << "Maximum Pattern length";
        QTest::newRow("lblOutput")
            << "lblOutput" << QRect(480, 128, 170, 15) << "Number of Characters to output";
        QTest::newRow("lblSeed") << "lblSeed" << QRect(480, 200, 126, 15)
                                 << "Seed for the randomiser";
        // The bar ends at 433 + 23 = 456, the bottom edge of the form at its design size; unlike
        // the other controls it moves when the window is resized, as
        // onlyTheStatusBarFollowsAResize checks.
        QTest::newRow("StatusBar1") << "StatusBar1" << QRect(0, 433, 685, 23) << "";
    }
    void controlsStandWhereTheFormPutsThem() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QWidget* widget = form_->findChild<QWidget*>(name);
        QVERIFY(widget != nullptr);
        // Positions are compared in the form's coordinates, since a control's own pos() counts
        // from its direct parent, which need not be the form.
        QCOMPARE(widget->mapTo(form_.get(), QPoint(0, 0)), geometry.topLeft());
        QString shown;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            // Labels grow to their text, never shrink below the form's size.
            QVERIFY(label->width() >= geometry.width());
            // The second bound matters when the font makes the caption wider than the design
            // allowed for: the label must then have grown enough to show it whole.
            QVERIFY(label->width() >= label->sizeHint().width());
            shown = DrawnCaption(label->text());
        } else {
            QCOMPARE(widget->size(), geometry.size());
        }
        // A button's text carries the '&' that marks its mnemonic, while the table holds the
        // caption as it is drawn, so the text goes through DrawnCaption first.
        if (auto* button = qobject_cast<QPushButton*>(widget))
            shown = DrawnCaption(button->text());
        // The group's title is compared as it stands: the group has no mnemonic, and adding one
        // would fail this row.
        if (auto* group = qobject_cast<QGroupBox*>(widget))
            shown = group->title();
        // For a control without a caption `shown` is still a null string, which compares equal to
        // the empty text in the table.
        QCOMPARE(shown, text);
    }

    // The generator tests below choose their numbers from within these ranges. A spin box silently
    // moves a value outside its range to the nearest end, so narrowing a range here can change
    // what those tests really run.
    void spinBoxesTakeTheirRanges_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::newRow("PatternLength") << "PatternLength" << 2 << 8;
        QTest::newRow("CharacterLength") << "CharacterLength" << 20 << 1000;
        QTest::newRow("SeedValue") << "SeedValue" << 1 << 1000;
    }
    void spinBoxesTakeTheirRanges() {
        QFETCH(QString, name);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        // The characters qPrintable returns live until the end of this statement, long enough for
        // the lookup but not to be kept.
        QSpinBox* spin = Spin(qPrintable(name));
        QVERIFY(spin != nullptr);
        QCOMPARE(spin->minimum(), minimum);
        QCOMPARE(spin->maximum(), maximum);
        QCOMPARE(spin->singleStep(), 1);
    }

    void radioButtonsFillTheGroupOnePerLine() {
        QRadioButton* prose = Radio("RadioProse");
        QRadioButton* verse = Radio("RadioVerse");
        QCOMPARE(DrawnCaption(prose->text()), QStringLiteral("Prose"));
        QCOMPARE(DrawnCaption(verse->text()), QStringLiteral("Verse"));
        // Placed within the group's client area, inside its frame and below its title.
        const QRect client = form_->findChild<QGroupBox*>("RadioGroup1")->contentsRect();
        // A button's geometry counts from its parent, the group box, and so does contentsRect, so
        // the two can be compared without mapping. The 6 pixels are the margin at the left, and
        // the width below takes the same margin off at both sides.
        QCOMPARE(prose->geometry().topLeft(), client.topLeft() + QPoint(6, 0));
        QCOMPARE(verse->x(), prose->x());
        QCOMPARE(prose->width(), client.width() - 2 * 6);
        QCOMPARE(verse->width(), prose->width());
        QCOMPARE(verse->y(), prose->y() + prose->height());
        QCOMPARE(verse->geometry().bottom(), client.bottom());
        // Two buttons share the height without a gap, and an odd height cannot be halved: 41
        // pixels, for example, would give 20 and 21.
        QVERIFY(qAbs(prose->height() - verse->height()) <= 1);
    }

    // A QStatusBar hides the widgets added to it in the normal way while a temporary message
    // shows. The label is therefore checked twice, during the message and after it is cleared, and
    // the text itself is checked last.
    void statusLineStaysUntilTheProgramChangesIt() {
        LoadFile(catPath_);
        // What status tips and timed messages do to a status bar must not hide it.
        Status()->showMessage(QStringLiteral("a status tip"));
        QVERIFY(Status()->findChild<QLabel*>("SimpleText")->isVisible());
        Status()->clearMessage();
        QVERIFY(Status()->findChild<QLabel*>("SimpleText")->isVisible());
        QCOMPARE(Status()->simpleText(), QDir::toNativeSeparators(catPath_));
    }

    void cancellingTheFirstLoadChangesNothing() {
        // An empty path stands for a dialog closed without a choice. The count of requests below
        // shows that the click did reach the chooser, so that "nothing changed" is not the result
        // of a click that did nothing.
        ChooseNext(QString());
        const QString help = Memo()->toPlainText();
        QTest::mouseClick(Load(), Qt::LeftButton);
        QCOMPARE(requests_.size(), 1);
        QVERIFY(!Generate()->isEnabled());
        QCOMPARE(Status()->simpleText(), QString());
        QCOMPARE(Memo()->toPlainText(), help);
    }

    // Three openings in a row: the first, with nothing chosen before, asks for no folder and no
    // file; the second starts at the file the first one chose; the third comes after a cancel and
    // has to ask for the same as the second.
    void fileDialogOffersAllFilesAndStartsWhereTheLastFileWas() {
        ChooseNext(catPath_);
        QTest::mouseClick(Load(), Qt::LeftButton);
        ChooseNext(QString());
        QTest::mouseClick(Load(), Qt::LeftButton);

        QCOMPARE(requests_.size(), 2);
        QCOMPARE(requests_[0].title, QStringLiteral("Open existing file"));
        QCOMPARE(requests_[0].nameFilters, QStringList{"All files (*)"});
        QCOMPARE(requests_[0].directory, QString());
        QCOMPARE(requests_[0].selectedFile, QString());
        QCOMPARE(requests_[1].directory, folder_.path());
        QCOMPARE(requests_[1].selectedFile, catPath_);
        // The path the first opening loaded is still shown, in the platform's own separators, as
        // the form shows paths to the user.
        QCOMPARE(Status()->simpleText(),
                 QDir::toNativeSeparators(catPath_)); // the cancel changed nothing

        // A cancel forgets nothing: the next opening still starts at the file last chosen.
        ChooseNext(QString());
        QTest::mouseClick(Load(), Qt::LeftButton);
        QCOMPARE(requests_.size(), 3);
        QCOMPARE(requests_[2].directory, folder_.path());
        QCOMPARE(requests_[2].selectedFile, catPath_);
    }

    // What is not a disk file is refused at once with "Access denied", so that a FIFO
    // without a writer or an endless device picked by mistake never blocks the window.
    void streamsAndDevicesAreRefusedAtOnce_data() {
        QTest::addColumn<QString>("path");
        for (const auto& [name, path] : StreamsAndDevices(folder_.path()))
            QTest::newRow(name) << path;
    }

    void streamsAndDevicesAreRefusedAtOnce() {
        QFETCH(QString, path);
        // Set up and checked before the load, so that trouble in preparing the stream is reported
        // as such and not taken for the program's refusal. It stays in scope until the test ends.
        const WaitingWriter writer(path);
        QVERIFY(writer.ready());
        QString text;
        // Has to exist before LoadFile, which stays inside the error dialog until this function
        // presses OK. The text is copied first, as the box may be gone after the click.
        const ModalAnswer answering([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                text = box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        LoadFile(path);
        // If no message box came up, `text` is still empty and this fails, so the comparison also
        // proves that the refusal was reported.
        QCOMPARE(text, DialogTextFor("Access denied."));
        QVERIFY(!Generate()->isEnabled());
        QCOMPARE(Status()->simpleText(), QString());
    }

    void realFileDialogHasTheTitleAndTheFilter() {
        QString title;
        QStringList filters;
        const ModalAnswer answering([&](QWidget* modal) {
            if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                title = dialog->windowTitle();
                filters = dialog->nameFilters();
            }
            // Closes whichever modal window came up, so the click below returns even if it was not
            // a file dialog; the empty title then fails the test. Closing counts as a cancel,
            // which is why Generate must still be disabled at the end.
            modal->close();
        });
        QTest::mouseClick(Load(), Qt::LeftButton);
        QCOMPARE(title, QStringLiteral("Open existing file"));
        QCOMPARE(filters, QStringList{"All files (*)"});
        QVERIFY(!Generate()->isEnabled());
    }

    void generateShowsExactlyWhatTheGeneratorMakes_data() {
        QTest::addColumn<int>("pattern");
        QTest::addColumn<int>("characters");
        QTest::addColumn<int>("seed");
        QTest::addColumn<bool>("verse");
        // The values stay within the ranges of the spin boxes. A pattern of 9, say, would be cut
        // to 8 in the window while the direct run still got 9, and the two outputs could no longer
        // be compared.
        QTest::newRow("defaults") << 4 << 300 << 1000 << false;
        QTest::newRow("short patterns") << 2 << 1000 << 1 << false;
        QTest::newRow("long patterns in verse") << 8 << 1000 << 77 << true;
        QTest::newRow("shortest run") << 3 << 20 << 500 << true;
    }
    void generateShowsExactlyWhatTheGeneratorMakes() {
        QFETCH(int, pattern);
        QFETCH(int, characters);
        QFETCH(int, seed);
        QFETCH(bool, verse);
        // The macro must expand to a string literal, since it is joined to the file name by
        // literal concatenation.
        const QString sample = JUMBLORE_SAMPLES_DIR "/the-tyger.txt";
        LoadFile(sample);
        QCOMPARE(Status()->simpleText(), QDir::toNativeSeparators(sample));
        QVERIFY(Generate()->isEnabled());
        Spin("PatternLength")->setValue(pattern);
        Spin("CharacterLength")->setValue(characters);
        Spin("SeedValue")->setValue(seed);
        Radio(verse ? "RadioVerse" : "RadioProse")->setChecked(true);

        QTest::mouseClick(Generate(), Qt::LeftButton);

        // The expected result comes from a direct run on the same file with the same four
        // settings. The test therefore checks that the window passes its controls on and shows the
        // result unchanged; it does not judge the parody itself. Designated initialisers have to
        // follow the order in which the fields are declared.
        const auto expected = GeneratorRun(sample, {.PatternSize = pattern,
                                                    .OutputTarget = characters,
                                                    .StartSeed = seed,
                                                    .VerseStyle = verse});
        QCOMPARE(Memo()->toPlainText(), MemoTextFor(expected.OutputText));
        QCOMPARE(Status()->simpleText(), QString::fromStdString(expected.ReadSummary));
    }

    // At the default pattern length of 4 the output opens with a line break, then the blank of a
    // verse line, then the sample's first four characters, "the ". Splitting at the breaks thus
    // gives an empty first line and a second one starting " the ".
    void verseSecondLineBeginsWithABlank() {
        LoadFile(catPath_);
        Radio("RadioVerse")->setChecked(true);
        QTest::mouseClick(Generate(), Qt::LeftButton);
        const QStringList lines = Memo()->toPlainText().split(QLatin1Char('\n'));
        // Guards the two index accesses below, which need at least two lines.
        QVERIFY(lines.size() > 2);
        QCOMPARE(lines[0], QString());
        QVERIFY(lines[1].startsWith(QStringLiteral(" the ")));
    }

    // A second Generate goes on from where the first left the open file instead of starting over.
    // The first run counts 27 characters; the second finds the sample used up and counts 5, which
    // is 22 fewer.
    void generatingAgainReadsOnUntilTheFileIsUsedUp() {
        LoadFile(catPath_);
        QTest::mouseClick(Generate(), Qt::LeftButton);
        QCOMPARE(Status()->simpleText(), QStringLiteral("Characters read, plus wraparound = 27"));
        QTest::mouseClick(Generate(), Qt::LeftButton);
        QCOMPARE(Status()->simpleText(), QStringLiteral("Characters read, plus wraparound = 5"));
        const QString shown = Memo()->toPlainText();
        // Without this check an empty memo would pass as "blanks only" below. The run still fills
        // its length of 300 although there was nothing left to read.
        QVERIFY(shown.size() > 300);
        QVERIFY(shown.trimmed().isEmpty()); // blanks and line breaks only
        QVERIFY(Generate()->isEnabled());
    }

    void aFreshLoadReproducesTheOutput() {
        LoadFile(catPath_);
        Spin("CharacterLength")->setValue(1000);
        QTest::mouseClick(Generate(), Qt::LeftButton);
        const QString first = Memo()->toPlainText();
        QTest::mouseClick(Generate(), Qt::LeftButton);
        // Shows that pressing Generate again is not enough to repeat the output. The match after
        // the second load can then be put down to the load, which starts the file from its
        // beginning.
        QVERIFY(Memo()->toPlainText() != first);
        LoadFile(catPath_);
        QTest::mouseClick(Generate(), Qt::LeftButton);
        QCOMPARE(Memo()->toPlainText(), first);
    }

    void generateTakesTheTypedValueWithoutLeavingTheBox() {
        LoadFile(catPath_);
        QSpinBox* pattern = Spin("PatternLength");
        pattern->setFocus();
        // With the old 4 selected, the typed digit replaces it. Inserted beside it, the digit
        // would make 24 or 42, both outside the box's range of 2 to 8.
        pattern->selectAll();
        QTest::keyClicks(pattern, "2");
        Generate()->click(); // a click from code leaves the focus where it is
        QVERIFY(pattern->hasFocus());
        // The count tells which pattern length was used: the same sample gives 27 at the default
        // of 4 and 25 at the typed 2.
        QCOMPARE(Status()->simpleText(), QStringLiteral("Characters read, plus wraparound = 25"));
    }

    void bytesOutsideUtf8ShowAsTheirCharacters() {
        // A hex escape takes in every hex digit that follows it. Here a space and an "m" end the
        // escapes; a letter from a to f in that place would be swallowed and would have to go into
        // a separate literal.
        LoadFile(WriteSample("latin1.txt", "caf\xe9 cr\xe8me caf\xe9 cr\xe8me "));
        QTest::mouseClick(Generate(), Qt::LeftButton);
        const QString shown = Memo()->toPlainText();
        QVERIFY(shown.contains(QString::fromUtf8("café")));
        QVERIFY(!shown.contains(QChar::ReplacementCharacter));
        // Copying takes a path of its own out of the memo, so the characters are compared once
        // more as another program would receive them.
        Memo()->selectAll();
        Memo()->copy();
        QCOMPARE(QApplication::clipboard()->text(), shown);
    }

    void tabMovesThroughTheControlsInOrder() {
        // Tab passes over a disabled control, so a sample is loaded first to make Generate one of
        // the stops.
        LoadFile(catPath_);
        Memo()->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), Memo());
        // The radio group is one stop, entered at its checked button.
        const QStringList expected = {"btnLoad",         "btnGenerate", "PatternLength",
                                      "CharacterLength", "SeedValue",   "RadioProse",
                                      "OutputMemo"};
        QStringList visited;
        for (qsizetype i = 0; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            // A spin box's focus sits in its line edit.
            while (focus && focus->objectName().isEmpty())
                focus = focus->parentWidget();
            visited << (focus ? focus->objectName() : QString());
        }
        QCOMPARE(visited, expected);
        // The first and last stops are the memo, where a Tab could have been typed as a character
        // instead of moving the focus.
        QCOMPARE(Memo()->toPlainText().contains(QLatin1Char('\t')), false);

        // The arrows move within the group, checking the button they reach.
        Radio("RadioVerse")->setFocus();
        QTest::keyClick(Radio("RadioVerse"), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), Radio("RadioProse"));
        // Prose is the checked button up to here, since giving Verse the focus did not check it.
        // Verse being checked at the end is therefore the work of this key.
        QTest::keyClick(Radio("RadioProse"), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), Radio("RadioVerse"));
        QVERIFY(Radio("RadioVerse")->isChecked());

        // Inside the group Verse comes first.
        QWidget* next = Spin("SeedValue");
        QStringList chain;
        for (int i = 0; i < 3; ++i) {
            // The chain also holds widgets that take no focus and Qt's own inner parts, which are
            // unnamed or named "qt_...", and those are stepped over. The step comes before the
            // test because SeedValue itself satisfies the condition: a plain while loop would
            // never leave it.
            do
                next = next->nextInFocusChain();
            while (next->focusPolicy() == Qt::NoFocus || next->objectName().isEmpty() ||
                   next->objectName().startsWith("qt_"));
            chain << next->objectName();
        }
        QCOMPARE(chain, (QStringList{"RadioVerse", "RadioProse", "OutputMemo"}));
    }

    void onlyTheStatusBarFollowsAResize() {
        const QStringList names = {"OutputMemo",      "btnLoad",    "btnGenerate", "PatternLength",
                                   "CharacterLength", "SeedValue",  "RadioGroup1", "RadioProse",
                                   "RadioVerse",      "lblPattern", "lblOutput",   "lblSeed"};
        // Measures in the form's coordinates, so a control counts as moved even if it kept its
        // place in a parent that was itself shifted.
        const auto placeOf = [this](const QString& name) {
            QWidget* w = form_->findChild<QWidget*>(name);
            return QRect(w->mapTo(form_.get(), QPoint(0, 0)), w->size());
        };
        QHash<QString, QRect> before;
        for (const QString& name : names)
            before[name] = placeOf(name);

        form_->resize(900, 700);
        // The window system may apply the new size later, so the places are compared only after it
        // has arrived. A check made too early would find nothing moved and pass for the wrong
        // reason.
        QTRY_COMPARE(form_->size(), QSize(900, 700));

        for (const QString& name : names)
            QCOMPARE(placeOf(name), before[name]);
        // The bar keeps its height of 23 and stays at the bottom: at a height of 700 it starts at
        // 677 and spans the full width of 900.
        QCOMPARE(Status()->geometry(), QRect(0, 700 - 23, 900, 23));
    }

    // Alt and a letter of its own reach every control, the letter underlined as the
    // platform shows mnemonics: the buttons press, a label focuses its spin box.
    void mnemonicsReachEveryControl() {
        // Alt+G does nothing while Generate is disabled, so a sample has to be open before the
        // keys are tried.
        LoadFile(catPath_);
        QVERIFY(Generate()->isEnabled());
        const struct {
            Qt::Key key;
            const char* control;
        } focused[] = {
            {.key = Qt::Key_P, .control = "PatternLength"},
            {.key = Qt::Key_C, .control = "CharacterLength"},
            {.key = Qt::Key_S, .control = "SeedValue"},
        };
        // Each key goes to the form rather than to the control. The label holding the letter
        // passes the focus on to its spin box, which is recognised by its object name.
        for (const auto& [key, control] : focused) {
            QTest::keyClick(form_.get(), key, Qt::AltModifier);
            QTRY_COMPARE(QApplication::focusWidget()->objectName(), QString(control));
        }
        QTest::keyClick(form_.get(), Qt::Key_V, Qt::AltModifier);
        QTRY_VERIFY(Radio("RadioVerse")->isChecked());
        QTest::keyClick(form_.get(), Qt::Key_R, Qt::AltModifier);
        QTRY_VERIFY(Radio("RadioProse")->isChecked());

        QTest::keyClick(form_.get(), Qt::Key_G, Qt::AltModifier);
        // Prose was checked again just above, so the text starts with a line break and "the "; in
        // verse a blank would stand between the two. The order of these steps matters for this
        // comparison.
        QTRY_VERIFY(Memo()->toPlainText().startsWith(QStringLiteral("\nthe ")));
        // Lets Alt+L open the chooser and cancel it at once, leaving a second request as the trace
        // of the key.
        ChooseNext(QString());
        QTest::keyClick(form_.get(), Qt::Key_L, Qt::AltModifier);
        // The Load at the start was the first; the mnemonic's comes at once, not later.
        QCOMPARE(requests_.size(), 2);

        // Each letter belongs to one control only.
        QSet<QChar> letters;
        for (QWidget* widget : form_->findChildren<QWidget*>()) {
            QString caption;
            if (auto* button = qobject_cast<QAbstractButton*>(widget))
                caption = button->text();
            else if (auto* label = qobject_cast<QLabel*>(widget))
                caption = label->text();
            const int at = caption.indexOf(QLatin1Char('&'));
            // Skips widgets without a caption, captions without a marker, and a marker at the very
            // end, where there would be no letter to read.
            if (at < 0 || at + 1 >= caption.size())
                continue;
            // Alt with a letter ignores case, so "G" and "g" would clash and are compared as one.
            const QChar letter = caption.at(at + 1).toLower();
            QVERIFY2(!letters.contains(letter), qPrintable(caption));
            letters.insert(letter);
        }
        // Two buttons, three labels and two radio buttons: L, G, P, C, S, R and V. A control that
        // lost its mnemonic would make this fail even though no two letters clash.
        QCOMPARE(letters.size(), 7);
    }

    // A long path, as under a home folder's documents, is shown elided in the middle
    // and whole in the tooltip; it never widens the window, at any length.
    void aLongFileNameNeverWidensTheWindow_data() {
        QTest::addColumn<int>("length");
        const int lengths[] = {100, 150, 295, 472};
        for (const int length : lengths)
            QTest::addRow("%d characters", length) << length;
    }

    void aLongFileNameNeverWidensTheWindow() {
        QFETCH(int, length);
        QString folder = folder_.path();
        // Each round adds 26 characters, so the folder ends up 40 to 15 short of `length`; the 15
        // of "/the sample.txt" then bring the path to between length - 25 and length. For 100 that
        // is 75 to 100 characters, unless the temporary folder's own path is longer to begin with.
        // Nesting keeps each single name short enough for the file system.
        while (folder.size() < length - 40)
            folder += QStringLiteral("/a-folder-with-a-long-name");
        QVERIFY(QDir().mkpath(folder));
        const QString name = QStringLiteral("the sample.txt");
        const QString path = QDir(folder).filePath(name);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("the cat sat") == 11);
        // Closed before the load, so that the bytes are on disk and not still in this object's
        // buffer.
        file.close();
        const QSize before = form_->size();

        // A refusal would show the error dialog: answered, so that it fails the test
        // rather than waiting for a user.
        const ModalAnswer refusal([](QWidget* modal) { modal->close(); });
        LoadFile(path);
        QVERIFY(Generate()->isEnabled());
        // A label asking for more room widens the window only when the pending layout events run,
        // so they are run before the size is compared.
        QCoreApplication::processEvents();
        QCOMPARE(form_->size(), before);
        const QString shown = QDir::toNativeSeparators(path);
        QCOMPARE(Status()->simpleText(), shown);
        auto* line = Status()->findChild<QLabel*>("SimpleText");
        QCOMPARE(line->toolTip(), shown);
        QCOMPARE(line->accessibleDescription(), shown);
        const QString elided = line->text();
        // Whether the path fits depends on the font and on where the temporary folder lies. A row
        // whose path fits must show it whole, and the checks of the elided form do not apply to
        // it.
        if (line->fontMetrics().horizontalAdvance(shown) <= line->contentsRect().width()) {
            QCOMPARE(elided, shown); // it fits: shown whole
            return;
        }
        QVERIFY2(elided.contains(QChar(0x2026)), qPrintable(elided));
        QVERIFY(elided.startsWith(shown.left(4)));
        QVERIFY(elided.endsWith(name));
        QVERIFY(line->fontMetrics().horizontalAdvance(elided) <= line->contentsRect().width());

        // Wider, it shows more, elided again.
        form_->resize(before.width() + 300, before.height());
        QTRY_VERIFY(line->text().size() > elided.size());
        QCOMPARE(form_->width(), before.width() + 300);
        form_->resize(before);
        // Back at the old width the line must read as it did before. That holds if the text is
        // elided anew from the full path each time, not from what was last shown.
        QTRY_COMPARE(line->text(), elided);
    }

    // The status line at every width from none to past its whole text: the middle
    // elided, its start and its end (the file's name) kept, never wider than the line,
    // showing more as it widens, and whole once it fits. Widths are measured as Qt lays
    // text out, in 64ths of a pixel, which is all the rounding Qt's eliding allows.
    void theStatusLineFitsAtEveryWidth() {
        const QString text =
            QStringLiteral("/home/someone/Documents/samples of verse/the sample.txt");
        Status()->setSimpleText(text);
        auto* line = Status()->findChild<QLabel*>("SimpleText");
        const QFontMetricsF metrics(line->font());
        // The smallest whole number of pixels that holds the full text. From this width on, the
        // loop expects no ellipsis.
        const int whole = static_cast<int>(std::ceil(metrics.horizontalAdvance(text)));
        // What the label keeps for its frame and margins. Adding it to `room` makes the space for
        // text exactly `room` pixels wide, as the first check in the loop confirms.
        const int margins = line->width() - line->contentsRect().width();
        qsizetype before = 0;
        for (int room = 0; room <= whole + 20; ++room) {
            line->resize(room + margins, line->height());
            QCOMPARE(line->contentsRect().width(), room);
            const QString shown = line->text();
            const QString where = QStringLiteral("%1 px: \"%2\"").arg(room).arg(shown);
            QVERIFY2(metrics.horizontalAdvance(shown) <= room + 1.0 / 64, qPrintable(where));
            // Widening by a pixel may leave the text as it was but must not shorten it, so the
            // length is carried over from one width to the next.
            QVERIFY2(shown.size() >= before, qPrintable(where));
            before = shown.size();
            if (room >= whole) {
                QCOMPARE(shown, text);
            } else if (!shown.isEmpty()) {
                const qsizetype dots = shown.indexOf(QChar(0x2026));
                QVERIFY2(dots >= 0, qPrintable(where));
                QVERIFY2(text.startsWith(shown.left(dots)), qPrintable(where));
                QVERIFY2(text.endsWith(shown.mid(dots + 1)), qPrintable(where));
            }
        }
        QCOMPARE(Status()->simpleText(), text);
    }

    // Past Windows' old limit of 260 characters a sample is read, and the text saved,
    // as with a short name, on every system alike.
    void readsAndSavesAtAnyPathLength_data() {
        QTest::addColumn<int>("length");
        for (const int length : {259, 260, 261, 300, 1000})
            QTest::addRow("%d characters", length) << length;
    }

    void readsAndSavesAtAnyPathLength() {
        QFETCH(int, length);
        QString folder = folder_.path();
        // Each round adds 50 characters, a slash and 49 letters, and stops with 11 to 60 left for
        // the file's name. With a temporary folder of 20 characters and a length of 259, four
        // rounds make 220 and leave 39.
        while (length - folder.size() > 60)
            folder += QLatin1Char('/') + QString(49, QLatin1Char('f'));
        QVERIFY(QDir().mkpath(folder));
        // Fills the rest of the length exactly: the slash and ".txt" take 5 characters and the
        // letter is repeated for the others. In the case of 39 left that is 34 letters, and 220 +
        // 1 + 34 + 4 = 259. Two letters give two files with paths of equal length.
        const auto named = [&](char letter) {
            return folder + QLatin1Char('/') +
                   QString(length - folder.size() - 5, QLatin1Char(letter)) +
                   QStringLiteral(".txt");
        };
        const QString sample = named('x');
        QCOMPARE(sample.size(), length);
        QFile file(sample);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("the cat sat on the mat") == 22);
        file.close();

        // A refusal would show the error dialog: answered, so that it fails the test
        // rather than waiting for a user.
        const ModalAnswer refusal([](QWidget* modal) { modal->close(); });
        LoadFile(sample);
        QCOMPARE(Status()->simpleText(), QDir::toNativeSeparators(sample));
        Generate()->click();
        const QString text = Memo()->toPlainText();
        // Makes sure there is some output, as two empty texts would also match at the end.
        QVERIFY(text.contains(QLatin1Char('t')));

        const QString saved = named('s');
        SaveFileDialog::ReplaceChooser(
            [&](QWidget*, const QString&) { return QDir::toNativeSeparators(saved); });
        // The chooser is replaced for the whole program, not for this form alone, so it is put
        // back by a guard that also runs when a check below returns early.
        const auto restore = qScopeGuard([] { SaveFileDialog::RestoreChooser(); });
        form_->findChild<QAction*>(QStringLiteral("actionSaveTextAs"))->trigger();
        // Covers the load as well as the save: a dialog during either would have been closed by
        // `refusal` and counted as answered.
        QVERIFY(!refusal.Answered());
        QFile back(saved);
        // Text mode turns CR LF into LF while reading, so the file can be compared with the memo's
        // text whichever line ending the platform writes.
        QVERIFY2(back.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(saved));
        QCOMPARE(QString::fromUtf8(back.readAll()), text);
    }

    // The error dialog, answered with OK or Esc: the window carries on and works.
    void errorDialogReportsAndCarriesOn_data() {
        QTest::addColumn<bool>("generateFails");
        QTest::addColumn<bool>("answerWithEscape");
        QTest::newRow("missing file, OK") << false << false;
        QTest::newRow("missing file, Esc") << false << true;
        QTest::newRow("no file open, OK") << true << false;
        QTest::newRow("no file open, Esc") << true << true;
    }
    // Starts from a window that works, with a summary in the status line, then makes a load fail
    // and in half of the rows a Generate as well. Both dialogs go through the same answering
    // function, and the last steps repeat the first ones to show that the window still works.
    void errorDialogReportsAndCarriesOn() {
        QFETCH(bool, generateFails);
        QFETCH(bool, answerWithEscape);
        LoadFile(catPath_);
        QTest::mouseClick(Generate(), Qt::LeftButton);
        const QString summaryBefore = Status()->simpleText();
        const QString missing = folder_.filePath("missing.txt");

        DialogSeen seen;
        const auto answer = [&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box != nullptr);
            // Taken before the box is answered, since the answer closes it.
            seen = Describe(box);
            if (answerWithEscape)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        };
        // A failed Load leaves no file open: the status bar keeps the summary and
        // Generate stays enabled.
        const ModalAnswer answeringLoad(answer);
        ChooseNext(missing);
        QTest::mouseClick(Load(), Qt::LeftButton);
        QCOMPARE(Status()->simpleText(), summaryBefore);
        QVERIFY(Generate()->isEnabled());
        // The error leaves the click handler by an exception; the button must not stay drawn as
        // pressed because of that.
        QVERIFY(!Load()->isDown());
        if (generateFails) {
            // Cleared so that the record of the first dialog cannot pass for the second if
            // Generate reports nothing.
            seen = {};
            const ModalAnswer answeringGenerate(answer);
            QTest::mouseClick(Generate(), Qt::LeftButton);
            // Generate has emptied the memo even though it failed, while the status line keeps the
            // summary of the last good run.
            QCOMPARE(Memo()->toPlainText(), QString());
            QCOMPARE(Status()->simpleText(), summaryBefore);
            QVERIFY(!Generate()->isDown());
        }

        QCOMPARE(seen.title, QStringLiteral("window_main_form_tests"));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.text, DialogTextFor(generateFails ? "File not open." : "File not found."));
        QCOMPARE(seen.buttons, QMessageBox::Ok | QMessageBox::Abort);
        // Enter and Esc both lead to OK, so neither key can end the program by accident; that
        // takes a deliberate Abort.
        QCOMPARE(seen.defaultButton, QMessageBox::Ok);
        QCOMPARE(seen.escapeButton, QMessageBox::Ok);

        LoadFile(catPath_);
        QTest::mouseClick(Generate(), Qt::LeftButton);
        // The same count as for a first run on this sample, so the failures left nothing behind
        // that changes a fresh load.
        QCOMPARE(Status()->simpleText(), QStringLiteral("Characters read, plus wraparound = 27"));
    }

    // Abort ends the process it is pressed in, which would take the whole test run with it, so a
    // separate small program shows the dialog and presses the button.
    void errorDialogAbortEndsTheProgramWithStatus0() {
        QProcess child;
        child.start(TestProgram(QStringLiteral("window_abort_child")), {});
        QVERIFY(child.waitForFinished(30000));
        const QString out =
            QString::fromUtf8(child.readAllStandardOutput()).remove(QLatin1Char('\r'));
        QCOMPARE(out, QStringLiteral("dialog: File not found.\n"));
        // Checked before the exit code, which means something only if the child ended by itself
        // and did not crash.
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
    }
};

// The result of qExec is handed on as the outcome of the run: zero if every test passed, something
// else if one failed.
int RunSuite(int argc, char** argv) {
    MainFormTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "main_form_test.moc"
