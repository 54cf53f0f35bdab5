#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// Work on folders. Failures of the file system are thrown on to the caller.
namespace FileHelper {

/// Appends the paths of all files at any depth, a folder's own files before those of its subfolders.
void GetAllFiles(std::vector<std::string>& files, const std::filesystem::path& folder);

/// Empties a folder.
void CleanDirectory(const std::filesystem::path& folder);

/// Deletes the files at any depth whose path has that ending.
void DeleteFile(const std::filesystem::path& folder, std::string_view ending);

/// Copies a tree, overwriting. Throws `std::invalid_argument` when the target lies inside the source.
void CopyDirectory(const std::filesystem::path& srcDir, const std::filesystem::path& tgtDir);

}  // namespace FileHelper
