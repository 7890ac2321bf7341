/*
 * Shows the shared save-failure text in a box with one OK button.
 */
#include "dialogs/SaveFailure.h"

#include "platform/dialogs/MessageBox.h"

void SaveFailure::Report() { AfxMessageBox(kText, MB_OK); }
