#pragma once

#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Node.h"

/// One reusable scene object. Its address holds for as long as its pool lives.
class ObjectPoolData {
 public:
  ObjectPoolData(Node* object, std::vector<ObjectPoolData*>& spares) : mObject(object), mSpares(spares) {}

  /// Gives it back, switched off. Harmless when repeated.
  void Destory();

  Ref<Node> mObject;

 private:
  friend class ObjectPool;

  bool mIsUse = true;
  /// The entries of its key that are not in use.
  std::vector<ObjectPoolData*>& mSpares;
};

/// The scene objects of enemies, bullets, effects and damage numbers, kept by key for reuse. It never shrinks.
class ObjectPool {
 public:
  /// A spare object of that key, or else a new one, switched on. Without `look` the key is the template's resource
  /// path; a template that is missing is logged and an empty node stands in for it.
  ObjectPoolData* Take(const std::string& key, Node* look, Node* parent);
  /// Makes `count` spare objects ahead of their use.
  void Fill(const std::string& key, Node* look, int count, Node* parent);

 private:
  ObjectPoolData& Create(const std::string& key, Node* look, Node* parent);

  std::deque<ObjectPoolData> mEntries;
  std::unordered_map<std::string, std::vector<ObjectPoolData*>> mSpares;
};
