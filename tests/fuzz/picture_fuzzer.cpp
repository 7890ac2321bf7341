// The start picture's path: a corrupt or hostile picture file (chiefly JPEG, but whatever the
// decoders recognise) is stretched over any destination, however large, small or negative,
// or draws nothing; never a fault, and every drawing object is released afterwards.
#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CDC.h"
#include "platform/window/PlatformSession.h"
#include "scales/CPictureScreen.h"
#include "tests/fuzz/FuzzSupport.h"

#include <QImage>
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

constexpr int kCanvasWidth = 48;
constexpr int kCanvasHeight = 64;
constexpr int kUsualSide = 512;

int DestinationSide(FuzzedDataProvider& input)
{
    return input.ConsumeBool() ? input.ConsumeIntegralInRange(-kUsualSide, kUsualSide) : input.ConsumeIntegral<int>();
}

}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static int s_argc = 1;
    static char s_name[] = "picture_fuzzer";
    static char* s_argv[] = { s_name, nullptr };
    static const auto s_session
        = std::make_unique<PlatformSession>(s_argc, s_argv, PlatformSession::Display::Offscreen);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const ScratchDirectory s_directory;
    FuzzedDataProvider input(data, size);
    const int width = DestinationSide(input);
    const int height = DestinationSide(input);
    const std::string path = s_directory.Write("images.jpg", input.ConsumeRemainingBytesAsString());

    const int bitmaps = CBitmap::LiveCount();
    const int memoryContexts = CDC::LiveMemoryDCCount();
    QImage canvas(kCanvasWidth, kCanvasHeight, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    CDC dc(&canvas);
    CPen* const pen = dc.CurrentPen();
    CBrush* const brush = dc.CurrentBrush();
    CPictureScreen::Draw(dc, path, width, height);

    FUZZ_CHECK(CBitmap::LiveCount() == bitmaps);
    FUZZ_CHECK(CDC::LiveMemoryDCCount() == memoryContexts);
    FUZZ_CHECK(dc.CurrentPen() == pen && dc.CurrentBrush() == brush);
    return 0;
}
