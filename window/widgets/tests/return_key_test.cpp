// Return on a push button as the X server's key events reach it, with the times they
// carry: a key held down clicks once, however the toolkit marks its repeats.

#include "widgets/return_presses_button.h"
#include "window_test_support.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {

// One key event as the toolkit delivers it: pressed or released, the server's time
// (0 for events made in the program), and whether the toolkit called it a repeat.
struct Key {
    // A row names only the fields it changes: {.press = true} is an unmarked press with time 0.
    bool press = true;
    quint64 time = 0;
    bool repeat = false;
};

} // namespace

// addColumn and QFETCH carry the rows' lists as a metatype; the macro specializes a Qt template,
// so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(QList<Key>)

class ReturnKeyTest : public QObject {
    Q_OBJECT

private slots:
    // QTest runs this before each data row, so a release time remembered by one row's filter
    // cannot match a press in the next.
    void init() {
        button_ = std::make_unique<QPushButton>(QStringLiteral("Go"));
        // With a null parent the filter belongs to returnKeys_ alone.
        returnKeys_ = std::make_unique<ReturnPressesButton>(nullptr);
        returnKeys_->watch(button_.get());
    }
    void cleanup() {
        button_.reset();
        returnKeys_.reset();
    }

    void returnClicksOncePerPress_data() {
        QTest::addColumn<QList<Key>>("keys");
        QTest::addColumn<int>("clicks");
        // Only the press at 1000 clicks: isAutoRepeat turns the marked presses away, and the
        // marked releases are not stored in releasedAt_.
        QTest::newRow("held, each repeat marked")
            << QList<Key>{{.press = true, .time = 1000},
                          {.press = false, .time = 1500, .repeat = true},
                          {.press = true, .time = 1500, .repeat = true},
                          {.press = false, .time = 1540, .repeat = true},
                          {.press = true, .time = 1540, .repeat = true},
                          {.press = false, .time = 1600}}
            << 1;
        // The first repeat's press not yet read when its release was.
        QTest::newRow("held, the first repeat's release and press read apart")
            << QList<Key>{{.press = true, .time = 1000},
                          {.press = false, .time = 1500},
                          {.press = true, .time = 1500},
                          {.press = false, .time = 1540, .repeat = true},
                          {.press = true, .time = 1540, .repeat = true},
                          {.press = false, .time = 1600}}
            << 1;
        // The unmarked release stores 1540 and the unmarked press after it carries 1540 too, so
        // the equal times alone show it to be a repeat.
        QTest::newRow("held, a later repeat read apart")
            << QList<Key>{{.press = true, .time = 1000},
                          {.press = false, .time = 1500, .repeat = true},
                          {.press = true, .time = 1500, .repeat = true},
                          {.press = false, .time = 1540},
                          {.press = true, .time = 1540},
                          {.press = false, .time = 1600}}
            << 1;
        // The second press comes at 1200 and the last release was at 1080; the times differ, so it
        // counts as a new press.
        QTest::newRow("pressed twice") << QList<Key>{{.press = true, .time = 1000},
                                                     {.press = false, .time = 1080},
                                                     {.press = true, .time = 1200},
                                                     {.press = false, .time = 1270}}
                                       << 2;
        // Without the filter's test for time 0, these presses would equal the initial releasedAt_
        // of 0 and neither would click.
        QTest::newRow("pressed twice by the program")
            << QList<Key>{{.press = true}, {.press = false}, {.press = true}, {.press = false}}
            << 2;
    }
    void returnClicksOncePerPress() {
        QFETCH(QList<Key>, keys);
        QFETCH(int, clicks);
        QSignalSpy clicked(button_.get(), &QPushButton::clicked);
        for (const Key& key : keys) {
            QKeyEvent event(key.press ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_Return,
                            Qt::NoModifier, QStringLiteral("\r"), key.repeat);
            event.setTimestamp(key.time);
            // sendEvent runs the button's event filters before it returns, so the clicks are
            // counted by the end of the loop, and the button needs neither focus nor a shown
            // window.
            QApplication::sendEvent(button_.get(), &event);
        }
        QCOMPARE(clicked.size(), clicks);
    }

private:
    std::unique_ptr<QPushButton> button_;
    std::unique_ptr<ReturnPressesButton> returnKeys_;
};

int RunSuite(int argc, char** argv) {
    ReturnKeyTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "return_key_test.moc"
