#pragma once

#include <QProxyStyle>

// The desktop's style with the parts it draws at a fixed size, the indicators of
// radio buttons and the arrows of spin boxes, scaled with the form, so that a form
// grown for a large font does not keep 9-point indicators.
class FormStyle : public QProxyStyle {
public:
    explicit FormStyle(double factor);

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget = nullptr) const override;

private:
    double factor_;
};
