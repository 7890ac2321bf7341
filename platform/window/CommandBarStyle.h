#pragma once

#include <QProxyStyle>

// The command bar's flat buttons: a plain ground, pressed or checked in another colour, their
// picture or text inside a padding, without a style sheet (which costs memory at start-up).
class CommandBarStyle : public QProxyStyle {
public:
    CommandBarStyle();

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
        const QWidget* widget) const override;
    QSize sizeFromContents(
        ContentsType type, const QStyleOption* option, const QSize& contents, const QWidget* widget) const override;
};
