#pragma once

#include "dialogs/open_file_dialog.h"
#include "jumblore/generator_state.h"

#include <QList>
#include <QMainWindow>
#include <QPoint>
#include <memory>
#include <optional>

class QAction;
class QShortcut;
class ScreenReaderNotice;

namespace Ui {
class TJumbloreGenerator;
}

// The program's one window: Load picks the sample, Generate writes a parody of it.
// The handlers catch nothing; an error they raise is shown by the error reporter.
class TJumbloreGenerator : public QMainWindow {
    Q_OBJECT

public:
    explicit TJumbloreGenerator(QWidget* parent = nullptr);
    ~TJumbloreGenerator() override;

    // Opens `path` as the sample: the Load command once a file has been chosen.
    void LoadSource(const QString& path);

    // The first show also puts the frame on its exact screen pixel, where it fits.
    void setVisible(bool visible) override;

public slots:
    void btnLoadClick();
    void btnGenerateClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void FitToFontAndScreen();
    void AddShortcuts();
    void UndoFromAnywhere();
    void AcceptFileDrops();
    void OfferSavingTheText();
    void SaveTextAs();
    void NameWhatScreenReadersFind();
    void KeepTheGripToAResizableWindow();

    std::unique_ptr<Ui::TJumbloreGenerator> ui_;
    OpenFileDialog OpenDialog1;
    QList<QShortcut*> generateShortcuts_;
    QAction* saveTextAs_ = nullptr;
    QAction* about_ = nullptr;
    ScreenReaderNotice* notice_ = nullptr;
    // Where the frame goes in screen pixels once the window is first shown, when the
    // toolkit's own placement may be a pixel off.
    std::optional<QPoint> screenPixelsOnShow_;
    jumblore::GeneratorState generator_;
};
