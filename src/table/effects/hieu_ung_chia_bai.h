#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace table {

// The four parts of a deal animation that its table reads: the two side piles, the main pile and
// the piles to draw from. It does nothing of its own.
class HieuUngChiaBai : public platform::engine::Component {
 public:
  platform::engine::Ref<platform::engine::Object> left;
  platform::engine::Ref<platform::engine::Object> right;
  platform::engine::Ref<platform::engine::Object> main;
  std::vector<platform::engine::Ref<platform::engine::Object>> listBaiChia;
};

}  // namespace table
