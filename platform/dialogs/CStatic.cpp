/*
 * Reaches the picture widget behind a static control by dynamic_cast, so a control bound to
 * another kind of widget, or to none, gives null from both SetBitmap and GetBitmap.
 */
#include "platform/dialogs/CStatic.h"

#include "platform/dialogs/PictureWidget.h"
#include "platform/gdi/CBitmap.h"

namespace {
PictureWidget* PictureOf(const CWnd& window) { return dynamic_cast<PictureWidget*>(window.Widget()); }
}

std::unique_ptr<CBitmap> CStatic::SetBitmap(std::unique_ptr<CBitmap> bitmap)
{
    PictureWidget* picture = PictureOf(*this);
    return picture ? picture->SetBitmap(std::move(bitmap)) : nullptr;
}

CBitmap* CStatic::GetBitmap() const
{
    PictureWidget* picture = PictureOf(*this);
    return picture ? picture->Bitmap() : nullptr;
}
