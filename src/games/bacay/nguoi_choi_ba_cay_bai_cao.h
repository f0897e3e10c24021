#pragma once

// One seat of the Ba Cay and Bai Cao table: the banker tables' seat (name, picture, balance, the
// player's stake of the round) with its stake panel, the banker's badge, and the places the table
// gives it for its stake panel, card backs, item, chat bubble and opened cards. The seat never
// talks to the server; the table calls it.

#include <cstdint>
#include <string>

#include "games/banker/nguoi_choi_co_cai.h"

namespace platform::ui {
class Label;
class Sprite;
}  // namespace platform::ui

namespace table {
class BangTienCuocChu;
}  // namespace table

namespace bacay {

// A Ba Cay hand's result against the banker, as the server sends it.
enum class KQBaCay : uint8_t {
  None = 0,
  ThuaThuong = 1,
  Thua10 = 2,
  Thua10AtRo = 3,
  Thua10De = 4,
  Thua10DeAtRo = 5,
  ThuaDe = 6,
  ThuaDeAtRo = 7,
  ThangThuong = 8,
  Thang10 = 9,
  Thang10AtRo = 10,
  Thang10De = 11,
  Thang10DeAtRo = 12,
  ThangDe = 13,
  ThangDeAtRo = 14,
};

class NguoiChoi_BaCay_BaiCao : public banker::NguoiChoi_CoCai {
 public:
  static constexpr const char* kTemplate = "BaCay_BaiCao_Player";

  // --- Parts of the seat template ---
  Ref<table::BangTienCuocChu> BetPanel;
  Ref<Object> sprChuong;  // an extra banker's badge, when the layout has one
  Ref<Object> goDe;       // where the over-bet badge stands
  Ref<Object> labai;      // the small card backs dealt to the seat
  Ref<Object> Bainho1, Bainho2, Bainho3;
  Ref<Object> goGopGa;    // the kitty mark
  Ref<Object> paneltien;  // shown with the money change
  Ref<platform::ui::Label> lblDiem, lblWinMoney, lblHesode, lblkieuKQ, lbldiemde;
  Ref<platform::ui::Sprite> nendiem, nendiemde, sprDe;

  // --- State ---
  bool CanPhaiNhanCuoc = true;
  bool LaChuong = false;
  Vec3 ViTriDiem{};
  Vec3 ViTriLaBai{};
  // The edge seats' inward offset; the money float stands centred on the seat, clear of the hand.
  float DoLechTienThang = 0;
  // Where the points board stands: under the seat's hand.
  Vec3 ViTriBangDiem() const { return {ViTriDiem.x + 30, ViTriDiem.y - 35, 0}; }
  bool DaTaoLaBai = false;

  // The seat's places from the table's layout: where it stands, its stake panel and whether its
  // label is right-aligned, its card backs, its item, its chat bubble variant, its opened cards.
  using NguoiChoi_Chinh::ThietLap;
  void ThietLap(Vec3 seat, Vec3 bet_panel, bool align_right, Vec3 card_backs, Vec3 item,
                int32_t chat_variant, Vec3 points);
  void ThietLapDuLieu(int32_t uid, const std::string& name, int64_t gold, int64_t bet,
                      core::TrangThaiNguoiChoi state, const std::string& avatar,
                      int32_t item_id) override;
  void ThietLapTrangThaiNC(core::TrangThaiNguoiChoi state) override;
  // The user's own seat at full size, the others' picture and name smaller.
  void BoCucTheoNguoi();

  // Clears the round's display: stake, badge, card backs.
  void ResetAll();
  void resetSumBet();
  void setBetPanel(int64_t amount) override;
  void ActiveBetPanel(bool show) override;
  void AnHienBetPanel(bool show) { ActiveBetPanel(show); }
  void setDisplayBalance(int64_t gold) override { SetGold(gold); }
  void SetChuong(bool banker);
  void ThietLapGopGa(bool paid);
  // The server seat this seat shows: its client index turned by the user's own server seat once
  // the user has sat down.
  int32_t GetViTri() const;

  // --- Cards ---
  void TaoLaBai();
  // The round's cards, face up (`open`) or closed with their faces kept for a later turn.
  void setCards(const std::vector<int32_t>& cards, bool open);
  // The user opens card `index` by hand; the flip request goes when all three are open.
  void onSelectCards(int32_t index);
  void onOpenAllCard();
  void removeCard();
  void DiChuyenBaiRaGiuaBan();
  void active2Card(bool show);
  void BoBai() { active2Card(true); }
  void ActiveBaiNho1(bool show);
  void ActiveBaiNho2(bool show);
  void ActiveBaiNho3(bool show);
  int32_t SoLaDangMo() const;

  // --- Labels (points -1 hide the label) ---
  static std::string ParseKieuBai(int32_t points);
  static std::string ParseKieuBaiCao(int32_t value);
  void SetDiemBaiBaCay(int32_t points);
  void SetDiemLatBaiBaCay(int32_t points);
  void SetKieuBaiBaCay(int32_t points, KQBaCay result, int32_t coefficient);
  void SetDiemCoHeSo(int32_t coefficient);
  void SetKieuBaiBaiCao(int32_t value);
  void XoaNhanDiem();

  // The floating money change of the round; `from_kitty` marks the kitty's.
  void HieuUngTienThayDoi(int64_t amount, bool from_kitty);
  // The text it shows, before the glyph conversion.
  static std::string TienThayDoi(int64_t amount);
};

}  // namespace bacay
