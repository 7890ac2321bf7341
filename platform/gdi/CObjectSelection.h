#pragma once

#include "platform/gdi/CDC.h"

// Selects pens and brushes into a device context for one scope. The pen and brush that
// the first selection of each replaced are put back when the scope ends, so the objects
// selected meanwhile can be deleted safely afterwards.
class CObjectSelection {
public:
    explicit CObjectSelection(CDC& dc);
    CObjectSelection(const CObjectSelection&) = delete;
    CObjectSelection& operator=(const CObjectSelection&) = delete;
    ~CObjectSelection();

    void Select(CPen& pen);
    void Select(CBrush& brush);

private:
    CDC& m_dc;
    CPen* m_pKeptPen { nullptr };
    CBrush* m_pKeptBrush { nullptr };
};
