#pragma once

#include <algorithm>
#include <map>
#include <queue>
#include <stdexcept>
#include <vector>

/// A sorted map from a key to a list of values, which keeps emptied lists for reuse.
template <class T, class K>
class MultiMap {
 public:
  using List = std::vector<K>;
  using Dictionary = std::map<T, List>;

  void Add(const T& key, K value) {
    auto [entry, isNew] = mDictionary.try_emplace(key);
    if (isNew) entry->second = FetchList();
    entry->second.push_back(std::move(value));
  }

  /// Removes the first such value, and the key with its last value.
  bool Remove(const T& key, const K& value) {
    List* list = (*this)[key];
    if (!list) return false;
    const auto found = std::ranges::find(*list, value);
    if (found == list->end()) return false;
    list->erase(found);
    if (list->empty()) Remove(key);
    return true;
  }

  bool Remove(const T& key) {
    auto entry = mDictionary.extract(key);
    if (entry) RecycleList(std::move(entry.mapped()));
    return !entry.empty();
  }

  /// The key's own list, or null.
  List* operator[](const T& key) {
    const auto found = mDictionary.find(key);
    return found == mDictionary.end() ? nullptr : &found->second;
  }

  List GetAll(const T& key) const { return ContainsKey(key) ? mDictionary.at(key) : List{}; }

  K GetOne(const T& key) const {
    const auto found = mDictionary.find(key);
    return found == mDictionary.end() || found->second.empty() ? K{} : found->second.front();
  }

  bool ContainsKey(const T& key) const { return mDictionary.contains(key); }
  bool Contains(const T& key, const K& value) const {
    return ContainsKey(key) && std::ranges::count(mDictionary.at(key), value) > 0;
  }

  /// The entry with the smallest key. Throws `std::out_of_range` when the map is empty.
  const typename Dictionary::value_type& First() const {
    if (mDictionary.empty()) throw std::out_of_range("the multimap is empty");
    return *mDictionary.begin();
  }
  const T& FirstKey() const { return First().first; }

  int Count() const { return static_cast<int>(mDictionary.size()); }
  void Clear() { mDictionary.clear(); }
  Dictionary& GetDictionary() { return mDictionary; }

  /// An empty list, with the storage of an earlier one if any is kept.
  List FetchList() {
    if (mQueue.empty()) return {};
    List list = std::move(mQueue.front());
    mQueue.pop();
    return list;
  }

  void RecycleList(List list) {
    if (mQueue.size() >= kMaxKeptLists) return;
    list.clear();
    mQueue.push(std::move(list));
  }

 private:
  static constexpr size_t kMaxKeptLists = 101;

  Dictionary mDictionary;
  std::queue<List> mQueue;
};
