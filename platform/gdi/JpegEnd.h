#pragma once

#include <QByteArray>

// Whether `data` starts as a JPEG stream but ends before its end-of-image marker: a file cut
// short. The decoder would show the part it has over grey and report success. Data that does
// not start as a JPEG stream is not judged here (false).
bool IsCutShortJpeg(const QByteArray& data);
