#pragma once

#include <string>
#include <string_view>

namespace table {

// The path of `child` below the object at `path` in a template being built ("" is the root).
inline std::string Under(const std::string& path, std::string_view child) {
  return path.empty() ? std::string(child) : path + "/" + std::string(child);
}

}  // namespace table
