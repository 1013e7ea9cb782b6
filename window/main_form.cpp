/*
 * Runs the window: a sample is opened from the dialog or a dropped file, and Generate then feeds
 * the form's settings to the generator and shows the result. Both ways of loading meet in
 * LoadSource, which fills the shared generator state and enables the Generate button. That
 * button's enabled state is the one switch for generating, and the event filter copies it to the
 * shortcuts.
 */
#include "main_form.h"

#include "byte_text.h"
#include "error_reporter.h"
#include "file_drop_filter.h"
#include "help_text.h"
#include "jumblore/generation_run.h"
#include "jumblore/source_reader.h"
#include "ui_main_form.h"

#include <QFile>
#include <QLabel>
#include <QShortcut>

TJumbloreGenerator::TJumbloreGenerator(QWidget* parent)
    : QMainWindow(parent)
    , ui_(std::make_unique<Ui::TJumbloreGenerator>()) {
    ui_->setupUi(this);
    // The form's stored position is not applied by setupUi to a top-level window.
    move(344, 122);
    // Labels size themselves to their text, so that no font, however wide, cuts it.
    for (QLabel* label : {ui_->lblPattern, ui_->lblOutput, ui_->lblSeed})
        label->resize(label->size().expandedTo(label->sizeHint()));
    ConnectReported(ui_->btnLoad, &QPushButton::clicked, this, &TJumbloreGenerator::btnLoadClick);
    ConnectReported(ui_->btnGenerate, &QPushButton::clicked, this,
                    &TJumbloreGenerator::btnGenerateClick);
    AddShortcuts();
    AcceptFileDrops();
    // Comes after AddShortcuts, so that disabling the button here reaches the event filter and
    // turns the Generate keys off as well.
    FormCreate();
}

// The keys press the buttons, so that they do exactly what a click does, and the
// Generate keys work only while the button does.
void TJumbloreGenerator::AddShortcuts() {
    auto* load = new QShortcut(QKeySequence::Open, this);
    connect(load, &QShortcut::activated, ui_->btnLoad, &QPushButton::click);
    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::Key_G), QKeySequence(Qt::CTRL | Qt::Key_Return),
          QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
        auto* generate = new QShortcut(keys, this);
        generate->setEnabled(ui_->btnGenerate->isEnabled());
        connect(generate, &QShortcut::activated, ui_->btnGenerate, &QPushButton::click);
        generateShortcuts_ << generate;
    }
    ui_->btnGenerate->installEventFilter(this);
}

// A file dropped anywhere on the window is loaded as if chosen in the file dialog.
void TJumbloreGenerator::AcceptFileDrops() {
    auto* drops = new FileDropFilter(this, [this](const QString& path) {
        // A drop does not arrive through ConnectReported, so its errors are routed to the reporter
        // here.
        RunReported(this, [&] {
            OpenDialog1.Remember(path);
            LoadSource(path);
        });
    });
    drops->watch(this);
}

bool TJumbloreGenerator::eventFilter(QObject* watched, QEvent* event) {
    // The event is only observed: it still goes on to the base class, so the button handles it as
    // usual.
    if (watched == ui_->btnGenerate && event->type() == QEvent::EnabledChange)
        for (QShortcut* shortcut : generateShortcuts_)
            shortcut->setEnabled(ui_->btnGenerate->isEnabled());
    return QMainWindow::eventFilter(watched, event);
}

// Defined here, where the Ui class is complete, because unique_ptr must be able to delete it.
TJumbloreGenerator::~TJumbloreGenerator() = default;

void TJumbloreGenerator::FormCreate() {
    ui_->btnGenerate->setEnabled(false);
    ui_->OutputMemo->setPlainText(TextFromBytes(HelpText));
    ui_->OutputMemo->setFocus();
}

void TJumbloreGenerator::btnLoadClick() {
    const QString path = OpenDialog1.Execute(this);
    if (path.isEmpty())
        return;
    LoadSource(path);
}

void TJumbloreGenerator::LoadSource(const QString& path) {
    // If this throws, the status bar and the button keep their previous state.
    jumblore::OpenSource(generator_, QFile::encodeName(path).toStdString());
    ui_->StatusBar1->setSimpleText(QFile::decodeName(generator_.SourceFileName.c_str()));
    ui_->btnGenerate->setEnabled(true);
}

void TJumbloreGenerator::btnGenerateClick() {
    // Emptied before the run, so a run that throws leaves no earlier text behind.
    ui_->OutputMemo->setPlainText(QString());

    jumblore::GenerationSettings settings;
    settings.StartSeed = ui_->SeedValue->value();
    settings.OutputTarget = ui_->CharacterLength->value();
    settings.PatternSize = ui_->PatternLength->value();
    settings.VerseStyle = !ui_->RadioProse->isChecked();

    const jumblore::RunResult result = jumblore::RunGeneration(generator_, settings);
    ui_->StatusBar1->setSimpleText(QString::fromStdString(result.ReadSummary));

    // The memo was emptied above, so the new text starts with a line break.
    ui_->OutputMemo->setPlainText(ui_->OutputMemo->toPlainText() +
                                  TextFromBytes("\r\n" + result.OutputText));
}
