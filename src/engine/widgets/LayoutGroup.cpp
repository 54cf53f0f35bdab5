/*
 * Measures the children that take part, has the subclass place them as cells, and moves each child
 * to the middle of its cell. Fitting the node comes between the two, because the room left for
 * aligning depends on the node's final size.
 */
#include "engine/widgets/LayoutGroup.h"

namespace {

bool TakesPart(const Node& child) {
  const bool isBackground = child.AnchorMin().x != child.AnchorMax().x && child.AnchorMin().y != child.AnchorMax().y;
  return child.IsActive() && !isBackground && !child.IsTemplate() && !child.IsBeingDestroyed() &&
         !child.GetComponent<Unarranged>();
}

template <class Cells>
Vec2 LargestOf(const Cells& cells) {
  Vec2 largest;
  for (const auto& cell : cells) largest = glm::max(largest, cell.size);
  return largest;
}

}  // namespace

void LayoutGroup::Describe(Schema<LayoutGroup>& s) {
  DescribeFit(s);
  s.Field("gap", &LayoutGroup::gap);
  s.Field("padding", &LayoutGroup::padding);
  s.Field("useScale", &LayoutGroup::useScale);
}

void LayoutGroup::Arrange() {
  Node& node = *GetNode();
  mCells.clear();
  for (int i = 0; i < node.ChildCount(); ++i) {
    // A mirrored child has a negative scale but still takes up positive room.
    if (TakesPart(*node.Child(i))) mCells.push_back({node.Child(i), glm::abs(SignedSize(*node.Child(i)))});
  }
  // Place relies on at least one cell: for none, a line would subtract a gap it never added and a
  // grid could divide by zero.
  const Vec2 content = mCells.empty() ? Vec2(0) : Place(mCells);
  const Vec2 margins(padding.left + padding.right, padding.bottom + padding.top);
  Fit(node, content + margins);

  // Zero on a fitted axis; negative when the content is larger than the node, which then overflows
  // away from the aligned edge.
  const Vec2 spare = node.Size() - margins - content;
  const Vec2 bottomLeft = node.LocalRect().min + Vec2(padding.left, padding.bottom) + spare * Vec2(align.x, align.y);
  for (const Cell& cell : mCells) {
    const Vec2 middle = bottomLeft + cell.topLeft + Vec2(cell.size.x / 2, content.y - cell.size.y / 2);
    // A node's position is that of its pivot: with pivot x 0 and width 100 it lies 50 left of the
    // middle.
    const Vec2 position = middle + (cell.node->Pivot() - 0.5f) * SignedSize(*cell.node);
    if (position != Vec2(cell.node->LocalPosition())) cell.node->SetLocalPosition(position);
  }
}

Vec2 LayoutGroup::SignedSize(const Node& child) const {
  return child.Size() * (useScale ? Vec2(child.Scale()) : Vec2(1));
}

Vec2 LayoutGroup::PlaceInLine(std::vector<Cell>& cells, int axis) const {
  Vec2 whole = LargestOf(cells);
  float along = 0;
  for (Cell& cell : cells) {
    const Vec2 spare = whole - cell.size;
    cell.topLeft = axis == 0 ? Vec2(along, -spare.y * (1 - align.y)) : Vec2(spare.x * align.x, -along);
    along += cell.size[axis] + gap[axis];
  }
  // The loop also adds a gap after the last cell: widths 50 and 30 with gap 10 reach 100, and the
  // whole is 90.
  whole[axis] = along - gap[axis];
  return whole;
}

void Grid::Describe(Schema<Grid>& s) {
  s.Base<LayoutGroup>();
  s.Field("columns", &Grid::columns);
  s.Field("cell", &Grid::cell);
  s.Field("alignRows", &Grid::alignRows);
}

Vec2 Grid::Place(std::vector<Cell>& cells) const {
  const Vec2 size = cell == Vec2(0) ? LargestOf(cells) : cell;
  const Vec2 pitch = size + gap;
  const int count = Count(cells);
  const int perRow = ColumnCount(size.x, count);
  for (int i = 0; i < count; ++i) {
    const int row = i / perRow;
    // Above zero only in an unfilled last row: 7 cells at 3 per row leave 2 empty, and central
    // alignment indents by 1.
    const int emptyCells = std::max(0, (row + 1) * perRow - count);
    const float indent = alignRows ? emptyCells * align.x : 0;
    cells[i].size = size;
    cells[i].topLeft = Vec2(i % perRow + indent, -row) * pitch;
  }
  return Vec2(perRow, (count + perRow - 1) / perRow) * pitch - gap;
}

int Grid::ColumnCount(float cellWidth, int cellCount) const {
  constexpr float kRoundingSlack = 0.01f;
  if (columns > 0) return std::min(columns, alignRows ? cellCount : columns);
  // A width that follows the content cannot limit the columns, so all cells share one row.
  if (fitWidth || cellWidth + gap.x <= 0) return cellCount;
  const float width = GetNode()->Size().x - padding.left - padding.right;
  // The last column needs no gap, hence the extra one: width 320, cells of 100 and gap 10 give 330
  // / 110 = 3, which the slack protects from rounding down to 2.
  return std::max(1, ToInt((width + gap.x + kRoundingSlack) / (cellWidth + gap.x)));
}
