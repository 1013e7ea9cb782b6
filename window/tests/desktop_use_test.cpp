// What a desktop user does besides clicking: keys, drag and drop, and what a screen
// reader hears.

#include "form_fixture.h"
#include "modal_answer.h"
#include "window_test_support.h"

#include <QAccessible>
#include <QDir>
#include <QDropEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QScrollBar>
#include <QSizeGrip>
#include <QTest>
#include <QUrl>

namespace {

// The caller owns the data and must keep it until the events are delivered: a drag event holds
// only a pointer to it.
std::unique_ptr<QMimeData> Urls(const QList<QUrl>& urls) {
    auto mime = std::make_unique<QMimeData>();
    mime->setUrls(urls);
    return mime;
}

std::unique_ptr<QMimeData> Text(const QString& text) {
    auto mime = std::make_unique<QMimeData>();
    mime->setText(text);
    return mime;
}

// dropAccepted can be true only together with enterAccepted, because a refused enter ends the drag
// before the drop is sent.
struct DropOutcome {
    bool enterAccepted = false;
    bool dropAccepted = false;
};

// A drag entering `target`, moving over it and dropped there, as the window system
// would deliver it.
DropOutcome DragAndDrop(QWidget* target, const QMimeData* mime) {
    DropOutcome outcome;
    if (target == nullptr)
        return outcome; // nothing under the cursor takes drops at all
    // The middle of the target, in its own coordinates, serves for all three events.
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton,
                          Qt::NoModifier);
    // The enter has to come first: Qt passes the move and the drop on to the widget that accepted
    // it.
    QApplication::sendEvent(target, &enter);
    outcome.enterAccepted = enter.isAccepted();
    if (!outcome.enterAccepted)
        return outcome; // the drag shows the no-drop cursor and can go no further
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton,
                        Qt::NoModifier);
    // The answer to the move is not recorded; the outcome rests on the enter and the drop.
    QApplication::sendEvent(target, &move);
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    outcome.dropAccepted = drop.isAccepted();
    return outcome;
}

} // namespace

// The tests count on the fixture for a fresh form: no chooser request recorded, an empty status
// line, the help text in the memo and Generate disabled until a file is loaded.
class DesktopUseTest : public FormFixture {
    Q_OBJECT

private slots:
    void openKeyLoads() {
        ChooseNext(catPath_);
        // Sent to the memo, a text editor that handles many keys itself, to show that the shortcut
        // still gets through from there. The single request then proves that the chooser was asked
        // exactly once.
        QTest::keySequence(Memo(), QKeySequence::Open);
        QCOMPARE(requests_.size(), 1);
        QCOMPARE(Status()->simpleText(), QDir::toNativeSeparators(catPath_));
        QVERIFY(Generate()->isEnabled());
    }

    void generateKeysWorkOnlyWhileGenerateIsEnabled_data() {
        // Each row pairs a key with the control that has the focus, since an editor, a spin box or
        // a button could take the key for itself. Return and the keypad's Enter are different keys
        // to Qt, so Ctrl+Enter has its own row.
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("focus");
        QTest::newRow("Ctrl+G in the memo") << QKeySequence(Qt::CTRL | Qt::Key_G) << "OutputMemo";
        QTest::newRow("Ctrl+Return in the memo")
            << QKeySequence(Qt::CTRL | Qt::Key_Return) << "OutputMemo";
        QTest::newRow("Ctrl+Return in a spin box")
            << QKeySequence(Qt::CTRL | Qt::Key_Return) << "SeedValue";
        QTest::newRow("Ctrl+G on a radio button")
            << QKeySequence(Qt::CTRL | Qt::Key_G) << "RadioProse";
        QTest::newRow("Ctrl+Enter on the Load button")
            << QKeySequence(Qt::CTRL | Qt::Key_Enter) << "btnLoad";
    }
    void generateKeysWorkOnlyWhileGenerateIsEnabled() {
        QFETCH(QKeySequence, keys);
        QFETCH(QString, focus);
        QWidget* target = form_->findChild<QWidget*>(focus);
        target->setFocus();
        // The focus may sit on the target or on a widget inside it, such as a spin box's line
        // edit, and it may arrive late, so either is accepted and polled for.
        QTRY_VERIFY(target->hasFocus() || target->isAncestorOf(QApplication::focusWidget()));
        const QString help = Memo()->toPlainText();

        // First half: with no file loaded the keys must change neither the memo nor the status
        // line.
        QTest::keySequence(QApplication::focusWidget(), keys);
        QCOMPARE(Memo()->toPlainText(), help);
        QCOMPARE(Status()->simpleText(), QString());

        LoadFile(catPath_);
        target->setFocus();
        QTest::keySequence(QApplication::focusWidget(), keys);
        // Loading leaves the file's path in the status line, so finding the count there instead
        // proves that the keys started a run.
        QCOMPARE(Status()->simpleText(), QStringLiteral("Characters read, plus wraparound = 27"));
        QVERIFY(Memo()->toPlainText().startsWith(QStringLiteral("\nthe ")));
    }

    void aDroppedFileLoadsWhereverItLands_data() {
        // The rows mix controls that take drops themselves, such as the memo, with ones like the
        // label, where a widget further up has to take the drop.
        QTest::addColumn<QString>("target");
        QTest::newRow("memo") << "OutputMemo";
        QTest::newRow("spin box") << "CharacterLength";
        QTest::newRow("label") << "lblSeed";
        QTest::newRow("button") << "btnGenerate";
        QTest::newRow("radio group") << "RadioGroup1";
        QTest::newRow("status bar") << "StatusBar1";
    }
    void aDroppedFileLoadsWhereverItLands() {
        QFETCH(QString, target);
        const QString help = Memo()->toPlainText();
        const auto mime = Urls({QUrl::fromLocalFile(catPath_)});

        const DropOutcome outcome = DragAndDrop(DropTarget(target), mime.get());

        QVERIFY(outcome.enterAccepted);
        QVERIFY(outcome.dropAccepted);
        // Polled, so that the file may also be loaded after the drop event has returned.
        QTRY_COMPARE(Status()->simpleText(), QDir::toNativeSeparators(catPath_));
        QVERIFY(Generate()->isEnabled());
        // Qt offers dropped URLs as plain text too, so an editor left to itself could insert the
        // path. The unchanged memo and the spin box's 300 show that none did.
        QCOMPARE(Memo()->toPlainText(), help);
        QCOMPARE(Spin("CharacterLength")->text(), QStringLiteral("300"));

        // The empty name chooses no file; the click is there to record what the chooser is asked
        // for. A count of 1 also shows that the drop opened no chooser, and the request must start
        // from the dropped file and its folder.
        ChooseNext(QString());
        QTest::mouseClick(Load(), Qt::LeftButton);
        QCOMPARE(requests_.size(), 1);
        QCOMPARE(requests_[0].directory, folder_.path());
        QCOMPARE(requests_[0].selectedFile, catPath_);
    }

    void dropsOfAnythingButOneLocalFileAreRefused_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QList<QUrl>>("urls");
        // These files need not exist: the drag is refused on entering, before a name could be
        // opened.
        const QList<QUrl> two = {QUrl::fromLocalFile("/tmp/a.txt"),
                                 QUrl::fromLocalFile("/tmp/b.txt")};
        const QList<QUrl> remote = {QUrl("https://example.org/sample.txt")};
        QTest::newRow("two files on the memo") << "OutputMemo" << two;
        QTest::newRow("two files on a spin box") << "PatternLength" << two;
        QTest::newRow("two files on the form") << "lblPattern" << two;
        QTest::newRow("a web address on the memo") << "OutputMemo" << remote;
        QTest::newRow("a web address on the form") << "btnLoad" << remote;
    }
    void dropsOfAnythingButOneLocalFileAreRefused() {
        QFETCH(QString, target);
        QFETCH(QList<QUrl>, urls);
        const QString help = Memo()->toPlainText();
        const auto mime = Urls(urls);
        // Gives the editors something they would normally insert, so a drag refused for its URLs
        // must not be taken for its text.
        mime->setText(QStringLiteral("text that must not be inserted"));

        const DropOutcome outcome = DragAndDrop(DropTarget(target), mime.get());

        QVERIFY(!outcome.enterAccepted);
        // Nothing should happen here, and polling for an unchanged state would succeed at once.
        // The short wait gives a wrongly started load time to show itself.
        QTest::qWait(20);
        QCOMPARE(Memo()->toPlainText(), help);
        QCOMPARE(Status()->simpleText(), QString());
        QVERIFY(!Generate()->isEnabled());
        QCOMPARE(Spin("PatternLength")->text(), QStringLiteral("4"));
    }

    void plainTextDroppedOnTheMemoIsInserted() {
        const auto mime = Text(QStringLiteral("dropped words"));
        // The viewport is the part of the memo that receives drags. With no URLs in the data, the
        // editor's own text drop must still work, and the empty status line shows that no load was
        // tried.
        const DropOutcome outcome = DragAndDrop(Memo()->viewport(), mime.get());
        QVERIFY(outcome.dropAccepted);
        QVERIFY(Memo()->toPlainText().contains(QStringLiteral("dropped words")));
        QCOMPARE(Status()->simpleText(), QString());
    }

    void aDroppedFileThatCannotBeOpenedShowsTheErrorDialog() {
        const QString missing = folder_.filePath("gone.txt");
        QString text;
        // Set up before the drop, because the message box waits for an answer in its own event
        // loop and the test could not reach it from outside.
        const ModalAnswer answering([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            // A failed check here leaves only the lambda, not the test function.
            QVERIFY(box != nullptr);
            // Copied before the click, which closes the box.
            text = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        const auto mime = Urls({QUrl::fromLocalFile(missing)});
        // The drop is accepted although the file is missing: that comes to light only on loading,
        // and the dialog reports it.
        QVERIFY(DragAndDrop(Memo()->viewport(), mime.get()).dropAccepted);
        QTRY_VERIFY(text.startsWith(QStringLiteral("File not found.\n\n")));
        QCOMPARE(Status()->simpleText(), QString());
        QVERIFY(!Generate()->isEnabled());
    }

    void screenReadersHearTheControlsNames_data() {
        // A plain name is the object name of a widget. A name with a slash adds a part inside it,
        // so "OutputMemo/vertical" is the memo's vertical scroll bar.
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("name");
        QTest::newRow("pattern") << "PatternLength"
                                 << "Maximum Pattern length";
        QTest::newRow("characters") << "CharacterLength"
                                    << "Number of Characters to output";
        QTest::newRow("seed") << "SeedValue"
                              << "Seed for the randomiser";
        QTest::newRow("memo") << "OutputMemo"
                              << "Generated text";
        QTest::newRow("prose") << "RadioProse"
                               << "Prose";
        QTest::newRow("verse") << "RadioVerse"
                               << "Verse";
        QTest::newRow("status bar") << "StatusBar1"
                                    << "Status";
        QTest::newRow("load") << "btnLoad"
                              << "Load file";
        QTest::newRow("generate") << "btnGenerate"
                                  << "Generate text";
        QTest::newRow("scroll bar") << "OutputMemo/vertical"
                                    << "Text scroll bar";
        QTest::newRow("horizontal scroll bar") << "OutputMemo/horizontal"
                                               << "Text horizontal scroll bar";
        QTest::newRow("size grip") << "StatusBar1/grip"
                                   << "Resize the window";
    }
    void screenReadersHearTheControlsNames() {
        QFETCH(QString, widget);
        QFETCH(QString, name);
        // The parts the toolkit adds are found by what they are.
        QWidget* found = form_->findChild<QWidget*>(widget.section('/', 0, 0));
        // Empty for a name without a slash, in which case none of the branches applies and the
        // named widget itself is asked.
        const QString part = widget.section('/', 1);
        if (part == QLatin1String("vertical"))
            found = Memo()->verticalScrollBar();
        else if (part == QLatin1String("horizontal"))
            found = Memo()->horizontalScrollBar();
        else if (part == QLatin1String("grip"))
            found = Status()->findChild<QSizeGrip*>();
        QVERIFY(found != nullptr);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(found);
        // Qt returns null for an object that it has no accessible interface for, so this is
        // checked before the name is read.
        QVERIFY(accessible != nullptr);
        QCOMPARE(accessible->text(QAccessible::Name), name);
    }

    // The grip is there while the window can be resized: not maximised, not full
    // screen, not at a fixed size.
    void theSizeGripGoesWhenTheWindowCannotBeResized() {
        // Searches anew at each call instead of keeping a pointer, so a grip that is replaced when
        // the window's state changes is still found.
        const auto grip = [](const QWidget& form) { return form.findChild<QSizeGrip*>(); };
        QVERIFY(grip(*form_) != nullptr);
        QTRY_VERIFY(grip(*form_)->isVisible());
        form_->showMaximized();
        // Window states change through the window system and may take a while, so each one is
        // polled for before the next is requested.
        QTRY_VERIFY(!grip(*form_)->isVisible());
        form_->showNormal();
        QTRY_VERIFY(grip(*form_)->isVisible());
        form_->showFullScreen();
        QTRY_VERIFY(!grip(*form_)->isVisible());
        form_->showNormal();
        QTRY_VERIFY(grip(*form_)->isVisible());
        // The name must still be there after the changes of state.
        QCOMPARE(grip(*form_)->accessibleName(), QStringLiteral("Resize the window"));

        TJumbloreGenerator fixed;
        // Fixed before the first show, so this second form is never seen resizable.
        fixed.setFixedSize(fixed.size());
        fixed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fixed, WindowReadyTimeout));
        // A form without a grip and one with a hidden grip both pass; the null test has to come
        // first.
        QTRY_VERIFY(grip(fixed) == nullptr || !grip(fixed)->isVisible());
    }

    void labelsNameTheirSpinBoxes() {
        // The buddy is the control that a label's shortcut key moves the focus to, and Qt can take
        // its accessible name from the label.
        QCOMPARE(form_->findChild<QLabel*>("lblPattern")->buddy(), Spin("PatternLength"));
        QCOMPARE(form_->findChild<QLabel*>("lblOutput")->buddy(), Spin("CharacterLength"));
        QCOMPARE(form_->findChild<QLabel*>("lblSeed")->buddy(), Spin("SeedValue"));
    }

private:
    // Where the window system delivers a drag over the named control: the widget
    // under the cursor, inside the control.
    QWidget* DropTarget(const QString& name) const {
        QWidget* control = form_->findChild<QWidget*>(name);
        const QPoint middle = control->rect().center();
        // childAt gives the innermost visible child at that point, or null where the control has
        // none there.
        QWidget* under = control->childAt(middle);
        // Climbs from that child to the nearest widget that takes drops, but no further than the
        // control itself, which is returned even if it takes none.
        while (under != nullptr && !under->acceptDrops() && under != control)
            under = under->parentWidget();
        if (under != nullptr)
            return under;
        // With no child under the point, the search starts at the control and may go past it, so a
        // label can end at the form. Null means that no ancestor takes drops either, and
        // DragAndDrop reports that as refused.
        QWidget* receiver = control;
        while (receiver != nullptr && !receiver->acceptDrops())
            receiver = receiver->parentWidget();
        return receiver;
    }
};

// Returns the number of failed tests, so 0 means success.
int RunSuite(int argc, char** argv) {
    DesktopUseTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "desktop_use_test.moc"
