#pragma once

#include <string_view>

#include "services/services.h"

namespace services {

enum class ToastLength { Short, Long };

/// Brief messages over whatever is on the screen, one after the other.
class Toasts {
 public:
  virtual ~Toasts() = default;
  virtual void Show(std::string_view text, ToastLength length) = 0;
};

}  // namespace services
