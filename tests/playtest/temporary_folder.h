/*
 * Makes a uniquely named folder on construction and removes it on destruction, so its path is good
 * for as long as the object lives.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace quorvamel::playtest {

/// A fresh folder that goes, with all in it, when this object does.
class TemporaryFolder {
public:
    explicit TemporaryFolder(
        const std::filesystem::path& within = std::filesystem::temp_directory_path()) {
        std::string name = within / "quorvamel-XXXXXX";
        // mkdtemp writes the chosen name over the X's in place, so path_ is taken from name
        // afterwards.
        if (!mkdtemp(name.data())) throw std::runtime_error("cannot create " + name);
        path_ = name;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        // With an error code, a failed removal doesn't throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace quorvamel::playtest
