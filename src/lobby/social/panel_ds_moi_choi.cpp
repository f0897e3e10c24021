/*
 * Shows the players who can be invited to a table and collects the ids that are ticked. OnEnable
 * and the two tab clicks call LayDS, which requests a list; the reply goes to ThietLapDSMoiChoi,
 * which replaces the rows and empties the selection. Rows pass their ticks through ClickItem to
 * ChonNguoiChoi, which adds or removes single ids. ClickMoiChoi sends the selection and hides the
 * panel, and OnDisable drops the rows, the avatar loads and the selection.
 */
#include "lobby/social/panel_ds_moi_choi.h"

#include <algorithm>

#include "core/tool.h"
#include "core/tool_format.h"
#include "lobby/shell/lobby_util.h"
#include "lobby/shell/ref_util.h"
#include "net/connection_hooks.h"
#include "net/send_data.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/localization/localization.h"
#include "platform/ui/layout.h"

namespace lobby {
namespace {

using detail::SetActive;

constexpr std::string_view kTag = "Panel_DSMoiChoi";
constexpr uint8_t kFriends = 0;
constexpr uint8_t kPlayers = 1;

}  // namespace

void ItemMoiChoi::SetContent(int32_t player, std::string_view name, int64_t gold,
                             Panel_DSMoiChoi* list) {
  id = player;
  popup = list;
  if (lblName) lblName->set_text(social::TenNguoiChoi(name, 20));
  if (lblMoney) lblMoney->set_text(core::Tool_Format::Format_TienChu(gold));
  if (togChon) togChon->Set(false, false);
}

void ItemMoiChoi::ClickItem() {
  Panel_DSMoiChoi* list = popup.get();
  if (!list || !togChon) return;
  // A change to a single row means "all" may no longer hold, so the select-all toggle is cleared
  // while the other rows keep their ticks.
  if (list->togChonTatCa) list->togChonTatCa->Set(false, false);
  list->ChonNguoiChoi(id, togChon->value());
}

// Repeating a call changes nothing, which keeps each id in the list once: with 7 already ticked,
// selecting all of 7 and 9 gives {7, 9}.
void Panel_DSMoiChoi::ChonNguoiChoi(int32_t player, bool on) {
  auto it = std::find(dsidmoichoi.begin(), dsidmoichoi.end(), player);
  if (on && it == dsidmoichoi.end()) dsidmoichoi.push_back(player);
  if (!on && it != dsidmoichoi.end()) dsidmoichoi.erase(it);
}

void Panel_DSMoiChoi::OnEnable() {
  // The toggles are set to match the list requested below, so the marked tab and the rows agree on
  // opening.
  if (togNC) togNC->Set(true, false);
  if (togBanBe) togBanBe->Set(false, false);
  anhDanhSach_.Cancel();
  LayDS(kPlayers);
}

void Panel_DSMoiChoi::OnDisable() {
  world().resources().UnloadUnused();
  anhDanhSach_.Cancel();
  if (ListMoiChoi) core::Tool::XoaDoiTuong(ListMoiChoi.get());
  dsItemMoiChoi.clear();
  dsidmoichoi.clear();
}

void Panel_DSMoiChoi::LayDS(uint8_t list) {
  SetActive(lblkcoai.get(), false);
  // The wait is registered before the request goes out, so even a quick reply finds it.
  detail::AwaitReply(net::HanhDong::LayDanhSachMoiChoi);
  const auto& hooks = net::ConnectionHooks::Current();
  if (hooks.loading_status_visible) hooks.loading_status_visible(true);
  if (hooks.loading_status_text) hooks.loading_status_text(platform::ui::Localize("dangtaidulieu"));
  net::SendData::LayDSMoiChoi(list);
}

void Panel_DSMoiChoi::ClickTabBanBe() { LayDS(kFriends); }
void Panel_DSMoiChoi::ClickTabNguoiChoi() { LayDS(kPlayers); }

void Panel_DSMoiChoi::ThietLapDSMoiChoi(const net::OperationResponse& r) {
  const auto& p = r.parameters;
  const auto ids = p.GetIntegers(1);
  if (!ids) platform::LogWarning(kTag, "invitation list: key 1 (ids) missing or not integers");
  const auto names = p.GetArray<std::string>(2);
  const auto gold = p.GetIntegers(3).value_or(std::vector<int64_t>{});
  const auto avatars = p.GetArray<std::string>(4);
  // The loop indexes all four arrays with n, so n must not exceed the shortest of them. Without
  // ids it is 0 and the empty-list label appears.
  const std::size_t n = ids ? social::SoDong("invitation list", {ids->size(), names.size(),
                                                                 gold.size(), avatars.size()})
                            : 0;
  dsItemMoiChoi.clear();
  dsidmoichoi.clear();
  if (togChonTatCa) togChonTatCa->Set(false, false);
  // Pending avatar loads point at textures of the old rows, so they are cancelled before those
  // rows are removed.
  anhDanhSach_.Cancel();
  if (ListMoiChoi) core::Tool::XoaDoiTuong(ListMoiChoi.get());
  if (n > 0 && ListMoiChoi) {
    SetActive(lblkcoai.get(), false);
    SetActive(ListMoiChoi.get(), true);
    for (std::size_t i = 0; i < n; ++i) {
      auto* row_object =
          core::Tool::TaoDoiTuong(ItemMoiChoi::kTemplate, ListMoiChoi.get(), {1, 1, 1}, {});
      auto* row = row_object ? row_object->GetComponent<ItemMoiChoi>() : nullptr;
      if (!row) continue;
      row->SetContent(static_cast<int32_t>((*ids)[i]), names[i], gold[i], this);
      anhDanhSach_.Them(row->anhavarta.get(), avatars[i]);
      dsItemMoiChoi.emplace_back(row);
    }
    anhDanhSach_.Start();
    if (auto* grid = ListMoiChoi->GetComponent<platform::ui::Grid>()) grid->Reposition();
  } else {
    SetActive(lblkcoai.get(), true);
    SetActive(ListMoiChoi.get(), false);
  }
  // Reached with rows or without, so an empty list also ends the loading display.
  detail::HideLoading();
}

void Panel_DSMoiChoi::ClickChonTatCa() {
  const bool on = togChonTatCa && togChonTatCa->value();
  for (const auto& ref : dsItemMoiChoi) {
    ItemMoiChoi* row = ref.get();
    if (!row) continue;
    if (row->togChon) row->togChon->Set(on, false);
    ChonNguoiChoi(row->id, on);
  }
}

void Panel_DSMoiChoi::ClickMoiChoi() {
  // Sent before hiding, because OnDisable clears dsidmoichoi.
  net::SendData::MoiChoi(dsidmoichoi);
  object().SetActive(false);
}

void Panel_DSMoiChoi::ClickBoQua() { object().SetActive(false); }

}  // namespace lobby
