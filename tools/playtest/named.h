#pragma once

#include <string>

#include "platform/scene/component.h"

namespace tg {

/// The enumerator that a word of a command or a scenario names. Any other word is an error.
template <Enum E>
E Named(const std::string& name) {
  return Value(Node::Scalar(name)).As<E>();
}

}  // namespace tg
