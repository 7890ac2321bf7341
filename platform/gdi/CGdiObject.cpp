#include "platform/gdi/CGdiObject.h"

// The derived classes release in their own destructors: a base destructor cannot reach their counters.
CGdiObject::~CGdiObject() = default;

BOOL CGdiObject::DeleteObject()
{
    if (!m_bCreated)
        return FALSE;
    ReleaseResources();
    --LiveCounter();
    m_bCreated = false;
    return TRUE;
}

void CGdiObject::MarkCreated()
{
    if (m_bCreated)
        return;
    m_bCreated = true;
    ++LiveCounter();
}
