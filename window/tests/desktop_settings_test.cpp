// The window under the desktop's settings: larger fonts, scale factors, the keys and
// clicks of the conventions users know, and saving the text.

#include "saving/save_text.h"
#include "form/form_design.h"
#include "form_fixture.h"
#include "frame_position.h"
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
#include <tuple>

class DesktopSettingsTest : public FormFixture {
    Q_OBJECT

private slots:
    // Every point size from 9 to 18, and 20, in the default font and the families of
    // the desktops, bold or not.
    void everyTextFitsAndNothingOverlapsAtAnyFontSize_data() {
        QTest::addColumn<qreal>("points");
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("bold");
        for (const QString& family : DesktopFontFamilies())
            for (const bool bold : {false, true})
                for (const qreal points :
                     {9.0, 10.0, 11.0, 12.0, 13.0, 14.0, 15.0, 16.0, 17.0, 18.0, 20.0})
                    QTest::newRow(qPrintable(QStringLiteral("%1 %2 pt%3")
                                                 .arg(family.isEmpty() ? "default" : family)
                                                 .arg(points)
                                                 .arg(bold ? " bold" : "")))
                        << points << family << bold;
    }
    void everyTextFitsAndNothingOverlapsAtAnyFontSize() {
        QFETCH(qreal, points);
        QFETCH(QString, family);
        QFETCH(bool, bold);
        const auto shown = FormWithFont(points, family, bold);
        TJumbloreGenerator& form = **shown;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QFont font = QApplication::font();
        font.setPointSizeF(points);
        if (!family.isEmpty()) {
            font.setFamilies({family});
            QCOMPARE(QFontInfo(font).family(), family); // installed, and the one used
        }
        font.setBold(bold);

        // The form grows as a whole with the font, in proportion to its line height
        // against the design font's (12 pixels), and never shrinks below its design.
        QFont design = font;
        design.setPixelSize(12);
        const double fontRatio = QFontMetricsF(font).height() / QFontMetricsF(design).height();
        const double factor = form.width() / double(FormDesign.size.width());
        QVERIFY(form.width() >= FormDesign.size.width() &&
                form.height() >= FormDesign.size.height());
        // Further only where a label would otherwise reach past the form's right edge.
        const double byFont = std::max(1.0, fontRatio);
        int widest = 0;
        for (const char* label : {"lblPattern", "lblOutput", "lblSeed"})
            widest = std::max(widest, QFontMetrics(font).horizontalAdvance(
                                          DrawnCaption(form.findChild<QLabel*>(label)->text())));
        // A label ends 7 pixels of the design short of the form's right edge; its
        // size hint may be a pixel or two wider than its text.
        const bool labelNeedsRoom = widest + 4 > (FormDesign.size.width() - 7 - 480) * byFont;
        QVERIFY2(factor > byFont - 0.01, qPrintable(QString::number(factor)));
        if (!labelNeedsRoom)
            QVERIFY2(std::abs(factor - byFont) < 0.01, qPrintable(QString::number(factor)));
        // The controls are placed by the factor itself: a window manager may make the
        // window a pixel narrower or wider than asked at a fractional scale.
        // Where a label set it, the factor is read off the memo, which is scaled
        // exactly, to within a pixel in its width.
        const double scaled =
            labelNeedsRoom ? form.findChild<QWidget*>("OutputMemo")->width() / 457.0 : byFont;
        const int slack = labelNeedsRoom ? 2 : 1;
        for (const auto& [name, designX, designY] :
             {std::tuple("btnGenerate", 312, 8), std::tuple("SeedValue", 480, 224),
              std::tuple("RadioGroup1", 487, 280), std::tuple("OutputMemo", 7, 56)}) {
            const QWidget* control = form.findChild<QWidget*>(name);
            QVERIFY(std::abs(control->x() - designX * scaled) <= slack);
            QVERIFY(std::abs(control->y() - designY * scaled) <= slack);
        }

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

    // The indicators and arrows that the style draws at a fixed size grow with the
    // form, by the same factor.
    void indicatorsAndArrowsScaleWithTheForm() {
        const auto measure = [](qreal points) {
            const auto made = FormWithFont(points);
            const TJumbloreGenerator& form = **made;
            auto* radio = form.findChild<QRadioButton*>("RadioVerse");
            auto* spin = form.findChild<QSpinBox*>("SeedValue");
            QStyleOptionSpinBox option;
            option.initFrom(spin);
            option.rect = spin->rect();
            option.subControls = QStyle::SC_All;
            option.buttonSymbols = spin->buttonSymbols();
            option.frame = spin->hasFrame();
            return std::tuple(
                form.width() / double(FormDesign.size.width()),
                radio->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, radio),
                spin->style()
                    ->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, spin)
                    .width());
        };
        const auto [designFactor, designIndicator, designArrows] = measure(9.0);
        const auto [factor, indicator, arrows] = measure(18.0);
        QCOMPARE(designFactor, 1.0);
        QVERIFY(factor > 1.5);
        QVERIFY2(std::abs(indicator - designIndicator * factor) <= 1.0,
                 qPrintable(QStringLiteral("%1 against %2").arg(indicator).arg(designIndicator)));
        QVERIFY2(std::abs(arrows - designArrows * factor) <= 2.0,
                 qPrintable(QStringLiteral("%1 against %2").arg(arrows).arg(designArrows)));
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
