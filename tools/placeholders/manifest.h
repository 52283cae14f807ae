#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace ykt::placeholders {

// The record of the placeholders this tool wrote into an application folder
// (<folder>/.placeholders.json): for each file, below the folder, what it was
// made for and a digest of the bytes written. A file that is not listed, or
// whose bytes no longer match, is a real asset someone put there and is never
// touched again.
class Manifest {
public:
    enum class Outcome { Written, Unchanged, RealKept };

    // Reads the record; an unreadable record counts as empty (so nothing in
    // the folder is overwritten) and sets `warning`.
    Manifest(std::filesystem::path folder, std::string& warning);

    // Makes the file `relative` with `make` when it is missing, or when it is
    // our placeholder made for something else than `madeFor`. Throws
    // std::runtime_error when the file cannot be written.
    Outcome update(const std::string& relative, const nlohmann::json& madeFor, const std::function<std::string()>& make);

    void save() const;

private:
    std::filesystem::path folder_;
    nlohmann::json entries_ = nlohmann::json::object();
};

}  // namespace ykt::placeholders
