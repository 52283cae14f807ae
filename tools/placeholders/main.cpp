// ykt_placeholders <application-folder> [design.json ...]
//
// Makes a stand-in for every picture the designs name, in
// <application-folder>/pictures/<file> at its declared pixel size, and for
// every sound the screens play. Real assets win: a file this tool did not
// write is never overwritten (see manifest.h).
//
// Pictures are made as JPEG (.jpg, .jpeg) or PNG (.png) only; any other name
// is refused. Designs name icons and pointers (the pointing hand) as .png:
// PNG data under an .ico or .cur name would not be what its name says.

#include <QBuffer>
#include <QGuiApplication>
#include <QImageWriter>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "manifest.h"
#include "picture_painter.h"
#include "picture_plan.h"
#include "sounds.h"

using namespace ykt;
using namespace ykt::placeholders;
using Json = nlohmann::json;

namespace {

std::string encoded(const PictureRef& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, formatOfFile(picture.file) == PictureFormat::Png ? "png" : "jpeg");
    writer.setQuality(92);
    QImage image = paintPlaceholder(picture);
    if (formatOfFile(picture.file) == PictureFormat::Jpeg) image = image.convertToFormat(QImage::Format_RGB32);
    if (!writer.write(image))
        throw std::runtime_error(picture.file + ": cannot be encoded (" + writer.errorString().toStdString() + ")");
    return bytes.toStdString();
}

Json madeForPicture(const PictureRef& p) {
    return Json{{"size", {p.widthPx, p.heightPx}}, {"hotSpot", {p.hotX, p.hotY}}, {"role", p.role}};
}

Json madeForSound(const SoundPlaceholder& s) {
    Json glides = Json::array();
    for (const Glide& g : s.glides) glides.push_back({g.fromHz, g.toHz, g.seconds});
    return Json{{"glides", glides}};
}

struct Tally {
    int written = 0, unchanged = 0, realKept = 0;
    void count(Manifest::Outcome outcome) {
        switch (outcome) {
        case Manifest::Outcome::Written: ++written; break;
        case Manifest::Outcome::Unchanged: ++unchanged; break;
        case Manifest::Outcome::RealKept: ++realKept; break;
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    // A build step: draw off screen, never on a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::string tool = "ykt_placeholders";
    if (argc < 2) {
        std::cerr << "usage: " << tool << " <application-folder> [design.json ...]\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::vector<std::string> designs(argv + 2, argv + argc);

    std::vector<PictureRef> pictures;
    try {
        pictures = planPictures(designs);  // every design is checked before anything is written
    } catch (const std::exception& e) {
        std::cerr << tool << ": " << e.what() << "\n";
        return 1;
    }

    std::string warning;
    Manifest manifest(folder, warning);
    if (!warning.empty()) std::cerr << tool << ": " << warning << "\n";
    Tally tally;
    int failures = 0;
    auto make = [&](const std::string& relative, const Json& madeFor, const std::function<std::string()>& bytes) {
        try {
            tally.count(manifest.update(relative, madeFor, bytes));
        } catch (const std::exception& e) {
            std::cerr << tool << ": " << e.what() << "\n";
            ++failures;
        }
    };
    for (const PictureRef& p : pictures)
        make("pictures/" + p.file, madeForPicture(p), [&] { return encoded(p); });
    for (const SoundPlaceholder& s : soundPlaceholders())
        make(s.file, madeForSound(s), [&] { return wavBytes(s); });
    try {
        manifest.save();
    } catch (const std::exception& e) {
        std::cerr << tool << ": " << e.what() << "\n";
        return 1;
    }
    std::cout << tool << ": " << tally.written << " written, " << tally.unchanged << " unchanged, " << tally.realKept
              << " real files kept in " << folder.string() << "\n";
    return failures == 0 ? 0 : 1;
}
