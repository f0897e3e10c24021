/*
 * Keeps one lobby pointer, unowned, in the current AppContext.
 */
#include "table/sanh.h"

#include "core/app_context.h"

namespace table {
namespace {

struct SanhSlot {
  ISanh* lobby = nullptr;
};

SanhSlot& Slot() { return core::AppContext::Current().Get<SanhSlot>(); }

}  // namespace

ISanh* Sanh() { return Slot().lobby; }

void RegisterSanh(ISanh* lobby) { Slot().lobby = lobby; }

void UnregisterSanh(ISanh* lobby) {
  // A lobby that leaves late must not clear its successor's entry.
  if (Slot().lobby == lobby) Slot().lobby = nullptr;
}

}  // namespace table
