#pragma once

#include <QColor>

// The shell's own blue: the task bar, and the frames and captions of its dialogs.
inline const QColor kShellBlue(0x0b, 0x3d, 0x91);
