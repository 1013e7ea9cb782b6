// The form as the screen shows it, measured from its pixels at every scale factor of
// desktops: the frames of the text area, the buttons and the spin boxes drawn whole,
// and the buttons' captions clear of their frames in every language and in the fonts
// whose captions are the widest.

#include "drawn_pixels.h"
#include "form_fixture.h"
#include "languages/translations.h"
#include "window_test_support.h"

#include <QTest>

class DrawnWholeTest : public FormFixture {
    Q_OBJECT

private slots:
    void cleanup() {
        InstallTranslations(QLocale::c());
        FormFixture::cleanup();
    }

    void framesAreDrawnWhole_data() {
        QTest::addColumn<QString>("control");
        for (const char* control : {"OutputMemo", "btnLoad", "btnGenerate", "PatternLength",
                                    "CharacterLength", "SeedValue"})
            QTest::newRow(control) << QString::fromLatin1(control);
    }
    void framesAreDrawnWhole() {
        QFETCH(QString, control);
        LoadFile(catPath_);
        QVERIFY(Generate()->isEnabled());
        QWidget* shown = form_->findChild<QWidget*>(control);
        QVERIFY(shown != nullptr);
        QCOMPARE(FrameEdgesMissing(shown), QString());
    }

    // The captions that came within a pixel of their frames: translations longer than
    // the design's text, and a bold desktop font.
    void captionsKeepTheStylesMargins_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("family");
        QTest::addColumn<qreal>("points");
        QTest::addColumn<bool>("bold");
        const struct {
            const char* name;
            const char* language;
            const char* family;
            qreal points;
            bool bold;
        } rows[] = {
            {.name = "English, the default font",
             .language = "C",
             .family = "",
             .points = 9,
             .bold = false},
            {.name = "French, Ouvrir un fichier",
             .language = "fr",
             .family = "",
             .points = 9,
             .bold = false},
            {.name = "Spanish, Abrir archivo",
             .language = "es",
             .family = "",
             .points = 9,
             .bold = false},
            {.name = "German, Datei laden, bold DejaVu Sans 11",
             .language = "de",
             .family = "DejaVu Sans",
             .points = 11,
             .bold = true},
        };
        for (const auto& row : rows)
            QTest::newRow(row.name) << QString::fromLatin1(row.language)
                                    << QString::fromLatin1(row.family) << row.points << row.bold;
    }
    void captionsKeepTheStylesMargins() {
        QFETCH(QString, language);
        QFETCH(QString, family);
        QFETCH(qreal, points);
        QFETCH(bool, bold);
        QCOMPARE(InstallTranslations(QLocale(language)), language != QLatin1String("C"));
        const auto shown = FormWithFont(points, family, bold);
        TJumbloreGenerator& form = **shown;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form, WindowReadyTimeout));
        QCOMPARE(CaptionsNearerThan(&form, 3), QString());
    }
};

int RunSuite(int argc, char** argv) {
    DrawnWholeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "drawn_whole_test.moc"
