#include "form/main_form.h"

#include "dialogs/about_box.h"
#include "dialogs/file_names.h"
#include "errors/error_reporter.h"
#include "form/byte_text.h"
#include "form/file_drop_filter.h"
#include "form/form_design.h"
#include "form/form_style.h"
#include "form/help_text.h"
#include "jumblore/generation_run.h"
#include "jumblore/io_error.h"
#include "jumblore/source_reader.h"
#include "languages/reader_messages.h"
#include "placement/form_scaling.h"
#include "placement/screen_pixel_placement.h"
#include "saving/save_text.h"
#include "ui_main_form.h"
#include "widgets/immediate_mnemonic.h"
#include "widgets/return_presses_button.h"
#include "widgets/screen_reader_notice.h"
#include "widgets/standard_keys.h"
#include "widgets/text_zoom.h"
#include "widgets/whole_pixel_frame.h"

#include <QAction>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSizeGrip>
#include <QTextCursor>
#include <algorithm>

TJumbloreGenerator::TJumbloreGenerator(QWidget* parent)
    : QMainWindow(parent)
    , ui_(std::make_unique<Ui::TJumbloreGenerator>()) {
    ui_->setupUi(this);
    FitToFontAndScreen();
    ConnectReported(ui_->btnLoad, &QPushButton::clicked, this, &TJumbloreGenerator::btnLoadClick);
    ConnectReported(ui_->btnGenerate, &QPushButton::clicked, this,
                    &TJumbloreGenerator::btnGenerateClick);
    AddShortcuts();
    AcceptFileDrops();
    OfferSavingTheText();
    NameWhatScreenReadersFind();
    new TextZoom(ui_->OutputMemo, this);
    new WholePixelFrame(ui_->OutputMemo);
    FormCreate();
}

// The form is laid out for the default font at 96 dpi. The toolkit scales it for the
// screen's dpi; a larger desktop font, or a caption wider than the design's (a bold
// font, a translation), scales it as a whole here, so that no text is cut, as far as
// the screen has room: on a small screen the form and its font are
// scaled less. The stored position is in screen pixels and is not scaled.
void TJumbloreGenerator::FitToFontAndScreen() {
    const ScreenArea shownOn = AreaOf(*screen());
    const QSize design = FormDesign.size;
    const double wanted = std::max(
        FontScaleFactor(font()),
        CaptionScaleFactor({ui_->lblPattern, ui_->lblOutput, ui_->lblSeed}, design.width()));
    const FormFit fit = FitForm(design, wanted, LikelyFrame(shownOn.ratio), shownOn,
                                ToolkitPoint(shownOn, FormDesign.screenPixels));
    // A screen's top-left corner is the same in the toolkit's pixels as in its own.
    if (fit.atWanted)
        screenPixelsOnShow_ = shownOn.geometry.topLeft() + FormDesign.screenPixels;
    if (fit.factor < wanted) {
        // The text shrinks with the form, so that it still fits its controls.
        QFont smaller = font();
        if (smaller.pointSizeF() > 0)
            smaller.setPointSizeF(smaller.pointSizeF() * fit.factor / wanted);
        else
            smaller.setPixelSize(static_cast<int>(smaller.pixelSize() * fit.factor / wanted));
        setFont(smaller);
    }
    // A new font may have changed the window's size; the design is what is scaled.
    resize(design);
    ScaleForm(this, ui_->ClientArea, ui_->StatusBar1, fit.factor);
    if (fit.factor > 1.0) {
        auto* style = new FormStyle(fit.factor);
        style->setParent(this);
        for (QWidget* control :
             std::initializer_list<QWidget*>{ui_->RadioProse, ui_->RadioVerse, ui_->PatternLength,
                                             ui_->CharacterLength, ui_->SeedValue})
            control->setStyle(style);
    }
    // Labels and buttons grow to their text, so that no font and no language cuts it.
    // A font wider or taller than the one the form was drawn with (a bold one, or one
    // with taller lines), or a longer translation, is what may need the room; each
    // grows to the right and down, where the form leaves it free.
    for (QLabel* label : {ui_->lblPattern, ui_->lblOutput, ui_->lblSeed})
        label->resize(label->size().expandedTo(label->sizeHint()));
    for (QPushButton* button : {ui_->btnLoad, ui_->btnGenerate})
        WidenToCaption(button);
    move(fit.position);
}

void TJumbloreGenerator::setVisible(bool visible) {
    QMainWindow::setVisible(visible);
    // Only a shown window has a native one to place.
    if (visible && screenPixelsOnShow_) {
        MoveFrameToScreenPixels(this, *screenPixelsOnShow_);
        screenPixelsOnShow_.reset();
    }
}

// The keys press the buttons, so that they do exactly what a click does, and the
// Generate keys work only while the button does.
void TJumbloreGenerator::AddShortcuts() {
    auto* load = new QShortcut(this);
    load->setKeys(StandardKeys(QKeySequence::Open));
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

    // The platform's Quit, Ctrl+Q on Linux desktops whatever the theme; Windows has none
    // (Alt+F4 is its).
    auto* quit = new QShortcut(this);
    quit->setKeys(StandardKeys(QKeySequence::Quit));
    connect(quit, &QShortcut::activated, this, &QWidget::close);

    auto* returnKeys = new ReturnPressesButton(this);
    returnKeys->watch(ui_->btnLoad);
    returnKeys->watch(ui_->btnGenerate);

    auto* mnemonics = new ImmediateMnemonic(this);
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
             ui_->btnLoad, ui_->btnGenerate, ui_->RadioProse, ui_->RadioVerse})
        mnemonics->watch(button);
    UndoFromAnywhere();
}

// Undo and redo reach the text area's steps, a Generate among them, wherever the focus
// is. The text area and a spin box with an edit of its own to undo take the keys
// first, as text fields do.
void TJumbloreGenerator::UndoFromAnywhere() {
    QPlainTextEdit* memo = ui_->OutputMemo;
    auto* undo = new QShortcut(QKeySequence::Undo, this);
    connect(undo, &QShortcut::activated, memo, &QPlainTextEdit::undo);
    auto* redo = new QShortcut(QKeySequence::Redo, this);
    connect(redo, &QShortcut::activated, memo, &QPlainTextEdit::redo);
}

// "Save Text As…" in the memo's context menu and on Ctrl+S, whenever the memo holds
// text. It saves what the memo shows, the user's own edits included.
void TJumbloreGenerator::OfferSavingTheText() {
    saveTextAs_ = new QAction(tr("Save Text As\u2026"), this);
    saveTextAs_->setObjectName(QStringLiteral("actionSaveTextAs"));
    saveTextAs_->setShortcuts(StandardKeys(QKeySequence::Save));
    saveTextAs_->setShortcutContext(Qt::WindowShortcut);
    addAction(saveTextAs_);
    connect(saveTextAs_, &QAction::triggered, this,
            [this] { RunReported(this, [this] { SaveTextAs(); }); });
    QPlainTextEdit* memo = ui_->OutputMemo;
    connect(memo, &QPlainTextEdit::textChanged, this,
            [this, memo] { saveTextAs_->setEnabled(!memo->document()->isEmpty()); });

    about_ = new QAction(tr("About Jumblore"), this);
    about_->setObjectName(QStringLiteral("actionAbout"));
    about_->setMenuRole(QAction::AboutRole);
    connect(about_, &QAction::triggered, this, [this] { ShowAboutBox(this); });

    memo->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(memo, &QWidget::customContextMenuRequested, this, [this, memo](const QPoint& at) {
        QMenu* menu = memo->createStandardContextMenu(at);
        menu->setObjectName(QStringLiteral("OutputMemoMenu"));
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addSeparator();
        menu->addAction(saveTextAs_);
        menu->addAction(about_);
        menu->popup(memo->viewport()->mapToGlobal(at));
    });
}

void TJumbloreGenerator::SaveTextAs() {
    const QString sample = ShownFileName(generator_.SourceFileName);
    const QString folder = sample.isEmpty() ? QString() : QFileInfo(sample).absolutePath();
    const QString path = SaveFileDialog::Execute(this, folder);
    if (path.isEmpty())
        return;
    try {
        SaveText(path, ui_->OutputMemo->toPlainText());
    } catch (const jumblore::IoError& error) {
        ShowSaveFailure(this, path, ShownErrorMessage(error));
    }
}

// A file dropped anywhere on the window is loaded as if chosen in the file dialog.
void TJumbloreGenerator::AcceptFileDrops() {
    auto* drops = new FileDropFilter(this, [this](const QString& path) {
        RunReported(this, [&] {
            OpenDialog1.Remember(path);
            LoadSource(path);
        });
    });
    drops->watch(this);
}

bool TJumbloreGenerator::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui_->btnGenerate && event->type() == QEvent::EnabledChange)
        for (QShortcut* shortcut : generateShortcuts_)
            shortcut->setEnabled(ui_->btnGenerate->isEnabled());
    // A window's size limits are set before it is shown, or change its layout.
    if (watched == this &&
        (event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest))
        KeepTheGripToAResizableWindow();
    return QMainWindow::eventFilter(watched, event);
}

TJumbloreGenerator::~TJumbloreGenerator() = default;

void TJumbloreGenerator::FormCreate() {
    ui_->btnGenerate->setEnabled(false);
    ui_->OutputMemo->setPlainText(ShownHelpText());
    ui_->OutputMemo->setFocus();
}

void TJumbloreGenerator::btnLoadClick() {
    const QString path = OpenDialog1.Execute(this);
    if (path.isEmpty())
        return;
    LoadSource(path);
}

void TJumbloreGenerator::LoadSource(const QString& path) {
    jumblore::OpenSource(generator_, GeneratorFileName(path));
    ui_->StatusBar1->setSimpleText(ShownFileName(generator_.SourceFileName));
    ui_->btnGenerate->setEnabled(true);
    notice_->Announce(ui_->StatusBar1->simpleText());
}

// One Generate is one step of the text area's undo: Ctrl+Z brings back what it showed
// before, the user's edits included, and redo the run's text. The status line is not
// the text area's and stays.
void TJumbloreGenerator::btnGenerateClick() {
    QTextCursor text(ui_->OutputMemo->document());
    text.beginEditBlock();
    // A run that fails leaves the text area empty, and still one step to undo.
    const auto endStep = qScopeGuard([&text] { text.endEditBlock(); });
    text.select(QTextCursor::Document);
    text.removeSelectedText();

    // A number still being typed counts as the box will show it, and a style whose
    // click is under way (a button held down by a key, an animated click) as it will
    // be checked: the run uses what the window shows once the keys are done.
    for (QSpinBox* box : {ui_->SeedValue, ui_->CharacterLength, ui_->PatternLength})
        box->interpretText();
    const auto pending = [](const QAbstractButton* button) {
        return button->isDown() && QGuiApplication::mouseButtons() == Qt::NoButton;
    };
    bool verse = !ui_->RadioProse->isChecked();
    if (pending(ui_->RadioVerse))
        verse = true;
    else if (pending(ui_->RadioProse))
        verse = false;

    jumblore::GenerationSettings settings;
    settings.StartSeed = ui_->SeedValue->value();
    settings.OutputTarget = ui_->CharacterLength->value();
    settings.PatternSize = ui_->PatternLength->value();
    settings.VerseStyle = verse;

    const jumblore::RunResult result = jumblore::RunGeneration(generator_, settings);
    ui_->StatusBar1->setSimpleText(ShownReadSummary(result.ReadSummary));

    // The text area is empty here: its text followed by the line break and the output.
    text.movePosition(QTextCursor::End);
    text.insertText(TextFromBytes("\r\n" + result.OutputText));
    notice_->Announce(ui_->OutputMemo->toPlainText().trimmed());
}

// The parts of the window that the toolkit adds have names too, in the window's
// language, so that a screen reader says what they are.
void TJumbloreGenerator::NameWhatScreenReadersFind() {
    ui_->OutputMemo->verticalScrollBar()->setAccessibleName(tr("Text scroll bar"));
    ui_->OutputMemo->horizontalScrollBar()->setAccessibleName(tr("Text horizontal scroll bar"));
    if (auto* grip = ui_->StatusBar1->findChild<QSizeGrip*>())
        grip->setAccessibleName(tr("Resize the window"));
    installEventFilter(this);
    notice_ = new ScreenReaderNotice(this);
}

// The size grip is there only while the window can be resized: not at a fixed size
// (here), maximised or full screen (the grip sees to those itself). The status bar
// makes a new grip, hidden, each time it is enabled.
void TJumbloreGenerator::KeepTheGripToAResizableWindow() {
    const bool resizable = minimumSize() != maximumSize();
    if (ui_->StatusBar1->isSizeGripEnabled() == resizable)
        return;
    ui_->StatusBar1->setSizeGripEnabled(resizable);
    auto* grip = ui_->StatusBar1->findChild<QSizeGrip*>();
    if (grip == nullptr)
        return;
    grip->setAccessibleName(tr("Resize the window"));
    if (ui_->StatusBar1->isVisible() &&
        !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        grip->show();
}
