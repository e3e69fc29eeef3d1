#pragma once

#include <functional>
#include <string>

#include "content/levels/fields.h"

namespace engine {
class Object;
}

namespace content {

/// Sets a prop moving for as long as it is shown. It is given the object that draws the prop's model.
using Motion = std::function<void(Object& model)>;

/// One entry of a prop's "motion"; `model` names the prop's model file.
Motion ReadMotion(const Data& data, const std::string& model);

}  // namespace content
