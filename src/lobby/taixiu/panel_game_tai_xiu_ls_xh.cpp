// The dice panel's history and ranking lists: the two requests and the rows of their replies.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/session/loading_waits.h"
#include "core/tool.h"
#include "lobby/shell/lobby_util.h"
#include "lobby/taixiu/item_ls_xh_tai_xiu.h"
#include "lobby/taixiu/panel_game_tai_xiu.h"
#include "lobby/taixiu/tai_xiu_doc.h"
#include "net/send_data.h"
#include "platform/engine/world.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/layout.h"
#include "platform/ui/panel.h"

namespace lobby {

using net::HanhDong;
using namespace taixiu;

void Panel_GameTaiXiu::ClickLichSu() {
  cho_lich_su_ = true;
  detail::AwaitReply(HanhDong::XemLichSuTaiXiu);
  net::SendData::XemLichSuTaiXiu();
}

void Panel_GameTaiXiu::ClickXepHang() {
  cho_xep_hang_ = true;
  detail::AwaitReply(HanhDong::XemXepHangTaiXiu);
  net::SendData::XemXepHangTaiXiu();
}

namespace {

// The length the rows take: the shortest of the parallel arrays (logged when they differ).
size_t SoDong(std::initializer_list<size_t> sizes, HanhDong tag) {
  const size_t rows = std::min(sizes);
  if (std::max(sizes) != rows) BoQua(tag, "arrays of unequal length: whole entries only");
  return rows;
}

void VeDauDanhSach(platform::engine::Object* list) {
  if (!list) return;
  if (auto* view = list->GetComponent<platform::ui::ScrollView>()) view->ResetPosition();
  if (auto* clip = list->GetComponent<platform::ui::Panel>()) clip->clip_offset = {0, 0};
}

}  // namespace

bool Panel_GameTaiXiu::MoDanhSach(bool& asked, Object* view, HanhDong tag) {
  // The tap raised the loading indicator for this reply: the reply lowers it, whatever it holds.
  core::LoadingWaits::Instance().EndReply(core::WaitChannel::kGame, Tag(tag), "list came");
  if (std::exchange(asked, false)) {
    AnCacManHinh(view);
    return true;
  }
  // Nobody tapped for it: its view stays shut so it never covers the bets. While the panel is
  // shown the list still takes it (the rows of a list hold its latest reply); a hidden panel
  // keeps no rows.
  if (!IsActive()) {
    BoQua(tag, "a reply nobody asked for, the panel hidden: dropped");
    return false;
  }
  BoQua(tag, "a reply nobody asked for: its list refilled, its view left shut");
  return true;
}

void Panel_GameTaiXiu::ThietLapLichSuTaiXiu(const OperationResponse& r) {
  constexpr HanhDong kTag = HanhDong::XemLichSuTaiXiu;
  const auto& p = r.parameters;
  if (!MoDanhSach(cho_lich_su_, PanelLichSu.get(), kTag)) return;
  using K = net::ThamSoLichSuDatCuaTaiXiu;
  const auto rounds = DocMang(p, K::DSIDVan, kTag);
  const auto bet_sides = DocMang(p, K::DSCuaDat, kTag);
  const auto stakes = DocMang(p, K::DSSoGoldDat, kTag);
  const auto winning_sides = DocMang(p, K::DSCuaVe, kTag);
  const auto win_loss = DocMang(p, K::DSSoGoldThangThua, kTag);
  const auto returned = DocMang(p, K::DSGoldTraCua, kTag);
  const auto times =
      Doc<std::vector<std::string>>(p, K::DSThoiGian, kTag).value_or(std::vector<std::string>{});
  if (rounds.empty()) {
    Hien(lblkcolichsu, true);
    return;
  }
  Hien(lblkcolichsu, false);
  if (!listLichSu) return;
  core::Tool::XoaDoiTuong(listLichSu.get());
  const size_t n = SoDong({rounds.size(), bet_sides.size(), stakes.size(), winning_sides.size(),
                           win_loss.size(), returned.size(), times.size()},
                          kTag);
  for (size_t i = 0; i < n; ++i) {
    const float y = 130.0f - 70.0f * static_cast<float>(i);
    Object* row =
        core::Tool::TaoDoiTuong(ItemLS_XHTaiXiu::kTemplate, listLichSu.get(), {1, 1, 1}, {0, y, 0});
    auto* item = row ? row->GetComponent<ItemLS_XHTaiXiu>() : nullptr;
    if (!item) continue;
    item->SetTTLichSu(rounds[i], DocCua(bet_sides[i]).value_or(CuaTaiXiu::None), stakes[i],
                      DocCua(winning_sides[i]).value_or(CuaTaiXiu::None), win_loss[i], returned[i],
                      times[i]);
  }
  VeDauDanhSach(listLichSu.get());
  listLichSu->set_local_position({0, 0, 0});
}

void Panel_GameTaiXiu::ThietLapXepHangTaiXiu(const OperationResponse& r) {
  constexpr HanhDong kTag = HanhDong::XemXepHangTaiXiu;
  const auto& p = r.parameters;
  if (!MoDanhSach(cho_xep_hang_, PanelXepHang.get(), kTag)) return;
  using Texts = std::vector<std::string>;
  using K = net::ThamSoXepHangTaiXiu;
  const auto avatars = Doc<Texts>(p, K::DSAva, kTag).value_or(Texts{});
  const auto names = Doc<Texts>(p, K::DSTen, kTag).value_or(Texts{});
  const auto winnings = DocMang(p, K::DSSoGoldThangTaiXiu, kTag);
  if (avatars.empty()) {
    Hien(lblkcoxephang, true);
    return;
  }
  Hien(lblkcoxephang, false);
  if (!gridLSTop) return;
  core::Tool::XoaDoiTuong(gridLSTop.get());
  const size_t n = SoDong({avatars.size(), names.size(), winnings.size()}, kTag);
  for (size_t i = 0; i < n; ++i) {
    Object* row =
        core::Tool::TaoDoiTuong(ItemLS_XHTaiXiu::kTemplate, gridLSTop.get(), {1, 1, 1}, {});
    if (auto* item = row ? row->GetComponent<ItemLS_XHTaiXiu>() : nullptr) {
      item->SetTTXepHang(static_cast<int32_t>(i + 1), avatars[i], names[i], winnings[i]);
    }
  }
  VeDauDanhSach(listXepHang.get());
  // The grid lays the new rows out a moment later, once the old ones are gone.
  CancelInvoke("TruotThongBao");
  Ref<Panel_GameTaiXiu> self(this);
  Invoke("TruotThongBao", 0.02, [self] {
    if (!self || !self->gridLSTop) return;
    if (auto* grid = self->gridLSTop->GetComponent<platform::ui::Grid>()) {
      grid->set_enabled(true);
      grid->Reposition();
    }
  });
}

}  // namespace lobby
