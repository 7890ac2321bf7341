/*
 * Ratios below 1 are raised to 1, and Take empties the queue by exchanging it for a new vector.
 */
#include "platform/gdi/DevicePixelQueue.h"

#include <algorithm>
#include <utility>

void DevicePixelQueue::SetRatio(int ratio) { m_nRatio = std::max(ratio, 1); }

void DevicePixelQueue::Add(Drawing drawing) { m_drawings.push_back(std::move(drawing)); }

std::vector<DevicePixelQueue::Drawing> DevicePixelQueue::Take() { return std::exchange(m_drawings, {}); }
