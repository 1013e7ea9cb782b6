#include "modal_answer.h"

#include <QApplication>
#include <QWidget>

ModalAnswer::ModalAnswer(std::function<void(QWidget*)> answer)
    : poll_(new QTimer(qApp)) {
    poll_->setInterval(10);
    QTimer* poll = poll_;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer = std::move(answer)] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            poll->stop();
            answer(modal);
        }
    });
    poll->start();
}

ModalAnswer::~ModalAnswer() {
    // Deleted later, as the answer may still be running inside the timer's own slot.
    if (!poll_.isNull()) {
        poll_->stop();
        poll_->deleteLater();
    }
}
