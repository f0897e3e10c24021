#pragma once

// One seat of the Sam table. It is the Tien Len seat with a hand of 10 cards in the Sam
// numbering, the marks of the Sam declaration (declared, declined, and the badge of the player
// holding the declaration), a cards-left badge that stays without a number but for a player down
// to one card (then it pulses red), picking with the Sam rulebook's suggestions and flag, and
// the Sam result labels.

#include <cstdint>
#include <string>
#include <string_view>

#include "games/tienlen/nguoi_choi_tien_len_mien_nam.h"

namespace games::tienlen {

// A player's penalty or win kind at the end of a Sam match.
enum class KieuBaiConLaiSam : int32_t {
  None = 0,
  Thoi2 = 1,
  ThoiTuQuy = 2,
  Thoi3DoiThong = 3,
  Thoi4DoiThong = 4,
  Cong = 5,
  ThangToiTrang = 6,
  ThangBaoSam = 7,
};

// The kind of a Sam instant win.
enum class KieuToiTrangSam : uint8_t {
  None = 0,
  MuoiLaCungMau = 1,
  NamDoiThong = 2,
  BaSamCo = 3,
  TuQuyHai = 4,
  Sanh10La = 5,
};

// The localization key of a Sam penalty kind with a label (Thoi2 .. Cong); empty for the others.
std::string_view KhoaKieuBaiConLaiSam(int32_t kind);
// The localization key of a Sam instant win; empty for None and unknown kinds.
std::string_view KhoaToiTrangSam(int32_t instant_win);

class NguoiChoi_Sam : public NguoiChoi_TienLenMienNam {
 public:
  static constexpr std::string_view kTemplate = "Sam_Player";

  // --- Parts of the seat template ---
  Ref<Object> baosam;         // declared Sam
  Ref<Object> huybaosam;      // declined
  Ref<Object> huyhieubaosam;  // holds the declaration during the match
  Ref<Object> goSoBai;        // the number inside the cards-left badge

  bool chedoautonhacbaisam = false;

  NguoiChoi_Sam();

  // Base seat set-up and the Sam marks hidden; counts and badge are the table's at each deal.
  void ThietLapDuLieu(int32_t uid, const std::string& name, int64_t gold, int64_t bet,
                      core::TrangThaiNguoiChoi state, const std::string& avatar,
                      int32_t item_id) override;
  void ThietLapBaoSam(bool declared);
  // The cards-left badge: never on the user's own seat, no number unless `hide_count` is false
  // or one card is left (then it pulses red and grows).
  void ThietLapBaiCanh(bool show, bool hide_count);
  void SetCardRemain(bool show, bool hide_count) override { ThietLapBaiCanh(show, hide_count); }
  // The result label and the declaration badge hidden.
  void ThietLapLaiHieuUng() override;
  void OnSelectCards(int32_t index, bool allow_suggest) { onSelectCards(index, allow_suggest); }
  void SetThongBao(const std::string& text, bool white) { HienNhan(text, white); }
  void ThieLapKetQua(int32_t kind, int32_t instant_win);
  void ThietLapKQ(int32_t kind, int32_t instant_win) override { ThieLapKetQua(kind, instant_win); }
  void ThietLapKieuToiTrang(int32_t instant_win);
  bool& CheDoGoiY() override { return chedoautonhacbaisam; }

 protected:
  int32_t SoLaMotTay() const override;
  core::EnumGameId GameCuaBai() const override { return core::EnumGameId::GSam; }
  CardList GoiYTheoBan(const CardList& board, const CardList& hand,
                       const table::Class_LaBai& tapped) const override;
  CardList GoiYKhiDanhTruoc(const CardList& hand, const CardList& selected,
                            const table::Class_LaBai& tapped) const override;
};

}  // namespace games::tienlen
