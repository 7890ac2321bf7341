/*
 * Paints picture files through CPictureScreen and checks the result, either from the trace of a
 * context without a surface or from the pixels of a QImage behind one. The tests of Draw cover
 * stretching, files that do not decode, objects left alive and files that change between two
 * paints. Those of DrawStartScreen check how the picture is placed for a given frame, view and
 * tool button state, and those of PicturePath check which file a language gets. Table-driven tests
 * take their cases from row structs whose names also name the test. Scratch files share one
 * temporary directory, so two tests must not reuse a name.
 */
#include "TraceRecords.h"
#include "tests/TempDirectory.h"

#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/ShellImage.h"
#include "scales/CPictureScreen.h"

#include <QBuffer>
#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const std::string kPicture = std::string(GRADIX_SOURCE_DIR) + "/tests/scales/data/picture.jpg";
const std::string kStartPicture = std::string(GRADIX_SOURCE_DIR) + "/res/images.jpg";

// The unnamed stream is destroyed at the end of its statement, so the bytes are flushed and the
// file closed before a caller opens the path. An older file of the same name is truncated, and
// nothing here removes the file afterwards.
std::string ScratchFile(const std::string& name, const std::string& bytes)
{
    const std::string path = testing::TempDir() + "scales_" + name + ".jpg";
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::vector<std::string> PaintPicture(const std::string& path, int width, int height)
{
    // With no image behind it the context still records its operations, and that record is what
    // the tests compare.
    CDC dc(nullptr);
    CPictureScreen::Draw(dc, path, width, height);
    return dc.Trace();
}

struct DestinationRow {
    const char* name;
    int width;
    int height;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the row type's namespace;
// failures then print the name instead of the struct's raw bytes.
void PrintTo(const DestinationRow& row, std::ostream* out) { *out << row.name; }

class PictureScreenDestination : public testing::TestWithParam<DestinationRow> { };

TEST_P(PictureScreenDestination, StretchesTheWholePictureOverTheDestination)
{
    const DestinationRow& row = GetParam();
    const std::vector<TraceRecord> records = DecodeTrace(PaintPicture(kPicture, row.width, row.height));

    // These two are assertions that stop the test because the lines below index the first record
    // and read its bitmap part.
    ASSERT_EQ(records.size(), 1u);
    ASSERT_EQ(records[0].kind, "bitmap");
    EXPECT_EQ(records[0].bitmap.left, 0);
    EXPECT_EQ(records[0].bitmap.top, 0);
    EXPECT_EQ(records[0].bitmap.width, row.width);
    EXPECT_EQ(records[0].bitmap.height, row.height);
}

// The shapes range from 240 / 294, about 0.82, to 640 / 200, which is 3.2. One picture cannot
// match them all, so filling each exactly means that Draw does not keep the picture's proportions.
// The last argument supplies the test names, which may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Frames, PictureScreenDestination,
    testing::Values(DestinationRow { "FrameBesideTheTaskBar", 240, 294 }, DestinationRow { "FullScreen", 240, 320 },
        DestinationRow { "WideLandscape", 640, 200 }),
    [](const testing::TestParamInfo<DestinationRow>& info) { return info.param.name; });

struct UnreadableRow {
    const char* name;
    // When this is false no file is written and the bytes are ignored.
    bool exists;
    std::string bytes;
};

void PrintTo(const UnreadableRow& row, std::ostream* out) { *out << row.name; }

class PictureScreenUnreadable : public testing::TestWithParam<UnreadableRow> { };

TEST_P(PictureScreenUnreadable, DrawsNothingAndLeavesNoObjectBehind)
{
    // Both counts are taken before the paint and compared afterwards, so objects that were already
    // alive do not disturb the result.
    const int liveBitmaps = CBitmap::LiveCount();
    const int liveMemoryDCs = CDC::LiveMemoryDCCount();

    const UnreadableRow& row = GetParam();
    const std::string path = row.exists ? ScratchFile(row.name, row.bytes) : testing::TempDir() + "scales_missing.jpg";

    EXPECT_TRUE(PaintPicture(path, 240, 294).empty());
    EXPECT_EQ(CBitmap::LiveCount(), liveBitmaps);
    EXPECT_EQ(CDC::LiveMemoryDCCount(), liveMemoryDCs);
}

// The corrupt row opens with a JPEG start marker, so looking at the first bytes alone would take
// it for a picture. The space after the last escape matters too: a hex digit there would be read
// as part of the escape.
INSTANTIATE_TEST_SUITE_P(Files, PictureScreenUnreadable,
    testing::Values(UnreadableRow { "Missing", false, "" }, UnreadableRow { "Empty", true, "" },
        UnreadableRow { "Corrupt", true, "\xFF\xD8\xFF\xE0 not a picture" }),
    [](const testing::TestParamInfo<UnreadableRow>& info) { return info.param.name; });

// The program's own start picture, cut short as a failed copy leaves it.
struct CutShortRow {
    const char* name;
    std::size_t removedFromTheEnd;
    // A value other than zero takes precedence; removedFromTheEnd counts only when this is zero.
    std::size_t keptBytes;
};

void PrintTo(const CutShortRow& row, std::ostream* out) { *out << row.name; }

class PictureScreenCutShort : public testing::TestWithParam<CutShortRow> { };

// Part of a picture is not the picture: a file that ends early draws nothing, like any other
// file that does not decode, although the decoder would fill the missing part with grey.
TEST_P(PictureScreenCutShort, DrawsNothing)
{
    std::ifstream file(kStartPicture, std::ios::binary);
    // The extra parentheses round the first iterator keep the line from being parsed as a function
    // declaration.
    const std::string whole((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // An unreadable start picture would give an empty string, and subtracting from its size would
    // wrap around. The bound also makes the 600-byte row a real cut. The 150000-byte row needs a
    // picture longer than that, since substr quietly stops at the end.
    ASSERT_GT(whole.size(), 1000u);
    const CutShortRow& row = GetParam();
    const std::size_t kept = row.keptBytes ? row.keptBytes : whole.size() - row.removedFromTheEnd;
    const std::string path = ScratchFile(row.name, whole.substr(0, kept));

    EXPECT_TRUE(PaintPicture(path, 240, 294).empty());
    // The whole picture is painted as a control: it draws once, so the empty trace above comes
    // from the cut and not from an unusable source.
    EXPECT_EQ(PaintPicture(kStartPicture, 240, 294).size(), 1u);
}

// A JPEG ends with a two-byte marker. Removing 2 bytes therefore leaves all the image data and
// loses only the marker, and removing 1 leaves half of it; both must count as incomplete.
INSTANTIATE_TEST_SUITE_P(Files, PictureScreenCutShort,
    testing::Values(CutShortRow { "First600Bytes", 0, 600 }, CutShortRow { "FirstHalf", 0, 150000 },
        CutShortRow { "AllButTheEndMarker", 2, 0 }, CutShortRow { "AllButTheLastByte", 1, 0 }),
    [](const testing::TestParamInfo<CutShortRow>& info) { return info.param.name; });

// Stretched over a full-HD portrait window, the start picture is only ever shrunk, never blown up.
TEST(PictureScreen, StartPictureCoversAFullHdPortraitWindowWithoutEnlarging)
{
    const auto picture = SHLoadImageFile(kStartPicture);
    ASSERT_NE(picture, nullptr);
    BITMAP info;
    picture->GetBitmap(&info);
    // Width and height are checked separately because the stretch scales each axis by its own
    // factor; at 1080 by 1920 or more, neither factor exceeds 1.
    EXPECT_GE(info.bmWidth, 1080);
    EXPECT_GE(info.bmHeight, 1920);
}

TEST(PictureScreen, ReleasesThePictureAndTheMemoryContextAfterDrawing)
{
    const int liveBitmaps = CBitmap::LiveCount();
    const int liveMemoryDCs = CDC::LiveMemoryDCCount();

    // The context inside PaintPicture is gone once it returns, so a higher count below would come
    // from something Draw created and kept.
    PaintPicture(kPicture, 240, 294);

    EXPECT_EQ(CBitmap::LiveCount(), liveBitmaps);
    EXPECT_EQ(CDC::LiveMemoryDCCount(), liveMemoryDCs);
}

TEST(PictureScreen, ReadsTheFileAfreshAtEveryPaint)
{
    const std::string path = testing::TempDir() + "scales_replaced.jpg";
    // A copy left by an earlier run would be drawn by the first paint, and copy_file throws when
    // its target exists. Removing a file that is not there is no error.
    std::filesystem::remove(path);
    EXPECT_TRUE(PaintPicture(path, 240, 294).empty());

    std::filesystem::copy_file(kPicture, path);
    EXPECT_EQ(PaintPicture(path, 240, 294).size(), 1u);

    // The picture has just been drawn successfully, so a remembered copy would show up here as a
    // painted bitmap.
    std::filesystem::remove(path);
    EXPECT_TRUE(PaintPicture(path, 240, 294).empty());
}

// A JPEG of one colour, a comment segment after its start marker padding it to `size` bytes.
std::string OneColourJpeg(Qt::GlobalColor colour, std::size_t size)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    std::string jpeg(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    // The size must exceed the encoded image by at least the 4 bytes of marker and length, or the
    // unsigned subtraction wraps or the header is cut. The length field counts itself but not the
    // marker, hence the 2 taken off. For an image of 700 bytes padded to 2048, the segment is 1348
    // bytes and the field holds 1346, stored high byte first as 05 42.
    const std::size_t segment = size - jpeg.size();
    std::string comment
        = { '\xFF', '\xFE', static_cast<char>((segment - 2) >> 8), static_cast<char>((segment - 2) & 0xFF) };
    comment.resize(segment, ' ');
    // Offset 2 is just behind the two-byte start marker, which has to remain first.
    return jpeg.insert(2, comment);
}

// The target has the same 16 by 16 size as the pictures from OneColourJpeg, so nothing is scaled,
// and the centre pixel stands for the whole. The image is not filled first, so the result means
// something only if Draw painted.
QColor PaintedColour(const std::string& path)
{
    QImage screen(16, 16, QImage::Format_RGB32);
    CDC dc(&screen);
    CPictureScreen::Draw(dc, path, 16, 16);
    return screen.pixelColor(8, 8);
}

// A rewrite in place keeps the size, and restoring the time stamp keeps the modification time;
// the change time still tells that the picture is another.
TEST(PictureScreen, ReadsAPictureRewrittenInPlaceAgain)
{
    const std::string path = ScratchFile("rewritten", OneColourJpeg(Qt::red, 2048));
    struct stat before { };
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    // This paint lets the red picture be remembered, without which the second paint would prove
    // nothing. The limits are loose because JPEG does not keep colours exactly.
    EXPECT_GT(PaintedColour(path).red(), 200);

    // The change time moves with the system's clock tick; a rewrite within one tick looks like none.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const std::string blue = OneColourJpeg(Qt::blue, 2048);
    // Opened without truncation or replacement, the file keeps its identity, and 2048 bytes
    // written over 2048 keep its size.
    const int file = ::open(path.c_str(), O_WRONLY);
    ASSERT_GE(file, 0);
    ASSERT_EQ(::write(file, blue.data(), blue.size()), static_cast<ssize_t>(blue.size()));
    // The access time comes first and the modification time second, as futimens expects. This has
    // to follow the write, which would otherwise set a new modification time.
    const timespec times[2] = { before.st_atim, before.st_mtim };
    ASSERT_EQ(::futimens(file, times), 0);
    ::close(file);

    const QColor shown = PaintedColour(path);
    EXPECT_GT(shown.blue(), 200);
    EXPECT_LT(shown.red(), 50);
}

}

struct StartScreenRow {
    const char* name;
    StartScreenFrame frame;
    // Tells which of the two layouts is expected: the kept shape with side strips, or the plain
    // stretch over the frame.
    bool keepsShape;
};

void PrintTo(const StartScreenRow& row, std::ostream* out) { *out << row.name; }

class StartScreenShape : public testing::TestWithParam<StartScreenRow> { };

// The start picture, 3 x 4, with its top band pointing at the tool buttons.
constexpr double kStartShape = 3.0 / 4.0;
// At a width of 240 a 3 by 4 picture is 320 lines high; 296 leaves out 24 of them for the band, so
// the ratio rises from 0.75 to about 0.811.
constexpr double kStartShapeWithoutBand = 240.0 / 296.0;

// Other kinds of records are dropped and the drawing order is kept, so the picture itself comes
// first and any side strips follow it.
std::vector<BitmapRecord> StartScreenBitmaps(const StartScreenFrame& frame)
{
    CDC dc(nullptr);
    CPictureScreen::DrawStartScreen(dc, kStartPicture, frame);
    std::vector<BitmapRecord> bitmaps;
    for (const TraceRecord& record : DecodeTrace(dc.Trace())) {
        if (record.kind == "bitmap")
            bitmaps.push_back(record.bitmap);
    }
    return bitmaps;
}

TEST_P(StartScreenShape, KeepsThePicturesShapeOnWideScreensAndFillsTheView)
{
    const StartScreenRow& row = GetParam();
    const std::vector<BitmapRecord> bitmaps = StartScreenBitmaps(row.frame);
    ASSERT_FALSE(bitmaps.empty());
    const BitmapRecord& picture = bitmaps.front();
    EXPECT_EQ(picture.top, 0);
    if (!row.keepsShape) {
        // The handheld's shapes: the whole picture stretched over the frame, as it always was.
        EXPECT_EQ(bitmaps.size(), 1u);
        EXPECT_EQ(picture.left, 0);
        EXPECT_EQ(picture.width, row.frame.frameWidth);
        EXPECT_EQ(picture.height, row.frame.frameHeight);
        return;
    }
    // Nothing of the picture falls below the view, so no line of it is cut.
    EXPECT_EQ(picture.height, row.frame.viewHeight);
    const double shape = row.frame.toolButtonsShown ? kStartShape : kStartShapeWithoutBand;
    // A view 297 high with the buttons shown asks for a width of 222.75, and both 222 and 223 are
    // within the tolerance. The other shape is about 0.06 away, so using the wrong one fails.
    EXPECT_NEAR(static_cast<double>(picture.width) / picture.height, shape, 0.01);
    // An odd remainder cannot be halved evenly: in a view of 720, a picture 223 wide leaves 497,
    // and a left edge at 248 gives 496 + 223 - 720 = -1.
    EXPECT_LE(std::abs(2 * picture.left + picture.width - row.frame.viewWidth), 1) << "centred";
    // Its edge columns drawn out to the view's sides.
    ASSERT_EQ(bitmaps.size(), 3u);
    // The strips must meet the picture and the view's sides with neither gap nor overlap. With the
    // picture at 248 and 223 wide, the left one is 248 wide and the right one runs from 471 for
    // 249 columns.
    EXPECT_EQ(bitmaps[1].left, 0);
    EXPECT_EQ(bitmaps[1].width, picture.left);
    EXPECT_EQ(bitmaps[2].left, picture.left + picture.width);
    EXPECT_EQ(bitmaps[2].left + bitmaps[2].width, row.frame.viewWidth);
}

// The four rows taller than wide expect the stretch and the four wider than tall expect the kept
// shape. The nearest to square on either side are 240 by 268 and 1280 by 1024.
INSTANTIATE_TEST_SUITE_P(Frames, StartScreenShape,
    testing::Values(StartScreenRow { "Handheld", { 240, 294, 240, 268, true }, false },
        StartScreenRow { "HandheldFullScreen", { 240, 320, 240, 320, false }, false },
        StartScreenRow { "LargerHandheld", { 480, 614, 480, 588, true }, false },
        StartScreenRow { "PhonePortrait", { 360, 684, 360, 640, true }, false },
        StartScreenRow { "PhoneLandscape", { 720, 334, 720, 297, true }, true },
        StartScreenRow { "TiledDesktopWindow", { 1280, 747, 1280, 721, true }, true },
        StartScreenRow { "FullScreenDesktop", { 1280, 1024, 1280, 1024, false }, true },
        StartScreenRow { "FullScreenLandscapePhone", { 720, 360, 720, 360, false }, true }),
    [](const testing::TestParamInfo<StartScreenRow>& info) { return info.param.name; });

// The top band, orange, says to tap a tool button above: on a wide screen it shows only while
// they do. The handheld's own full screen stretches the whole picture, band and all.
TEST(StartScreen, PointsAtTheToolButtonsOnlyWhileTheyShow)
{
    for (const bool shown : { true, false }) {
        QImage screen(720, 360, QImage::Format_RGB32);
        CDC dc(&screen);
        CPictureScreen::DrawStartScreen(dc, kStartPicture, { 720, 360, 720, 360, shown });
        // The point lies on the picture in both passes: with the band it is 270 wide and starts at
        // 225, without it about 292 wide and starts near 214. The band takes 24 of 320 lines, here
        // 27 of 360, so row 4 is well inside it.
        const QColor top = screen.pixelColor(232, 4);
        const bool orange = top.red() > 200 && top.green() < 150 && top.blue() < 100;
        EXPECT_EQ(orange, shown) << top.name().toStdString();
    }
}

TEST(StartScreen, DrawsNothingForAMissingPictureOrAnEmptyView)
{
    // Counts all the operations in the trace, not just bitmaps, so a stray line or fill would fail
    // as well.
    const auto drawn = [](const std::string& path, const StartScreenFrame& frame) {
        CDC dc(nullptr);
        CPictureScreen::DrawStartScreen(dc, path, frame);
        return dc.Trace().size();
    };
    EXPECT_EQ(drawn(kStartPicture + ".missing", { 240, 294, 240, 268, true }), 0u);
    EXPECT_EQ(drawn(kStartPicture, { 240, 0, 240, 0, true }), 0u);
    EXPECT_EQ(drawn(kStartPicture, { -5, 294, -5, 268, true }), 0u);
}

namespace {

// The files beside the program, the run's language, and the picture it shows.
struct PicturePathRow {
    const char* name;
    std::vector<const char*> files;
    const char* language;
    const char* shown;
};

void PrintTo(const PicturePathRow& row, std::ostream* out) { *out << row.name; }

class StartPictureFile : public testing::TestWithParam<PicturePathRow> { };

}

TEST_P(StartPictureFile, IsTheLanguagesOwnWhereItIsThereElseTheEnglish)
{
    const PicturePathRow& row = GetParam();
    const TempDirectory directory;
    // The files hold words instead of image data, so the choice can depend only on what exists,
    // not on whether it decodes.
    for (const char* file : row.files)
        std::ofstream(directory.File(file)) << "beside the program";
    // Made for every row, though only the Italian one asks for it: a check for mere existence
    // would accept this directory as a picture.
    std::filesystem::create_directory(directory.File("images-it.jpg"));
    const std::string folder = directory.Path().string() + "/";
    EXPECT_EQ(CPictureScreen::PicturePath(folder, row.language), folder + row.shown);
}

// The language must match in full, so pt_BR does not settle for the pt picture. With no file at
// all the English name is still returned, and the missing file is left to the drawing code.
INSTANTIATE_TEST_SUITE_P(Languages, StartPictureFile,
    testing::Values(PicturePathRow { "German", { "images.jpg", "images-de.jpg" }, "de", "images-de.jpg" },
        PicturePathRow {
            "CountryCode", { "images.jpg", "images-pt.jpg", "images-pt_BR.jpg" }, "pt_BR", "images-pt_BR.jpg" },
        PicturePathRow { "NoPictureOfItsOwn", { "images.jpg", "images-de.jpg" }, "fr", "images.jpg" },
        PicturePathRow { "OnlyTheLanguageNotTheCountry", { "images.jpg", "images-pt.jpg" }, "pt_BR", "images.jpg" },
        PicturePathRow { "AFolderOfThatName", { "images.jpg" }, "it", "images.jpg" },
        PicturePathRow { "English", { "images.jpg", "images-de.jpg", "images-.jpg" }, "", "images.jpg" },
        PicturePathRow { "NeitherThere", {}, "de", "images.jpg" }),
    [](const testing::TestParamInfo<PicturePathRow>& info) { return std::string(info.param.name); });
