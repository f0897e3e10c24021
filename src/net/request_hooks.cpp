#include "net/request_hooks.h"

#include "core/app_context.h"

namespace net {

RequestHooks& RequestHooks::Current() { return core::AppContext::Current().Get<RequestHooks>(); }

}  // namespace net
