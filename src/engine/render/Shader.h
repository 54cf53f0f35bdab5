#pragma once

/// One variant of the sprite shader. Software renderers pay for every instruction on every pixel, so effects and masks
/// are compiled in only where they are used.
class Shader {
 public:
  enum Attribute : unsigned { kPosition, kUv, kColor, kFlash, kGlow, kTone };
  static constexpr int kPictureUnit = 0;
  static constexpr int kMaskUnit = 1;

  Shader(bool withEffects, bool withMask);
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;
  ~Shader();

  void Use() const;
  int Uniform(const char* name) const;

 private:
  unsigned mProgram;
};
