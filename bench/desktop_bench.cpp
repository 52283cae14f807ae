// Loading the main menu into a real window with every picture decoded, as
// the desktop does at each visit, on Qt's offscreen platform.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <string>

#include "desktop.h"
#include "form.h"
#include "form_painter.h"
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

// Painting the headstone's label (137x137 pixels, Arial 18 bold) with a
// caption of range(0) characters, as the first repaint after a change of
// caption does (its caption laid out anew): names with blanks, or
// (range(1) = 1) one word without a blank.
void PaintHeadstoneName(benchmark::State& state) {
    const char* design = R"({"kind": "t", "client": [0, 0, 3000, 3000], "controls": [
      {"name": "L", "kind": "Label", "rect": [300, 300, 2055, 2055], "backStyle": 0,
       "font": {"face": "Arial", "size": 18, "bold": true}}]})";
    ykt::TimerClock clock;
    ykt::Form form(ykt::parseDesign(design, "bench design"), clock, 1);
    const std::string piece = state.range(1) ? "FatimaZahra" : "Fatima Zahra ";
    std::string caption;
    while (static_cast<long>(caption.size()) < state.range(0)) caption += piece;
    caption.resize(static_cast<std::size_t>(state.range(0)));
    form.find("L")->setCaption(caption);
    QImage image(200, 200, QImage::Format_RGB32);
    ykt::platform::PictureStore pictures(QDir::tempPath());
    for (auto _ : state) {
        QPainter painter(&image);
        ykt::platform::CaptionLayouts captions;
        ykt::platform::paintForm(painter, form, pictures, captions, {});
    }
}
BENCHMARK(PaintHeadstoneName)->ArgsProduct({{12, 1000, 100000}, {0, 1}})->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
