#pragma once

#include <QPointer>
#include <QTimer>
#include <functional>

class QWidget;

// Calls `answer` with the next modal widget that opens, once it is on the screen, from
// inside its event loop.
// Ends with its scope: a test that fails before its dialog opens leaves nothing behind
// that would answer the next test's dialog.
class ModalAnswer {
public:
    explicit ModalAnswer(std::function<void(QWidget*)> answer);
    ~ModalAnswer();
    ModalAnswer(const ModalAnswer&) = delete;
    ModalAnswer& operator=(const ModalAnswer&) = delete;

    // Whether the answer has been given.
    bool Answered() const { return poll_.isNull() || !poll_->isActive(); }

private:
    QPointer<QTimer> poll_;
};
