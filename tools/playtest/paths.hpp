// Fields and operations by dotted path, such as "RotateCam.soundMazeScript.correctSpeaker".
#pragma once

#include <string>

#include "platform/scene/value.hpp"

namespace quendral {

Value getPath(const std::string& path);
void setPath(const std::string& path, const Value& value);
/// The last step names an operation.
void callPath(const std::string& path, const Value::List& arguments);

}  // namespace quendral
