/*
 * Wraps a fresh copy of the application's current style and enlarges check and radio marks and
 * spin box arrows by one factor. Both overrides ask the base style first, then scale its answer;
 * other measures pass through unchanged.
 */
#include "form_style.h"

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOptionSpinBox>
#include <cmath>

// The proxy takes ownership of its base style, so it gets a new instance rather than the
// application's own.
FormStyle::FormStyle(double factor)
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
    , factor_(factor) {}

int FormStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                           const QWidget* widget) const {
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
        return static_cast<int>(std::lround(base * factor_));
    default:
        return base;
    }
}

QRect FormStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                SubControl part, const QWidget* widget) const {
    const QRect base = QProxyStyle::subControlRect(control, option, part, widget);
    if (control != CC_SpinBox || factor_ <= 1.0)
        return base;
    // The arrows' column, widened by the factor at the right edge; the text gives way.
    const QRect up = QProxyStyle::subControlRect(control, option, SC_SpinBoxUp, widget);
    if (up.isEmpty())
        return base;
    // An arrow column 16 wide at factor 1.5 gains 8 pixels: the arrows' left edge and the text's
    // right edge both move left by 8.
    const int extra = static_cast<int>(std::lround(up.width() * (factor_ - 1.0)));
    switch (part) {
    case SC_SpinBoxUp:
    case SC_SpinBoxDown:
        return base.adjusted(-extra, 0, 0, 0);
    case SC_SpinBoxEditField:
        return base.adjusted(0, 0, -extra, 0);
    default:
        return base;
    }
}
