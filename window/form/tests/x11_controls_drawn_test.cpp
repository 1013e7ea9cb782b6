// Every control as drawn, on an X server of the test's own: under a desktop font twice
// the design's, each radio button's indicator and each spin box's arrows grow with the
// form, measured from the pixels the control draws and from its style's own metrics;
// every control is in the window's font; the status line takes the status bar's whole
// width, and every pixel the window gains. Each control is a row: one left out is seen.

#include "form/main_form.h"
#include "window_test_support.h"

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <memory>

namespace {

// The columns of `image` left of `before` in which some pixel is not the background's
// (the colour of the top-left corner): the width of what is drawn there.
int DrawnWidth(const QImage& image, int before) {
    const QRgb background = image.pixel(0, 0);
    int first = -1;
    int last = -1;
    for (int x = 0; x < std::min(before, image.width()); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) != background) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return first < 0 ? 0 : last - first + 1;
}

QStyleOptionSpinBox SpinBoxOption(const QSpinBox* box) {
    QStyleOptionSpinBox option;
    option.initFrom(box);
    option.rect = box->rect();
    option.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField |
                         QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    option.buttonSymbols = box->buttonSymbols();
    option.frame = box->hasFrame();
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    return option;
}

} // namespace

class X11ControlsDrawnTest : public QObject {
    Q_OBJECT

    QWidget* Control(const QString& name) const {
        auto* control = form_->findChild<QWidget*>(name);
        if (control == nullptr)
            qFatal("no control %s", qPrintable(name));
        return control;
    }

private slots:
    void initTestCase() {
        // The style and the font the measures below are of: Qt's own style, and a font
        // the desktops' packages bring, at twice the design's 12 pixels.
        QCOMPARE(QApplication::style()->name(), QStringLiteral("fusion"));
        original_ = QApplication::font();
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(24);
        if (QFontInfo(font).family() != QLatin1String("DejaVu Sans"))
            QSKIP("DejaVu Sans is not installed (fonts-dejavu-core)");
        QApplication::setFont(font);
        form_ = std::make_unique<TJumbloreGenerator>();
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get(), WindowReadyTimeout));
    }
    void cleanupTestCase() {
        form_.reset();
        QApplication::setFont(original_);
    }

    // Each radio button: its indicator as its style measures it and as it is drawn.
    void eachRadioButtonsIndicatorGrowsWithTheForm_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("indicator");
        QTest::addColumn<int>("drawn");
        QTest::newRow("RadioProse") << "RadioProse" << 28 << 28;
        QTest::newRow("RadioVerse") << "RadioVerse" << 28 << 28;
    }
    void eachRadioButtonsIndicatorGrowsWithTheForm() {
        QFETCH(QString, name);
        QFETCH(int, indicator);
        QFETCH(int, drawn);
        auto* radio = qobject_cast<QRadioButton*>(Control(name));
        QVERIFY(radio != nullptr);
        QStyle* style = radio->style();
        QCOMPARE(style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, radio), indicator);
        QCOMPARE(style->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, radio),
                 indicator);
        QStyleOptionButton option;
        option.initFrom(radio);
        const QRect text = style->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
        QCOMPARE(DrawnWidth(radio->grab().toImage(), text.left()), drawn);
    }

    // Each spin box: the arrows' column as its style measures it.
    void eachSpinBoxsArrowsGrowWithTheForm_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("arrows");
        QTest::newRow("PatternLength") << "PatternLength" << 28;
        QTest::newRow("CharacterLength") << "CharacterLength" << 28;
        QTest::newRow("SeedValue") << "SeedValue" << 28;
    }
    void eachSpinBoxsArrowsGrowWithTheForm() {
        QFETCH(QString, name);
        QFETCH(int, arrows);
        auto* box = qobject_cast<QSpinBox*>(Control(name));
        QVERIFY(box != nullptr);
        const QStyleOptionSpinBox option = SpinBoxOption(box);
        const QRect up =
            box->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, box);
        QCOMPARE(up.width(), arrows);
        QCOMPARE(box->width() - 1 - up.right(), 1); // at the right edge, inside the frame
    }

    // Every control, in the window's font: the one the desktop gives, or the same
    // made smaller to fit the screen, never another.
    void everyControlIsInTheWindowsFont_data() {
        QTest::addColumn<QString>("name");
        for (const char* name :
             {"OutputMemo", "btnLoad", "btnGenerate", "lblPattern", "PatternLength", "lblOutput",
              "CharacterLength", "lblSeed", "SeedValue", "RadioGroup1", "RadioProse", "RadioVerse",
              "StatusBar1", "SimpleText"})
            QTest::newRow(name) << name;
    }
    void everyControlIsInTheWindowsFont() {
        QFETCH(QString, name);
        const QFontInfo font(Control(name)->font());
        QCOMPARE(font.family(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(font.pixelSize(), 24);
        QCOMPARE(font.bold(), false);
    }

    // The status line fills the status bar, but for the size grip, and takes every
    // pixel that the window gains.
    void theStatusLineTakesTheStatusBarsWidth() {
        auto* bar = qobject_cast<QStatusBar*>(Control("StatusBar1"));
        auto* line = qobject_cast<QLabel*>(Control("SimpleText"));
        QVERIFY(bar != nullptr && line != nullptr);
        QCOMPARE(bar->width(), 1370);
        QCOMPARE(line->width(), 1344);
        const int before = line->width();
        form_->resize(form_->width() + 200, form_->height());
        QTRY_COMPARE(line->width(), before + 200);
    }

private:
    QFont original_;
    std::unique_ptr<TJumbloreGenerator> form_;
};

int RunSuite(int argc, char** argv) {
    X11ControlsDrawnTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "x11_controls_drawn_test.moc"
