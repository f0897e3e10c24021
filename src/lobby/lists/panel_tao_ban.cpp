/*
 * Fills the table-creation popup and carries the player's choice to the server request. SetContent
 * keeps its own copy of the levels and balances, builds one carousel item per level and clicks the
 * middle one. Item taps, the plus and minus steps and the carousel coming to rest all end in
 * ChonItem, which stores the bet and its index. The seat count runs on a separate path, from the
 * toggles into soNguoiChon. ClickDongY sends both, so SetContent has to run first.
 */
#include "lobby/lists/panel_tao_ban.h"

#include <algorithm>
#include <string>

#include "core/session/lop_luu_tru_chung.h"
#include "core/tool.h"
#include "core/tool_format.h"
#include "lobby/lists/list_navigation.h"
#include "lobby/lists/list_rules.h"
#include "lobby/shell/lobby_util.h"
#include "net/dispatch/lobby_replies.h"
#include "net/send_data.h"
#include "platform/engine/log.h"
#include "platform/ui/panel.h"

namespace lobby {

// ---- ItemMucCuocTaoBan ----

void ItemMucCuocTaoBan::SetContent(int32_t index, int64_t bet, int64_t minimum_balance) {
  if (lblMucCuoc) {
    lblMucCuoc->set_text(core::Tool_Format::Format_TienPhay(bet));
    // The width is read only after the new text has been laid out, because the popup spaces the
    // whole row by it. An item without a label reports 0.
    lblMucCuoc->ProcessText();
    dodaichu = lblMucCuoc->width();
  }
  muc_cuoc = bet;
  so_du_toi_thieu = minimum_balance;
  Index = index;
}

void ItemMucCuocTaoBan::OnClick() {
  // The scroll view is tried only when there is no centring component at all. One that is present
  // but disabled leaves the carousel where it is, and the item is still chosen below.
  if (auto* center = object().GetComponentInParent<platform::ui::CenterOnChild>()) {
    if (center->enabled()) center->CenterOn(&object());
  } else if (auto* view = object().GetComponentInParent<platform::ui::ScrollView>()) {
    // Without a centring component, spring the clipping panel so that the item comes to its
    // centre along the axes the view moves on.
    view->CenterOn(object(), 20);
  }
  if (auto* panel = object().GetComponentInParent<Panel_TaoBan>()) {
    panel->ChonItem(Index);
  } else {
    platform::LogWarning("lists", "a table-creation bet level outside its popup was tapped");
  }
}

// ---- Panel_TaoBan ----

std::array<platform::ui::Toggle*, 4> Panel_TaoBan::Toggles() const {
  // The order is a contract with lists::kSoNguoiCoNut: AnCacLuaChonSoNguoi uses a position found
  // there as an index here. A toggle that is not wired gives a null entry.
  return {Tog2Ng.get(), Tog4Ng.get(), Tog5Ng.get(), Tog9Ng.get()};
}

void Panel_TaoBan::SetContent(std::span<const int64_t> bet_levels,
                              std::span<const int64_t> minimum_balances,
                              std::span<const int32_t> seat_counts) {
  if (lblTieuDe) {
    lblTieuDe->set_text("TẠO BÀN " +
                        net::lobby_replies::TenGame(core::LopLuuTruChung::getInst().GameIDCurrent));
  }
  platform::engine::Object* carousel = scrollview ? &scrollview->object() : nullptr;
  if (carousel) core::Tool::XoaDoiTuong(carousel);
  // Cleared so that after a refill item i again stands for level i; chiSoChon and ClickItemAt use
  // one index for both.
  dsItemMucCuoc.clear();
  size_t n = bet_levels.size();
  if (minimum_balances.size() < n) {
    platform::LogWarning("lists", "table creation: " + std::to_string(n - minimum_balances.size()) +
                                      " bet levels without a minimum balance dropped");
    // Five levels with three balances leave n at 3, so the last two levels go. Surplus balances
    // are cut by the same n, without a warning.
    n = minimum_balances.size();
  }
  // Copied because the spans belong to the caller, while ChonItem reads the values on later taps.
  dsMucCuoc.assign(bet_levels.begin(), bet_levels.begin() + static_cast<std::ptrdiff_t>(n));
  dsSoDuToiThieu.assign(minimum_balances.begin(),
                        minimum_balances.begin() + static_cast<std::ptrdiff_t>(n));
  dsSoNguoi.assign(seat_counts.begin(), seat_counts.end());

  std::vector<int32_t> widths;
  // Stopping at the first item that cannot be built, rather than skipping it, keeps each item's
  // position equal to its level index.
  for (size_t i = 0; i < n && carousel; ++i) {
    auto* object = core::Tool::TaoDoiTuong(ItemMucCuocTaoBan::kTemplate, carousel, {}, {});
    auto* item = object ? object->GetComponent<ItemMucCuocTaoBan>() : nullptr;
    if (!item) break;  // no template: nothing more can be built
    item->SetContent(static_cast<int32_t>(i), dsMucCuoc[i], dsSoDuToiThieu[i]);
    dsItemMucCuoc.emplace_back(*item);
    widths.push_back(item->dodaichu);
  }
  // Placing needs the widths of the whole row, hence a second pass after all items exist.
  const std::vector<int32_t> xs = lists::ViTriMucCuocTaoBan(widths);
  for (size_t i = 0; i < dsItemMucCuoc.size(); ++i) {
    dsItemMucCuoc[i]->object().set_local_position({static_cast<float>(xs[i]), kItemY, 0});
  }

  if (!dsItemMucCuoc.empty()) {
    chiSoChon = lists::ChiSoGiua(static_cast<int32_t>(dsItemMucCuoc.size()));
    ClickItemAt(chiSoChon);
    // The callbacks are stored in the carousel's components and run later, so they hold a Ref and
    // test it instead of capturing `this`.
    Ref<Panel_TaoBan> self(*this);
    auto choose_middle = [self] {
      if (Panel_TaoBan* panel = self.get()) panel->ChonMucCuocGiua();
    };
    // No null check on the carousel is needed here: items are built only when it exists, and this
    // branch needs at least one item.
    if (auto* spring = carousel->GetComponent<platform::ui::SpringPanel>()) {
      spring->on_finished = choose_middle;
      if (auto* center = carousel->GetComponentInChildren<platform::ui::CenterOnChild>(true)) {
        center->on_finished = choose_middle;
      }
    }
  }
  AnCacLuaChonSoNguoi(seat_counts);
  if (GridTogSoNguoi) {
    // Done after the toggles have been shown or hidden, so the grid lays out their final state.
    GridTogSoNguoi->Reposition();
    GridTogSoNguoi->set_enabled(true);
  }
}

void Panel_TaoBan::AnCacLuaChonSoNguoi(std::span<const int32_t> seat_counts) {
  const auto toggles = Toggles();
  // Every toggle is hidden and switched off first, so nothing from an earlier game's seat counts
  // stays visible or on.
  for (platform::ui::Toggle* toggle : toggles) {
    if (!toggle) continue;
    toggle->object().SetActive(false);
    toggle->Set(false, false);
  }
  const lists::LuaChonSoNguoi choice = lists::ChonSoNguoi(seat_counts);
  for (size_t t = 0; t < toggles.size(); ++t) {
    if (choice.visible[t] && toggles[t]) toggles[t]->object().SetActive(true);
  }
  if (choice.chosen) {
    // The position in kSoNguoiCoNut picks the toggle: a chosen 5 in the order 2, 4, 5, 9 is at 2,
    // which is Tog5Ng. The chosen count must be in that list, since a failed search would index
    // past the four toggles.
    const auto it =
        std::find(lists::kSoNguoiCoNut.begin(), lists::kSoNguoiCoNut.end(), *choice.chosen);
    if (platform::ui::Toggle* on =
            toggles[static_cast<size_t>(it - lists::kSoNguoiCoNut.begin())]) {
      on->Set(true, false);
    }
    // Stored outside the toggle's null check, so the seat count is set even when its toggle is not
    // wired.
    soNguoiChon = *choice.chosen;
  }
}

void Panel_TaoBan::ChonItem(int32_t index) {
  // The sign is tested before the casts, since a negative index would turn into a huge size_t. A
  // tap may bring the same index twice, once at once and once when the carousel stops; the second
  // call just writes the same values.
  if (index < 0 || static_cast<size_t>(index) >= dsMucCuoc.size() ||
      static_cast<size_t>(index) >= dsSoDuToiThieu.size()) {
    platform::LogWarning("lists", "table creation: no bet level " + std::to_string(index));
    return;
  }
  const auto i = static_cast<size_t>(index);
  if (lblSoDuToiThieu)
    lblSoDuToiThieu->set_text(core::Tool_Format::Format_TienPhay(dsSoDuToiThieu[i]));
  mucCuocChon = dsMucCuoc[i];
  chiSoChon = index;
}

void Panel_TaoBan::ChonMucCuocGiua() {
  if (!scrollview) return;
  auto* center = scrollview->object().GetComponentInChildren<platform::ui::CenterOnChild>(true);
  // When nothing is centred, or the centred object is not a bet item, the earlier choice stands.
  platform::engine::Object* centred = center ? center->centered_object() : nullptr;
  if (auto* item = centred ? centred->GetComponent<ItemMucCuocTaoBan>() : nullptr) {
    ChonItem(item->Index);
  }
}

void Panel_TaoBan::ClickItemAt(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= dsItemMucCuoc.size()) return;
  if (ItemMucCuocTaoBan* item = dsItemMucCuoc[static_cast<size_t>(index)].get()) item->OnClick();
}

void Panel_TaoBan::ClickTru() {
  // Steps from 2 to 1 and does nothing at 0, so there is no wrap to the last level.
  if (chiSoChon <= 0) return;
  --chiSoChon;
  ClickItemAt(chiSoChon);
}

void Panel_TaoBan::ClickCong() {
  // The size is made signed before 1 is taken off: an empty list gives -1 and the method returns,
  // where an unsigned size would wrap to a huge limit.
  if (chiSoChon >= static_cast<int32_t>(dsItemMucCuoc.size()) - 1) return;
  ++chiSoChon;
  ClickItemAt(chiSoChon);
}

void Panel_TaoBan::ClickDongY() {
  // The wait is registered before the request goes out, so the reply cannot come before there is a
  // wait for it to end.
  detail::AwaitReply(net::HanhDong::TaoBanChoi);
  net::SendData::TaoBanChoi(core::LopLuuTruChung::getInst().GameIDCurrent, mucCuocChon,
                            soNguoiChon);
}

void Panel_TaoBan::ClickDong() { ListNavigation::ShowCreateTable(false); }

}  // namespace lobby
