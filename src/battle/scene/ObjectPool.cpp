/*
 * Hands out scene objects by key and takes them back for reuse. Take pops the spare that was
 * returned last or creates an entry, and Destory switches the object off and puts its entry back
 * on the list of its key.
 */
#include "battle/scene/ObjectPool.h"

#include "engine/core/Log.h"
#include "ui/ResourceManager.h"

void ObjectPoolData::Destory() {
  if (!std::exchange(mIsUse, false) || !mObject) return;
  mObject->SetActive(false);
  mSpares.push_back(this);
}

ObjectPoolData* ObjectPool::Take(const std::string& key, Node* look, Node* parent) {
  std::vector<ObjectPoolData*>& spares = mSpares[key];
  if (spares.empty()) return &Create(key, look, parent);
  ObjectPoolData* entry = spares.back();
  spares.pop_back();
  entry->mIsUse = true;
  entry->mObject->SetActive(true);
  return entry;
}

void ObjectPool::Fill(const std::string& key, Node* look, int count, Node* parent) {
  for (int i = 0; i < count; ++i) Create(key, look, parent).Destory();
}

ObjectPoolData& ObjectPool::Create(const std::string& key, Node* look, Node* parent) {
  if (!look) look = ResourceManager::Instance->LoadTemplate(key);
  if (!look) Log::Error("There is no template {}", key);
  Node* object = look ? Instantiate(look, parent) : Node::Create(key, parent);
  object->SetActive(true);
  // The entry holds a reference to its key's list, which survives a rehash of the map; the deque
  // likewise leaves existing entries in place as it grows at the end.
  return mEntries.emplace_back(object, mSpares[key]);
}
