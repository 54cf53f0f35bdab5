#pragma once

#include "engine/core/Node.h"

/// A place in a rectangle, as fractions from its bottom left.
struct Alignment {
  float x = 0.5f;
  float y = 0.5f;
};

/// "center", "left", "right", "top", "bottom", "top-left" and so on.
template <>
struct ValueTraits<Alignment> {
  static Alignment Parse(std::string_view text);
};

/// A component that sizes or places nodes. All active ones run at the end of every frame, children before parents.
class Arranger {
 public:
  static void ArrangeAll();
  /// Arranges one tree now, for code that needs sizes at once. The root itself may be inactive.
  static void ArrangeUnder(const Node& root);

  virtual void Arrange() = 0;

 protected:
  ~Arranger() = default;
};

/// An arranger that can size its node to its content. It does so on every axis on which the layout gives no size.
class ContentFitter : public Arranger {
 public:
  template <class T>
  static void DescribeFit(Schema<T>& s) {
    s.Field("align", &T::align);
    s.Field("fitWidth", &T::fitWidth);
    s.Field("fitHeight", &T::fitHeight);
  }

  /// Where the content lies in the rectangle.
  Alignment align;
  bool fitWidth = false;
  bool fitHeight = false;

 protected:
  ~ContentFitter() = default;

  /// Turns fitting on for the axes without a size; on those, a central pivot moves to the aligned edge.
  void FitUnsizedAxes(Node& node);
  void Fit(Node& node, Vec2 contentSize) const;
};
