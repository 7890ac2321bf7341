/*
 * A new document starts out unmodified, and creating it always succeeds.
 */
#include "platform/CDocument.h"

BOOL CDocument::OnNewDocument()
{
    SetModifiedFlag(FALSE);
    return TRUE;
}
