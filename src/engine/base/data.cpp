/*
 * Turns JSON text into a tree of Data values and checks them as a reader asks for them. Parse
 * builds the whole tree first and gives each value the path that its errors name. The typed reads
 * then check the kind, and field lookups mark what they find. After the reader is done,
 * RejectUnknownFields walks the tree and fails on the first field left unmarked.
 */
#include "engine/base/data.h"

#include <charconv>
#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace engine {

/// Turns the parser's tree into `Data`, which keeps the parser out of every other file.
class DataBuilder {
 public:
  using Json = nlohmann::ordered_json;

  // The root has depth 0 and a value at depth 65 is refused, which bounds the recursion here and
  // in RejectUnknownFields. A JSON null matches no branch and keeps the default kind, so every
  // typed read of it fails.
  static Data Build(const Json& json, std::string place, int depth) {
    Data data;
    data.place = std::move(place);
    if (depth > kMaxDepth) data.Fail("is nested too deeply");
    if (json.is_structured()) {
      AddChildren(data, json, depth);
    } else if (json.is_boolean()) {
      data.kind = Data::Kind::Bool;
      data.number = json.get<bool>();
    } else if (json.is_number()) {
      data.kind = Data::Kind::Number;
      data.number = json.get<double>();
    } else if (json.is_string()) {
      data.kind = Data::Kind::Text;
      data.text = json.get<std::string>();
    }
    return data;
  }

 private:
  static void AddChildren(Data& data, const Json& json, int depth) {
    data.kind = json.is_array() ? Data::Kind::List : Data::Kind::Object;
    data.children.reserve(json.size());
    for (const auto& item : json.items()) {
      // In shop.json, the second entry of a top-level list "floors" gets the place "shop.json:
      // floors[1]". The space separates the file's name from the first field; deeper fields are
      // joined by a dot.
      std::string place = json.is_array() ? fmt::format("{}[{}]", data.place, item.key())
                                          : fmt::format("{}{}{}", data.place, depth ? "." : " ", item.key());
      data.children.push_back(Build(item.value(), std::move(place), depth + 1));
      data.children.back().key = item.key();
    }
  }

  static constexpr int kMaxDepth = 64;
};

Data Data::Parse(std::string_view text, std::string_view fileName) {
  try {
    return DataBuilder::Build(DataBuilder::Json::parse(text), fmt::format("{}:", fileName), 0);
  } catch (const nlohmann::json::exception& error) {
    // Cuts off the library's bracketed error id. Without a bracket, npos + 1 wraps to 0 and the
    // whole message is kept.
    const std::string_view detail = error.what();
    throw AssetError(fmt::format("{}:{}", fileName, detail.substr(detail.find(']') + 1)));
  }
}

template <>
bool Data::As() const {
  Expect(Kind::Bool, "true or false");
  return number != 0;
}

template <>
double Data::As() const {
  Expect(Kind::Number, "a number");
  return number;
}

template <>
float Data::As() const {
  // Far beyond anything authored, and small enough that squaring it stays finite.
  return static_cast<float>(InRange(-1e9, 1e9));
}

template <>
int Data::As() const {
  // The range is checked on the double, because converting one that does not fit an int is
  // undefined. 3.0 passes as 3, while 3.5 is refused below.
  const double value = InRange<double>(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  if (value != std::floor(value)) Fail("must be a whole number");
  return static_cast<int>(value);
}

template <>
std::string Data::As() const {
  Expect(Kind::Text, "a text");
  return text;
}

template <>
Vec2 Data::As() const {
  if (!IsList() || children.size() != 2) Fail("must be a list of two numbers");
  return {children[0].As<float>(), children[1].As<float>()};
}

template <>
Vec3 Data::As() const {
  if (!IsList() || children.size() != 3) Fail("must be a list of three numbers");
  return {children[0].As<float>(), children[1].As<float>(), children[2].As<float>()};
}

template <>
Color Data::As() const {
  std::uint32_t digits = 0;
  const char* end = text.data() + text.size();
  // Nine characters are '#' and eight digits. A value that is not a text has an empty one here, so
  // the length check refuses it before text[0] is read.
  const bool hasAlpha = text.size() == 9;
  if ((text.size() != 7 && !hasAlpha) || text[0] != '#' ||
      std::from_chars(text.data() + 1, end, digits, 16).ptr != end) {
    Fail("must be a colour such as \"#35C46A\"");
  }
  // "#35C46A80" splits into 0x35C46A and an alpha of 0x80 / 255, about 0.5.
  return hasAlpha ? Color::Hex(digits >> 8, (digits & 0xFF) / 255.0f) : Color::Hex(digits);
}

const Data& Data::operator[](std::string_view field) const {
  const Data* found = Find(field);
  if (!found) Fail(fmt::format("lacks the field \"{}\"", field));
  return *found;
}

// Marks the field even if reading its value fails later. A field holding null is found, not
// absent, so an optional read of it throws instead of giving the fallback.
const Data* Data::Find(std::string_view field) const {
  Expect(Kind::Object, "an object");
  const auto found = std::ranges::find(children, field, &Data::key);
  if (found == children.end()) return nullptr;
  found->wasAsked = true;
  return &*found;
}

std::span<const Data> Data::Items() const {
  Expect(Kind::List, "a list");
  return children;
}

std::span<const Data> Data::Items(std::string_view field) const {
  const Data* list = Find(field);
  return list ? list->Items() : std::span<const Data>();
}

std::span<const Data> Data::Fields() const {
  Expect(Kind::Object, "an object");
  // Any name is allowed here, so all fields count as known; what lies inside them is still
  // checked.
  for (const Data& child : children) child.wasAsked = true;
  return children;
}

std::string_view Data::Key() const { return key; }

void Data::Fail(std::string_view reason) const { throw AssetError(fmt::format("{} {}", place, reason)); }

void Data::FailRange(double min, double max) const {
  Fail(fmt::format("must be from {:g} to {:g}", min, max));
}

void Data::Expect(Kind expected, std::string_view description) const {
  if (kind != expected) Fail(fmt::format("must be {}", description));
}

// List entries are never marked, so only their contents are checked. An object that was fetched
// but whose fields were not asked for fails on its first field.
void Data::RejectUnknownFields() const {
  for (const Data& child : children) {
    if (IsObject() && !child.wasAsked) child.Fail("is not a known field");
    child.RejectUnknownFields();
  }
}

}  // namespace engine
