/*
 * Looks up the hooks in the current AppContext at each call.
 */
#include "net/connection_hooks.h"

#include "core/app_context.h"

namespace net {

ConnectionHooks& ConnectionHooks::Current() {
  return core::AppContext::Current().Get<ConnectionHooks>();
}

}  // namespace net
