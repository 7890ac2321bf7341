/*
 * Starting or opening a document only records its path and clears the modified mark.
 */
#include "platform/window/CDocument.h"

BOOL CDocument::OnNewDocument()
{
    m_strPathName.clear();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(const std::string& pathName)
{
    m_strPathName = pathName;
    SetModifiedFlag(FALSE);
    return TRUE;
}
