#pragma once

#include <filesystem>
#include <memory>
#include <string>

/// A baked sound or piece of music.
class AudioClip {
 public:
  /// By resource path, such as "Sound/MainBgm"; kept for the run. Null when missing; throws when it is no sound file.
  static std::shared_ptr<const AudioClip> Load(const std::string& path);

  /// The last segment of its path.
  std::string name;
  /// In seconds.
  float length = 0;
  std::filesystem::path file;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;
