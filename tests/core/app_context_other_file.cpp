// A second file with its own slot type of the same name as app_context_test.cpp's, in an
// anonymous namespace, as the connections' and controllers' files each have theirs.

#include "core/app_context.h"

namespace core {
namespace {

struct Slot {
  int value = 2;
};

}  // namespace

int& OtherFileSlotValue() { return AppContext::Current().Get<Slot>().value; }
bool OtherFileSlotFound() { return AppContext::Current().Find<Slot>() != nullptr; }

}  // namespace core
