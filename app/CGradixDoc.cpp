/*
 * Leaves a new document to the base class and reduces its answer to TRUE or FALSE.
 */
#include "app/CGradixDoc.h"

BOOL CGradixDoc::OnNewDocument() { return CDocument::OnNewDocument() ? TRUE : FALSE; }
