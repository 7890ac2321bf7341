#include "platform/overlay/OverlayWidget.h"

#include "platform/gdi/CDC.h"
#include "platform/gdi/Palette.h"
#include "platform/overlay/QuarterTurn.h"
#include "platform/overlay/SwayDesktop.h"
#include "platform/overlay/X11Desktop.h"
#include "platform/window/ScreenStyle.h"
#include "platform/window/VirtualKeys.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// What the panes' contexts start from: a colour no drawing of theirs uses, so that what is
// left of it afterwards is exactly what they left undrawn.
const QRgb kUndrawnPixel = qRgb(GetRValue(kUndrawnColor), GetGValue(kUndrawnColor), GetBValue(kUndrawnColor));
// A veil a third opaque: the desktop shows through, and the marks stay legible over any window.
constexpr int kVeilAlpha = 84;

// Ink this many grey levels away from its edge's colour needs the edge to be seen over a window
// of the ink's own shade.
constexpr int kLeastEdgedContrast = 96;

// What a pane shows around and behind its drawing, in the palette's ground: white in the light
// style, near-black in the dark.
struct PaneShades {
    // The ink's thin opaque edge.
    QRgb edge;
    // Where the pane is veiled: a third opaque over a compositor, opaque without one.
    QRgb veil;
};

PaneShades ShadesOf(const Palette& palette, bool seeThrough)
{
    const QRgb ground = qRgb(GetRValue(palette.ground), GetGValue(palette.ground), GetBValue(palette.ground));
    const QRgb veil
        = seeThrough ? qPremultiply(qRgba(qRed(ground), qGreen(ground), qBlue(ground), kVeilAlpha)) : ground;
    return { ground, veil };
}

bool NeedsEdge(QRgb pixel, QRgb edge)
{
    return pixel != kUndrawnPixel && std::abs(qGray(pixel) - qGray(edge)) >= kLeastEdgedContrast;
}

// Whether an undrawn pixel touches ink that stands out from the edge's colour: it becomes the
// ink's thin edge, so the marks, labels and lines read over black, white and busy windows alike.
bool BesideEdgedInk(const QImage& drawn, int x, int y, QRgb edge)
{
    for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, drawn.height() - 1); ++ny) {
        const auto* row = reinterpret_cast<const QRgb*>(drawn.constScanLine(ny));
        for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, drawn.width() - 1); ++nx) {
            if (NeedsEdge(row[nx], edge))
                return true;
        }
    }
    return false;
}

bool OnX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

QRect ToQRect(const CRect& rect) { return QRect(rect.left, rect.top, rect.Width(), rect.Height()); }

QRegion PaneInputRegion(const OverlayPane& pane)
{
    const QRect area = ToQRect(pane.area);
    if (pane.input == PaneInput::Whole)
        return area;
    const int radius = area.height() / 2;
    const QRect disc(area.left() - radius, area.top(), 2 * radius, 2 * radius);
    return QRegion(disc, QRegion::Ellipse).intersected(area);
}

}

OverlayWidget::OverlayWidget(OverlayClient& client, bool seeThrough)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_client(client)
    , m_bSeeThrough(seeThrough)
{
    setAttribute(Qt::WA_TranslucentBackground, seeThrough);
    setAttribute(Qt::WA_NoSystemBackground);
    // The program ends with its last own window, whether or not the overlay is still open.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFocusPolicy(Qt::StrongFocus);
    // A change of style while the overlay shows draws it anew in the other palette.
    ScreenStyle::Follow(this, [this] {
        if (!m_panes.empty())
            Redraw();
    });
}

// The first pane keeps its place on the screen, so that a ruler stays on what it measures
// while panes come and go beside it.
void OverlayWidget::SetPanes(std::vector<OverlayPane> panes)
{
    const QPoint anchor = pos() + FirstPaneCorner();
    m_panes = std::move(panes);
    Redraw();
    setFixedSize(m_picture.size());
    if (isVisible())
        move(anchor - FirstPaneCorner());
}

QPoint OverlayWidget::FirstPaneCorner() const
{
    if (m_panes.empty())
        return {};
    return TurnRegion(ToQRect(m_panes.front().area), m_nTurns, UprightSize()).boundingRect().topLeft();
}

void OverlayWidget::Turn()
{
    const QPoint centre = geometry().center();
    m_nTurns = (m_nTurns + 1) % 4;
    Redraw();
    PlaceAbout(centre);
}

void OverlayWidget::PlaceAbout(QPoint centre)
{
    setFixedSize(m_picture.size());
    move(centre - QPoint(width() / 2, height() / 2));
}

QSize OverlayWidget::UprightSize() const
{
    QRect frame;
    for (const OverlayPane& pane : m_panes)
        frame |= ToQRect(pane.area);
    return QSize(std::max(frame.right() + 1, 1), std::max(frame.bottom() + 1, 1));
}

void OverlayWidget::Redraw()
{
    QImage upright(UprightSize(), QImage::Format_ARGB32_Premultiplied);
    upright.fill(Qt::transparent);
    {
        QPainter painter(&upright);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (std::size_t i = 0; i < m_panes.size(); ++i)
            painter.drawImage(QPoint(m_panes[i].area.left, m_panes[i].area.top), DrawPane(m_panes[i], i));
    }
    m_picture = upright.transformed(QuarterTurn(m_nTurns, upright.size()));
    ApplyShapes();
    update();
}

// The pane drawn upright into its own picture in the palette in use; what it left undrawn
// becomes its background.
QImage OverlayWidget::DrawPane(const OverlayPane& pane, std::size_t index) const
{
    const Palette& palette = Palette::Current();
    QImage drawn(std::max(pane.area.Width(), 1), std::max(pane.area.Height(), 1), QImage::Format_RGB32);
    {
        CDC dc(&drawn, palette, kUndrawnColor);
        m_client.DrawPane(index, dc);
    }
    const PaneShades shades = ShadesOf(palette, m_bSeeThrough);
    const QRgb background = pane.background == PaneBackground::Veiled ? shades.veil : 0;
    QImage picture = drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < picture.height(); ++y) {
        const auto* drawnRow = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (drawnRow[x] == kUndrawnPixel)
                row[x] = BesideEdgedInk(drawn, x, y, shades.edge) ? shades.edge : background;
        }
    }
    return picture;
}

QRegion OverlayWidget::InputRegion() const
{
    QRegion region;
    for (const OverlayPane& pane : m_panes)
        region += PaneInputRegion(pane);
    return region;
}

// Without a compositor the undrawn pixels would show black: the window keeps only its opaque
// pixels, the veiled panes made white and whatever the clear panes drew.
QRegion OverlayWidget::DrawnRegion() const { return QRegion(QBitmap::fromImage(m_picture.createAlphaMask())); }

void OverlayWidget::ApplyShapes()
{
    if (!m_bSeeThrough) {
        setMask(DrawnRegion());
        return;
    }
    if (!windowHandle() || !isVisible())
        return;
    const QRegion input = TurnRegion(InputRegion(), m_nTurns, UprightSize());
    // On Wayland a window's mask is its input region (set_input_region); it cuts no picture.
    if (OnX11())
        X11Desktop::SetInputShape(*windowHandle(), input);
    else if (QGuiApplication::platformName() == QLatin1String("wayland"))
        windowHandle()->setMask(input);
}

void OverlayWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, m_picture);
}

// The X server takes an input shape only from a window it has mapped.
void OverlayWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_pWatchedDisplay) {
        connect(windowHandle(), &QWindow::screenChanged, this, [this] {
            WatchDisplay();
            m_client.OnOverlayDisplayChanged();
            KeepWholeOnDisplay();
        });
        WatchDisplay();
    }
    QTimer::singleShot(0, this, [this] { Redraw(); });
}

// Sway keeps a floating window's corner when it shrinks, so one moved to a smaller output and laid
// out anew for it would hang off the output's top; only sway itself can place it again, once the
// new size has reached it with the next frames.
void OverlayWidget::KeepWholeOnDisplay()
{
    constexpr int kFramesMilliseconds = 200;
    if (QGuiApplication::platformName() != QLatin1String("wayland") || !SwayDesktop::Running())
        return;
    QTimer::singleShot(kFramesMilliseconds, this, [this] { SwayDesktop::CentreWindow(windowTitle().toStdString()); });
}

void OverlayWidget::WatchDisplay()
{
    if (m_pWatchedDisplay)
        disconnect(m_pWatchedDisplay, nullptr, this, nullptr);
    m_pWatchedDisplay = screen();
    if (!m_pWatchedDisplay)
        return;
    const auto notify = [this] { m_client.OnOverlayDisplayChanged(); };
    connect(m_pWatchedDisplay, &QScreen::geometryChanged, this, notify);
    connect(m_pWatchedDisplay, &QScreen::physicalDotsPerInchChanged, this, notify);
    connect(m_pWatchedDisplay, &QScreen::logicalDotsPerInchChanged, this, notify);
}

QPoint OverlayWidget::ToUpright(QPoint shown) const
{
    const QTransform back = QuarterTurn(m_nTurns, UprightSize()).inverted();
    const QPointF upright = back.map(QPointF(shown) + QPointF(0.5, 0.5));
    return QPoint(static_cast<int>(std::floor(upright.x())), static_cast<int>(std::floor(upright.y())));
}

std::optional<std::size_t> OverlayWidget::PaneAt(QPoint upright) const
{
    for (std::size_t i = 0; i < m_panes.size(); ++i) {
        if (PaneInputRegion(m_panes[i]).contains(upright))
            return i;
    }
    return std::nullopt;
}

void OverlayWidget::mousePressEvent(QMouseEvent* event)
{
    const bool left = event->button() == Qt::LeftButton;
    if (!left && event->button() != Qt::RightButton)
        return;
    const QPoint upright = ToUpright(event->position().toPoint());
    const auto pane = PaneAt(upright);
    if (!pane)
        return;
    const CPoint point { upright.x() - m_panes[*pane].area.left, upright.y() - m_panes[*pane].area.top };
    // A window manager asked to move the window on the press waits for a release that a quick
    // click has already sent, and the window then follows the pointer until the next click.
    if (m_client.OnPanePress(*pane, point, left ? OverlayButton::Left : OverlayButton::Right)) {
        if (left)
            m_movePress = event->globalPosition().toPoint();
        return;
    }
    if (left)
        m_pressedPane = pane;
}

// The move starts once the pointer has moved with the button held; on X11 it is counted from
// the press, so the strip stays where it was held.
void OverlayWidget::StartMove(QPoint pointer)
{
    const QPoint pressedAt = *m_movePress;
    m_movePress.reset();
    const bool started
        = OnX11() ? X11Desktop::StartMove(*windowHandle(), pressedAt) : windowHandle()->startSystemMove();
    if (!started) {
        m_dragOffset = pressedAt - pos();
        move(pointer - *m_dragOffset);
    }
}

void OverlayWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pointer = event->globalPosition().toPoint();
    if (m_movePress && pointer != *m_movePress) {
        StartMove(pointer);
        return;
    }
    if (m_dragOffset) {
        move(pointer - *m_dragOffset);
        return;
    }
    if (!m_pressedPane || *m_pressedPane >= m_panes.size())
        return;
    const QPoint upright = ToUpright(event->position().toPoint());
    const CRect& area = m_panes[*m_pressedPane].area;
    m_client.OnPaneDrag(*m_pressedPane, CPoint { upright.x() - area.left, upright.y() - area.top });
}

void OverlayWidget::mouseReleaseEvent(QMouseEvent*)
{
    m_pressedPane.reset();
    m_movePress.reset();
    m_dragOffset.reset();
}

void OverlayWidget::keyPressEvent(QKeyEvent* event)
{
    m_client.OnOverlayKey(VirtualKeyOf(event->key(), event->modifiers().testFlag(Qt::KeypadModifier)));
}

void OverlayWidget::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    m_client.OnOverlayClosed();
}
