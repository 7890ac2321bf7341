/*
 * Puts back, when a scope ends, the pen, brush and font that the context held before the first
 * Select of each kind.
 */
#include "platform/gdi/CObjectSelection.h"

CObjectSelection::CObjectSelection(CDC& dc)
    : m_dc(dc)
{
}

CObjectSelection::~CObjectSelection()
{
    if (m_pKeptPen)
        m_dc.SelectObject(m_pKeptPen);
    if (m_pKeptBrush)
        m_dc.SelectObject(m_pKeptBrush);
    if (m_keptFont)
        m_dc.SelectObject(*m_keptFont);
}

void CObjectSelection::Select(CPen& pen)
{
    CPen* replaced = m_dc.SelectObject(&pen);
    // Selecting pen A and then B over the stock pen must restore the stock pen, not A.
    if (!m_pKeptPen)
        m_pKeptPen = replaced;
}

void CObjectSelection::Select(CBrush& brush)
{
    CBrush* replaced = m_dc.SelectObject(&brush);
    if (!m_pKeptBrush)
        m_pKeptBrush = replaced;
}

void CObjectSelection::Select(CFont& font)
{
    CFont* replaced = m_dc.SelectObject(&font);
    if (!m_keptFont)
        m_keptFont = replaced;
}
