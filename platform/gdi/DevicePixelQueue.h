#pragma once

#include <functional>
#include <vector>

class CDC;

// The drawings of a paint that the display shows enlarged by a whole ratio and that are drawn
// at the display's own pixels: they wait until the enlarged picture is made.
class DevicePixelQueue {
public:
    using Drawing = std::function<void(CDC&)>;

    // 1 (nothing waits: drawings are drawn at once) unless set higher.
    void SetRatio(int ratio);
    int Ratio() const { return m_nRatio; }

    void Add(Drawing drawing);
    bool IsEmpty() const { return m_drawings.empty(); }
    // The drawings in the order added; none wait afterwards.
    std::vector<Drawing> Take();

private:
    int m_nRatio { 1 };
    std::vector<Drawing> m_drawings;
};
