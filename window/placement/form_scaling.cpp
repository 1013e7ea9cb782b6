#include "placement/form_scaling.h"

#include <QFont>
#include <QFontMetricsF>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

int Scaled(int length, double factor) {
    return static_cast<int>(std::lround(length * factor));
}

QRect Scaled(const QRect& rect, double factor) {
    // Scaling both corners keeps neighbouring controls from overlapping by rounding.
    const QPoint topLeft(Scaled(rect.left(), factor), Scaled(rect.top(), factor));
    const QPoint bottomRight(Scaled(rect.left() + rect.width(), factor),
                             Scaled(rect.top() + rect.height(), factor));
    return {topLeft, bottomRight - QPoint(1, 1)};
}

} // namespace

double FontScaleFactor(const QFont& font) {
    QFont design = font;
    design.setPixelSize(DesignFontPixels);
    return std::max(1.0, QFontMetricsF(font).height() / QFontMetricsF(design).height());
}

double CaptionScaleFactor(const QList<QWidget*>& captions, int designWidth) {
    double factor = 1.0;
    for (const QWidget* caption : captions) {
        const int room = designWidth - RightMargin - caption->x();
        if (room > 0)
            factor = std::max(factor, double(caption->sizeHint().width()) / room);
    }
    return factor;
}

void ScaleForm(QMainWindow* form, QWidget* clientArea, QWidget* statusBar, double factor) {
    if (factor <= 1.0)
        return;
    for (QWidget* control : clientArea->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        control->setGeometry(Scaled(control->geometry(), factor));
    statusBar->setFixedHeight(Scaled(statusBar->height(), factor));
    form->resize(Scaled(form->width(), factor), Scaled(form->height(), factor));
}

ScreenArea AreaOf(const QScreen& screen) {
    return {screen.geometry(), screen.availableGeometry(), screen.devicePixelRatio()};
}

QPoint ToolkitPoint(const ScreenArea& screen, QPoint screenPixels) {
    // The toolkit places a window at its position times the scale factor from the
    // screen's origin, so the position is divided by it first.
    return screen.geometry.topLeft() +
           QPoint(static_cast<int>(std::lround(screenPixels.x() / screen.ratio)),
                  static_cast<int>(std::lround(screenPixels.y() / screen.ratio)));
}

FormFit FitForm(QSize design, double wantedFactor, const QMargins& frame, const ScreenArea& screen,
                QPoint wanted) {
    const QRect& available = screen.available;
    const int frameWidth = frame.left() + frame.right();
    const int frameHeight = frame.top() + frame.bottom();
    FormFit fit;
    fit.factor = std::max(
        1.0, std::min({wantedFactor, double(available.width() - frameWidth) / design.width(),
                       double(available.height() - frameHeight) / design.height()}));
    const QSize size(Scaled(design.width(), fit.factor) + frameWidth,
                     Scaled(design.height(), fit.factor) + frameHeight);
    if (size.width() > available.width() || size.height() > available.height()) {
        // Even the design is larger, in one direction or both: the title bar and the
        // first controls are what must be on the screen.
        fit.position = available.topLeft();
        return fit;
    }

    const int right = available.left() + available.width() - size.width();
    const int bottom = available.top() + available.height() - size.height();
    fit.position = QPoint(std::max(available.left(), std::min(wanted.x(), right)),
                          std::max(available.top(), std::min(wanted.y(), bottom)));
    fit.atWanted = fit.position == wanted;
    return fit;
}

QMargins LikelyFrame(double ratio) {
    // Borders of a few pixels and a title bar of about 30, in the screen's own pixels.
    const auto pixels = [ratio](int screenPixels) {
        return static_cast<int>(std::ceil(screenPixels / ratio));
    };
    return {pixels(4), pixels(30), pixels(4), pixels(4)};
}

void WidenToCaption(QPushButton* button) {
    // What the style puts around a caption (its margins and the frame), for the text
    // in the button's font; an empty caption in the option, as the style's minimum
    // width for a captioned button is no margin of the text's.
    QStyleOptionButton option;
    option.initFrom(button);
    const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    const QSize needed =
        button->style()->sizeFromContents(QStyle::CT_PushButton, &option, text, button);
    button->resize(button->size().expandedTo(needed));
}
