// Keys as they come: numbers typed into the form's spin boxes with a sign, leading
// zeros, pasted or beyond the range, and Return held down on a button, each sent as
// the X server's own key events (xdotool) and through QTest, on an X server of the
// test's own. What Generate then uses is read from its run.

#include "form_fixture.h"
#include "window_test_support.h"
#include "x_keys.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

namespace {

// How the keys reach the window.
enum class Keys { QTest, X };

// Counts the key presses that `watched` gets as the key repeats, and sees the key's
// release that ends them.
class RepeatCounter : public QObject {
public:
    explicit RepeatCounter(QObject* watched) { watched->installEventFilter(this); }
    int repeats = 0;
    bool released = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->isAutoRepeat())
            ++repeats;
        if (event->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(event)->isAutoRepeat())
            released = true;
        return false;
    }
};

} // namespace

Q_DECLARE_METATYPE(Keys)

class X11KeysTest : public FormFixture {
    Q_OBJECT

    QSpinBox* Focused(const QString& box) {
        QSpinBox* spin = Spin(qPrintable(box));
        spin->setFocus();
        if (!QTest::qWaitFor([spin] { return spin->hasFocus(); }))
            qFatal("the spin box did not take the focus");
        WaitForTheServersFocus();
        return spin;
    }

    // Keys go where the X server's focus is, which a window manager on a busy machine
    // may move to the new window only after the toolkit calls it active.
    void WaitForTheServersFocus() {
        const WId window = form_->winId();
        if (!QTest::qWaitFor([window] { return XInputFocusIs(window); }, WindowReadyTimeout))
            qFatal("the X server did not give the window the focus");
    }

private slots:
    void init() {
        FormFixture::init();
        LoadFile(WriteSample("sample.txt", "the cat sat on the mat, the dog sat on the log."));
        QCOMPARE(Generate()->isEnabled(), true);
        // Small, so that the runs' texts can be written out.
        Spin("CharacterLength")->setValue(24);
        Spin("PatternLength")->setValue(2);
    }

    // What is typed over the box's whole text, and then Generate: by a click on the
    // button (QTest), or by Ctrl+G with the focus still in the box (X), when the text is
    // still as typed. The box holds `start` before; `used` is the value the run took,
    // `memo` the run's text (its length only, when long).
    void aNumberTypedIsTheOneGenerateUses_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<Keys>("keys");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("used");
        QTest::addColumn<QString>("memo");
        QTest::addColumn<int>("memoLength");
        struct Row {
            const char* name;
            const char* box;
            int start;
            const char* typed;
            int used;
            const char* memo;
            int memoLength;
        };
        const Row rows[] = {
            {"pattern +3", "PatternLength", 5, "+3", 3, "\nthe log. the dog sat on ", 25},
            {"pattern -3 is below the range", "PatternLength", 5, "-3", 2,
             "\nthe mat sat on the mat s", 25},
            {"pattern 007", "PatternLength", 5, "007", 7, "\nthe cat sat on the mat, ", 25},
            {"pattern 12 is above the range", "PatternLength", 5, "12", 8,
             "\nthe cat sat on the mat, ", 25},
            {"pattern +0 is below the range", "PatternLength", 5, "+0", 2,
             "\nthe mat sat on the mat s", 25},
            {"characters +30", "CharacterLength", 24, "+30", 30, "\nthe mat sat on the mat sat, th",
             31},
            {"characters -30 is below the range", "CharacterLength", 24, "-30", 20,
             "\nthe mat sat on the m", 21},
            {"characters 0025", "CharacterLength", 24, "0025", 25, "\nthe mat sat on the mat sa",
             26},
            {"characters 5000 is above the range", "CharacterLength", 24, "5000", 1000, nullptr,
             1020},
            {"seed +12", "SeedValue", 500, "+12", 12, "\nthe mat on the cat on th", 25},
            {"seed -12 is below the range", "SeedValue", 500, "-12", 1,
             "\nthe dog. the log. the ca", 25},
            {"seed 0012", "SeedValue", 500, "0012", 12, "\nthe mat on the cat on th", 25},
            {"seed 1001 is above the range", "SeedValue", 500, "1001", 1000,
             "\nthe mat sat on the mat s", 25},
        };
        for (const Row& row : rows)
            for (const auto& [keys, how] : {std::pair{Keys::QTest, "QTest"}, {Keys::X, "X"}})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(row.name, how)))
                    << row.box << keys << row.start << row.typed << row.used
                    << (row.memo ? QString::fromUtf8(row.memo) : QString()) << row.memoLength;
    }
    void aNumberTypedIsTheOneGenerateUses() {
        QFETCH(QString, box);
        QFETCH(Keys, keys);
        QFETCH(int, start);
        QFETCH(QString, typed);
        QFETCH(int, used);
        QFETCH(QString, memo);
        QFETCH(int, memoLength);
        QSpinBox* spin = Focused(box);
        spin->setValue(start);
        int valueInTheRun = -1;
        connect(Generate(), &QPushButton::clicked, this,
                [&valueInTheRun, spin] { valueInTheRun = spin->value(); });
        if (keys == Keys::QTest) {
            spin->selectAll();
            QTest::keyClicks(spin, typed);
            QTest::mouseClick(Generate(), Qt::LeftButton);
        } else {
            SendXKeys({QStringLiteral("key"), QStringLiteral("ctrl+a")});
            SendXKeys({QStringLiteral("type"), typed});
            SendXKeys({QStringLiteral("key"), QStringLiteral("ctrl+g")});
            QTRY_VERIFY(valueInTheRun != -1);
        }
        QCOMPARE(valueInTheRun, used);
        QCOMPARE(Memo()->toPlainText().size(), memoLength);
        if (!memo.isNull())
            QCOMPARE(Memo()->toPlainText(), memo);
    }

    // The same numbers from the clipboard, pasted with Ctrl+V over the whole text.
    void aNumberPastedIsTheOneGenerateUses_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<Keys>("keys");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<int>("used");
        struct Row {
            const char* name;
            const char* box;
            int start;
            const char* pasted;
            int used;
        };
        const Row rows[] = {
            {"pattern +6", "PatternLength", 4, "+6", 6},
            {"pattern -5 is below the range", "PatternLength", 4, "-5", 2},
            {"pattern 0006", "PatternLength", 4, "0006", 6},
            {"characters +0040", "CharacterLength", 24, "+0040", 40},
            {"characters 99999999999 is above the range", "CharacterLength", 24, "99999999999",
             1000},
            {"seed with spaces around", "SeedValue", 500, " 77 ", 77},
            {"seed -1000 is below the range", "SeedValue", 500, "-1000", 1},
        };
        for (const Row& row : rows)
            for (const auto& [keys, how] : {std::pair{Keys::QTest, "QTest"}, {Keys::X, "X"}})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(row.name, how)))
                    << row.box << keys << row.start << row.pasted << row.used;
    }
    void aNumberPastedIsTheOneGenerateUses() {
        QFETCH(QString, box);
        QFETCH(Keys, keys);
        QFETCH(int, start);
        QFETCH(QString, pasted);
        QFETCH(int, used);
        QSpinBox* spin = Focused(box);
        spin->setValue(start);
        QApplication::clipboard()->setText(pasted);
        int valueInTheRun = -1;
        connect(Generate(), &QPushButton::clicked, this,
                [&valueInTheRun, spin] { valueInTheRun = spin->value(); });
        if (keys == Keys::QTest) {
            QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(spin, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(spin, Qt::Key_G, Qt::ControlModifier);
        } else {
            SendXKeys({QStringLiteral("key"), QStringLiteral("ctrl+a")});
            SendXKeys({QStringLiteral("key"), QStringLiteral("ctrl+v")});
            SendXKeys({QStringLiteral("key"), QStringLiteral("ctrl+g")});
        }
        QTRY_VERIFY(valueInTheRun != -1);
        QCOMPARE(valueInTheRun, used);
    }

    // Return held down on a button presses it once, however often the key repeats:
    // the X server's own repeat, and QTest's presses marked as repeats.
    void returnHeldDownPressesTheButtonOnce_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<Keys>("keys");
        QTest::newRow("Load, X") << "btnLoad" << Keys::X;
        QTest::newRow("Generate, X") << "btnGenerate" << Keys::X;
        QTest::newRow("Load, QTest") << "btnLoad" << Keys::QTest;
        QTest::newRow("Generate, QTest") << "btnGenerate" << Keys::QTest;
    }
    void returnHeldDownPressesTheButtonOnce() {
        QFETCH(QString, button);
        QFETCH(Keys, keys);
        auto* pressed = form_->findChild<QPushButton*>(button);
        ChooseNext(QString()); // Load's dialog is cancelled
        requests_.clear();
        pressed->setFocus();
        QTRY_VERIFY(pressed->hasFocus());
        if (keys == Keys::X)
            WaitForTheServersFocus();
        QSignalSpy clicks(pressed, &QPushButton::clicked);
        RepeatCounter counter(pressed);
        if (keys == Keys::X) {
            SendXKeys({QStringLiteral("keydown"), QStringLiteral("Return")});
            // The server repeats a key held down after a pause, then many times a second.
            const bool repeated = QTest::qWaitFor([&counter] { return counter.repeats >= 5; });
            SendXKeys({QStringLiteral("keyup"), QStringLiteral("Return")});
            // Qt's xcb plugin drops a key event for a window that is gone, and a release
            // dropped after the key repeated leaves it calling the next press of the key a
            // repeat: the next row's first press, which would then click nothing. So the
            // row ends with the release in the window, as a person's would be.
            QTRY_VERIFY_WITH_TIMEOUT(counter.released, WindowReadyTimeout);
            QVERIFY2(repeated, "the X server did not repeat Return");
        } else {
            QTest::keyPress(pressed, Qt::Key_Return);
            for (int i = 0; i < 5; ++i) {
                QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier,
                                 QStringLiteral("\r"), true);
                QApplication::sendEvent(pressed, &repeat);
            }
            QTest::keyRelease(pressed, Qt::Key_Return);
            QCOMPARE(counter.repeats, 5);
        }
        QCoreApplication::processEvents();
        QCOMPARE(clicks.size(), 1);
        if (button == QLatin1String("btnLoad"))
            QCOMPARE(requests_.size(), 1);
    }
};

int RunSuite(int argc, char** argv) {
    X11KeysTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "x11_keys_test.moc"
