/*
 * Drives a ClampingSpinBox with typed, pasted and arrow keys and checks its text and its value.
 * init builds a new active window for each data row, with the box focused and a line edit beside
 * it. The typing and pasting tests set a range and a start value, replace the whole text, then
 * move the focus to the line edit to see the text rewritten.
 */
#include "widgets/clamping_spin_box.h"
#include "window_test_support.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

class SpinBoxTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        window_ = std::make_unique<QWidget>();
        // The layout makes window_ the parent of both widgets, so the reset in cleanup deletes
        // them and leaves box_ and other_ dangling until the next init.
        auto* layout = new QVBoxLayout(window_.get());
        box_ = new ClampingSpinBox;
        other_ = new QLineEdit;
        layout->addWidget(box_);
        layout->addWidget(other_);
        window_->show();
        window_->activateWindow();
        // Qt gives a widget the focus only in the active window, so this wait comes before
        // setFocus.
        QVERIFY(QTest::qWaitForWindowActive(window_.get(), WindowReadyTimeout));
        box_->setFocus();
        QTRY_VERIFY(box_->hasFocus());
    }
    void cleanup() { window_.reset(); }

    // Each keystroke leaves the text as typed and puts the typed number, clamped, in
    // force; leaving the box writes the value in force back as its text.
    void typedTextIsClampedWhileTyping_data() {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("start");
        QTest::addColumn<QStringList>("keystrokes");
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<QString>("finalText");

        QTest::newRow("5, 50, 500 in 20 to 1000")
            << 20 << 1000 << 300 << QStringList{"5", "0", "0"} << QList<int>{20, 50, 500} << "500";
        // 1 and 15 are below 20 and give 20, 150 is in range, and 1500 gives 1000, which becomes
        // the text only on leaving.
        QTest::newRow("1500 in 20 to 1000") << 20 << 1000 << 300 << QStringList{"1", "5", "0", "0"}
                                            << QList<int>{20, 20, 150, 1000} << "1000";
        QTest::newRow("9 in 2 to 8") << 2 << 8 << 4 << QStringList{"9"} << QList<int>{8} << "8";
        QTest::newRow("0 in 1 to 1000")
            << 1 << 1000 << 1000 << QStringList{"0"} << QList<int>{1} << "1";
        // 70x is no number, so the 70 from the keystroke before stays in force, not the 300 from
        // the start.
        QTest::newRow("not a number keeps the last value")
            << 20 << 1000 << 300 << QStringList{"7", "0", "x"} << QList<int>{20, 70, 70} << "70";
        QTest::newRow("letters only")
            << 1 << 1000 << 1000 << QStringList{"a", "b"} << QList<int>{1000, 1000} << "1000";
        QTest::newRow("minus sign alone")
            << 2 << 8 << 4 << QStringList{"-"} << QList<int>{4} << "4";
        // One entry types the whole number, so only its end is checked; it is too large for an
        // int, so it has to be clamped before it becomes one.
        QTest::newRow("a huge number")
            << 1 << 1000 << 5 << QStringList{"99999999999999"} << QList<int>{1000} << "1000";
    }
    void typedTextIsClampedWhileTyping() {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, start);
        QFETCH(QStringList, keystrokes);
        QFETCH(QList<int>, values);
        QFETCH(QString, finalText);
        box_->setRange(minimum, maximum);
        box_->setValue(start);
        // The first keystroke replaces the selected start value, which is why `typed` can begin
        // empty.
        box_->selectAll();

        QString typed;
        for (qsizetype i = 0; i < keystrokes.size(); ++i) {
            QTest::keyClicks(box_, keystrokes[i]);
            typed += keystrokes[i];
            QCOMPARE(box_->text(), typed);
            QCOMPARE(box_->value(), values[i]);
        }
        other_->setFocus();
        QTRY_VERIFY(other_->hasFocus());
        QCOMPARE(box_->text(), finalText);
        QCOMPARE(box_->value(), values.last());
    }

    void pastedFractionIsRoundedHalfToEven_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<int>("value");
        QTest::newRow("2.5") << "C"
                             << "2.5" << 2;
        // A tie that goes up, where 2.5 goes down to 2: together the two rows rule out rounding
        // halves always up or always down.
        QTest::newRow("3.5") << "C"
                             << "3.5" << 4;
        QTest::newRow("4.49") << "C"
                              << "4.49" << 4;
        QTest::newRow("6.51") << "C"
                              << "6.51" << 7;
        // Rounds to 0, which the range 2 to 8 then lifts to 2.
        QTest::newRow(".5") << "C"
                            << ".5" << 2;
        QTest::newRow("9.5 clamps") << "C"
                                    << "9.5" << 8;
        QTest::newRow("comma in German") << "de_DE"
                                         << "6,5" << 6;
        QTest::newRow("point in German too") << "de_DE"
                                             << "5.5" << 6;
        // The start value 4 stays: taking the comma as a decimal separator would give 6, and
        // skipping it would give 65, clamped to 8.
        QTest::newRow("comma is no separator in C") << "C"
                                                    << "6,5" << 4;
    }
    void pastedFractionIsRoundedHalfToEven() {
        QFETCH(QString, locale);
        QFETCH(QString, pasted);
        QFETCH(int, value);
        box_->setLocale(QLocale(locale));
        box_->setRange(2, 8);
        box_->setValue(4);
        box_->selectAll();

        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(box_, Qt::Key_V, Qt::ControlModifier);

        QCOMPARE(box_->text(), pasted);
        QCOMPARE(box_->value(), value);
        other_->setFocus();
        // The fraction stays in the box until the focus has left it, so this waits for the
        // rewritten text.
        QTRY_COMPARE(box_->text(), QString::number(value));
    }

    void arrowsStepByOneWithinTheRange() {
        box_->setRange(2, 8);
        box_->setValue(7);
        QTest::keyClick(box_, Qt::Key_Up);
        QCOMPARE(box_->value(), 8);
        // At the maximum a further step stays at 8 and does not wrap round to 2.
        QTest::keyClick(box_, Qt::Key_Up);
        QCOMPARE(box_->value(), 8);
        box_->setValue(3);
        QTest::keyClick(box_, Qt::Key_Down);
        QTest::keyClick(box_, Qt::Key_Down);
        QCOMPARE(box_->value(), 2);
        QCOMPARE(box_->text(), QStringLiteral("2"));
    }

private:
    std::unique_ptr<QWidget> window_;
    ClampingSpinBox* box_ = nullptr;
    QLineEdit* other_ = nullptr;
};

int RunSuite(int argc, char** argv) {
    SpinBoxTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "spin_box_test.moc"
