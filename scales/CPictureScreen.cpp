/*
 * Loads the picture for the requested size, selects it into a memory context and stretches its
 * full area over the destination from the top left corner.
 */
#include "scales/CPictureScreen.h"

#include "platform/gdi/CDC.h"
#include "platform/gdi/ShellImage.h"

void CPictureScreen::Draw(CDC& dc, const std::string& picturePath, int destinationWidth, int destinationHeight)
{
    std::unique_ptr<CBitmap> picture = SHLoadImageFile(picturePath, destinationWidth, destinationHeight);
    if (!picture)
        return;
    BITMAP size;
    // The bitmap's own size is the source area, whatever size was asked for.
    picture->GetBitmap(&size);

    CDC memoryDC;
    if (!memoryDC.CreateCompatibleDC(&dc))
        return;
    CBitmap* oldBitmap = memoryDC.SelectObject(picture.get());
    dc.StretchBlt(0, 0, destinationWidth, destinationHeight, &memoryDC, 0, 0, size.bmWidth, size.bmHeight, SRCCOPY);

    // The picture must be deselected before it is deleted.
    memoryDC.SelectObject(oldBitmap);
    picture->DeleteObject();
    memoryDC.DeleteDC();
}
