/*
 * Gives typed access to a Node and reads the basic types from its text. The accessors check the
 * node's kind before they hand out its contents, and the Read overloads build on them, adding only
 * the checks of their own type. Values made from a node's items or entries keep the context of the
 * value they came from.
 */
#include "platform/assets/value.h"

#include <charconv>

namespace tg {
namespace {

// Succeeds only if the number takes up the whole text: "12px" stops at the p and is refused, as
// are an empty text and a number too large for the type. `base` is left out for floats, whose
// from_chars takes none.
template <class Number, class... Base>
bool ParseWhole(std::string_view text, Number& result, Base... base) {
  const char* end = text.data() + text.size();
  const auto parsed = std::from_chars(text.data(), end, result, base...);
  return parsed.ec == std::errc() && parsed.ptr == end;
}

}  // namespace

const std::string& Value::Text() const {
  if (!IsScalar()) Fail("expected a single value");
  return node->text;
}

std::vector<Value> Value::Items() const {
  if (!IsList()) Fail("expected a list");
  return Contents();
}

std::vector<Value> Value::Entries() const {
  if (!IsMap()) Fail("expected named entries");
  return Contents();
}

// Anything but a list counts as one item, even a null.
std::vector<Value> Value::OneOrMany() const { return IsList() ? Contents() : std::vector{*this}; }

std::vector<Value> Value::Contents() const {
  std::vector<Value> contents;
  contents.reserve(node->items.size());
  for (const Node& item : node->items) contents.emplace_back(item, context);
  return contents;
}

// An entry that is present but null is still returned; only an absent one gives nullopt.
std::optional<Value> Value::Find(std::string_view key) const {
  const Node* found = node->Find(key);
  return found ? std::optional(Value(*found, context)) : std::nullopt;
}

Object& Value::Context() const {
  if (!context) Fail("only a component can refer to an object");
  return *context;
}

std::string Value::Where() const {
  // Nodes made by Node::Scalar or Node::Map have no file until PlaceAt gives them one.
  return node->file ? fmt::format("{}:{}", *node->file, node->line) : "generated content";
}

void Read(const Value& value, bool& result) {
  result = value.Text() == "true";
  if (!result && value.Text() != "false") value.Fail("'{}' is not true or false", value.Text());
}

void Read(const Value& value, int& result) {
  if (!ParseWhole(value.Text(), result)) value.Fail("'{}' is not a whole number", value.Text());
}

void Read(const Value& value, float& result) {
  // from_chars accepts "inf" and "nan", so they are ruled out here.
  if (!ParseWhole(value.Text(), result) || !std::isfinite(result)) {
    value.Fail("'{}' is not a number", value.Text());
  }
}

void Read(const Value& value, std::string& result) { result = value.Text(); }

void Read(const Value& value, Vec2& result) {
  if (value.IsScalar()) {
    result = Vec2(value.As<float>());
    return;
  }
  const auto [x, y] = value.As<std::array<float, 2>>();
  result = {x, y};
}

void Read(const Value& value, Vec3& result) {
  auto numbers = value.As<std::vector<float>>();
  // Depth may be left out: [3, 4] becomes (3, 4, 0).
  if (numbers.size() == 2) numbers.push_back(0);
  if (numbers.size() != 3) value.Fail("expected [x, y] or [x, y, z]");
  result = {numbers[0], numbers[1], numbers[2]};
}

void Read(const Value& value, Color& result) {
  std::string_view digits = value.Text();
  // The # is optional, since an unquoted one after a space starts a comment in YAML.
  if (digits.starts_with('#')) digits.remove_prefix(1);
  unsigned bits = 0;
  if ((digits.size() != 6 && digits.size() != 8) || !ParseWhole(digits, bits, 16)) {
    value.Fail("'{}' is not a colour", value.Text());
  }
  // With eight digits the last two are the opacity: ff800080 splits into ff8000 and 80, which is
  // 128 / 255, about 0.5.
  result =
      digits.size() == 6 ? Color::FromRgb(bits) : Color::FromRgb(bits >> 8, (bits & 255) / 255.f);
}

void Read(const Value& value, Box& result) {
  const auto [left, bottom, right, top] = value.As<std::array<float, 4>>();
  result = {{left, bottom}, {right, top}};
}

}  // namespace tg
