/*
 * Gives its owner a uniquely named scratch folder that lasts as long as the object.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

/// A new, empty folder that is removed with the object.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "inkclaw-XXXXXX";
    // mkdtemp writes the final name over the X's, so the path is valid only afterwards.
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
    mPath = name;
  }
  // A copy would remove the same folder a second time.
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
  }

  const std::filesystem::path& Path() const { return mPath; }

 private:
  std::filesystem::path mPath;
};
