/*
 * Stores each entry in its own heap block, listed by place in `mPlaces`, while `mIndex` leads from
 * a key to its place. Erasing empties a place and notes it in `mFree`; `emplace` fills the place
 * noted last before it appends. Each place is thus either in the index or in the free list, and
 * iterators walk the places, stepping over the empty ones.
 */
#pragma once

#include <initializer_list>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

/// A hash map that is walked in the order of insertion; a new entry takes the place that was freed last, if any.
/// Entries keep their address, and erasing or adding during a walk is safe.
template <class Key, class Value>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<const Key, Value>;

  // Holds a place number rather than a pointer to the entry, so it can still step on after its
  // entry was erased or `mPlaces` grew, though it must not be read while its place is empty. An
  // entry added during a walk is met only if its place lies ahead.
  template <class Entry>
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using difference_type = std::ptrdiff_t;
    using value_type = OrderedMap::value_type;
    using pointer = Entry*;
    using reference = Entry&;

    Iterator() = default;
    Iterator(const OrderedMap* map, size_t place) : mMap(map), mPlace(map->FirstUsedFrom(place)) {}

    Entry& operator*() const { return *mMap->mPlaces[mPlace]; }
    Entry* operator->() const { return &**this; }
    Iterator& operator++() { return *this = Iterator(mMap, mPlace + 1); }
    Iterator operator++(int) { return std::exchange(*this, Iterator(mMap, mPlace + 1)); }
    bool operator==(const Iterator& other) const { return mPlace == other.mPlace; }

   private:
    const OrderedMap* mMap = nullptr;
    size_t mPlace = kEnd;
  };
  using iterator = Iterator<value_type>;
  using const_iterator = Iterator<const value_type>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) emplace(key, value);
  }
  // Adding one by one closes the gaps: entries at places 0 and 2 come to lie at 0 and 1.
  OrderedMap(const OrderedMap& other) {
    for (const auto& [key, value] : other) emplace(key, value);
  }
  OrderedMap(OrderedMap&&) noexcept = default;
  // The full copy is made before anything is replaced, so assigning a map to itself works.
  OrderedMap& operator=(const OrderedMap& other) { return *this = OrderedMap(other); }
  OrderedMap& operator=(OrderedMap&&) noexcept = default;

  iterator begin() { return {this, 0}; }
  iterator end() { return {}; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {}; }
  size_t size() const { return mIndex.size(); }
  bool empty() const { return mIndex.empty(); }
  bool contains(const Key& key) const { return mIndex.contains(key); }
  iterator find(const Key& key) { return {this, PlaceOf(key)}; }
  const_iterator find(const Key& key) const { return {this, PlaceOf(key)}; }

  /// The value under `key`, or null.
  Value* Find(const Key& key) { return ValueAt(PlaceOf(key)); }
  const Value* Find(const Key& key) const { return ValueAt(PlaceOf(key)); }
  /// A copy of the value under `key`, or `fallback`.
  Value Get(const Key& key, Value fallback = {}) const {
    const Value* found = Find(key);
    return found ? *found : fallback;
  }
  // A missing key throws std::out_of_range, from the lookup in the index.
  Value& at(const Key& key) { return *ValueAt(mIndex.at(key)); }
  const Value& at(const Key& key) const { return *ValueAt(mIndex.at(key)); }
  Value& operator[](const Key& key) {
    Value* found = Find(key);
    return found ? *found : emplace(key, Value{}).first->second;
  }

  /// Leaves an existing entry as it is.
  std::pair<iterator, bool> emplace(const Key& key, Value value) {
    // One lookup both finds an old entry and claims a place for a new one; the free place leaves
    // the list only if the key was new. After erasing at 0 and then at 2, the next entries go to
    // 2, then 0, then the end.
    const auto [entry, added] = mIndex.try_emplace(key, mFree.empty() ? mPlaces.size() : mFree.back());
    if (added) {
      if (mFree.empty()) {
        mPlaces.emplace_back();
      } else {
        mFree.pop_back();
      }
      mPlaces[entry->second] = std::make_unique<value_type>(key, std::move(value));
    }
    return {iterator(this, entry->second), added};
  }

  bool erase(const Key& key) {
    const size_t place = PlaceOf(key);
    if (place == kEnd) return false;
    mIndex.erase(key);
    mFree.push_back(place);
    // Comes last because `key` may refer to the key inside this very entry.
    mPlaces[place].reset();
    return true;
  }

  void clear() { *this = OrderedMap(); }

  std::vector<Key> Keys() const {
    std::vector<Key> keys;
    for (const auto& entry : *this) keys.push_back(entry.first);
    return keys;
  }
  std::vector<Value> Values() const {
    std::vector<Value> values;
    for (const auto& entry : *this) values.push_back(entry.second);
    return values;
  }

 private:
  static constexpr size_t kEnd = static_cast<size_t>(-1);

  size_t PlaceOf(const Key& key) const {
    const auto found = mIndex.find(key);
    return found == mIndex.end() ? kEnd : found->second;
  }
  // A start at or past the end, `kEnd` included, gives `kEnd`, so `find` on a missing key equals
  // `end`.
  size_t FirstUsedFrom(size_t place) const {
    while (place < mPlaces.size() && !mPlaces[place]) ++place;
    return place < mPlaces.size() ? place : kEnd;
  }
  Value* ValueAt(size_t place) const { return place == kEnd ? nullptr : &mPlaces[place]->second; }

  std::vector<std::unique_ptr<value_type>> mPlaces;
  std::vector<size_t> mFree;
  std::unordered_map<Key, size_t> mIndex;
};
