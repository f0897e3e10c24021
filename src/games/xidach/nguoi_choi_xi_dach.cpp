/*
 * Drives what one seat shows during a round: its cards, total, type board, result effect, money
 * change and stake panel. The table pushes values in, and most methods turn them directly into
 * widget changes, skipping parts that are not wired. Two pieces of state tie the methods together:
 * ListCards holds the known faces, index for index with the widgets, and CardUsedCount holds the
 * length of the row, known or not. In client seat 0 the total and the type board are placed from
 * that count, so cards have to be laid before those labels are set.
 */
#include "games/xidach/nguoi_choi_xi_dach.h"

#include <algorithm>

#include "core/session/user_infor.h"
#include "core/tool_format.h"
#include "core/ui/tool_effect.h"
#include "net/send_data.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/ui/label.h"
#include "platform/ui/markup.h"
#include "platform/ui/sprite.h"
#include "table/card/class_la_bai.h"
#include "table/card/class_thiet_lap_game.h"
#include "table/card/item_la_bai.h"
#include "table/chips/bang_tien_cuoc.h"
#include "table/effects/hieu_ung.h"
#include "table/effects/quan_ly_hieu_ung.h"

namespace xidach {

using platform::engine::Color;
using Vec3 = platform::engine::Vec3;

namespace {

constexpr Color kTrang{1, 1, 1, 1};
constexpr Color kDen{0, 0, 0, 1};

void Hien(const platform::engine::Ref<platform::engine::Object>& o, bool on) {
  if (o) o->SetActive(on);
}
template <class W>
void HienW(const platform::engine::Ref<W>& w, bool on) {
  if (w) w->object().SetActive(on);
}

// Where the total and the type board sit, by client seat: beside the user's cards, above the
// bottom seats' rows and below the top seats'.
constexpr std::array<Vec3, 5> kViTriTongDiem{{{150, 100}, {0, 210}, {0, -215}, {0, -215}, {0, 210}}};
// Indices 1 and 4 are the bottom seats, 2 and 3 the top ones. The total is always the outer label:
// at index 1 it stands at 210 over the board's 110, at index 2 at -215 under the board's -170.
constexpr std::array<Vec3, 5> kViTriKieuBai{{{150, -50}, {0, 110}, {0, -170}, {0, -170}, {0, 110}}};

}  // namespace

void NguoiChoi_XiDach::ThietLap(Vec3 bet_panel, bool align_right) {
  Hien(goXet, false);
  HienW(lblWinMoney, false);
  HienAn_ImgHandRank(false);
  CardUsedCount = 0;
  if (BetPanel) {
    BetPanel->init(bet_panel, align_right);
    BetPanel->Active(false);
  }
  // The seat must already be in its place, since its x decides the offset. Seats near the side
  // edges push the floating money inward: x = -560 gives +30, x = 560 gives -30, x = 0 gives none.
  const float x = object().local_position().x;
  DoLechTienThang = x <= -540 ? 30.f : x >= 540 ? -30.f : 0.f;
}

void NguoiChoi_XiDach::ThietLapDuLieu(int32_t uid, const std::string& name, int64_t gold,
                                      int64_t bet, core::TrangThaiNguoiChoi state,
                                      const std::string& avatar, int32_t item_id) {
  ListCards.clear();
  HienW(lblWinMoney, false);
  HienW(sprNenKieuBai, false);
  HienW(lblTongDiem, false);
  Hien(goXet, false);
  ActiveBetPanel(false);
  CardUsedCount = 0;
  NguoiChoi_Chinh::ThietLapDuLieu(uid, name, gold, bet, state, avatar, item_id);
  DatNhanTheoViTri();
}

void NguoiChoi_XiDach::DatNhanTheoViTri() {
  // The tables are copied before the index is checked, so entry 0, which the label setters read
  // later, is filled in for a rejected index too.
  ViTriTongDiem = kViTriTongDiem;
  ViTriKieuBai = kViTriKieuBai;
  if (ViTriClient < 0 || ViTriClient >= 5) {
    platform::LogOnce(platform::LogLevel::kWarning, "NguoiChoi_XiDach", "seat index",
                      "a seat past the fifth has no label places");
    return;
  }
  const size_t i = static_cast<size_t>(ViTriClient);
  if (lblTongDiem) lblTongDiem->object().set_local_position(ViTriTongDiem[i]);
  if (sprNenKieuBai) sprNenKieuBai->object().set_local_position(ViTriKieuBai[i]);
}

// Clears the seat's round display but neither hides the card widgets, which is XoaBai's job, nor
// touches betRound and sumBet.
void NguoiChoi_XiDach::ThietLapLaiTatCa() {
  CardUsedCount = 0;
  ListCards.clear();
  Hien(goXet, false);
  ActiveBetPanel(false);
  HienW(lblWinMoney, false);
  HienW(lblTongDiem, false);
  HienAn_ImgHandRank(false);
  HienW(sprNenKieuBai, false);
  DungChayDemNguocVong();
}

// --- Cards ---

bool NguoiChoi_XiDach::BaiLon() const {
  // The -1 test keeps a seat with no player from matching a session whose own uid is still -1.
  return ViTriClient == 0 || (Uid != -1 && Uid == core::UserInfor::getInst().Uid);
}

void NguoiChoi_XiDach::ThietLapLaiViTriBai(int32_t count) {
  // The user's place keeps its card area fixed; there the row grows to the right and the labels
  // move instead.
  if (ViTriClient == 0 || !CardsArea) return;
  const auto places = table::Class_ThietLapGame::ListCardPositions(GameId);
  if (ViTriClient < 0 || static_cast<size_t>(ViTriClient) >= places.size()) return;
  const Vec3 p = places[static_cast<size_t>(ViTriClient)];
  // Each card after the first shifts the area 20 to the left: 2 cards give 20, 5 give 80. A count
  // of 0 is treated as 1, so an empty row is not pushed right.
  CardsArea->set_local_position({p.x - 20.f * static_cast<float>(std::max(count, 1) - 1), p.y, 0});
}

void NguoiChoi_XiDach::ThietLapBai(const std::vector<int32_t>& cards, bool open) {
  XoaBai();
  // A hand has at most five cards and the seat five widgets: anything past them is not laid.
  const size_t n = std::min({cards.size(), ListCardItems.size(), size_t{kSoLaToiDa}});
  if (n < cards.size()) {
    platform::LogOnce(platform::LogLevel::kWarning, "NguoiChoi_XiDach", "too many cards",
                      "a hand of more cards than the seat's widgets: the rest not shown");
  }
  // The area is moved before its position is read below, otherwise the row would start where the
  // previous hand's did.
  ThietLapLaiViTriBai(static_cast<int32_t>(n));
  Vec3 at = CardsArea ? CardsArea->position() : object().position();
  const float scale = BaiLon() ? kTiLeLon : 1.f;
  const Vec3 step = Buoc();
  for (size_t c = 0; c < n; ++c) {
    ListCards.emplace_back(GameId, cards[c], static_cast<int32_t>(c));
    // With a missing widget the card is still recorded and the position still advances, so later
    // cards keep their index and place.
    table::ItemLaBai* item = ListCardItems[c].get();
    if (item) {
      item->ResetAll();
      item->object().set_position(at);
      item->object().set_local_scale({scale, scale, 1});
      item->currentScale = {scale, scale, 1};
      item->HienThiBai(ListCards.back().SpriteName(), open, nullptr, at);
      // Depths run from 2 to 6 for five cards, each card lying over the one to its left.
      item->ThietLapDepth(static_cast<int>(c) + 2);
      item->object().SetActive(true);
    }
    // In a small row the fifth card ends 4 x 0.12 = 0.48 from the first, in a large one 0.72.
    at = at + step;
    ++CardUsedCount;
  }
}

void NguoiChoi_XiDach::XoaBai() {
  // Goes over the widgets rather than ListCards, because backs dealt to other players are visible
  // without being listed.
  for (auto& item : ListCardItems) {
    if (item) item->object().SetActive(false);
  }
  CardUsedCount = 0;
  ListCards.clear();
}

void NguoiChoi_XiDach::MoHetBai(float duration, float delay) {
  // Bounded by the known cards: a seat holding just anonymous backs has an empty ListCards, so
  // nothing turns until ThietLapBai gives it faces.
  for (size_t i = 0; i < ListCards.size() && i < ListCardItems.size(); ++i) {
    if (ListCardItems[i]) ListCardItems[i]->MoBai(duration, delay);
  }
}

// --- Labels ---

void NguoiChoi_XiDach::ThietLapTongDiem(int32_t total) {
  if (!lblTongDiem) return;
  // -1 means no total to show, while 0 is shown as a number.
  if (total == -1) {
    HienW(lblTongDiem, false);
    return;
  }
  lblTongDiem->set_text(std::to_string(total) + " Điểm");
  HienW(lblTongDiem, true);
  // In the user's place the label moves right with the row, 20 for each card after the first: x is
  // 170 with 2 cards and 230 with 5. Other seats keep the place from DatNhanTheoViTri.
  if (ViTriClient == 0) {
    const Vec3 p = ViTriTongDiem[0];
    lblTongDiem->object().set_local_position(
        {p.x + 20.f * static_cast<float>(CardUsedCount - 1), p.y, 0});
  }
}

std::string NguoiChoi_XiDach::parseResultToString(XiDachHandTypes type) {
  switch (type) {
    case XiDachHandTypes::ChuaDuTuoi: return "Chưa Đủ Tuổi";
    case XiDachHandTypes::Quac: return "Quắc";
    case XiDachHandTypes::NguLinh: return "Ngũ Linh";
    case XiDachHandTypes::Xizach: return "Xì Dách";
    case XiDachHandTypes::XiBang: return "Xì Bàng";
    default: return "";
  }
}

void NguoiChoi_XiDach::ThietLapKieuBai(XiDachHandTypes type) {
  if (!sprNenKieuBai) return;
  // A plain total has no name to display, so the board is hidden just as for None.
  if (type == XiDachHandTypes::None || type == XiDachHandTypes::TongDiem) {
    HienW(sprNenKieuBai, false);
    return;
  }
  HienW(sprNenKieuBai, true);
  // The two bad hands, under the minimum and over the limit, get white text on their own board;
  // the good ones get black.
  const bool bad = type == XiDachHandTypes::ChuaDuTuoi || type == XiDachHandTypes::Quac;
  sprNenKieuBai->set_sprite_name(bad ? "nendiemdenksao" : "nendiemvangksao");
  if (lblKieuBai) {
    lblKieuBai->set_color(bad ? kTrang : kDen);
    lblKieuBai->set_text(parseResultToString(type));
  }
  // Same idea as the total but with 30 per card, so 2 cards give x = 180 and 5 give 270.
  if (ViTriClient == 0) {
    const Vec3 p = ViTriKieuBai[0];
    sprNenKieuBai->object().set_local_position(
        {p.x + 30.f * static_cast<float>(CardUsedCount - 1), p.y, 0});
  }
}

void NguoiChoi_XiDach::ThietLapKQThangThua(TrangThaiThangThuaXiDach result) {
  if (!quanlyHieuUng) return;
  switch (result) {
    case TrangThaiThangThuaXiDach::Thang: quanlyHieuUng->ChayHieuUng(table::HieuUng::Thang); break;
    case TrangThaiThangThuaXiDach::Thua: quanlyHieuUng->ChayHieuUng(table::HieuUng::Thua); break;
    case TrangThaiThangThuaXiDach::Hoa: quanlyHieuUng->ChayHieuUng(table::HieuUng::Hoa); break;
    default: break;
  }
}

// Takes the player's result and shows its mirror on the banker's seat: a player's Thua plays Thang
// here, and Hoa stays Hoa. Passing the banker's own result would show the opposite.
void NguoiChoi_XiDach::ThietLapKQThangThuaCuaChuong(TrangThaiThangThuaXiDach result) {
  // The banker's side of a player's result.
  switch (result) {
    case TrangThaiThangThuaXiDach::Thang: ThietLapKQThangThua(TrangThaiThangThuaXiDach::Thua); break;
    case TrangThaiThangThuaXiDach::Thua: ThietLapKQThangThua(TrangThaiThangThuaXiDach::Thang); break;
    case TrangThaiThangThuaXiDach::Hoa: ThietLapKQThangThua(TrangThaiThangThuaXiDach::Hoa); break;
    default: break;
  }
  // The inner call starts the effect without changing visibility, so the effect object is switched
  // on here, or off for None.
  HienAn_ImgHandRank(result != TrangThaiThangThuaXiDach::None);
}

void NguoiChoi_XiDach::HienAn_ImgHandRank(bool show) {
  if (quanlyHieuUng) quanlyHieuUng->object().SetActive(show);
}

void NguoiChoi_XiDach::ThietLapTenHienThi(const std::string& name) {
  if (!lblName) return;
  lblName->set_text(platform::ui::EscapeMarkup(core::Tool_Format::FormatTenTrongBan(name, 13)));
  lblName->set_color(kTrang);
}

std::string NguoiChoi_XiDach::TienThayDoi(int64_t amount) {
  if (amount > 0) return "+" + core::Tool_Format::Format_TienChu(amount);
  // 0 shows as "-0".
  const int64_t magnitude = amount == INT64_MIN ? INT64_MAX : -amount;
  // INT64_MIN has no positive counterpart, so its magnitude is taken as INT64_MAX, one less,
  // instead of overflowing on negation.
  return "-" + (amount == 0 ? std::string("0") : core::Tool_Format::Format_TienChu(magnitude));
}

void NguoiChoi_XiDach::HieuUngTien(int64_t amount) {
  if (!lblWinMoney) return;
  // A change of exactly 0 is coloured like a loss, matching its minus sign.
  lblWinMoney->set_text(core::Tool_Format::ChuyenMauChu(
      TienThayDoi(amount), amount > 0 ? core::MauChu::Xanh : core::MauChu::Den));
  HieuUngThang();
}

void NguoiChoi_XiDach::HieuUngThang() {
  if (!lblWinMoney) return;
  Object& label = lblWinMoney->object();
  // The previous run ends with the label transparent and inactive, so both are restored before the
  // new animations start.
  label.SetActive(true);
  lblWinMoney->SetAlpha(1);
  core::Tool_Effect::Move_Ob(label, {DoLechTienThang, -65, 0}, {DoLechTienThang, 115, 0}, 1,
                             nullptr);
  Ref<platform::ui::Label> held = lblWinMoney;
  // The callback carries its own Ref instead of `this` and tests it when the fade ends, so it does
  // not depend on the seat still being there.
  core::Tool_Effect::Alpha_Ob(label, 1, 0, 1, [held] {
    if (held) held->object().SetActive(false);
  }, 3);
  core::Tool_Effect::Scale_Ob(label, {0, 0, 1}, {1, 1, 1}, 1, 0, nullptr);
}

// --- Stake and balance ---

void NguoiChoi_XiDach::updateBetPanel(int64_t amount) {
  if (BetPanel) BetPanel->SetBet(amount);
}

void NguoiChoi_XiDach::ActiveBetPanel(bool show) {
  if (BetPanel) BetPanel->Active(show);
}

void NguoiChoi_XiDach::ThietLapTienHienThi(int64_t gold) {
  // The stored balance takes the new value at once; the display is brought to it by the call
  // below.
  Gold = gold;
  ChayTienHienThi(gold);
}

// Sends the uid of the player in this seat, the one to be checked, not that of the user who taps.
void NguoiChoi_XiDach::ClickXet() { net::SendData::XetXiDach(Uid); }

}  // namespace xidach
