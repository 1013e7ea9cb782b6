#include "widgets/simple_text_status_bar.h"

#include <QLabel>
#include <QResizeEvent>
#include <algorithm>

// A label that shows as much of its text as its width allows, the middle elided. It
// asks for no width of its own, so a long text cannot make its window grow.
class ElidingLabel : public QLabel {
public:
    explicit ElidingLabel(QWidget* parent)
        : QLabel(parent) {
        setTextFormat(Qt::PlainText);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        setMinimumWidth(0);
    }

    const QString& fullText() const { return full_; }
    void setFullText(const QString& text) {
        full_ = text;
        setToolTip(text);
        setAccessibleDescription(text);
        Elide();
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QLabel::resizeEvent(event);
        Elide();
    }

private:
    void Elide() {
        const int room = contentsRect().width() - 2 * margin() - 2 * std::max(indent(), 0);
        setText(fontMetrics().elidedText(full_, Qt::ElideMiddle, std::max(room, 0)));
    }

    QString full_;
};

SimpleTextStatusBar::SimpleTextStatusBar(QWidget* parent)
    : QStatusBar(parent)
    , line_(new ElidingLabel(this)) {
    line_->setObjectName(QStringLiteral("SimpleText"));
    addPermanentWidget(line_, 1);
}

QString SimpleTextStatusBar::simpleText() const {
    return line_->fullText();
}

void SimpleTextStatusBar::setSimpleText(const QString& text) {
    line_->setFullText(text);
}
