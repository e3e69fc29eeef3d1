#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/assets.h"
#include "engine/base/color.h"
#include "engine/base/math.h"

namespace engine {

/// One value of a JSON data file. A missing, mistyped, out-of-range or unknown field throws an `AssetError`
/// that names the file and the field's path. A field that the reader never asked for counts as unknown.
///
///     Shop shop = Data::ReadAsset("shops/bakery.json", [](const Data& data) {
///       return Shop{data.Get<std::string>("name"), data["floors"].InRange(1, 9), data.Get("open", true)};
///     });
class Data {
 public:
  template <class Reader>
  static auto ReadAsset(std::string_view name, Reader read) {
    return ReadText(ReadFile(AssetPath(name)), name, read);
  }

  /// `fileName` is what errors call the text. The `Data` lives only while `read` runs.
  template <class Reader>
  static auto ReadText(std::string_view text, std::string_view fileName, Reader read) {
    const Data data = Parse(text, fileName);
    auto result = read(data);
    data.RejectUnknownFields();
    return result;
  }

  bool IsBool() const { return kind == Kind::Bool; }
  bool IsNumber() const { return kind == Kind::Number; }
  bool IsText() const { return kind == Kind::Text; }
  bool IsList() const { return kind == Kind::List; }
  bool IsObject() const { return kind == Kind::Object; }

  /// As bool, int, float, double, std::string, Vec2 or Vec3 (a list), or Color ("#RRGGBB", "#RRGGBBAA").
  template <class T>
  T As() const;

  template <class T>
  T InRange(T min, T max) const {
    const T value = As<T>();
    if (value < min || value > max) FailRange(min, max);
    return value;
  }

  /// What this text stands for among `choices`.
  template <class T>
  T OneOf(std::initializer_list<std::pair<std::string_view, T>> choices) const {
    std::string names;
    for (const auto& [name, value] : choices) {
      if (name == As<std::string>()) return value;
      names.append(names.empty() ? "" : ", ").append(name);
    }
    Fail("must be one of: " + names);
  }

  /// A required field.
  const Data& operator[](std::string_view field) const;
  /// An optional field, or null.
  const Data* Find(std::string_view field) const;

  template <class T>
  T Get(std::string_view field) const {
    return (*this)[field].As<T>();
  }
  template <class T>
  T Get(std::string_view field, T fallback) const {
    const Data* found = Find(field);
    return found ? found->As<T>() : fallback;
  }
  template <class T>
  T Get(std::string_view field, T fallback, T min, T max) const {
    const Data* found = Find(field);
    return found ? found->InRange(min, max) : fallback;
  }

  /// The entries of this list.
  std::span<const Data> Items() const;
  /// The entries of an optional list field.
  std::span<const Data> Items(std::string_view field) const;
  /// The fields of an object whose names the author chooses, in file order; see `Key`.
  std::span<const Data> Fields() const;
  std::string_view Key() const;

  /// Rejects this value for a reason of the reader's own.
  [[noreturn]] void Fail(std::string_view reason) const;

 private:
  enum class Kind { Null, Bool, Number, Text, List, Object };
  friend class DataBuilder;

  static Data Parse(std::string_view text, std::string_view fileName);
  void Expect(Kind expected, std::string_view description) const;
  void RejectUnknownFields() const;
  [[noreturn]] void FailRange(double min, double max) const;

  Kind kind = Kind::Null;
  double number = 0;
  std::string text;
  std::string key;
  std::string place;  ///< "file: path.to[0].field"
  std::vector<Data> children;
  mutable bool wasAsked = false;
};

template <>
bool Data::As() const;
template <>
int Data::As() const;
template <>
float Data::As() const;
template <>
double Data::As() const;
template <>
std::string Data::As() const;
template <>
Vec2 Data::As() const;
template <>
Vec3 Data::As() const;
template <>
Color Data::As() const;

}  // namespace engine
