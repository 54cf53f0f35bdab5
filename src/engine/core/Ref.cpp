/*
 * The object and its handles share a counted Life, which whoever lets go last deletes; until then
 * it reports the object as gone.
 */
#include "engine/core/Ref.h"

#include <stdexcept>

#include "engine/core/TypeInfo.h"

Object::~Object() {
  Expire();
  Release(mLife);
}

void Object::Release(Life* life) {
  if (--life->holders == 0) delete life;
}

void RefBase::ThrowEmpty(const std::type_info& type) {
  throw std::logic_error("use of an empty reference to " + NameOfType(type));
}
