#include "drawn_pixels.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QPixmap>
#include <QRadioButton>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace {

int Difference(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// A frame's line against the ground of a control: well apart, not the steps of a
// gradient or the edge of a glyph's anti-aliasing.
constexpr int FrameContrast = 40;

// `widget`'s rectangle in its window's screen pixels.
QRect ScreenRect(const QWidget* widget, double ratio) {
    const QRect logical(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
    const QPoint topLeft(static_cast<int>(std::floor(logical.left() * ratio)),
                         static_cast<int>(std::floor(logical.top() * ratio)));
    const QPoint end(static_cast<int>(std::ceil((logical.left() + logical.width()) * ratio)),
                     static_cast<int>(std::ceil((logical.top() + logical.height()) * ratio)));
    return {topLeft, end - QPoint(1, 1)};
}

// The gaps between the ink of `withText` (what differs from `withoutText`) and the
// nearest other pixel of `withoutText` on each side, the least of each side's rows
// or columns.
struct Gaps {
    int left = 0, right = 0, top = 0, bottom = 0;
    bool inked = false;
};
Gaps InkGaps(const QImage& withText, const QImage& withoutText, const QRect& area) {
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (withText.pixel(x, y) != withoutText.pixel(x, y))
                ink |= QRect(x, y, 1, 1);
    Gaps gaps;
    if (ink.isEmpty())
        return gaps;
    gaps.inked = true;
    // Steps from the ink's edge outward until a pixel of the image without text is
    // apart from the ground where the ink began.
    const auto gap = [&](QPoint from, QPoint step) {
        const QRgb ground = withoutText.pixel(from);
        int count = 0;
        for (QPoint at = from + step; area.contains(at); at += step, ++count)
            if (Difference(withoutText.pixel(at), ground) >= FrameContrast)
                return count;
        return count;
    };
    gaps.left = gaps.right = gaps.top = gaps.bottom = std::numeric_limits<int>::max();
    for (int y = ink.top(); y <= ink.bottom(); ++y) {
        gaps.left = std::min(gaps.left, gap({ink.left(), y}, {-1, 0}));
        gaps.right = std::min(gaps.right, gap({ink.right(), y}, {1, 0}));
    }
    for (int x = ink.left(); x <= ink.right(); ++x) {
        gaps.top = std::min(gaps.top, gap({x, ink.top()}, {0, -1}));
        gaps.bottom = std::min(gaps.bottom, gap({x, ink.bottom()}, {0, 1}));
    }
    return gaps;
}

} // namespace

QImage ScreenPixels(QWidget* window) {
    // The window painted as for its screen, at its scale factor. (The offscreen
    // platform's own grab of a window is cut to the window's size in the toolkit's
    // pixels at a scale factor above 1.)
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QString CaptionsNearerThan(QWidget* form, int margin) {
    const double ratio = form->devicePixelRatioF();
    QString nearer;
    for (QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || button->text().isEmpty())
            continue;
        // A radio button's text stands in its group, whose frame is around it.
        QWidget* framed = button;
        if (qobject_cast<QRadioButton*>(button) != nullptr && button->parentWidget() != nullptr)
            framed = button->parentWidget();
        const QString caption = button->text();
        const QImage withText = ScreenPixels(form);
        button->setText(QString());
        button->repaint();
        const QImage withoutText = ScreenPixels(form);
        button->setText(caption);
        button->repaint();
        const QRect area = ScreenRect(framed, ratio) & withText.rect();
        const Gaps gaps = InkGaps(withText, withoutText, area);
        if (!gaps.inked) {
            nearer += QStringLiteral("%1: no caption drawn; ").arg(button->objectName());
            continue;
        }
        if (std::min({gaps.left, gaps.right, gaps.top, gaps.bottom}) < margin)
            nearer += QStringLiteral("%1 '%2': %3 px left, %4 right, %5 above, %6 below; ")
                          .arg(button->objectName(), caption)
                          .arg(gaps.left)
                          .arg(gaps.right)
                          .arg(gaps.top)
                          .arg(gaps.bottom);
    }
    return nearer;
}

QString FrameEdgesMissing(QWidget* control) {
    QWidget* window = control->window();
    const double ratio = window->devicePixelRatioF();
    const QImage pixels = ScreenPixels(window);
    const QRect rect = ScreenRect(control, ratio) & pixels.rect();
    const QRgb ground = window->palette().color(QPalette::Window).rgb();
    const int depth = 2 + static_cast<int>(std::ceil(ratio));
    // A line along a side: a row or column of the control, its middle half darker
    // than the window's ground by a frame's contrast, all of it.
    const auto line = [&](QPoint start, QPoint along, int length) {
        for (int i = length / 4; i < length - length / 4; ++i) {
            const QRgb pixel = pixels.pixel(start + along * i);
            if (qGray(ground) - qGray(pixel) < FrameContrast / 2)
                return false;
        }
        return true;
    };
    const auto side = [&](QPoint outer, QPoint inward, QPoint along, int length) {
        for (int d = 0; d < depth; ++d)
            if (line(outer + inward * d, along, length))
                return true;
        return false;
    };
    QString missing;
    if (!side(rect.topLeft(), {1, 0}, {0, 1}, rect.height()))
        missing += QStringLiteral("left ");
    if (!side(rect.topRight(), {-1, 0}, {0, 1}, rect.height()))
        missing += QStringLiteral("right ");
    if (!side(rect.topLeft(), {0, 1}, {1, 0}, rect.width()))
        missing += QStringLiteral("top ");
    if (!side(rect.bottomLeft(), {0, -1}, {1, 0}, rect.width()))
        missing += QStringLiteral("bottom ");
    if (missing.isEmpty())
        return {};
    return QStringLiteral("%1 at %2,%3 %4x%5 screen pixels: no %6edge")
        .arg(control->objectName())
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height())
        .arg(missing);
}
