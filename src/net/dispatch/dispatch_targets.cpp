/*
 * Gives access to the dispatch targets of the current context, finds the loaded scene's name and
 * connects the response and event hooks of both connections to their parsers.
 */
#include "net/dispatch/dispatch_targets.h"

#include "core/app_context.h"
#include "net/connection_hooks.h"
#include "net/dispatch/parser_data_receive_master.h"
#include "net/dispatch/parser_data_recive.h"
#include "platform/engine/world.h"

namespace net {

DispatchTargets& DispatchTargets::Current() {
  return core::AppContext::Current().Get<DispatchTargets>();
}

std::string LoadedScene() {
  // An installed hook wins over the engine world.
  const auto& hook = DispatchTargets::Current().loaded_scene;
  if (hook) return hook();
  if (const auto* world = platform::engine::World::CurrentOrNull()) return world->active_scene();
  return {};
}

void InstallDispatchers() {
  // The hooks belong to the context that is current at this call, so another context needs its own
  // call.
  ConnectionHooks& hooks = ConnectionHooks::Current();
  hooks.game.response = [](const OperationResponse& r) { Parser_DataRecive::parse(r); };
  hooks.game.event = [](const EventData& e) { Parser_DataRecive::parse(e); };
  hooks.master.response = [](const OperationResponse& r) { Parser_DataReceiveMaster::parse(r); };
  hooks.master.event = [](const EventData& e) { Parser_DataReceiveMaster::parse(e); };
}

}  // namespace net
