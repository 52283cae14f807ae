/*
 * Decodes the pictures that the design files name and parses a fixed set of sounds, in both the
 * program's own application folder and the fixture one. The folders and their '|'-separated design
 * lists come in as build-time macros, which builtFolders pairs up and splitList cuts into paths.
 * The tests only read, so both folders must be built before they run.
 */
#include <gtest/gtest.h>

#include <QImageReader>

#include <filesystem>
#include <string>
#include <vector>

#include "design.h"
#include "wav_file.h"

namespace {

// Empty pieces are dropped: "a.json||b.json|" gives a.json and b.json, and an empty list gives no
// designs.
std::vector<std::string> splitList(const std::string& list) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < list.size()) {
        std::size_t bar = list.find('|', start);
        // The last piece has no bar after it, so the end of the text serves as one; start then
        // passes the end and the loop stops.
        if (bar == std::string::npos) bar = list.size();
        if (bar > start) out.push_back(list.substr(start, bar - start));
        start = bar + 1;
    }
    return out;
}

// A built application folder and the designs whose assets it must hold: the
// program's own, and the test folder made by ykt_placeholder_assets.
struct AppFolder {
    std::string folder;
    std::vector<std::string> designs;
};

std::vector<AppFolder> builtFolders() {
    return {{YKT_APP_DIR, splitList(YKT_SCREEN_DESIGNS)}, {YKT_FIXTURE_APP_DIR, splitList(YKT_FIXTURE_DESIGNS)}};
}

}  // namespace

TEST(AppFolder, HoldsEveryPictureOfEveryDesignDecodingAtItsDeclaredSize) {
    for (const AppFolder& app : builtFolders()) {
        for (const std::string& designFile : app.designs) {
            for (const ykt::PictureRef& p : ykt::picturesOf(ykt::loadDesignFile(designFile))) {
                const std::string path = app.folder + "/pictures/" + p.file;
                QImageReader reader(QString::fromStdString(path));
                const QImage image = reader.read();
                // A picture that cannot be decoded ends the whole test here, while a wrong size
                // below is reported and the loop goes on.
                ASSERT_FALSE(image.isNull()) << designFile << " names " << path << ", which "
                                             << reader.errorString().toStdString();
                EXPECT_EQ(image.size(), QSize(p.widthPx, p.heightPx))
                    << path << " is not at the size " << designFile << " declares";
            }
        }
    }
}

TEST(AppFolder, HoldsTheSoundsAndTheDefaultSound) {
    for (const AppFolder& app : builtFolders())
        for (const char* sound : {"CLICK.wav", "tig.wav", "son/m.wav", "son/macr.wav", "son/mayda.wav", "son/cha.wav",
                                  "default.wav"})
            EXPECT_TRUE(readWav(app.folder + "/" + sound)) << app.folder << "/" << sound << " is no WAV file";
}
