/*
 * Reads drawing hints from picture file names and gathers the pictures of several designs into one
 * list without repeats. planPictures loads each design in turn, passes every reference through
 * checkName, keeps the first one met under a name and holds later ones against it. The style and
 * family functions share one way of splitting a base name, so they agree on what counts as a look
 * word. The first fault found ends the run with an exception, and nothing is kept between calls.
 */
#include "picture_plan.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace ykt::placeholders {

namespace {

std::string lowered(std::string s) {
    // std::tolower is undefined for negative values, which a plain char holding a non-ASCII byte
    // can have, so the lambda takes an unsigned char.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

std::string extensionOf(const std::string& file) {
    std::size_t slash = file.rfind('/');
    std::size_t dot = file.rfind('.');
    // A dot before the last slash belongs to a folder: "a.b/door" has no extension. The result
    // includes the dot, so its length is exactly what callers cut off to get the stem.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    return lowered(file.substr(dot));
}

// The base name's words, split at '-'.
std::vector<std::string> wordsOf(const std::string& file) {
    std::size_t slash = file.rfind('/');
    std::string base = file.substr(slash == std::string::npos ? 0 : slash + 1);
    base = base.substr(0, base.size() - extensionOf(base).size());
    std::vector<std::string> words;
    std::size_t start = 0;
    for (;;) {
        std::size_t dash = base.find('-', start);
        // For the last word dash is npos, and the huge count makes substr run to the end. At least
        // one word is pushed even for an empty base name, so callers may use front() and back()
        // unchecked. "common/door-open.jpg" gives "door" and "open".
        words.push_back(lowered(base.substr(start, dash - start)));
        if (dash == std::string::npos) break;
        start = dash + 1;
    }
    return words;
}

std::string lookWordOf(const std::string& file) {
    std::vector<std::string> words = wordsOf(file);
    // A look word must follow another word: "on.jpg" is a picture named "on" in its normal look.
    if (words.size() < 2) return {};
    const std::string& last = words.back();
    return last == "on" || last == "down" ? last : std::string();
}

std::string sizeText(const PictureRef& p) { return std::to_string(p.widthPx) + "x" + std::to_string(p.heightPx); }

std::string hotSpotText(const PictureRef& p) { return "[" + std::to_string(p.hotX) + ", " + std::to_string(p.hotY) + "]"; }

void checkName(const PictureRef& p, const std::string& design) {
    auto fail = [&](const std::string& fault) {
        throw PlanError(design + ": picture \"" + p.file + "\": " + fault);
    };
    if (p.file.find('\\') != std::string::npos) fail("use '/' between folders, not '\\'");
    std::size_t start = 0;
    for (;;) {
        std::size_t slash = p.file.find('/', start);
        std::string part = p.file.substr(start, slash - start);
        // An empty part comes from a leading, trailing or doubled slash, or from an empty name.
        if (part.empty() || part == ".") fail("must be a plain relative path such as \"aindex/ARButton16.jpg\"");
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    std::string ext = extensionOf(p.file);
    // The extension is already in lower case, so ".JPG" passes. formatOfFile relies on this list:
    // whatever is not .png it takes for a JPEG.
    if (ext != ".jpg" && ext != ".jpeg" && ext != ".png")
        fail("only .jpg, .jpeg and .png pictures are made; name icons and pointers .png");
}

}  // namespace

PictureStyle styleOfFile(const std::string& file) {
    PictureStyle style;
    std::string lookWord = lookWordOf(file);
    if (lookWord == "on") style.look = Look::PointerOver;
    if (lookWord == "down") style.look = Look::Pressed;
    std::vector<std::string> words = wordsOf(file);
    // The search covers all later words, so "door-open-on.jpg" is an open door in the pointer-over
    // look.
    if (words.front() == "door")
        style.drawing = std::find(words.begin() + 1, words.end(), "open") != words.end() ? Drawing::OpenDoor
                                                                                         : Drawing::ClosedDoor;
    if (words.front() == "hand") style.drawing = Drawing::Hand;
    return style;
}

std::string familyOfFile(const std::string& file) {
    std::string lookWord = lookWordOf(file);
    if (lookWord.empty()) return file;
    std::string ext = extensionOf(file);
    std::string stem = file.substr(0, file.size() - ext.size());
    // The extra 1 removes the dash before the look word: "aindex/btn-on.jpg" becomes
    // "aindex/btn.jpg".
    return stem.substr(0, stem.size() - lookWord.size() - 1) + ext;
}

PictureFormat formatOfFile(const std::string& file) {
    return extensionOf(file) == ".png" ? PictureFormat::Png : PictureFormat::Jpeg;
}

std::vector<PictureRef> planPictures(const std::vector<std::string>& designFiles) {
    struct Named {
        PictureRef picture;
        std::string design;
    };
    std::vector<PictureRef> plan;
    // Remembers the first reference under each name with its design, so that a mismatch can name
    // both designs. The map sorts by name; the separate vector keeps the order of first meeting.
    std::map<std::string, Named> byFile;
    for (const std::string& design : designFiles) {
        for (const PictureRef& p : picturesOf(loadDesignFile(design))) {
            checkName(p, design);
            // try_emplace leaves an existing entry alone, so every later reference is compared
            // with the first.
            auto [it, isNew] = byFile.try_emplace(p.file, Named{p, design});
            if (isNew) {
                plan.push_back(p);
                continue;
            }
            const PictureRef& first = it->second.picture;
            if (first.widthPx != p.widthPx || first.heightPx != p.heightPx)
                throw PlanError(design + ": picture \"" + p.file + "\" is " + sizeText(p) + " here but " +
                                sizeText(first) + " in " + it->second.design + "; one file has one size");
            if (first.hotX != p.hotX || first.hotY != p.hotY)
                throw PlanError(design + ": picture \"" + p.file + "\" has the hot spot " + hotSpotText(p) +
                                " here but " + hotSpotText(first) + " in " + it->second.design);
        }
    }
    return plan;
}

}  // namespace ykt::placeholders
