#pragma once

// The program's dialog resources: the About box, the Screen size and the Configure dialog.
// Registers the three templates with the platform; later calls do nothing.
void RegisterDialogTemplates();
