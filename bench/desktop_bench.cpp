// Loading the main menu into a real window with every picture decoded, as
// the desktop does at each visit, on Qt's offscreen platform.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "desktop.h"
#include "program.h"
#include "recorders.h"
#include "registry.h"

namespace {

void LoadMainMenuWithPictures(benchmark::State& state) {
    ykt::platform::Desktop desktop(YKT_APP_DIR);
    ykt::test::RecordingSoundPlayer sound;
    ykt::test::ScriptedBoxes boxes;
    ykt::test::RecordingPresentations presentations;
    ykt::test::RecordingBrowser browser;
    ykt::Registry registry(YKT_APP_DIR, ykt::Services{desktop, sound, boxes, presentations, browser});
    ykt::registerScreens(registry);
    for (auto _ : state) {
        registry.form("aindex");
        registry.unload("aindex");
    }
}
BENCHMARK(LoadMainMenuWithPictures)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
