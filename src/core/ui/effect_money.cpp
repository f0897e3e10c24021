#include "core/ui/effect_money.h"

#include "core/tool_format.h"

namespace core {

void effectMoney::Awake() {
  if (!textNumber) textNumber = GetComponent<platform::ui::Label>();
}

void effectMoney::setEnd(std::int64_t amount) {
  set_enabled(true);
  end = start + amount;
  start = end - 10;
}

void effectMoney::Update() {
  if (start == end) {
    set_enabled(false);
    return;
  }
  // A step that does not lead towards the end (0, or the wrong sign) would count forever: land.
  const bool rising = end > start;
  if ((rising && step <= 0) || (!rising && step >= 0)) {
    start = end;
  } else {
    start += step;
    if ((rising && start > end) || (!rising && start < end)) start = end;
  }
  if (textNumber) textNumber->set_text(Tool_Format::Format_TienChu(start));
}

}  // namespace core
