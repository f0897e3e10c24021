// The dice panel's history and ranking lists: the two requests and the rows of their replies.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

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

// The wait is opened before the send, since a sender that cannot queue the request ends the wait
// for that command at once; opened afterwards, it would outlast a request that never left.
void Panel_GameTaiXiu::ClickLichSu() {
  detail::AwaitReply(HanhDong::XemLichSuTaiXiu);
  net::SendData::XemLichSuTaiXiu();
}

void Panel_GameTaiXiu::ClickXepHang() {
  detail::AwaitReply(HanhDong::XemXepHangTaiXiu);
  net::SendData::XemXepHangTaiXiu();
}

namespace {

// The length the rows take: the shortest of the parallel arrays (logged when they differ).
size_t SoDong(std::initializer_list<size_t> sizes, HanhDong tag) {
  // std::min needs at least one size, so the list must not be empty. With 7, 7 and 6 entries the
  // result is 6, and the entry that one array lacks is dropped from the others too.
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

void Panel_GameTaiXiu::ThietLapLichSuTaiXiu(const OperationResponse& r) {
  constexpr HanhDong kTag = HanhDong::XemLichSuTaiXiu;
  const auto& p = r.parameters;
  AnCacManHinh(PanelLichSu.get());
  using K = net::ThamSoLichSuDatCuaTaiXiu;
  const auto rounds = DocMang(p, K::DSIDVan, kTag);
  const auto sides = DocMang(p, K::DSCuaDat, kTag);
  const auto stakes = DocMang(p, K::DSSoGoldDat, kTag);
  const auto won = DocMang(p, K::DSCuaVe, kTag);
  const auto results = DocMang(p, K::DSSoGoldThangThua, kTag);
  const auto returned = DocMang(p, K::DSGoldTraCua, kTag);
  const auto times =
      Doc<std::vector<std::string>>(p, K::DSThoiGian, kTag).value_or(std::vector<std::string>{});
  // The round numbers alone choose between the notice and the list; an empty array among the
  // others makes SoDong return 0 and so gives a list without rows.
  if (rounds.empty()) {
    Hien(lblkcolichsu, true);
    return;
  }
  Hien(lblkcolichsu, false);
  if (!listLichSu) return;
  core::Tool::XoaDoiTuong(listLichSu.get());
  const size_t n = SoDong({rounds.size(), sides.size(), stakes.size(), won.size(), results.size(),
                           returned.size(), times.size()},
                          kTag);
  for (size_t i = 0; i < n; ++i) {
    // No grid orders this list, so the height of a row is worked out here: 130, 60, -10 and so on,
    // 70 apart. A row that cannot be created is passed over and its place stays blank.
    const float y = 130.0f - 70.0f * static_cast<float>(i);
    Object* row =
        core::Tool::TaoDoiTuong(ItemLS_XHTaiXiu::kTemplate, listLichSu.get(), {1, 1, 1}, {0, y, 0});
    auto* item = row ? row->GetComponent<ItemLS_XHTaiXiu>() : nullptr;
    if (!item) continue;
    // A side value outside 0 to 2 is passed on as None, so one odd entry does not cost the player
    // the whole row.
    item->SetTTLichSu(rounds[i], DocCua(sides[i]).value_or(CuaTaiXiu::None), stakes[i],
                      DocCua(won[i]).value_or(CuaTaiXiu::None), results[i], returned[i], times[i]);
  }
  VeDauDanhSach(listLichSu.get());
  listLichSu->set_local_position({0, 0, 0});
}

void Panel_GameTaiXiu::ThietLapXepHangTaiXiu(const OperationResponse& r) {
  constexpr HanhDong kTag = HanhDong::XemXepHangTaiXiu;
  const auto& p = r.parameters;
  AnCacManHinh(PanelXepHang.get());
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
    // New rows start together at the grid's origin; the delayed Reposition below spreads them out.
    Object* row =
        core::Tool::TaoDoiTuong(ItemLS_XHTaiXiu::kTemplate, gridLSTop.get(), {1, 1, 1}, {});
    if (auto* item = row ? row->GetComponent<ItemLS_XHTaiXiu>() : nullptr) {
      item->SetTTXepHang(static_cast<int32_t>(i + 1), avatars[i], names[i], winnings[i]);
    }
  }
  // The scroll parts sit on listXepHang, the parent of the grid that holds the rows, so that is
  // the object to reset.
  VeDauDanhSach(listXepHang.get());
  // The grid lays the new rows out a moment later, once the old ones are gone.
  CancelInvoke("TruotThongBao");
  // The callback holds a Ref and tests it, because the panel or its grid may be gone when the
  // delay ends. Cancelling first leaves one pending layout when two replies arrive close together.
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
