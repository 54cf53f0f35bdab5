#pragma once

#include "engine/core/OrderedMap.h"

template <class T>
class Schema;

/// A map that is stored under a class name of its own, and so can be the root of a stored graph.
template <class Key, class Value>
struct SerializableDictionary {
  OrderedMap<Key, Value> entries;

  static void Describe(Schema<SerializableDictionary>& s) { s.Field("entries", &SerializableDictionary::entries); }
};
