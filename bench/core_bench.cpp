// Costs of the core: a pointer move dispatched over a screen of 45 controls,
// loading that screen from its design, and a timer tick that moves a banner.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "harness.h"
#include "patterns.h"
#include "screen.h"

namespace {

using namespace ykt;

// A full screen shaped like the main menu: buttons along the bottom, a panel
// with images, hidden layers and labels, three timers.
std::string menuLikeDesign() {
    // The counts add up to the 45 controls of the pointer benchmark: 12 buttons, the panel, 6
    // inner images, 12 layers, 11 labels, the banner and 2 timers.
    std::string controls;
    // The separator goes before each entry except the first, so the array has no trailing comma.
    auto add = [&](const std::string& json) { controls += (controls.empty() ? "" : ",\n") + json; };
    for (int i = 0; i < 12; ++i)
        add(R"({"name":"Button)" + std::to_string(i) + R"(","kind":"ARButton","rect":[)" + std::to_string(i * 1200) +
            R"(,10560,1200,495],"style":1,"picture":{"file":"b.jpg","size":[80,33]}})");
    add(R"({"name":"Panel","kind":"PictureBox","rect":[5880,3120,3680,5900],"borderStyle":0})");
    for (int i = 0; i < 6; ++i)
        add(R"({"name":"Inner)" + std::to_string(i) + R"(","kind":"Image","container":"Panel","rect":[0,)" +
            std::to_string(i * 900) + R"(,3000,900],"stretch":true,"picture":{"file":"p.jpg","size":[200,60]}})");
    // Odd layers start hidden, among them Layer1 and Layer3, which the screen's handlers write.
    for (int i = 0; i < 12; ++i)
        add(R"({"name":"Layer)" + std::to_string(i) + R"(","kind":"Image","rect":[360,)" + std::to_string(2400 + i * 300) +
            R"(,1515,330],"visible":)" + (i % 2 ? "false" : "true") + R"(,"picture":{"file":"l.jpg","size":[101,22]}})");
    for (int i = 0; i < 11; ++i)
        add(R"({"name":"Label)" + std::to_string(i) + R"(","kind":"Label","rect":[)" + std::to_string(1000 + i * 1200) +
            R"(,8400,1100,360],"caption":"0"})");
    add(R"({"name":"Banner","kind":"Image","rect":[4680,120,1515,345],"picture":{"file":"l.jpg","size":[101,23]}})");
    add(R"({"name":"Mover","kind":"Timer","interval":100})");
    add(R"({"name":"Flag1","kind":"Timer","interval":300})");
    return R"({"kind":"bench","window":"full","controls":[)" + controls + "]}";
}

class BenchScreen : public Screen {
public:
    explicit BenchScreen(Registry& r) : Screen(r, "bench") {
        onScreen(Event::MouseMove, [this] { ctl("Layer1").setVisible(false); });
        // Layer3 stays visible after the first hover, since no handler here hides it again; later
        // hovers repeat the same write.
        for (int i = 0; i < 12; ++i)
            on("Button" + std::to_string(i), Event::ButtonHover, [this] { ctl("Layer3").setVisible(true); });
        on("Mover", Event::Timer, [this] {
            Control& banner = ctl("Banner");
            banner.setLeft(banner.left() + 120);
            writeNumber(ctl("Label0"), banner.left());
            // From 4680 to 11640 is 6960 twips, or 58 steps of 120, so the exact comparison is met
            // and the banner jumps back. The tick can therefore repeat for any number of passes.
            if (readNumber(ctl("Label0")) == 11640) banner.setLeft(4680);
        });
    }
};

struct Bench {
    // The harness is built from the folder, so `folder` has to stay declared before it. The design
    // is written here, before a benchmark starts the screen that needs it.
    Bench() : folder(std::filesystem::temp_directory_path() / "ykt-core-bench"), harness(folder.string()) {
        std::filesystem::create_directories(folder / "designs");
        std::ofstream(folder / "designs" / "bench.json") << menuLikeDesign();
        harness.registry.add("bench", [](Registry& r) { return std::make_unique<BenchScreen>(r); });
    }
    std::filesystem::path folder;
    test::Harness harness;
};

void PointerMoveOver45Controls(benchmark::State& state) {
    Bench b;
    b.harness.registry.start("bench");
    // Read as pixels of 15 twips, the places fall on different parts of the screen: {500, 712} is
    // 7500, 10680 in twips, inside Button6, and {900, 570} is 13500, 8550, inside Label10.
    const double places[][2] = {{10, 10}, {500, 712}, {450, 300}, {60, 250}, {900, 570}};
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& p = places[i++ % 5];
        b.harness.registry.pointerMove("bench", p[0], p[1]);
    }
}
BENCHMARK(PointerMoveOver45Controls);

void LoadScreenFromDesign(benchmark::State& state) {
    Bench b;
    b.harness.registry.start("bench");
    b.harness.registry.show("bench");
    for (auto _ : state) {
        // Unloading first makes the next call build the form again, and each pass leaves it loaded
        // for the one after.
        b.harness.registry.unload("bench");
        b.harness.registry.form("bench");
    }
}
BENCHMARK(LoadScreenFromDesign);

void BannerTimerTick(benchmark::State& state) {
    Bench b;
    b.harness.registry.start("bench");
    // With Flag1 off, the Mover is the only timer left to tick.
    b.harness.registry.ctl("bench", "Flag1").setEnabled(false);
    std::int64_t now = 0;
    for (auto _ : state) {
        // One Mover interval per pass, so each pass measures a single banner tick.
        now += 100;
        b.harness.registry.advanceTo(now);
    }
}
BENCHMARK(BannerTimerTick);

}  // namespace

BENCHMARK_MAIN();
