#pragma once

// The social screens' templates and the two scene panels the lobby scene embeds.

#include <string>

#include "platform/engine/object.h"
#include "platform/engine/resources.h"

namespace lobby {

// Registers "Popup_DSBanBe", "ItemBanBe", "Popup_HopThu", "ItemThu", "Popup_DSXepHang",
// "ItemXepHang", "Panel_TTTop", "ItemTop" and "MoiBanBeItem".
void RegisterSocialTemplates(platform::engine::Resources& resources);
// The invitation list and the top-player strip, built into the lobby scene at `at`.
void BuildPanelDSMoiChoi(platform::engine::TemplateBuilder& b, platform::engine::Object& panel,
                         const std::string& at);
void BuildPanelTopNguoiChoi(platform::engine::TemplateBuilder& b, platform::engine::Object& panel,
                            const std::string& at);

}  // namespace lobby
