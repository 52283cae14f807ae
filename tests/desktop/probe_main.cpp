// A host for the real-window test: the real desktop layer with two small
// test screens instead of the program's own (see designs/). Its application
// folder is the one it lies in, made by the build.

#include <QApplication>
#include <QPalette>
#include <QWidget>

#include "desktop_program.h"
#include "embedded_widgets.h"
#include "registry.h"
#include "sound.h"

namespace {

using ykt::Event;
using ykt::Registry;

// The test's full screen: a hot spot that reveals a picture and plays a sound
// once per visit, a picture button that opens the child window, a timer that
// reveals a picture, and an exit button.
class Probe : public ykt::Screen {
public:
    explicit Probe(Registry& registry) : Screen(registry, "probe") {
        on("Label1", Event::MouseMove, [this] {
            ctl("Image1").setVisible(true);
            tonePlayed_.play(sound(), "\\tone.wav");
        });
        onScreen(Event::MouseMove, [this] {
            ctl("Image1").setVisible(false);
            tonePlayed_.clear();
        });
        // A sound file that is not there: the default sound plays.
        on("ARButton1", Event::ButtonClick, [this] {
            sound().play("\\missing.wav");
            show("probechild");
        });
        on("ARButton17", Event::ButtonClick, [this] { unloadSelf(); });
        on("Timer1", Event::Timer, [this] {
            ctl("Image2").setVisible(true);
            ctl("Timer1").setEnabled(false);
        });
    }

private:
    ykt::SoundLatch tonePlayed_;
};

class ProbeChild : public ykt::Screen {
public:
    explicit ProbeChild(Registry& registry) : Screen(registry, "probechild") {}
};

// Stands in for a player: a plain teal panel over its control's rectangle.
QWidget* makePanel(QWidget* parent, const ykt::Control&, const QString&) {
    auto* panel = new QWidget(parent);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, QColor(0, 128, 128));
    panel->setPalette(palette);
    panel->setAutoFillBackground(true);
    return panel;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ykt::platform::registerEmbeddedWidget(ykt::ControlKind::MediaPlayer, makePanel);
    return ykt::platform::runDesktopProgram([](Registry& registry) {
        registry.add("probe", [](Registry& r) { return std::make_unique<Probe>(r); });
        registry.add("probechild", [](Registry& r) { return std::make_unique<ProbeChild>(r); });
    });
}
