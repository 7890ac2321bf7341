// How long one paint of each instrument takes, rasterizing into a screen-sized image.
// A tap repaints the whole view, so a paint must stay far below a frame's time.
#include "measure/CMeasurementScreen.h"
#include "measure/CSightSolver.h"
#include "platform/gdi/CDC.h"
#include "scales/CDiagonalRuler.h"
#include "scales/CProtractor.h"
#include "scales/CStraightRuler.h"

#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

namespace {

template<typename Paint>
void PaintInto(benchmark::State& state, Paint paint)
{
    const int width = static_cast<int>(state.range(0));
    const int height = width * 4 / 3;
    QImage canvas(width, height, QImage::Format_RGB32);
    for (auto _ : state) {
        canvas.fill(Qt::white);
        CDC dc(&canvas);
        paint(dc, width, height);
        benchmark::DoNotOptimize(canvas.constBits());
    }
}

void StraightRuler(benchmark::State& state)
{
    PaintInto(state, [](CDC& dc, int w, int h) { CStraightRuler::Draw(dc, w, h, 3.7); });
}

void DiagonalRuler(benchmark::State& state)
{
    PaintInto(state, [](CDC& dc, int w, int h) { CDiagonalRuler::Draw(dc, w, h, 3.7); });
}

void Protractor(benchmark::State& state)
{
    PaintInto(state, [](CDC& dc, int w, int h) { CProtractor::Draw(dc, w, h / 2, { 100, 47 }); });
}

void Measurement(benchmark::State& state)
{
    CSightSolver solver;
    solver.SetDistance(10.0);
    for (CPoint tap : { CPoint { 200, 120 }, CPoint { 30, 200 }, CPoint { 200, 250 }, CPoint { 30, 210 } })
        solver.AddPoint(tap);
    MountainSettings settings;
    PaintInto(state, [&](CDC& dc, int w, int h) { CMeasurementScreen(solver, settings).Draw(dc, w, h); });
}

}

BENCHMARK(StraightRuler)->Arg(240)->Arg(480);
BENCHMARK(DiagonalRuler)->Arg(240)->Arg(480);
BENCHMARK(Protractor)->Arg(240)->Arg(480);
BENCHMARK(Measurement)->Arg(240)->Arg(480);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
