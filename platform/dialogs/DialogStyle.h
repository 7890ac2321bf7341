#pragma once

#include <QProxyStyle>

// The look of dialog controls: the platform's widget style with the handheld's compact
// metrics (small radio indicators, narrow drop-down arrows), so that the texts of the
// templates fit their controls on a 240-pixel screen.
class DialogStyle : public QProxyStyle {
public:
    static DialogStyle* Instance();

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
        const QWidget* widget) const override;
    // Where controls are finger-sized, a radio button takes a tap anywhere on it.
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override;

private:
    DialogStyle();
};
