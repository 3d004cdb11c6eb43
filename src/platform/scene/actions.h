#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace tg {

/// Calls that content wires to an event such as a button's click: one or a list of
/// "[Object:]Component.Action [argument]". Without an object it is the nearest that has the
/// component. `Object.Show` and `Object.Hide` switch an object itself.
class Actions {
 public:
  /// An action that the content gave no argument gets this one.
  void operator()(const ActionArgument& argument = {}) const;

  bool IsEmpty() const { return calls.empty(); }

  friend void Read(const Value& value, Actions& actions);

 private:
  struct Call {
    Handle<Tracked> target;
    BoundAction action;
  };

  static Call Bind(const Value& value);

  std::vector<Call> calls;
};

}  // namespace tg
