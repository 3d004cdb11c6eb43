#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/assets/value.h"

namespace tg {

/// What an event hands to the actions that are wired to it: a slider its value, say.
using ActionArgument = std::variant<std::monostate, bool, int, float, std::string>;
using BoundAction = std::function<void(const ActionArgument&)>;

/// What a `Describe` declares its fields and actions to. Declaring a field reads and checks it.
/// `Describe` is also called to look for an action, and then nothing is read; so whatever else it
/// does belongs in `Check` or under `IsReading`.
class Fields {
 public:
  explicit Fields(const Value& value);
  static Fields Seeking(std::string_view action, const Value& argument);

  template <class T>
  void Required(std::string_view name, T& member) {
    if (!Optional(name, member) && IsReading()) Missing(name);
  }

  /// Leaves the member as it is if the field is absent or null, and says whether it was there.
  template <class T>
  bool Optional(std::string_view name, T& member) {
    const std::optional<Value> field = Take(name);
    if (field) Read(*field, member);
    return field.has_value();
  }

  /// The field as it is written, for reading by hand.
  std::optional<Value> Take(std::string_view name);
  void Skip(std::string_view name) { Take(name); }

  /// Reports a fault that only shows in several fields together.
  void Check(bool holds, std::string_view fault) const;

  bool IsReading() const { return sought.empty(); }
  const Value& Whole() const { return value; }

  /// Offers a method without arguments, or with one, for content to call.
  template <class Self, class Base, class Result>
  void Action(std::string_view name, Self* self, Result (Base::*method)()) {
    if (name == sought) found = [self, method](const ActionArgument&) { (self->*method)(); };
  }

  template <class Self, class Base, class Result, class Argument>
  void Action(std::string_view name, Self* self, Result (Base::*method)(Argument)) {
    Action<std::decay_t<Argument>>(name, [self, method](auto given) { (self->*method)(given); });
  }

  /// Offers any call that takes a T, as in `Action<Handle<Object>>("Open", [this](Object* o) {})`.
  template <class T>
  void Action(std::string_view name, auto call) {
    if (name != sought) return;
    if (!value.IsNull()) {
      found = [call, given = value.As<T>()](const ActionArgument&) { call(given); };
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
      found = [call, name = std::string(name)](const ActionArgument& argument) {
        if (!std::holds_alternative<T>(argument)) Fail("the action {} needs an argument", name);
        call(std::get<T>(argument));
      };
    }
  }

  const BoundAction& FoundAction() const { return found; }

  /// Reports a field that nothing has declared.
  void Finish() const;

 private:
  Fields(const Value& value, std::string_view sought) : value(value), sought(sought) {}

  [[noreturn]] void Missing(std::string_view name) const;

  Value value;
  std::vector<bool> taken;
  std::string_view sought;
  BoundAction found;
};

template <class T>
  requires requires(T& record, Fields& fields) { record.Describe(fields); }
void Read(const Value& value, T& record) {
  Fields fields(value);
  record.Describe(fields);
  fields.Finish();
}

}  // namespace tg
