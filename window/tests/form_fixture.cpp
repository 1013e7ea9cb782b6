/*
 * Each test gets a form of its own, built and activated in init and destroyed in cleanup, while
 * its file dialog is answered by a lambda that records the request; LoadFile installs that answer
 * before it clicks, since the click opens the dialog.
 */
#include "form_fixture.h"

#include "window_test_support.h"

#include <QFile>
#include <QTest>

void FormFixture::init() {
    QVERIFY(folder_.isValid());
    catPath_ = WriteSample("cat.txt", "the cat sat on the mat");
    form_ = std::make_unique<TJumbloreGenerator>();
    form_->show();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get(), WindowReadyTimeout));
}

void FormFixture::cleanup() {
    form_.reset();
    OpenFileDialog::RestoreChooser();
    requests_.clear();
}

QString FormFixture::WriteSample(const QString& name, const QByteArray& bytes) {
    QFile file(folder_.filePath(name));
    // A short write counts as a failure too.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write a sample");
    return file.fileName();
}

void FormFixture::ChooseNext(const QString& path) {
    OpenFileDialog::ReplaceChooser([this, path](QWidget*, const OpenDialogRequest& request) {
        requests_ << request;
        return path;
    });
}

void FormFixture::LoadFile(const QString& path) {
    ChooseNext(path);
    QTest::mouseClick(Load(), Qt::LeftButton);
}
