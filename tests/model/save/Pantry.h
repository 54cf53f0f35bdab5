/*
 * Declares a small object graph that covers the kinds of values a save can hold: plain fields,
 * lists, maps, an enum, boxed values and shared objects. The Describe methods register the members
 * by name, and readers and writers work from these descriptions.
 */
#pragma once

#include <any>

#include "engine/core/Schema.h"

/// The classes of "Save/pantry.b64", a stream from an independent writer.
namespace Sample {

DESCRIBED_ENUM(Kind, None, Tea, Rice);

struct Item {
  std::string ID;
  int64_t count = 0;
  Kind kind = Kind::None;

  static void Describe(Schema<Item>& s) {
    s.Field("ID", &Item::ID);
    s.Field("count", &Item::count);
    s.Field("kind", &Item::kind);
  }
};

// Names, types and the order in Describe are part of the expected bytes and text in the tests, so
// a change here no longer matches the stored stream.
struct Pantry {
  bool open = false;
  int shelves = 0;
  int64_t UID = 0;
  float weight = 0;
  std::string owner;
  std::string label;
  std::vector<int> numbers;
  std::vector<std::shared_ptr<Item>> items;
  // In the sample this is the same object as the second entry of `items`.
  std::shared_ptr<Item> favourite;
  OrderedMap<std::string, int64_t> stock;
  OrderedMap<Kind, std::shared_ptr<Item>> byKind;
  std::vector<OrderedMap<std::string, std::any>> notes;
  OrderedMap<int, int> empty;

  static void Describe(Schema<Pantry>& s) {
    s.Field("open", &Pantry::open);
    s.Field("shelves", &Pantry::shelves);
    s.Field("UID", &Pantry::UID);
    s.Field("weight", &Pantry::weight);
    s.Field("owner", &Pantry::owner);
    s.Field("label", &Pantry::label);
    s.Field("numbers", &Pantry::numbers);
    s.Field("items", &Pantry::items);
    s.Field("favourite", &Pantry::favourite);
    s.Field("stock", &Pantry::stock);
    s.Field("byKind", &Pantry::byKind);
    s.Field("notes", &Pantry::notes);
    s.Field("empty", &Pantry::empty);
  }
};

}  // namespace Sample
