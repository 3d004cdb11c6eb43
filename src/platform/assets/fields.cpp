/*
 * Reads a map's fields by name and notes which were asked for, so that misspelt ones can be
 * reported. Take marks entries in `taken`, which runs parallel to the node's items; Finish reports
 * what is unmarked, so it must follow the last declaration.
 */
#include "platform/assets/fields.h"

namespace tg {

Fields::Fields(const Value& value) : value(value), taken(value.Source().items.size()) {
  if (!value.IsMap() && !value.IsNull()) value.Fail("expected named fields");
}

Fields Fields::Seeking(std::string_view action, const Value& argument) {
  // An empty `sought` means reading, so it can't stand for a search.
  if (action.empty()) Fail("an action is written as Component.Action");
  return {argument, action};
}

std::optional<Value> Fields::Take(std::string_view name) {
  const std::optional<Value> field = IsReading() ? value.Find(name) : std::nullopt;
  if (!field) return std::nullopt;
  // A null field is marked too: Finish accepts it, though the caller is told it is absent.
  taken[&field->Source() - value.Source().items.data()] = true;
  return field->IsNull() ? std::nullopt : field;
}

void Fields::Check(bool holds, std::string_view fault) const {
  if (IsReading() && !holds) value.Fail("{}", fault);
}

void Fields::Finish() const {
  for (size_t i = 0; i < taken.size(); ++i) {
    const Node& field = value.Source().items[i];
    if (!taken[i]) Value(field).Fail("unknown field '{}'", field.key);
  }
}

void Fields::Missing(std::string_view name) const {
  // A required field is most often missing because it is misspelt, so point at the likely line.
  for (size_t i = 0; i < taken.size(); ++i) {
    const Node& field = value.Source().items[i];
    // A missing "speed" is thus blamed on an unclaimed "spede".
    if (taken[i] || field.key.substr(0, 2) != name.substr(0, 2)) continue;
    Value(field).Fail("'{}' is missing; is '{}' meant to be it?", name, field.key);
  }
  value.Fail("'{}' is missing", name);
}

}  // namespace tg
