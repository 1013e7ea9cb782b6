#include "modal_answer.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

ModalAnswer::ModalAnswer(std::function<void(QWidget*)> answer)
    : poll_(new QTimer(qApp)) {
    poll_->setInterval(10);
    QTimer* poll = poll_;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer = std::move(answer)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr)
            return;
        // Answered as a user would: once it is on the screen. Before that its layout
        // may still wait in the event queue, as it can on a busy machine under a window
        // manager, and a click then lands on a button of no height and is lost. A
        // system's own dialog (Windows' file dialogs) is never a window of the
        // toolkit's, so it is answered as soon as it is there.
        const bool drawnByTheToolkit = !modal->testAttribute(Qt::WA_DontShowOnScreen);
        if (drawnByTheToolkit &&
            (modal->windowHandle() == nullptr || !modal->windowHandle()->isExposed()))
            return;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        poll->stop();
        answer(modal);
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
