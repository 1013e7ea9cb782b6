#include "form_scaling.h"

#include <QFont>
#include <QFontMetricsF>
#include <QMainWindow>
#include <QScreen>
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

void ScaleForm(QMainWindow* form, QWidget* clientArea, QWidget* statusBar, double factor) {
    if (factor <= 1.0)
        return;
    for (QWidget* control : clientArea->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        control->setGeometry(Scaled(control->geometry(), factor));
    statusBar->setFixedHeight(Scaled(statusBar->height(), factor));
    form->resize(Scaled(form->width(), factor), Scaled(form->height(), factor));
}

void PlaceAtScreenPixels(QWidget* window, QPoint screenPixels) {
    // The toolkit places a window at its position times the scale factor from the
    // screen's origin, so the position is divided by it first.
    QScreen* screen = window->screen();
    const double ratio = screen->devicePixelRatio();
    const QPoint origin = screen->geometry().topLeft();
    window->move(origin + QPoint(static_cast<int>(std::lround(screenPixels.x() / ratio)),
                                 static_cast<int>(std::lround(screenPixels.y() / ratio))));
}
