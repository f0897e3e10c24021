#pragma once

// The top-up screens' templates and the scene panel the lobby scene embeds.

#include <string>

#include "platform/engine/object.h"
#include "platform/engine/resources.h"

namespace lobby {

// Registers "ItemGiaTriNapTheCao", "ItemUnibill", "PanelPopupMoNap" and "Popup_NapTien".
void RegisterTopUpTemplates(platform::engine::Resources& resources);
// The top-up panel (hidden), built into the lobby scene at `at`.
void BuildPanelBuyCoinCard(platform::engine::TemplateBuilder& b, platform::engine::Object& panel,
                           const std::string& at);

}  // namespace lobby
