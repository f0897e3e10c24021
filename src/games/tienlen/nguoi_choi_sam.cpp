/*
 * Supplies the steps in which a Sam seat departs from the Tien Len seat it derives from: hand
 * size, suggestions, the cards-left badge and the results. The base class still runs the picking
 * and reaches the suggestion code here through virtual calls, so both work on the same ListCards,
 * SoBaiConLai and badge parts. A result travels from its kind number to a localization key and
 * then to the seat's label, or to an effect for the one win that has no label.
 */
#include "games/tienlen/nguoi_choi_sam.h"

#include "games/tienlen/rules/luat_choi_sam.h"
#include "games/tienlen/tien_len_helpers.h"
#include "platform/localization/localization.h"
#include "platform/ui/anim/tweener.h"
#include "platform/ui/label.h"
#include "table/card/class_thiet_lap_game.h"

namespace games::tienlen {
namespace {

using namespace helpers;

constexpr platform::engine::Color kDo{1, 0, 0, 1};

// Colour and scale of the badge: `pulse` ping-pongs to red and 1.1 every second without end;
// otherwise one plain second that ends any earlier pulse at white and 1.
void NhayHuyHieu(platform::engine::Object& badge, bool pulse) {
  const platform::engine::Color colour = pulse ? kDo : kTrang;
  const platform::engine::Vec3 scale = pulse ? platform::engine::Vec3{1.1f, 1.1f, 1.1f}
                                             : platform::engine::Vec3{1, 1, 1};
  auto& tint = platform::ui::TweenColor::Begin(badge, 1, colour);
  // Both ends are written out, so each run starts from white and scale 1 whatever the badge showed
  // before.
  tint.from = kTrang;
  tint.to = colour;
  auto& grow = platform::ui::TweenScale::Begin(badge, 1, scale);
  grow.from = {1, 1, 1};
  grow.to = scale;
  const auto style = pulse ? platform::ui::TweenStyle::kPingPong : platform::ui::TweenStyle::kOnce;
  tint.style = style;
  grow.style = style;
}

}  // namespace

std::string_view KhoaKieuBaiConLaiSam(int32_t kind) {
  // Slot 0 only pads the table so that the kind is the index: 3 gives "thoibadoithong". Kinds 6
  // and 7 give an empty key, which ThieLapKetQua relies on to reach its two win branches.
  static constexpr std::string_view kKeys[] = {"",          "thoihai", "thoituquy",
                                               "thoibadoithong", "thoibondoithong", "Cong"};
  return kind >= 1 && kind <= 5 ? kKeys[kind] : std::string_view{};
}

std::string_view KhoaToiTrangSam(int32_t instant_win) {
  static constexpr std::string_view kKeys[] = {"",          "TTMuoiLaCungMau", "TTNamDoi",
                                               "TTBaSamCo", "TTTuQuyHai",      "TTSanh10La"};
  return instant_win >= 1 && instant_win <= 5 ? kKeys[instant_win] : std::string_view{};
}

// The hand size is set again here because a virtual call made while the base is being constructed
// cannot reach this class's override.
NguoiChoi_Sam::NguoiChoi_Sam() { SoBaiConLai = SoLaMotTay(); }

int32_t NguoiChoi_Sam::SoLaMotTay() const {
  return table::Class_ThietLapGame::NumCardsPerPlayer(core::EnumGameId::GSam);
}

CardList NguoiChoi_Sam::GoiYTheoBan(const CardList& board, const CardList& hand,
                                    const table::Class_LaBai& tapped) const {
  return LuatChoiSam::LayBaiCoTheDanh(board, hand, tapped);
}

CardList NguoiChoi_Sam::GoiYKhiDanhTruoc(const CardList& hand, const CardList& selected,
                                         const table::Class_LaBai& tapped) const {
  return LuatChoiSam::LayBaiCoTheDanh2(hand, selected, tapped);
}

void NguoiChoi_Sam::ThietLapDuLieu(int32_t uid, const std::string& name, int64_t gold, int64_t bet,
                                   core::TrangThaiNguoiChoi state, const std::string& avatar,
                                   int32_t item_id) {
  // Calls the common seat directly and so bypasses the Tien Len set-up: SoBaiConLai and
  // CardsUsedCount are not reset by this method.
  NguoiChoi_Chinh::ThietLapDuLieu(uid, name, gold, bet, state, avatar, item_id);
  Hien(huyhieubaosam, false);
  Hien(baosam, false);
  Hien(huybaosam, false);
  Hien(goSoBai, false);
}

void NguoiChoi_Sam::ThietLapBaoSam(bool declared) {
  Hien(baosam, declared);
  Hien(huybaosam, !declared);
}

void NguoiChoi_Sam::ThietLapBaiCanh(bool show, bool hide_count) {
  Hien(RemainCardsArea, show && SoBaiConLai >= 1 && !LaGheCuaToi());
  Hien(goSoBai, !hide_count);
  const bool last_card = show && SoBaiConLai == 1;
  // Must follow the hide_count line, which it overrides. With hide_count true, 5 cards show the
  // card back without a number, while 1 card shows the number and pulses.
  if (last_card) Hien(goSoBai, true);
  MatHopSoBai(!hide_count || last_card);
  // Called for other counts too, because the plain run is what ends an endless pulse.
  if (RemainCardsArea) NhayHuyHieu(*RemainCardsArea, last_card);
  if (lblRemainCards) lblRemainCards->set_text(std::to_string(SoBaiConLai));
}

void NguoiChoi_Sam::ThietLapLaiHieuUng() {
  NguoiChoi_TienLenMienNam::ThietLapLaiHieuUng();
  Hien(huyhieubaosam, false);
}

void NguoiChoi_Sam::ThieLapKetQua(int32_t kind, int32_t instant_win) {
  ThietLapLaiHieuUng();
  // Kind None stops after the reset, so the label and badge are hidden but a running effect stays.
  if (kind == static_cast<int32_t>(KieuBaiConLaiSam::None)) return;
  AnHieuUng();
  if (const std::string_view key = KhoaKieuBaiConLaiSam(kind); !key.empty()) {
    SetThongBao(platform::ui::Localize(key), true);
  } else if (kind == static_cast<int32_t>(KieuBaiConLaiSam::ThangToiTrang)) {
    ThietLapKieuToiTrang(instant_win);
  } else if (kind == static_cast<int32_t>(KieuBaiConLaiSam::ThangBaoSam)) {
    ChayHieuUng(table::HieuUng::BaoSamThanhCong);
  }
}

void NguoiChoi_Sam::ThietLapKieuToiTrang(int32_t instant_win) {
  const std::string_view key = KhoaToiTrangSam(instant_win);
  if (!key.empty()) SetThongBao(platform::ui::Localize(key), false);
}

}  // namespace games::tienlen
