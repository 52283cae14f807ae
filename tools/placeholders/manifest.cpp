/*
 * Decides for each placeholder whether to write it, and remembers what was written so that files
 * from elsewhere are left alone. The constructor loads the record, update compares a file on disk
 * with its entry and writes when needed, and save stores the record. Save has to follow the
 * updates: a placeholder written but not recorded looks like a real file in the next run.
 */
#include "manifest.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QSaveFile>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace ykt::placeholders {

namespace {

using Json = nlohmann::json;

const char* const kManifestName = ".placeholders.json";

std::string digestOf(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString();
}

std::string digestOfFile(const std::filesystem::path& file) {
    QFile in(QString::fromStdString(file.string()));
    // An unopened file gives an empty digest, which no digest from digestOf equals, so update
    // leaves that file alone.
    if (!in.open(QIODevice::ReadOnly)) return {};
    return digestOf(in.readAll());
}

void writeAtomically(const std::filesystem::path& file, const QByteArray& bytes) {
    // A failure here shows up when the file is opened below, which throws.
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    QSaveFile out(QString::fromStdString(file.string()));
    // QSaveFile replaces the target at commit, so a failed write leaves the old file whole.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        throw std::runtime_error(file.string() + ": cannot be written (" + out.errorString().toStdString() + ")");
}

}  // namespace

Manifest::Manifest(std::filesystem::path folder, std::string& warning) : folder_(std::move(folder)) {
    const std::filesystem::path file = folder_ / kManifestName;
    std::ifstream in(file, std::ios::binary);
    if (!in) return;  // first run
    std::ostringstream text;
    text << in.rdbuf();
    try {
        Json read = Json::parse(text.str());
        if (!read.is_object()) throw std::runtime_error("not an object");
        // Entries that lack a field are dropped, so their files count as real.
        for (const auto& [name, entry] : read.items())
            if (entry.is_object() && entry.contains("sha256") && entry["sha256"].is_string() && entry.contains("madeFor"))
                entries_[name] = entry;
    } catch (const std::exception&) {
        warning = file.string() + " is unreadable; every file already in the folder is left as it is";
    }
}

Manifest::Outcome Manifest::update(const std::string& relative, const Json& madeFor,
                                   const std::function<std::string()>& make) {
    const std::filesystem::path file = folder_ / relative;
    std::error_code error;
    if (std::filesystem::exists(file, error)) {
        if (!entries_.contains(relative)) return Outcome::RealKept;
        if (digestOfFile(file) != entries_[relative]["sha256"].get<std::string>()) {
            entries_.erase(relative);  // someone put a real file over our placeholder
            return Outcome::RealKept;
        }
        if (entries_[relative]["madeFor"] == madeFor) return Outcome::Unchanged;
    }
    // Bytes are made only when they are needed, and the entry changes after the write has
    // succeeded, so an exception leaves the old entry in force.
    const std::string made = make();
    const QByteArray bytes(made.data(), static_cast<qsizetype>(made.size()));
    writeAtomically(file, bytes);
    entries_[relative] = Json{{"madeFor", madeFor}, {"sha256", digestOf(bytes)}};
    return Outcome::Written;
}

void Manifest::save() const {
    const std::string text = entries_.dump(1) + "\n";
    writeAtomically(folder_ / kManifestName, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace ykt::placeholders
