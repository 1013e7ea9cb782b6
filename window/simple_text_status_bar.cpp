/*
 * Fills the bar with one plain-text label, so markup in the text shows as typed.
 */
#include "simple_text_status_bar.h"

SimpleTextStatusBar::SimpleTextStatusBar(QWidget* parent)
    : QStatusBar(parent)
    , line_(new QLabel(this)) {
    line_->setObjectName(QStringLiteral("SimpleText"));
    line_->setTextFormat(Qt::PlainText);
    addPermanentWidget(line_, 1);
}
