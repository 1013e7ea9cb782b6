#pragma once

#include "dialogs/open_file_dialog.h"
#include "form/main_form.h"
#include "widgets/simple_text_status_bar.h"

#include <QList>
#include <QObject>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <memory>

// A fresh, shown and active window for every test, a throwaway folder for samples,
// and the file dialog answered by the test. The controls are found by their names.
class FormFixture : public QObject {
    Q_OBJECT

protected slots:
    void init();
    void cleanup();

protected:
    QString WriteSample(const QString& name, const QByteArray& bytes);
    // The next file dialog returns `path` (empty: the user cancels) and is recorded.
    void ChooseNext(const QString& path);
    void LoadFile(const QString& path);

    QPushButton* Load() const { return form_->findChild<QPushButton*>("btnLoad"); }
    QPushButton* Generate() const { return form_->findChild<QPushButton*>("btnGenerate"); }
    QPlainTextEdit* Memo() const { return form_->findChild<QPlainTextEdit*>("OutputMemo"); }
    SimpleTextStatusBar* Status() const {
        return form_->findChild<SimpleTextStatusBar*>("StatusBar1");
    }
    QSpinBox* Spin(const char* name) const { return form_->findChild<QSpinBox*>(name); }
    QRadioButton* Radio(const char* name) const { return form_->findChild<QRadioButton*>(name); }

    QTemporaryDir folder_;
    QString catPath_; // 'the cat sat on the mat'
    std::unique_ptr<TJumbloreGenerator> form_;
    QList<OpenDialogRequest> requests_;
};
