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
#include <cmath>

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
        // The larger font is scaled down to the 728 - 34 of 456 that the height allows,
        // and the form moves left and up to fit.
        QTest::newRow("right, 1, a larger font than fits")
            << QRect(1920, 0, 1366, 768) << QRect(1920, 0, 1366, 728) << 1.0 << 2.0
            << QPoint(2235, 0) << false << 694.0 / 456;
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
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        const QScreen* screen = form.screen();
        const QRect available = screen->availableGeometry();
        const double ratio = screen->devicePixelRatio();
        // A window manager's borders of 4 screen pixels and title bar of 30, in the
        // toolkit's pixels, rounded up.
        const auto toolkit = [ratio](int screenPixels) {
            return static_cast<int>(std::ceil(screenPixels / ratio));
        };
        const QMargins likely(toolkit(4), toolkit(30), toolkit(4), toolkit(4));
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
            const QPoint design = FormDesign.screenPixels;
            const QRect wanted(QPoint(static_cast<int>(std::lround(design.x() / ratio)),
                                      static_cast<int>(std::lround(design.y() / ratio))),
                               form.frameGeometry().size().grownBy(likely));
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
