#pragma once

#include "platform/overlay/OverlayPane.h"

#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QWidget>

#include <optional>
#include <vector>

class QScreen;

// The overlay's window: composes the panes' drawings upright, turns the picture, shows it
// see-through or opaque, and shapes where presses are taken. Platform-internal.
class OverlayWidget : public QWidget {
public:
    OverlayWidget(OverlayClient& client, bool seeThrough);

    void SetPanes(std::vector<OverlayPane> panes);
    void Turn();
    int QuarterTurns() const { return m_nTurns; }
    void Redraw();
    bool SeeThrough() const { return m_bSeeThrough; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QSize UprightSize() const;
    // Where the first pane's picture begins in the window, as shown.
    QPoint FirstPaneCorner() const;
    QImage DrawPane(const OverlayPane& pane, std::size_t index) const;
    // Where presses are taken, and without a compositor where the window shows at all.
    QRegion InputRegion() const;
    QRegion DrawnRegion() const;
    void ApplyShapes();
    void PlaceAbout(QPoint centre);
    std::optional<std::size_t> PaneAt(QPoint upright) const;
    QPoint ToUpright(QPoint shown) const;
    void WatchDisplay();
    void KeepWholeOnDisplay();
    void StartMove(QPoint pointer);

    OverlayClient& m_client;
    bool m_bSeeThrough;
    std::vector<OverlayPane> m_panes;
    int m_nTurns { 0 };
    QImage m_picture;
    // The pane a left press went to, while the button stays down.
    std::optional<std::size_t> m_pressedPane;
    // Where the strip was pressed, until the pointer moves with the button held.
    std::optional<QPoint> m_movePress;
    // Where the window is held, while it is dragged without the desktop's help.
    std::optional<QPoint> m_dragOffset;
    QScreen* m_pWatchedDisplay { nullptr };
};
