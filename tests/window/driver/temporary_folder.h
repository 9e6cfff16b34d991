// A folder of a test's own under the system's temporary folder, removed with
// all it holds when the test is done with it.
#pragma once

#include <filesystem>
#include <string>

namespace window_driver {

class TemporaryFolder {
public:
    // Named `prefix` and a few random letters; throws when it cannot be made.
    explicit TemporaryFolder(const std::string& prefix);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace window_driver
