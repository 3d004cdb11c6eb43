#pragma once

#include <vector>

#include "foundation/pool/pooling_object.h"

namespace tg {

/// The rows of a list. To redraw it, `Clear` and then `GetObject` once for each row; none is ever
/// destroyed.
template <class T>
struct ElementStruct {
  void Describe(Fields& fields) {
    fields.Required("source", source);
    fields.Required("parent", parent);
  }

  T& GetObject() { return PoolingObject::LookUpFromPool(pool, *source, *parent); }
  void Clear() {
    for (T* element : pool) element->Owner().SetActive(false);
  }

  const Template* source = nullptr;
  Handle<Object> parent;
  std::vector<Handle<T>> pool;
};

}  // namespace tg
