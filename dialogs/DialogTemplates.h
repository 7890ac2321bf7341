#pragma once

// The program's dialog resources: the About box, the Screen size and the Configure dialog.
// Registers the three templates with the platform in the run's language; later calls in the same
// language do nothing.
void RegisterDialogTemplates();
