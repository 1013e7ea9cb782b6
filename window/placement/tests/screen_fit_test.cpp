// The window on the screens people have, from 800x600 to 1920x1080, at fonts of 9,
// 13.5 and 18 points, in the default font and the desktops' families, bold or not, and
// in every language it has: its frame fits the area free of panels and no text is cut. CTest
// runs this suite once for each screen and scale factor (offscreen screens of those
// sizes); under a window manager the likely frame is what must fit.

#include "drawn_pixels.h"
#include "form/form_design.h"
#include "form/main_form.h"
#include "frame_position.h"
#include "languages/translations.h"
#include "placement/form_scaling.h"
#include "text_fit.h"
#include "window_test_support.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// What the form must fit at each scale factor the suite runs at, in the toolkit's pixels:
// a window manager's borders of 4 screen pixels and its title bar of 30, rounded up,
// and the design's place of 344,122 screen pixels from the screen's top-left corner,
// rounded.
struct AtScale {
    double ratio;
    QMargins likelyFrame;
    QPoint wanted;
};
const AtScale Scales[] = {
    {.ratio = 1, .likelyFrame = {4, 30, 4, 4}, .wanted = {344, 122}},
    {.ratio = 1.25, .likelyFrame = {4, 24, 4, 4}, .wanted = {275, 98}},
    {.ratio = 1.5, .likelyFrame = {3, 20, 3, 3}, .wanted = {229, 81}},
    {.ratio = 1.75, .likelyFrame = {3, 18, 3, 3}, .wanted = {197, 70}},
    {.ratio = 2, .likelyFrame = {2, 15, 2, 2}, .wanted = {172, 61}},
    {.ratio = 2.5, .likelyFrame = {2, 12, 2, 2}, .wanted = {138, 49}},
    {.ratio = 3, .likelyFrame = {2, 10, 2, 2}, .wanted = {115, 41}},
};

} // namespace

class ScreenFitTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { InstallTranslations(QLocale::c()); }

    // Where the form opens on screens that do not start at 0,0: a second monitor to the
    // right of the first, above, to the left and below, at the scale factors of desktops,
    // in the toolkit's pixels (the screen's divided by the factor, from the screen's
    // top-left corner), with a frame as a window manager's. The design's 344,122 screen
    // pixels are 229,81 of the toolkit's at 1.5, 275,98 at 1.25 and 172,61 at 2.
    void formOpensOnEveryMonitor_data() {
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("wantedFactor");
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<bool>("atWanted");
        QTest::addColumn<double>("factor");
        QTest::newRow("right, 1") << QRect(1920, 0, 1920, 1080) << QRect(1920, 0, 1920, 1040) << 1.0
                                  << 1.0 << QPoint(2264, 122) << true << 1.0;
        QTest::newRow("right, 1.5") << QRect(1920, 0, 1280, 720) << QRect(1920, 0, 1280, 690) << 1.5
                                    << 1.0 << QPoint(2149, 81) << true << 1.0;
        // 540 high, less 490 of form and frame: the form moves up to 50.
        QTest::newRow("right, 2") << QRect(1920, 0, 960, 540) << QRect(1920, 0, 960, 540) << 2.0
                                  << 1.0 << QPoint(2092, 50) << false << 1.0;
        QTest::newRow("right, 1, a larger font")
            << QRect(1920, 0, 1920, 1080) << QRect(1920, 0, 1920, 1040) << 1.0 << 1.5
            << QPoint(2264, 122) << true << 1.5;
        // The larger font is scaled down to what the height allows, 694 of the design's
        // 456 once the frame's 34 are off the 728, and the form moves left and up to fit.
        QTest::newRow("right, 1, a larger font than fits")
            << QRect(1920, 0, 1366, 768) << QRect(1920, 0, 1366, 728) << 1.0 << 2.0
            << QPoint(2235, 0) << false << 1.5219298245614035;
        // A panel of 48 on the left of an 800x600 monitor: up and left to fit.
        QTest::newRow("right, 800x600, a panel on the left")
            << QRect(1920, 0, 800, 600) << QRect(1968, 0, 752, 600) << 1.0 << 1.0
            << QPoint(2027, 110) << false << 1.0;
        QTest::newRow("right, smaller than the design")
            << QRect(1920, 0, 640, 480) << QRect(1920, 0, 640, 480) << 1.0 << 1.0 << QPoint(1920, 0)
            << false << 1.0;
        QTest::newRow("above, 1") << QRect(0, -1080, 1920, 1080) << QRect(0, -1080, 1920, 1080)
                                  << 1.0 << 1.0 << QPoint(344, -958) << true << 1.0;
        QTest::newRow("above, 1.25") << QRect(0, -1080, 1536, 864) << QRect(0, -1080, 1536, 864)
                                     << 1.25 << 1.0 << QPoint(275, -982) << true << 1.0;
        QTest::newRow("above, 2") << QRect(0, -1440, 1280, 720) << QRect(0, -1440, 1280, 720) << 2.0
                                  << 1.0 << QPoint(172, -1379) << true << 1.0;
        // A panel of 100 along the top, over the form's wanted place: it keeps below it.
        QTest::newRow("above, 1.5, a panel on top")
            << QRect(0, -1080, 1280, 720) << QRect(0, -980, 1280, 620) << 1.5 << 1.0
            << QPoint(229, -980) << false << 1.0;
        QTest::newRow("left, 1") << QRect(-1366, 0, 1366, 768) << QRect(-1366, 0, 1366, 728) << 1.0
                                 << 1.0 << QPoint(-1022, 122) << true << 1.0;
        QTest::newRow("left, 1.5") << QRect(-1280, 0, 1280, 720) << QRect(-1280, 0, 1280, 720)
                                   << 1.5 << 1.0 << QPoint(-1051, 81) << true << 1.0;
        QTest::newRow("below, 1.5") << QRect(0, 1080, 1280, 720) << QRect(0, 1080, 1280, 680) << 1.5
                                    << 1.0 << QPoint(229, 1161) << true << 1.0;
    }

    void formOpensOnEveryMonitor() {
        QFETCH(QRect, geometry);
        QFETCH(QRect, available);
        QFETCH(double, ratio);
        QFETCH(double, wantedFactor);
        QFETCH(QPoint, position);
        QFETCH(bool, atWanted);
        QFETCH(double, factor);
        const ScreenArea screen{geometry, available, ratio};
        const FormFit fit = FitForm(FormDesign.size, wantedFactor, QMargins(4, 30, 4, 4), screen,
                                    ToolkitPoint(screen, FormDesign.screenPixels));
        QCOMPARE(fit.position, position);
        QCOMPARE(fit.atWanted, atWanted);
        QVERIFY2(std::abs(fit.factor - factor) < 1e-9, qPrintable(QString::number(fit.factor)));
    }

    void formFitsTheScreenAtEveryFont_data() {
        QTest::addColumn<qreal>("points");
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("language");
        const QStringList languages = LanguagesToFit();
        for (const QString& language : languages)
            for (const QString& family : DesktopFontFamilies())
                for (const bool bold : {false, true})
                    for (const qreal points : {9.0, 13.5, 18.0})
                        QTest::newRow(qPrintable(QStringLiteral("%1 %2 %3 pt%4")
                                                     .arg(language)
                                                     .arg(family.isEmpty() ? "default" : family)
                                                     .arg(points)
                                                     .arg(bold ? " bold" : "")))
                            << points << family << bold << language;
    }

    void formFitsTheScreenAtEveryFont() {
        QFETCH(qreal, points);
        QFETCH(QString, family);
        QFETCH(bool, bold);
        QFETCH(QString, language);
        QCOMPARE(InstallTranslations(QLocale(language)), language != QLatin1String("C"));
        const auto shown = FormWithFont(points, family, bold);
        TJumbloreGenerator& form = **shown;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form, WindowReadyTimeout));

        const QScreen* screen = form.screen();
        const QRect available = screen->availableGeometry();
        const auto scale =
            std::find_if(std::begin(Scales), std::end(Scales), [&](const AtScale& at) {
                return qFuzzyCompare(at.ratio, screen->devicePixelRatio());
            });
        QVERIFY2(
            scale != std::end(Scales),
            qPrintable(
                QStringLiteral("no row for the scale factor %1").arg(screen->devicePixelRatio())));
        const QMargins likely = scale->likelyFrame;
        const QRect frame = form.frameGeometry();
        // Where a window manager's frame would be: the window is placed by its frame's
        // top-left corner.
        const QRect likelyFrame(frame.topLeft(), form.size().grownBy(likely));
        const QString where = QStringLiteral("frame %1,%2 %3x%4 on %5,%6 %7x%8")
                                  .arg(frame.x())
                                  .arg(frame.y())
                                  .arg(frame.width())
                                  .arg(frame.height())
                                  .arg(available.x())
                                  .arg(available.y())
                                  .arg(available.width())
                                  .arg(available.height());

        const QSize part = FormDesign.size.grownBy(likely);
        if (part.width() > available.width() || part.height() > available.height()) {
            // Even the design is larger than the screen: the top-left corner, at design size.
            QCOMPARE(form.pos(), available.topLeft());
            QCOMPARE(form.size(), FormDesign.size);
        } else {
            QVERIFY2(available.contains(frame), qPrintable(where));
            QVERIFY2(available.contains(likelyFrame), qPrintable(where));
            QVERIFY(form.width() >= FormDesign.size.width() &&
                    form.height() >= FormDesign.size.height());
            // Where the design fits at its screen pixels, it opens there.
            const QRect wanted(scale->wanted, form.frameGeometry().size().grownBy(likely));
            if (available.contains(wanted.translated(screen->geometry().topLeft())))
                QTRY_COMPARE(FrameTopLeftInScreenPixels(form), FormDesign.screenPixels);
        }
        for (QWidget* control : ClientControls(&form))
            QCOMPARE(TextCut(control), QString());
        // And no caption closer than 3 screen pixels to its frame.
        QCOMPARE(CaptionsNearerThan(&form, 3), QString());
    }
};

int RunSuite(int argc, char** argv) {
    ScreenFitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "screen_fit_test.moc"
