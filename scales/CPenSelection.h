#pragma once

#include "platform/CDC.h"

// Selects a pen into a device context for one scope and puts back the pen it replaced,
// so that a paint routine hands the context back as it received it.
class CPenSelection {
public:
    CPenSelection(CDC& dc, CPen* pen)
        : m_dc(dc)
        , m_pOldPen(dc.SelectObject(pen))
    {
    }
    CPenSelection(const CPenSelection&) = delete;
    CPenSelection& operator=(const CPenSelection&) = delete;
    ~CPenSelection() { m_dc.SelectObject(m_pOldPen); }

private:
    CDC& m_dc;
    CPen* m_pOldPen;
};
