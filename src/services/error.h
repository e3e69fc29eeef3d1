#pragma once

#include <optional>
#include <string>

namespace services {

/// Why a request to a service came to nothing.
struct Error {
  /// A word such as "NoFill".
  std::string code;
  std::string message;

  std::string ToString() const { return code + ": " + message; }
};

/// How a request ended: empty when all went well.
using MaybeError = std::optional<Error>;

}  // namespace services
