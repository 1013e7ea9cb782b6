#include "form/form_style.h"

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOptionSpinBox>
#include <algorithm>
#include <cmath>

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
    // The arrows' column as wide as the design's times the factor, at the right edge;
    // the text gives way. Some styles already widen it with the box's height, others
    // keep it fixed: the design's width is what the style gives a box of design size.
    const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(option);
    const QRect up = QProxyStyle::subControlRect(control, option, SC_SpinBoxUp, widget);
    if (spin == nullptr || up.isEmpty())
        return base;
    QStyleOptionSpinBox design = *spin;
    design.rect.setSize((QSizeF(spin->rect.size()) / factor_).toSize());
    const int designWidth =
        QProxyStyle::subControlRect(control, &design, SC_SpinBoxUp, widget).width();
    const int extra =
        std::max(0, static_cast<int>(std::lround(designWidth * factor_)) - up.width());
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
