#pragma once

#include "platform/core/Types.h"

#include <QWidget>

#include <optional>

class WidgetOwner;

// The widget behind a program window: forwards paints, sizes, the stylus and touches (down,
// moves while down, up), and keys to it.
class WindowWidget : public QWidget {
public:
    WindowWidget(WidgetOwner* owner, QWidget* parent);

    // `point`, of the stylus event being handled, in units of 1/`ratio` of a pixel: the one under
    // the stylus as finely as the window system told it; nothing for a point it did not deliver.
    std::optional<CPoint> FineDevicePoint(CPoint point, int ratio) const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool TouchEvent(QEvent* event);
    // The stylus's point in the window's pixels, its position kept for FineDevicePoint.
    CPoint Stylus(const QPointF& position, const QPointF& scenePosition);
    QPointF FinePosition(const QPointF& position, const QPointF& scenePosition) const;

    WidgetOwner* m_pOwner;
    // The stylus is down: a press was delivered and its release was not yet.
    bool m_stylusDown { false };
    // The finger that is the stylus, the first of a touch; -1 when no touch is down.
    int m_touchId { -1 };
    // Where that finger was last, for a touch the system cancels without saying where.
    CPoint m_touchPoint;
    // Where the stylus was last, as finely as the window system told it.
    QPointF m_stylusPosition;
};
