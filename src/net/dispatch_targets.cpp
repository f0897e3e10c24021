/*
 * Finds the current AppContext's dispatch targets and names the loaded scene: from the hook if
 * set, else the engine world, else an empty string.
 */
#include "net/dispatch_targets.h"

#include "core/app_context.h"
#include "platform/engine/world.h"

namespace net {

DispatchTargets& DispatchTargets::Current() {
  return core::AppContext::Current().Get<DispatchTargets>();
}

std::string LoadedScene() {
  const auto& hook = DispatchTargets::Current().loaded_scene;
  if (hook) return hook();
  if (const auto* world = platform::engine::World::CurrentOrNull()) return world->active_scene();
  return {};
}

}  // namespace net
