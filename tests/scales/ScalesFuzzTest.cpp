/*
 * Paints four scales round after round into one bitmap-backed device context, with screen sizes,
 * diagonals and tap points drawn from a generator with a fixed seed. The painted pixels are not
 * examined: a round passes when the painting returns, the context holds the pen it started with,
 * and the live counts of pens and bitmaps are unchanged. The same context serves the whole run, so
 * state left behind by one scale would reach the next.
 */
#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CDC.h"
#include "scales/CDiagonalRuler.h"
#include "scales/CPictureScreen.h"
#include "scales/CProtractor.h"
#include "scales/CStraightRuler.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace {

const std::string kPicture = std::string(GRADIX_SOURCE_DIR) + "/tests/scales/data/picture.jpg";

constexpr int kIterations = 300;
constexpr int kSmallestScreen = 100;
constexpr int kLargestScreen = 2000;

// Diagonals a corrupted registry value could hold, besides ordinary ones.
constexpr double kOddDiagonals[]
    = { 0.0, -0.0, -3.7, 1e-300, 4.9e-324, 1e-30, 1e30, 1e308, std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(), 3.7, 3.5, 15.0 };

// Tap rows and columns from far outside the view to its edges.
constexpr int kOddCoordinates[]
    = { std::numeric_limits<int>::min(), -100000, -1, 0, 1, 100000, std::numeric_limits<int>::max() };

class Canvas {
public:
    Canvas()
    {
        m_dc.CreateCompatibleDC(nullptr);
        m_picture.LoadFromFile(kPicture);
        m_pOldBitmap = m_dc.SelectObject(&m_picture);
    }
    // The old bitmap goes back first because m_picture is declared after m_dc and is therefore
    // destroyed before it; the context must not still hold it then.
    ~Canvas()
    {
        m_dc.SelectObject(m_pOldBitmap);
        m_dc.DeleteDC();
    }

    CDC& DC() { return m_dc; }

private:
    CDC m_dc;
    CBitmap m_picture;
    CBitmap* m_pOldBitmap { nullptr };
};

double PickDiagonal(std::mt19937& random)
{
    // Both bounds are inclusive, so the range has one index more than the table. With 14 entries
    // the indexes run from 0 to 14, and 14 selects an ordinary diagonal between 0.5 and 40.
    std::uniform_int_distribution<int> pick(0, static_cast<int>(std::size(kOddDiagonals)));
    const int index = pick(random);
    if (index < static_cast<int>(std::size(kOddDiagonals)))
        return kOddDiagonals[index];
    return std::uniform_real_distribution<double>(0.5, 40.0)(random);
}

int PickCoordinate(std::mt19937& random, int screenSize)
{
    // As in PickDiagonal, the index one past the table means a random value. For a screen size of
    // 2000 that value lies between -2000 and 4000, so it can fall before, inside or beyond the
    // view.
    std::uniform_int_distribution<int> pick(0, static_cast<int>(std::size(kOddCoordinates)));
    const int index = pick(random);
    if (index < static_cast<int>(std::size(kOddCoordinates)))
        return kOddCoordinates[index];
    return std::uniform_int_distribution<int>(-screenSize, 2 * screenSize)(random);
}

TEST(ScalesFuzz, EveryScalePaintsAnyScreenAndDiagonalIntoARealImage)
{
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> screenSize(kSmallestScreen, kLargestScreen);
    Canvas canvas;
    CDC& dc = canvas.DC();
    // The baselines are taken once the canvas exists, so that its own picture does not count as a
    // leak.
    CPen* const penOnEntry = dc.CurrentPen();
    const int livePens = CPen::LiveCount();
    const int liveBitmaps = CBitmap::LiveCount();

    for (int iteration = 0; iteration < kIterations; ++iteration) {
        const int width = screenSize(random);
        const int height = screenSize(random);
        const double inches = PickDiagonal(random);
        // Braces evaluate their items from left to right, so x is drawn before y and the order of
        // draws stays fixed.
        const CPoint tap { PickCoordinate(random, width), PickCoordinate(random, height) };
        SCOPED_TRACE(testing::Message() << width << " x " << height << " at " << inches << " inches, tap (" << tap.x
                                        << ", " << tap.y << ")");

        CStraightRuler::Draw(dc, width, height, inches);
        CDiagonalRuler::Draw(dc, width, height, inches);
        CProtractor::Draw(dc, width, height / 2, tap);
        CPictureScreen::Draw(dc, kPicture, width, height);

        // These assertions end the test at the first mismatch, so the traced inputs belong to the
        // round that caused it.
        ASSERT_EQ(dc.CurrentPen(), penOnEntry);
        ASSERT_EQ(CPen::LiveCount(), livePens);
        ASSERT_EQ(CBitmap::LiveCount(), liveBitmaps);
    }
}

}
