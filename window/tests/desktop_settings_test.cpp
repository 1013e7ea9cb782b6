// The window under the desktop's settings: larger fonts, scale factors, the keys and
// clicks of the conventions users know, and saving the text.

#include "form/form_design.h"
#include "form_fixture.h"
#include "frame_position.h"
#include "platform/grown_forms.h"
#include "saving/save_text.h"
#include "text_fit.h"
#include "window_test_support.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyleOptionButton>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <cmath>

namespace {

// A row's tag: "default 12 pt", "DejaVu Sans 12 pt bold".
QByteArray FontTag(const char* family, qreal points, bool bold) {
    return QStringLiteral("%1 %2 pt%3")
        .arg(*family == '\0' ? "default" : family)
        .arg(points)
        .arg(bold ? " bold" : "")
        .toUtf8();
}

} // namespace

class DesktopSettingsTest : public FormFixture {
    Q_OBJECT

private slots:
    // Every point size from 9 to 18, and 20, in the default font and the families of
    // the desktops, bold or not: the form takes its size in the table
    // (platform/grown_forms_*.cpp), no text is cut and no control overlaps another.
    void everyTextFitsAndNothingOverlapsAtAnyFontSize_data() {
        QTest::addColumn<qreal>("points");
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QSize>("size");
        for (const GrownForm& form : GrownForms())
            QTest::newRow(FontTag(form.family, form.points, form.bold).constData())
                << form.points << QString::fromUtf8(form.family) << form.bold << form.size;
    }
    void everyTextFitsAndNothingOverlapsAtAnyFontSize() {
        QFETCH(qreal, points);
        QFETCH(QString, family);
        QFETCH(bool, bold);
        QFETCH(QSize, size);
        const auto shown = FormWithFont(points, family, bold);
        TJumbloreGenerator& form = **shown;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form, WindowReadyTimeout));
        // The sizes are those of the fonts they were measured in, installed and used.
        QCOMPARE(QFontInfo(QApplication::font()).family(),
                 family.isEmpty() ? DefaultFontFamily() : family);

        // A window manager may make the window a pixel narrower or wider than asked at a
        // fractional scale.
        QVERIFY2(std::abs(form.width() - size.width()) <= 1 &&
                     std::abs(form.height() - size.height()) <= 1,
                 qPrintable(QStringLiteral("%1x%2").arg(form.width()).arg(form.height())));

        const QList<QWidget*> controls = ClientControls(&form);
        QCOMPARE(controls.size(), 10);
        const QRect client = form.findChild<QWidget*>("ClientArea")->rect();
        for (QWidget* control : controls) {
            QCOMPARE(TextCut(control), QString());
            QVERIFY2(client.contains(control->geometry()), qPrintable(control->objectName()));
            for (QWidget* other : controls)
                if (other != control)
                    QVERIFY2(
                        !control->geometry().intersects(other->geometry()),
                        qPrintable(control->objectName() + " overlaps " + other->objectName()));
        }
        auto* status = form.findChild<SimpleTextStatusBar*>("StatusBar1");
        status->setSimpleText(QStringLiteral("Characters read, plus wraparound = 2999"));
        QCOMPARE(TextCut(status->findChild<QLabel*>("SimpleText")), QString());
    }

    // The controls of a grown form are placed by the factor it grew by, from the font
    // alone or from a label that needed room, whatever size a window manager makes the
    // window.
    void controlsArePlacedByTheFactorTheFormGrewBy_data() {
        QTest::addColumn<qreal>("points");
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QPoint>("generate");
        QTest::addColumn<QPoint>("seed");
        QTest::addColumn<QPoint>("group");
        QTest::addColumn<QPoint>("memo");
        for (const PlacedControls& placed : PlacedControlsAtFonts())
            QTest::newRow(FontTag(placed.family, placed.points, placed.bold).constData())
                << placed.points << QString::fromUtf8(placed.family) << placed.bold
                << placed.generate << placed.seed << placed.group << placed.memo;
    }
    void controlsArePlacedByTheFactorTheFormGrewBy() {
        QFETCH(qreal, points);
        QFETCH(QString, family);
        QFETCH(bool, bold);
        QFETCH(QPoint, generate);
        QFETCH(QPoint, seed);
        QFETCH(QPoint, group);
        QFETCH(QPoint, memo);
        const auto shown = FormWithFont(points, family, bold);
        TJumbloreGenerator& form = **shown;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form, WindowReadyTimeout));
        QCOMPARE(form.findChild<QWidget*>("btnGenerate")->pos(), generate);
        QCOMPARE(form.findChild<QWidget*>("SeedValue")->pos(), seed);
        QCOMPARE(form.findChild<QWidget*>("RadioGroup1")->pos(), group);
        QCOMPARE(form.findChild<QWidget*>("OutputMemo")->pos(), memo);
    }

    // The indicators and arrows that the style draws at a fixed size grow with the
    // form: at 18 points it is twice the design's size, and so are they.
    void indicatorsAndArrowsScaleWithTheForm_data() {
        QTest::addColumn<qreal>("points");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("indicator");
        QTest::addColumn<int>("arrows");
        for (const DrawnAtFont& drawn : IndicatorsAndArrows())
            QTest::addRow("%g pt", drawn.points)
                << drawn.points << drawn.size << drawn.indicator << drawn.arrows;
    }
    void indicatorsAndArrowsScaleWithTheForm() {
        QFETCH(qreal, points);
        QFETCH(QSize, size);
        QFETCH(int, indicator);
        QFETCH(int, arrows);
        const auto made = FormWithFont(points);
        const TJumbloreGenerator& form = **made;
        QCOMPARE(form.size(), size);
        auto* radio = form.findChild<QRadioButton*>("RadioVerse");
        QCOMPARE(radio->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, radio),
                 indicator);
        auto* spin = form.findChild<QSpinBox*>("SeedValue");
        QStyleOptionSpinBox option;
        option.initFrom(spin);
        option.rect = spin->rect();
        option.subControls = QStyle::SC_All;
        option.buttonSymbols = spin->buttonSymbols();
        option.frame = spin->hasFrame();
        QCOMPARE(spin->style()
                     ->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, spin)
                     .width(),
                 arrows);
    }

    // The position is kept in screen pixels, at every scale factor (QT_SCALE_FACTOR,
    // set for the runs at scales other than 1), the fractional ones included: there the
    // toolkit alone would put the frame a pixel off.
    void opensAt344By122ScreenPixels() {
        QTRY_COMPARE(FrameTopLeftInScreenPixels(*form_), FormDesign.screenPixels);
        const QByteArray requested = qgetenv("QT_SCALE_FACTOR");
        if (!requested.isEmpty())
            QCOMPARE(form_->devicePixelRatioF(), requested.toDouble());

        // It stays there while in use: a name too long for the status line, a run.
        LoadFile(WriteSample(QString(120, QLatin1Char('n')) + QStringLiteral(".txt"),
                             "the cat sat on the mat"));
        QTest::mouseClick(Generate(), Qt::LeftButton);
        QVERIFY(!Memo()->toPlainText().isEmpty());
        QTest::qWait(200);
        QCOMPARE(FrameTopLeftInScreenPixels(*form_), FormDesign.screenPixels);
    }

    void returnAndEnterPressTheFocusedButton_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
    void returnAndEnterPressTheFocusedButton() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        ChooseNext(catPath_);
        Load()->setFocus();
        QTest::keyClick(Load(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(requests_.size(), 1);
        QCOMPARE(Status()->simpleText(), QDir::toNativeSeparators(catPath_));

        Generate()->setFocus();
        QTest::keyClick(Generate(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(Memo()->toPlainText(),
                 MemoTextFor(GeneratorRun(catPath_, jumblore::GenerationSettings{}).OutputText));
    }

    void returnStaysWithTheMemoAndTheSpinBoxes() {
        LoadFile(catPath_);
        Memo()->setPlainText(QStringLiteral("ab"));
        Memo()->moveCursor(QTextCursor::End);
        Memo()->setFocus();
        QTest::keyClick(Memo(), Qt::Key_Return);
        QCOMPARE(Memo()->toPlainText(), QStringLiteral("ab\n"));

        QSpinBox* seed = Spin("SeedValue");
        seed->setFocus();
        seed->findChild<QLineEdit*>()->selectAll();
        QTest::keyClicks(seed, QStringLiteral("7"));
        QTest::keyClick(seed, Qt::Key_Return);
        QTest::keyClick(seed, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(seed->value(), 7);
        QCOMPARE(seed->text(), QStringLiteral("7"));
        QCOMPARE(Memo()->toPlainText(), QStringLiteral("ab\n")); // nothing was generated
    }

    void tabIntoTheGroupLandsOnTheCheckedButton_data() {
        QTest::addColumn<QString>("checked");
        QTest::newRow("Prose") << "RadioProse";
        QTest::newRow("Verse") << "RadioVerse";
    }
    void tabIntoTheGroupLandsOnTheCheckedButton() {
        QFETCH(QString, checked);
        Radio(qPrintable(checked))->setChecked(true);
        Spin("SeedValue")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Radio(qPrintable(checked)));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Memo());
        QTest::keyClick(Memo(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), Radio(qPrintable(checked)));
    }

    void aClickAnywhereInARadioRowChecksIt_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("across"); // how far along the row, 0 to 1
        QTest::newRow("Verse, at its far right") << "RadioVerse" << 0.97;
        QTest::newRow("Verse, in the middle") << "RadioVerse" << 0.5;
        QTest::newRow("Prose, at its far right") << "RadioProse" << 0.97;
    }
    void aClickAnywhereInARadioRowChecksIt() {
        QFETCH(QString, name);
        QFETCH(double, across);
        QRadioButton* other = Radio(name == "RadioVerse" ? "RadioProse" : "RadioVerse");
        other->setChecked(true);
        QRadioButton* target = Radio(qPrintable(name));
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier,
                          QPoint(int(target->width() * across), target->height() - 3));
        QVERIFY(target->isChecked());
        QVERIFY(!other->isChecked());
    }
};

int RunSuite(int argc, char** argv) {
    DesktopSettingsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "desktop_settings_test.moc"
