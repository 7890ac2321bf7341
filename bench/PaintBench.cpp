// How long one paint of each screen takes, rasterizing into a screen-sized image on a white
// background as the view paints, beside a paint that draws nothing and so only fills the canvas
// white: a tap repaints the whole view, so the fill is the floor. Resize is the screen's window
// dragged from 240 x 320 to the size, the view laid out anew and painted empty, to set beside Fill.
#include "measure/CMeasurementScreen.h"
#include "measure/CSightSolver.h"
#include "platform/gdi/CDC.h"
#include "platform/window/CFrameWnd.h"
#include "platform/window/CView.h"
#include "platform/window/DeviceScreen.h"
#include "platform/window/PlatformSession.h"
#include "scales/CCalibrationScreen.h"
#include "scales/CDiagonalRuler.h"
#include "scales/CPictureScreen.h"
#include "scales/CProtractor.h"
#include "scales/CStraightRuler.h"
#include "scales/CardCalibration.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using Paint = std::function<void(CDC&, int width, int height)>;

const std::string kPicture = std::string(GRADIX_SOURCE_DIR) + "/res/images.jpg";

void PaintInto(benchmark::State& state, const Paint& paint)
{
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    QImage canvas(width, height, QImage::Format_RGB32);
    for (auto _ : state) {
        {
            CDC dc(&canvas, RGB(255, 255, 255));
            paint(dc, width, height);
        }
        benchmark::DoNotOptimize(canvas.constBits());
    }
}

// The four taps of the usual measurement, moved in proportion to the screen.
CSightSolver MeasuredSolver(int width)
{
    CSightSolver solver;
    solver.SetDistance(10.0);
    for (CPoint tap : { CPoint { 200, 120 }, CPoint { 30, 200 }, CPoint { 200, 250 }, CPoint { 30, 210 } })
        solver.AddPoint({ tap.x * width / 240, tap.y * width / 240 });
    return solver;
}

struct Screen {
    const char* name;
    Paint paint;
};

const Screen kScreens[] = {
    { "Fill", [](CDC&, int, int) {} },
    { "StraightRuler", [](CDC& dc, int w, int h) { CStraightRuler::Draw(dc, w, h, 3.7); } },
    { "DiagonalRuler", [](CDC& dc, int w, int h) { CDiagonalRuler::Draw(dc, w, h, 3.7); } },
    { "Protractor",
        [](CDC& dc, int w, int h) {
            CProtractor::Draw(dc, w, h / 2, { w * 5 / 12, h / 6 });
        } },
    { "Picture", [](CDC& dc, int w, int h) { CPictureScreen::Draw(dc, kPicture, w, h); } },
    { "Measurement",
        [](CDC& dc, int w, int h) {
            static const MountainSettings settings;
            CSightSolver solver = MeasuredSolver(w);
            CMeasurementScreen(solver, settings).Draw(dc, w, h);
        } },
    { "Calibration",
        [](CDC& dc, int w, int h) { CCalibrationScreen::Draw(dc, CardCalibration(w, h, w, 3.7), w, h, w, h); } },
};

const int kSizes[][2] = { { 240, 320 }, { 1080, 1920 }, { 2160, 3840 } };

class EmptyView : public CView {
protected:
    void OnDraw(CDC*) override { }
};

void Settle(CView& view)
{
    QApplication::processEvents();
    view.UpdateWindow();
}

void ResizeThenPaint(benchmark::State& state)
{
    const QSize size(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    DeviceScreen screen(240, 320);
    screen.show();
    CFrameWnd frame;
    if (!frame.LoadFrame([] { return std::make_unique<EmptyView>(); }, nullptr)) {
        state.SkipWithError("no frame");
        return;
    }
    frame.ShowWindow(SW_SHOW);
    CView& view = *frame.GetActiveView();
    for (auto _ : state) {
        state.PauseTiming();
        screen.resize(240, 320);
        Settle(view);
        state.ResumeTiming();
        screen.resize(size);
        Settle(view);
    }
}

void RegisterScreens()
{
    for (const Screen& screen : kScreens) {
        auto* benchmark = benchmark::RegisterBenchmark(
            screen.name, [&screen](benchmark::State& state) { PaintInto(state, screen.paint); });
        for (const auto& size : kSizes)
            benchmark->Args({ size[0], size[1] });
        benchmark->Unit(benchmark::kMicrosecond);
    }
    auto* resize = benchmark::RegisterBenchmark("Resize", ResizeThenPaint);
    for (const auto& size : kSizes)
        resize->Args({ size[0], size[1] });
    resize->Unit(benchmark::kMicrosecond);
}

}

int main(int argc, char** argv)
{
    PlatformSession session(argc, argv, PlatformSession::Display::Offscreen);
    benchmark::Initialize(&argc, argv);
    RegisterScreens();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
