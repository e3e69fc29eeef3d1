/*
 * Turns the command line into `Options`. `ParseOptions` separates options from plain arguments and
 * hands each option with its value to `Apply`, which wraps the value as JSON where needed, so that
 * numbers, colours and vectors go through the engine's own reader.
 */
#include "options.h"

#include <sstream>

#include "engine/base/data.h"

namespace preview {
namespace {

using engine::Data;

template <class T>
T Parse(const std::string& option, const std::string& json) {
  return Data::ReadText(json, option, [](const Data& data) { return data.As<T>(); });
}

// Visits every value at every depth and uses none; `LoadLight` then reads the one field it wants.
void SkipFields(const Data& data) {
  if (!data.IsObject() && !data.IsList()) return;
  for (const Data& child : data.IsObject() ? data.Fields() : data.Items()) SkipFields(child);
}

engine::Light LoadLight(const std::string& asset) {
  return Data::ReadAsset(asset, [](const Data& data) {
    SkipFields(data);
    return engine::ReadLight(data["light"]);
  });
}

void Apply(Options& options, const std::string& option, const std::string& value) {
  if (option == "--color") {
    const size_t equals = value.find('=');
    // The quotes make the value a JSON string: roof=#AA3300 stores "#AA3300" under "roof". A
    // repeated name replaces the earlier colour.
    options.palette[value.substr(0, equals)] =
        Parse<engine::Color>(option, '"' + value.substr(equals + 1) + '"');
  } else if (option == "--light") {
    options.light = LoadLight(value);
  } else if (option == "--size") {
    // Sizes out of range are brought to the nearest limit, not refused.
    options.size = std::clamp(Parse<int>(option, value), 32, 2000);
  } else if (option == "--pitch") {
    options.pitch = Parse<float>(option, value);
  } else if (option == "--eye") {
    options.eye = Parse<engine::Vec3>(option, '[' + value + ']');
  } else if (option == "--turn" || option == "--yaw") {
    // Both spellings add to the same list, and repeating one extends it.
    for (const std::string& angle : Split(value, ',')) options.angles.push_back(Parse<float>(option, angle));
  } else {
    throw std::invalid_argument(kUsage);
  }
}

}  // namespace

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::istringstream stream(text);
  // Empty pieces between separators are kept, but a separator at the end adds none: "0,,90," gives
  // "0", "" and "90".
  for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
  return pieces;
}

Options ParseOptions(std::span<char*> arguments) {
  Options options;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string argument = arguments[i];
    if (argument.starts_with("--") && i + 1 < arguments.size()) {
      // The next argument is taken whatever it looks like, so a negative pitch works.
      Apply(options, argument, arguments[++i]);
    } else if (options.output.empty()) {
      options.output = argument;
    } else {
      options.models.push_back(argument);
    }
  }
  if (!options.output.ends_with(".png") || options.models.empty()) throw std::invalid_argument(kUsage);
  // Must wait until all arguments are read, since the default depends on whether there is an eye.
  if (options.angles.empty()) options.angles = {options.eye ? 0.0f : 25.0f};
  return options;
}

}  // namespace preview
