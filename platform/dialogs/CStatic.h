#pragma once

#include "platform/window/CWnd.h"

#include <memory>

class CBitmap;

// A static control of a dialog, bound with DDX_Control; as a picture control it shows a bitmap.
class CStatic : public CWnd {
public:
    // STM_SETIMAGE (0x172) with a bitmap: shows `bitmap` and hands back the one shown
    // before (null when none), which is released when the caller lets it go. Without a
    // picture control the bitmap is released at once and null comes back.
    std::unique_ptr<CBitmap> SetBitmap(std::unique_ptr<CBitmap> bitmap);
    CBitmap* GetBitmap() const;
};
