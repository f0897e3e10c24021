#pragma once

// A seat of the Phom table. Besides the base seat's player view it keeps the seat's cards twice,
// as card values and as the widgets showing them: the hand (the user's live hand), the eaten
// cards, the discards and the shown melds. Every widget comes from the seat's own pool, handed
// out in order through CardsUsedCount; a pool that runs out skips the card with a log line. For
// the user's seat the Index of a hand card is the position of its widget in the pool.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "games/phom/phom_card_item.h"
#include "games/phom/phom_enums.h"
#include "table/card/class_la_bai.h"
#include "table/nguoi_choi_chinh.h"

namespace platform::ui {
class Label;
class Sprite;
}  // namespace platform::ui

namespace games::phom {

class NguoiChoi_Phom : public table::NguoiChoi_Chinh {
 public:
  static constexpr const char* kTemplate = "Phom_Player";
  using Cards = std::vector<table::Class_LaBai>;
  using Items = std::vector<Ref<Phom_CardItem>>;
  using Color = platform::engine::Color;

  // --- Parts of the seat template ---
  Ref<platform::ui::Label> lblTongDiem;
  std::array<Ref<Object>, 3> listGoMeld;
  Ref<Object> icondanhquay;
  Ref<platform::ui::Sprite> sprCard;  // the side card beside another player's eaten cards

  // --- State ---
  VongChoiPhom SubStatus = VongChoiPhom::NONE;
  int32_t CardsUsedCount = 0;
  Cards DSLaBaiAn;
  Cards DSLaBaiDanh;
  Items ListCardItems;  // the pool (in place of the base seat's widget list)
  Items DSLaBaiAnItems;
  Items DSLaBaiDanhItems;
  std::vector<Cards> DSPhom;
  std::vector<Items> DSPhomItems;
  std::optional<std::vector<table::DuLieuGuiBai>> ListSendCardDatas;
  // The hand; for the user's seat the live hand in display order.
  Cards ListCards;

  // The user's points stand under the left end of the hand, which would cover them above it.
  static constexpr std::array<Vec3, 4> ViTriTongDiem{
      {{150, -115, 0}, {-150, 75, 0}, {140, 75, 0}, {155, 70, 0}}};
  static constexpr std::array<Color, 3> MauPhom{
      {{0.196f, 0.8f, 0, 1}, {1, 0.392f, 0, 1}, {0.608f, 0, 0.8f, 1}}};
  static constexpr Color kMauBaiCu{0.573f, 0.569f, 0.498f, 1};  // an older discard, greyed
  static constexpr Color kMauBaiAn{1, 0.631f, 1, 1};            // an eaten card
  static constexpr Color kTrang{1, 1, 1, 1};

  void ThietLapDuLieu(int32_t uid, const std::string& name, int64_t gold, int64_t bet,
                      table::TrangThaiNguoiChoi state, const std::string& avatar,
                      int32_t item_id) override;

  void ThietLapLaiThuocTinh();
  // Empties every card list and widget for a new game.
  void ThietLapLaiTatCa();
  // Resets and hides every widget of the pool.
  void AnBaiNguoiChoi();
  // The user's hand from card numbers (numbers outside 0..51 are skipped with a log line).
  void ThietLapCacLaBai(std::span<const int32_t> numbers, bool place);
  // The next free widget of the pool (CardsUsedCount then rises), or nullptr when the pool is
  // spent.
  Phom_CardItem* LayItemMoi();
  // The widget at `index` of the pool, or nullptr.
  Phom_CardItem* ItemAt(int32_t index) const;

  void SapXepLaiBai();
  void XepLaiBaiSauDanh();
  void HoanDoiViTriBai(const table::Class_LaBai* dragged, const table::Class_LaBai* target);
  void onSelectCards(int32_t index);
  void BoChonCacLaBai(const Cards* keep);
  void SangCacBoPhom();
  void ThietLapLaiMauPhom();
  void Active_LaBaiCanh(bool show);
  void MoTatCaBai(std::span<const int32_t> numbers);
  void SetTongDiemKQ(int32_t points, KetQuaPhom result);
  void ChayHieuUngKetQua(KetQuaPhom result);
  void KhongCoPhom();
  void HieuUngTaiLuot();
  void HieuUngAnChot();
  void ResetHieuUng();
  // Where this seat's amount rests, from the seat's middle: beside the seat, off every card and
  // off the seat's own name and balance. The side seats' rows and discards lie above them and
  // towards the middle, the top seat's cards on both its sides, the user's hand to the right of
  // the user's seat; so the side seats' amounts stand low beside them towards the table,
  // the top seat's above its frame under the screen's edge, the user's above its name plate.
  static Vec3 ChoTienCanhGhe(Vec3 seat);
  // Sets this seat's money effect so that its amount rises to `ChoTienCanhGhe`.
  void DatBangTienCanhGhe();
  void SetDanhQuay(bool flag);
  void ClickIconDanhQuay();
  // Lights meld button i over meld i in `colour`.
  void ThietLapPhomGuiDuoc(int32_t i, Color colour);
  void ClickMeld1() { GuiBaiVaoPhomSo(0); }
  void ClickMeld2() { GuiBaiVaoPhomSo(1); }
  void ClickMeld3() { GuiBaiVaoPhomSo(2); }
  // Checks the user's selection against meld i of this seat and sends the targeted lay-off.
  void GuiBaiVaoPhomSo(int32_t i);
  void ResetChoseMeld();

  // The world step between hand cards for the application's screen shape.
  static Vec3 BuocBaiTrenTay();
  // The world step for a screen of aspect `size_camera` (0.24 at 1.7 or more, else 0.19).
  static Vec3 BuocBaiTrenTay(float size_camera);

  bool LaGheMinh() const;

 private:
  void XepTay();
};

// Builds the seat template "Phom_Player": the base seat plus the points label, the meld buttons,
// the collusion icon and the side card.
void RegisterPhomPlayerTemplate(platform::engine::Resources& resources);

}  // namespace games::phom
