/*
 * Shows the shared save failure text, translated at the moment of the call.
 */
#include "dialogs/SaveFailure.h"

#include "platform/dialogs/MessageBox.h"

void SaveFailure::Report() { AfxMessageBox(Tr("Settings", kText), MB_OK); }
