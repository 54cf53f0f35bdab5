#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Arranger.h"

/// Places the active children of its node, without resizing them. It leaves alone those that are `Unarranged` and
/// those that are stretched both ways, such as a background.
class LayoutGroup : public Component, public ContentFitter {
 public:
  static void Describe(Schema<LayoutGroup>& s);
  void OnCreate() override { FitUnsizedAxes(*GetNode()); }
  void Arrange() override;

  /// Between columns and between rows.
  Vec2 gap;
  Insets padding;
  /// Whether a child's scale counts toward the room it takes.
  bool useScale = false;

 protected:
  /// A child and the room it is given, counted from the top left of the content with y up.
  struct Cell {
    Node* node = nullptr;
    Vec2 size;
    Vec2 topLeft;
  };

  /// Sets the corner of every cell and returns the size of the whole.
  virtual Vec2 Place(std::vector<Cell>& cells) const = 0;
  /// Cells one after the other along an axis (0 is x), aligned across it.
  Vec2 PlaceInLine(std::vector<Cell>& cells, int axis) const;

 private:
  Vec2 SignedSize(const Node& child) const;

  std::vector<Cell> mCells;
};

/// From left to right.
class Row : public LayoutGroup {
 protected:
  Vec2 Place(std::vector<Cell>& cells) const override { return PlaceInLine(cells, 0); }
};

/// From top to bottom.
class Column : public LayoutGroup {
 protected:
  Vec2 Place(std::vector<Cell>& cells) const override { return PlaceInLine(cells, 1); }
};

/// Row by row in equal cells, each child in the middle of its own.
class Grid : public LayoutGroup {
 public:
  static void Describe(Schema<Grid>& s);

  /// 0 is as many as fit the width.
  int columns = 0;
  /// By default the size of the largest child.
  Vec2 cell;
  /// Whether a row that is not full follows `align` instead of starting at the left.
  bool alignRows = false;

 protected:
  Vec2 Place(std::vector<Cell>& cells) const override;

 private:
  int ColumnCount(float cellWidth, int cellCount) const;
};

/// Keeps a child of a layout group where it is.
class Unarranged : public Component {};
