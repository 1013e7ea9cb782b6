// The window on the screens people have, from 800x600 to 1920x1080, at fonts of 9,
// 13.5 and 18 points, in the default font and the desktops' families, bold or not, and
// in every language it has: its frame fits the area free of panels and no text is cut. CTest
// runs this suite once for each screen and scale factor (offscreen screens of those
// sizes); under a window manager the likely frame is what must fit.

#include "form_scaling.h"
#include "frame_position.h"
#include "main_form.h"
#include "text_fit.h"
#include "translations.h"
#include "window_test_support.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <cmath>

class ScreenFitTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { InstallTranslations(QLocale::c()); }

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
        const QMargins likely = LikelyFrame(ratio);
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

        const QSize part = QSize(685, 456).grownBy(likely);
        if (part.width() > available.width() || part.height() > available.height()) {
            // Even the design is larger than the screen: the top-left corner, at design size.
            QCOMPARE(form.pos(), available.topLeft());
            QCOMPARE(form.size(), QSize(685, 456));
        } else {
            QVERIFY2(available.contains(frame), qPrintable(where));
            QVERIFY2(available.contains(likelyFrame), qPrintable(where));
            QVERIFY(form.width() >= 685 && form.height() >= 456);
            // Where the design fits at 344,122 screen pixels, it opens there.
            const QRect wanted(QPoint(static_cast<int>(std::lround(344 / ratio)),
                                      static_cast<int>(std::lround(122 / ratio))),
                               form.frameGeometry().size().grownBy(likely));
            if (available.contains(wanted.translated(screen->geometry().topLeft())))
                QTRY_COMPARE(FrameTopLeftInScreenPixels(form), QPoint(344, 122));
        }
        for (QWidget* control : ClientControls(&form))
            QCOMPARE(TextCut(control), QString());
    }
};

int RunSuite(int argc, char** argv) {
    ScreenFitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "screen_fit_test.moc"
