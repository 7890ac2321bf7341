#include "scales/CPictureScreen.h"

#include "platform/gdi/CDC.h"
#include "platform/gdi/ShellImage.h"

#include <algorithm>

namespace {

// The start picture is laid out on a 240 x 320 grid whose top 24 rows point at the tool buttons.
constexpr int kGridRows = 320;
constexpr int kButtonBandRows = 24;
// A frame up to this much wider, for its height, than the picture is stretched as the handheld's
// screens always were; a wider one would draw the picture visibly out of shape.
constexpr double kWidestStretch = 1.25;

struct PicturePlacement {
    CRect source;
    CRect target;
};

void CopyPicture(CDC& dc, CBitmap& picture, const CRect& target, const CRect& source)
{
    CDC memoryDC;
    if (!memoryDC.CreateCompatibleDC(&dc))
        return;
    CBitmap* oldBitmap = memoryDC.SelectObject(&picture);
    dc.StretchBlt(target.left, target.top, target.Width(), target.Height(), &memoryDC, source.left, source.top,
        source.Width(), source.Height(), SRCCOPY);
    memoryDC.SelectObject(oldBitmap);
    memoryDC.DeleteDC();
}

// A frame of about the picture's shape, or narrower, has it stretched over it.
bool IsStretched(CSize picture, const StartScreenFrame& frame)
{
    const double frameShape = static_cast<double>(frame.frameWidth) / frame.frameHeight;
    const double pictureShape = static_cast<double>(picture.cx) / picture.cy;
    return frameShape <= pictureShape * kWidestStretch;
}

// Where a wider frame shows the picture whole: its rows the frame shows (without the top band
// when the tool buttons are gone), at their own proportions, centred in the view.
PicturePlacement PlaceCentred(CSize picture, const StartScreenFrame& frame)
{
    const CRect source { 0, frame.toolButtonsShown ? 0 : picture.cy * kButtonBandRows / kGridRows, picture.cx,
        picture.cy };
    const int shownHeight = std::min(frame.frameHeight, frame.viewHeight);
    const int width = std::min(
        frame.viewWidth, static_cast<int>(static_cast<long long>(source.Width()) * shownHeight / source.Height()));
    const int left = (frame.viewWidth - width) / 2;
    return { source, { left, 0, left + width, shownHeight } };
}

void DrawStretched(CDC& dc, const std::string& picturePath, CSize size, const StartScreenFrame& frame)
{
    const CRect whole { 0, 0, frame.frameWidth, frame.frameHeight };
    std::unique_ptr<CBitmap> picture
        = SHLoadImageFilePart(picturePath, { 0, 0, size.cx, size.cy }, whole.Width(), whole.Height());
    if (!picture) {
        // Beyond what is decoded at its size: stretched at the paint, over the visible pixels only.
        CPictureScreen::Draw(dc, picturePath, whole.Width(), whole.Height());
        return;
    }
    CopyPicture(dc, *picture, whole, whole);
    picture->DeleteObject();
}

}

std::string CPictureScreen::PicturePath(const std::string& directory, const std::string& language)
{
    if (!language.empty()) {
        const std::string translated = directory + "images-" + language + ".jpg";
        if (SHImageFileExists(translated))
            return translated;
    }
    return directory + kPictureFileName;
}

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

void CPictureScreen::DrawStartScreen(CDC& dc, const std::string& picturePath, const StartScreenFrame& frame)
{
    if (frame.frameWidth <= 0 || frame.frameHeight <= 0 || frame.viewWidth <= 0 || frame.viewHeight <= 0)
        return;
    const CSize size = SHImageFileSize(picturePath);
    if (size.cx <= 0 || size.cy <= 0)
        return;
    if (IsStretched(size, frame)) {
        DrawStretched(dc, picturePath, size, frame);
        return;
    }
    const PicturePlacement place = PlaceCentred(size, frame);
    const CRect& target = place.target;
    std::unique_ptr<CBitmap> picture = SHLoadImageFilePart(picturePath, place.source, target.Width(), target.Height());
    if (!picture)
        return;
    const CRect whole { 0, 0, target.Width(), target.Height() };
    CopyPicture(dc, *picture, target, whole);
    if (target.left > 0)
        CopyPicture(dc, *picture, { 0, 0, target.left, target.bottom }, { 0, 0, 1, whole.bottom });
    if (target.right < frame.viewWidth)
        CopyPicture(dc, *picture, { target.right, 0, frame.viewWidth, target.bottom },
            { whole.right - 1, 0, whole.right, whole.bottom });
    picture->DeleteObject();
}
