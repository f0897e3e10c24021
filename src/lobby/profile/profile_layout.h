#pragma once

#include "platform/engine/object.h"
#include "platform/engine/resources.h"

namespace lobby {

class Panel_DSGame;

// The game list's daily-reward and gift-box buttons, on `panel` beside the top players.
void BuildRewardButtons(platform::engine::Object& panel, Panel_DSGame& list);

// Registers the profile, VIP, level-up and reward popups: "Popup_TTNCCaNhan",
// "Popup_TTNCCungBan", "Popup_TTVIP", "ItemHoanPhe", "Popup_LevelUp", "Popup_NhanThuongDN",
// "Popup_MoThuongNgay" and "Popup_MoRuongThuong".
void RegisterProfileTemplates(platform::engine::Resources& resources);

}  // namespace lobby
