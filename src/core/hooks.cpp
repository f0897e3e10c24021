#include "core/app_context.h"
#include "core/app_services.h"
#include "core/avatar.h"
#include "core/session_hooks.h"
#include "core/ui_hooks.h"
#include "platform/services/preferences.h"

namespace core {

UiHooks& UiHooks::Instance() { return AppContext::Current().Get<UiHooks>(); }
SessionHooks& SessionHooks::Instance() { return AppContext::Current().Get<SessionHooks>(); }
AppServices& AppServices::Instance() { return AppContext::Current().Get<AppServices>(); }

}  // namespace core
