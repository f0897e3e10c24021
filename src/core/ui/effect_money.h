#pragma once

#include <cstdint>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/label.h"

namespace core {

// A label that counts up to a money amount, a step a frame, through the last ten units before
// the end, and shows each value in the short money format. The count ends on the end value
// exactly, whatever the step: a step that would pass the end lands on it.
class effectMoney : public platform::engine::Component {
 public:
  std::int64_t step = 1;   // added each frame
  std::int64_t start = 0;  // the value shown now
  std::int64_t end = 0;    // the value to stop at
  platform::engine::Ref<platform::ui::Label> textNumber;

  void setStepChange(std::int64_t s) { step = s; }
  void setStart(std::int64_t value) { start = value; }
  // Counts the last ten units up to start + amount (enables the component).
  void setEnd(std::int64_t amount);

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace core
