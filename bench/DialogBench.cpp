// What opening and closing each dialog leaves behind on the heap. Each iteration opens the
// dialog, lets it paint and closes it; the counter is the heap's growth per cycle, which
// must stay zero however many cycles run. The allocator's per-thread cache is turned off:
// the freed blocks it holds count as in use and would read as growth.
#include "app/CGradixApp.h"
#include "app/CMainFrame.h"
#include "platform/dialogs/CDialog.h"
#include "platform/dialogs/MessageBoxWidget.h"
#include "platform/registry/Registry.h"
#include "platform/window/DeviceScreen.h"
#include "platform/window/EmulatedScreen.h"
#include "platform/window/HostDriver.h"
#include "platform/window/PlatformSession.h"
#include "res/resource.h"
#include "tests/helpers/DialogCancelling.h"
#include "tests/helpers/RunPaths.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace {

constexpr int kWarmUpCycles = 10;

void OpenAndCloseMessageBox()
{
    QTimer::singleShot(0, [] {
        if (auto* box = OpenMessageBox()) {
            box->repaint();
            box->OkButton()->click();
        }
    });
    AfxMessageBox("Nothing to measure yet.", 0);
}

void OpenAndClose(UINT command)
{
    if (command)
        dynamic_cast<CFrameWnd*>(AfxGetMainWnd())->RouteCommand(command);
    else
        OpenAndCloseMessageBox();
}

std::size_t HeapInUse() { return mallinfo2().uordblks; }

// The program as it starts, on an offscreen screen with a registry file of its own.
class Program {
public:
    Program()
        : m_screen(240, 320)
    {
        SetRegistryFilePath(QDir(m_directory.path()).filePath(QStringLiteral("registry.reg")).toStdString());
        HostDriver::Install(&m_driver);
        theApp.InitInstance();
    }

    ~Program()
    {
        theApp.ExitInstance();
        HostDriver::Install(nullptr);
        SetRegistryFilePath({});
    }

private:
    QTemporaryDir m_directory;
    EmulatedScreen m_screen;
    CancellingDriver m_driver;
};

void GrowthPerCycle(benchmark::State& state, UINT command)
{
    Program program;
    for (int cycle = 0; cycle < kWarmUpCycles; ++cycle)
        OpenAndClose(command);
    const std::size_t before = HeapInUse();
    for (auto _ : state)
        OpenAndClose(command);
    const double growth = static_cast<double>(HeapInUse()) - static_cast<double>(before);
    state.counters["heap_growth_bytes_per_cycle"] = benchmark::Counter(growth, benchmark::Counter::kAvgIterations);
}

}

BENCHMARK_CAPTURE(GrowthPerCycle, About, ID_APP_ABOUT)->Iterations(500);
BENCHMARK_CAPTURE(GrowthPerCycle, ScreenSize, IDM_SCREEN_SET)->Iterations(500);
BENCHMARK_CAPTURE(GrowthPerCycle, Configure, IDM_MEASURE)->Iterations(500);
BENCHMARK_CAPTURE(GrowthPerCycle, MessageBox, 0u)->Iterations(500);

namespace {

constexpr const char* kNoThreadCache = "glibc.malloc.tcache_count=0";

// The tunable is read once, as the process starts, so the benchmark starts itself again with it.
void RestartWithoutThreadCache(char** argv)
{
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    if (tunables && std::strstr(tunables, kNoThreadCache))
        return;
    setenv("GLIBC_TUNABLES", kNoThreadCache, 1);
    execv("/proc/self/exe", argv);
}

}

int main(int argc, char** argv)
{
    RestartWithoutThreadCache(argv);
    benchmark::Initialize(&argc, argv);
    PlatformSession session(argc, argv, PlatformSession::Display::Offscreen);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
