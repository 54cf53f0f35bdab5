#pragma once

#include <vector>

#include "engine/render/Sprite.h"

struct Vertex {
  Vec2 position;
  Color color;
  Vec2 uv;  ///< 0 to 1 across the picture, from its bottom left.
};

/// Triangles that show one picture, or plain white without one. Keep a mesh between frames to reuse its memory.
struct Mesh {
  void Clear() {
    vertices.clear();
    indices.clear();
  }
  /// Returns the index of the new vertex.
  int AddVertex(Vec2 position, Color color = {}, Vec2 uv = {}) {
    vertices.push_back({position, color, uv});
    return Count(vertices) - 1;
  }
  void AddTriangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
  /// The corners in order around the quad.
  void AddQuad(int a, int b, int c, int d) { indices.insert(indices.end(), {a, b, c, a, c, d}); }

  SpritePtr picture;
  std::vector<Vertex> vertices;
  std::vector<int> indices;
};
