#pragma once

#include <string_view>

#include "engine/core/Schema.h"

/// The looks of one drawn object. Every drawable has its own, and differing values cost no draw call.
struct Material {
  /// Names a value as in `SetFloat("_FadeAmount", 1)`. The name is resolved, or refused, by the compiler.
  template <class T>
  struct Key {
    consteval Key(const char* name) : member(Find(name, T{})) {}
    T Material::*member;
  };

  static void Describe(Schema<Material>& s);

  void SetFloat(Key<float> key, float value) { this->*key.member = value; }
  float GetFloat(Key<float> key) const { return this->*key.member; }
  void SetColor(Key<Color> key, Color value) { this->*key.member = value; }
  Color GetColor(Key<Color> key) const { return this->*key.member; }

  bool additive = false;  ///< Adds light instead of covering.
  float alpha = 1;
  float fade = 0;   ///< 1 is gone.
  float flash = 0;  ///< How far the picture is blended to `flashColor`.
  Color flashColor{1, 1, 1, 1};
  float outline = 0;      ///< Lights the picture's ink lines in `outlineColor`; 3 is full.
  float outlineGlow = 0;  ///< 0 to 10: whitens the outline.
  Color outlineColor{1, 0.2f, 0.1f, 1};
  float negative = 0;
  float grey = 0;
  float shine = 0;     ///< Where a band of light crosses the picture; none outside 0 to 1.
  float arcCut = 0;    ///< Degrees cut out of a SpriteRenderer's picture, leaving a sector.
  float arcAngle = 0;  ///< The sector left is centred `arcCut / 2 - arcAngle` degrees from the x axis.

 private:
  static consteval float Material::*Find(std::string_view name, float) {
    if (name == "_Alpha") return &Material::alpha;
    if (name == "_FadeAmount") return &Material::fade;
    if (name == "_HitEffectBlend") return &Material::flash;
    if (name == "_InnerOutlineThickness") return &Material::outline;
    if (name == "_InnerOutlineGlow") return &Material::outlineGlow;
    if (name == "_NegativeAmount") return &Material::negative;
    if (name == "_GreyscaleBlend") return &Material::grey;
    if (name == "_ShineLocation") return &Material::shine;
    if (name == "_Arc1") return &Material::arcCut;
    if (name == "_Angle") return &Material::arcAngle;
    throw "a material has no such number";
  }

  static consteval Color Material::*Find(std::string_view name, Color) {
    if (name == "_HitEffectColor") return &Material::flashColor;
    if (name == "_InnerOutlineColor") return &Material::outlineColor;
    throw "a material has no such colour";
  }
};
