#pragma once

// The seats of the betting tables (Poker, Lieng, Xi To) on one base. Besides the base seat's
// player, balance and timer, a betting seat shows the bet panel of the round, the player's cards,
// the small face-down card images and the fold mark (Poker, Lieng), a hand-type label (Lieng,
// Xi To), the win amount with its rise and fade, the win effect, and every seat but the user's a
// little smaller. The seat holds no rules: the tables call it with what the server sent.
//
// The three games name the same operation differently; each seat class keeps its game's names
// (NguoiChoi_Poker, NguoiChoi_Lieng, NguoiChoi_XiTo) and forwards them to the shared bodies here.
// A card number is 0..51; -1 stands for a card the server does not reveal.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/config/client_config.h"
#include "core/tool_format.h"
#include "platform/engine/math.h"
#include "table/nguoi_choi_chinh.h"

namespace platform::ui {
class Label;
class Sprite;
}  // namespace platform::ui

namespace table {
class Panel_TienCuoc;
}

namespace games::poker {

using core::TrangThaiNguoiChoi;
using platform::engine::Color;
using platform::engine::Vec3;

inline constexpr Color kTrang{1, 1, 1, 1};
inline constexpr Color kXam{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color kDen{0, 0, 0, 1};
inline constexpr Color kVang{1, 0.9216f, 0.0157f, 1};

// One row of a betting table's seat layout.
struct HangBoCucGhe {
  Vec3 ViTriGhe, ViTriPanelCuoc;
  bool LatPanelCuoc = false;
  Vec3 ViTriLaBai, ViTriBoBai, ViTriBaiNho, ViTriVatPham;
  int32_t ChiSoKhungChat = 0;
  Vec3 ViTriBaiMo, ViTriNenKieuBai;
};

class NguoiChoi_Cuoc : public table::NguoiChoi_Chinh {
 public:
  // --- Parts of the seat template ---
  Ref<Object> ScaleAva, ScaleTT;
  Ref<table::Panel_TienCuoc> BetPanel;
  Ref<Object> sprBoBai;  // the fold mark
  Ref<Object> labai;     // the small card images (Poker, Lieng)
  std::array<Ref<platform::ui::Sprite>, 3> BaiNho;
  Ref<platform::ui::Label> lblWinMoney;

  // --- State ---
  Vec3 ViTriLaBai, ViTriBoBai, ViTriBaiNho, ViTriBaiMo;
  int64_t betRound = 0;
  int64_t sumBet = 0;
  float DoLechNhanThang = 0;
  bool DaTaoLaBai = false;

  // The win label's offset for a seat at local x: 30 at -540 and left of it, -30 at 540 and right.
  static float DoLechTheoX(float x);
  bool LaGheMinh() const;

  using NguoiChoi_Chinh::ThietLap;
  // Lays the seat out from its row of the table's layout.
  virtual void BoTri(const HangBoCucGhe& row) = 0;
  void ThietLapDuLieu(int32_t uid, const std::string& name, int64_t gold, int64_t bet,
                      TrangThaiNguoiChoi state, const std::string& avatar,
                      int32_t item_id) override;
  void ThietLapTrangThaiNC(TrangThaiNguoiChoi state) override;
  // Makes the seat's card items once.
  void TaoLaBai();

  // --- Shared bodies, named per game in the seat classes ---
  void MauAvatar(bool gray);
  void TenHienThi_(const std::string& name);
  void TrangThaiChu(const std::string& text);
  void DatBangCuoc(int64_t amount);
  void HienBangCuoc(bool show);
  void XoaCuocBang();
  void onEnd();
  void XoaBai();
  // Win amount, win rise and fade, win label hidden.
  void ThietLapNhanThang(int64_t amount, core::MauChu colour);
  void HieuUngThangChung();
  void AnNhanThang();
  // Balance.
  void ThietLapTien(int64_t amount);
  // Small cards (Poker, Lieng).
  void BaiNhoMot(bool show);
  void BaiNhoThu(int index, bool show);
  void TatCaBaiNho(bool show);
  void BoBaiChung();
  void AnBaiNho();
  void MoBaiNho(std::span<const int32_t> cards, float scale);
  // Opens the buy-in popup for this seat's place.
  void ClickMuaVaoNX();

 protected:
  // Per game: the number of card items, whether they hang under CardsArea, the small cards, the
  // user's bet-panel place in the state layout, and the rest of the user-or-other layout.
  virtual int SoLaBai() const = 0;
  virtual bool LaBaiTrongCardsArea() const { return true; }
  virtual int SoBaiNho() const { return 0; }
  virtual void BoCucMinhHayKhac(bool in_layout) = 0;
  virtual const std::optional<core::BuyInConfig>& CauHinhMuaVao() const = 0;
  // Where the win amount rises from and to, in the seat's frame: up the seat's middle, to just
  // above its name, shifted by `DoLechNhanThang` at the table's sides.
  struct DuongNhanThang {
    Vec3 from, to;
  };
  virtual DuongNhanThang DuongBayNhanThang() const {
    return {{DoLechNhanThang, -65, 0}, {DoLechNhanThang, 115, 0}};
  }
  // Shows card `i` of the seat face up (records it in ListCards).
  void HienMat(size_t i, int32_t card, Vec3 at, float scale, int depth);
  // The user-or-other layout of the avatar and info groups.
  void TyLeNhom(float ava_scale);
  // The layout steps Poker and Lieng share: the stored places, the bet panel, the small cards
  // home and hidden, the seat, its badge and chat bubble, no cards.
  void BoTriCoBan(const HangBoCucGhe& r);
};

}  // namespace games::poker
