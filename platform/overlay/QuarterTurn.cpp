/*
 * Builds the transforms that turn a frame by quarter turns and shift it back to the origin.
 */
#include "platform/overlay/QuarterTurn.h"

QTransform QuarterTurn(int turns, QSize upright)
{
    const qreal width = upright.width();
    const qreal height = upright.height();
    // Brings any count into 0 to 3, negative ones too: -1 becomes 3, 5 becomes 1.
    switch (((turns % 4) + 4) % 4) {
    case 1:
        return QTransform(0, 1, -1, 0, height, 0);
    case 2:
        return QTransform(-1, 0, 0, -1, width, height);
    case 3:
        return QTransform(0, -1, 1, 0, 0, width);
    default:
        return {};
    }
}

QRegion TurnRegion(const QRegion& region, int turns, QSize upright)
{
    const QTransform turn = QuarterTurn(turns, upright);
    QRegion turned;
    for (const QRect& rect : region)
        turned += turn.mapRect(QRectF(rect)).toAlignedRect();
    return turned;
}
