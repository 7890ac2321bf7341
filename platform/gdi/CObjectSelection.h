#pragma once

#include "platform/gdi/CDC.h"

#include <optional>

// Selects pens, brushes and fonts into a device context for one scope. The objects that
// the first selection of each kind replaced are put back when the scope ends, so the objects
// selected meanwhile can be deleted safely afterwards.
class CObjectSelection {
public:
    explicit CObjectSelection(CDC& dc);
    CObjectSelection(const CObjectSelection&) = delete;
    CObjectSelection& operator=(const CObjectSelection&) = delete;
    ~CObjectSelection();

    void Select(CPen& pen);
    void Select(CBrush& brush);
    void Select(CFont& font);

private:
    CDC& m_dc;
    CPen* m_pKeptPen { nullptr };
    CBrush* m_pKeptBrush { nullptr };
    // The default font is kept as null, so whether one was kept needs its own mark.
    std::optional<CFont*> m_keptFont;
};
