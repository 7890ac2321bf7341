#pragma once

#include <QFont>

// The one font of all drawn text and the window chrome: DejaVu Sans at 11 pixels,
// or Qt's default face at that size where the font file is not installed.
QFont DefaultFont();
