// What users of small desktop programs reach for: undo after a Generate, zooming the
// text, Quit, and the About box.

#include "form_fixture.h"
#include "modal_answer.h"
#include "platform/desktop_keys.h"
#include "window_test_support.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <cmath>

namespace {

// A turn of the wheel over `widget`, as the window system delivers it.
void Wheel(QWidget* widget, int angle, Qt::KeyboardModifiers modifiers) {
    // The event carries its position twice, local to the widget and on the screen, and both name
    // the middle of `widget`.
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    // The pixel delta stays empty and only the vertical angle is filled in, as for a mouse wheel:
    // 120 is one notch up, -120 one notch down.
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    // `sendEvent` delivers before it returns, so a caller can check the font or the scroll bar on
    // its next line.
    QApplication::sendEvent(widget, &event);
}

} // namespace

// The tests act on the fixture's `form_` with synthetic keys, clicks and wheel turns and then read
// the result back from its widgets. Two of the slots are fed by a `_data` slot of the same name,
// whose columns must match the `QFETCH` names and types.
class DesktopConventionsTest : public FormFixture {
    Q_OBJECT

private slots:
    // Ctrl+Z after a Generate brings back the text as it was, the user's typing
    // included; redo brings the run's text back; the status line stays the run's.
    void undoBringsBackWhatAGenerateReplaced_data() {
        QTest::addColumn<QKeySequence>("redo");
        // Built from a standard key, a `QKeySequence` holds only the platform's first binding, so
        // the further redo keys need rows of their own below.
        QTest::newRow("the platform's redo") << QKeySequence(QKeySequence::Redo);
        for (const auto& [name, keys] : PlatformRedoKeys())
            QTest::newRow(name) << keys;
        QTest::newRow("Ctrl+Shift+Z") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    }
    void undoBringsBackWhatAGenerateReplaced() {
        QFETCH(QKeySequence, redo);
        LoadFile(catPath_);
        Memo()->setFocus();
        // The typing has to land after the loaded text, since both the check on "input text typed"
        // and the last undo look at the end of the memo.
        Memo()->moveCursor(QTextCursor::End);
        QTest::keyClicks(Memo(), QStringLiteral(" typed"));
        const QString typed = Memo()->toPlainText();
        QVERIFY(typed.endsWith(QStringLiteral("input text typed")));

        QTest::mouseClick(Generate(), Qt::LeftButton);
        const QString generated = Memo()->toPlainText();
        QVERIFY(generated.startsWith(QStringLiteral("\nthe ")));
        // The same summary is compared after the run, the undo and the redo: the status line
        // reports the run and must not follow the text back and forth.
        const QString summary = QStringLiteral("Characters read, plus wraparound = 27");
        QCOMPARE(Status()->simpleText(), summary);

        // The click was on Generate, so the focus is put back on the memo before the keys are sent
        // to it.
        Memo()->setFocus();
        QTest::keySequence(Memo(), QKeySequence::Undo);
        QCOMPARE(Memo()->toPlainText(), typed);
        QCOMPARE(Status()->simpleText(), summary);
        QTest::keySequence(Memo(), redo);
        QCOMPARE(Memo()->toPlainText(), generated);
        QCOMPARE(Status()->simpleText(), summary);

        // Two runs are two steps; the typing is one step further back.
        QTest::mouseClick(Generate(), Qt::LeftButton);
        const QString second = Memo()->toPlainText();
        // If both runs gave the same text, the first undo below could not be told from one that
        // did nothing. The steps are typed, generated, second, and the undos walk them backwards.
        QVERIFY(second != generated);
        Memo()->setFocus();
        QTest::keySequence(Memo(), QKeySequence::Undo);
        QCOMPARE(Memo()->toPlainText(), generated);
        QTest::keySequence(Memo(), QKeySequence::Undo);
        QCOMPARE(Memo()->toPlainText(), typed);
        QTest::keySequence(Memo(), QKeySequence::Undo);
        QVERIFY(!Memo()->toPlainText().endsWith(QStringLiteral(" typed")));
    }

    // A run that fails empties the text area, as the window always did, and that too
    // can be undone.
    void aFailedGenerateCanBeUndone() {
        // A good load comes first because Generate is disabled until a file has loaded. The failed
        // load after it leaves the button usable, so the run itself can fail.
        LoadFile(catPath_);
        const QString help = Memo()->toPlainText();
        // The answer must be in place before the call that opens the box. The load and the run
        // open one box each, hence the second `ModalAnswer` below.
        const ModalAnswer answering([](QWidget* modal) { modal->close(); });
        LoadFile(folder_.filePath(QStringLiteral("missing.txt")));
        QVERIFY(answering.Answered());
        const ModalAnswer answeringRun([](QWidget* modal) { modal->close(); });
        QTest::mouseClick(Generate(), Qt::LeftButton);
        QVERIFY(answeringRun.Answered());
        QCOMPARE(Memo()->toPlainText(), QString());
        Memo()->setFocus();
        QTest::keySequence(Memo(), QKeySequence::Undo);
        QCOMPARE(Memo()->toPlainText(), help);
    }

    // The help text the window opens with is where undo stops.
    void nothingBeforeTheHelpTextToUndo() {
        const QString help = Memo()->toPlainText();
        // Asking the document as well as pressing the key catches an undo step that would happen
        // to leave the text unchanged.
        QVERIFY(!Memo()->document()->isUndoAvailable());
        Memo()->setFocus();
        QTest::keySequence(Memo(), QKeySequence::Undo);
        QCOMPARE(Memo()->toPlainText(), help);
    }

    // The text area's font grows and shrinks by the steps, within its limits, from any
    // control of the window; nothing else changes.
    void zoomKeysAndTheWheelChangeTheTextSizeOnly_data() {
        QTest::addColumn<QString>("presses"); // + - 0 for the keys, ^ v for Ctrl+wheel
        // Factors are of the unzoomed size, and the steps are uneven: one step up is 1.1 and two
        // are 1.25, neither 1.2 nor 1.1 x 1.1 = 1.21. Two steps down are 0.8, not 0.81.
        QTest::addColumn<qreal>("factor");
        QTest::addColumn<QString>("focus");
        QTest::newRow("Ctrl+plus") << "+" << 1.1 << "OutputMemo";
        QTest::newRow("Ctrl+plus in a spin box") << "+" << 1.1 << "SeedValue";
        QTest::newRow("Ctrl+= as well") << "=" << 1.1 << "btnLoad";
        QTest::newRow("Ctrl+minus twice") << "--" << 0.8 << "OutputMemo";
        QTest::newRow("Ctrl+0 after zooming") << "+++0" << 1.0 << "OutputMemo";
        // Twenty presses are more than there are steps, so the size has to stop at the limit and
        // stay there: 3.0 upwards, 0.5 downwards.
        QTest::newRow("as far as it goes up") << QString(20, '+') << 3.0 << "OutputMemo";
        QTest::newRow("as far as it goes down") << QString(20, '-') << 0.5 << "RadioProse";
        QTest::newRow("Ctrl+wheel up") << "^^" << 1.25 << "OutputMemo";
        QTest::newRow("Ctrl+wheel down") << "v" << 0.9 << "OutputMemo";
    }
    void zoomKeysAndTheWheelChangeTheTextSizeOnly() {
        QFETCH(QString, presses);
        QFETCH(qreal, factor);
        QFETCH(QString, focus);
        const qreal unzoomed = Memo()->font().pointSizeF();
        // `pointSizeF` is -1 for a font set in pixels, and the factor would then be applied to a
        // meaningless number.
        QVERIFY(unzoomed > 0);
        QHash<QString, QPair<QRect, QFont>> others;
        // The other controls' places and fonts are noted before zooming, keyed by object name, and
        // compared again at the end.
        for (QWidget* control : ClientControls())
            if (control != Memo())
                others[control->objectName()] = {control->geometry(), control->font()};
        const QSize windowSize = form_->size();
        QWidget* target = form_->findChild<QWidget*>(focus);
        target->setFocus();

        for (const QChar press : presses) {
            // The focus is looked up afresh for each press, so a key goes where the keyboard would
            // send it even if an earlier one moved the focus.
            QWidget* at = QApplication::focusWidget();
            switch (press.toLatin1()) {
            case '+':
                QTest::keySequence(at, QKeySequence(QKeySequence::ZoomIn));
                break;
            case '=':
                // `ZoomIn` gives only the platform's first binding, so Ctrl+= is sent as a plain
                // key.
                QTest::keyClick(at, Qt::Key_Equal, Qt::ControlModifier);
                break;
            case '-':
                QTest::keySequence(at, QKeySequence(QKeySequence::ZoomOut));
                break;
            case '0':
                QTest::keyClick(at, Qt::Key_0, Qt::ControlModifier);
                break;
            case '^':
                // A scroll area gets its wheel events through its viewport. These rows turn the
                // wheel over the memo whichever control has the focus.
                Wheel(Memo()->viewport(), 120, Qt::ControlModifier);
                break;
            case 'v':
                Wheel(Memo()->viewport(), -120, Qt::ControlModifier);
                break;
            }
        }

        // The comparison allows for rounding only: from 9 pt, a factor of 1.25 must give 11.25 pt,
        // and 11.2 would fail.
        QVERIFY2(
            std::abs(Memo()->font().pointSizeF() - unzoomed * factor) < 0.01,
            qPrintable(
                QStringLiteral("%1 pt from %2").arg(Memo()->font().pointSizeF()).arg(unzoomed)));
        for (QWidget* control : ClientControls())
            if (control != Memo()) {
                QCOMPARE(control->geometry(), others[control->objectName()].first);
                QCOMPARE(control->font(), others[control->objectName()].second);
            }
        // The memo was left out of the notes above, so its size is checked against fixed numbers:
        // larger text must not enlarge the control.
        QCOMPARE(Memo()->size(), QSize(457, 368));
        QCOMPARE(form_->size(), windowSize);
        QCOMPARE(Status()->font(), form_->font());
    }

    // A wheel without Ctrl scrolls, as before; a touchpad's fine steps add up to one.
    void theWheelAloneScrollsAndFineStepsAddUp() {
        // Two hundred line breaks are far more than 368 pixels can show, so there is something to
        // scroll.
        Memo()->setPlainText(QString(200, QLatin1Char('\n')));
        const qreal unzoomed = Memo()->font().pointSizeF();
        Wheel(Memo()->viewport(), -120, Qt::NoModifier);
        QVERIFY(Memo()->verticalScrollBar()->value() > 0);
        QCOMPARE(Memo()->font().pointSizeF(), unzoomed);
        // Three turns of 40 make 120, one full notch. The result must be a single step, 1.1, and
        // not one step for each event.
        for (int i = 0; i < 3; ++i)
            Wheel(Memo()->viewport(), 40, Qt::ControlModifier);
        QVERIFY(std::abs(Memo()->font().pointSizeF() - unzoomed * 1.1) < 0.01);
    }

    void ctrlQClosesTheWindow() {
        const QKeySequence quit(QKeySequence::Quit);
        // The key is the desktop's: offscreen has Windows' conventions, and no Quit.
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            QSKIP("the offscreen platform has no Quit key; X11 and Wayland have Ctrl+Q");
        QCOMPARE(quit, DesktopQuitKey());
        // A desktop may have no Quit key. Once the toolkit and `DesktopQuitKey` agree on that,
        // there is nothing to press.
        if (quit.isEmpty())
            return;
        Spin("SeedValue")->setFocus();
        QTest::keySequence(QApplication::focusWidget(), quit);
        QTRY_VERIFY(!form_->isVisible());
    }

    // "About Jumblore" beside "Save Text As…": the name, the version, what it does, the
    // copyright and the licence.
    void aboutBoxIsBesideSaveTextAs() {
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(20, 20),
                                    Memo()->viewport()->mapToGlobal(QPoint(20, 20)));
        QApplication::sendEvent(Memo()->viewport(), &menuEvent);
        QMenu* menu = nullptr;
        // The lookup is repeated until the menu exists or the wait runs out, and the assignment
        // inside the macro keeps the pointer for the lines below.
        QTRY_VERIFY((menu = Memo()->findChild<QMenu*>("OutputMemoMenu")) != nullptr);
        const QList<QAction*> entries = menu->actions();
        QVERIFY(entries.size() >= 2);
        QCOMPARE(entries.at(entries.size() - 2)->text(), QStringLiteral("Save Text As\u2026"));
        QAction* about = entries.last();
        QCOMPARE(about->text(), QStringLiteral("About Jumblore"));

        QString title;
        QString text;
        QMessageBox::StandardButtons buttons;
        // Title, text and buttons are copied out while the box is open, since it may be gone once
        // `trigger` returns. Escape then closes it.
        const ModalAnswer answering([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box != nullptr);
            title = box->windowTitle();
            text = box->text();
            buttons = box->standardButtons();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        // An open popup menu takes the input ahead of other windows, so it is closed before the
        // box opens.
        menu->close();
        about->trigger();
        QVERIFY(answering.Answered());
        QCOMPARE(title, QStringLiteral("About Jumblore"));
        QCOMPARE(buttons, QMessageBox::Close);
        const QStringList lines = text.split(QLatin1Char('\n'));
        QCOMPARE(lines.value(0), QStringLiteral("Jumblore Generator " JUMBLORE_EXPECTED_VERSION));
        QCOMPARE(lines.value(1), QString());
        QVERIFY(lines.value(2).startsWith(QStringLiteral("Writes parody text")));
        QCOMPARE(lines.value(4), QStringLiteral("Copyright \u00A9 2026 The Jumblore developers"));
        QVERIFY(lines.value(5).contains(QStringLiteral("MIT licence")));
        QVERIFY(form_->isVisible());
    }

private:
    // Only direct children count: the parts inside a control, such as the memo's viewport, are
    // left out. The pointers stay owned by the form.
    QList<QWidget*> ClientControls() const {
        return form_->findChild<QWidget*>("ClientArea")
            ->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    }
};

int RunSuite(int argc, char** argv) {
    DesktopConventionsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "desktop_conventions_test.moc"
