#pragma once

// The user's arranging panel: thirteen draggable cards in three rows (chi 1 of 3, chi 2 and chi 3
// of 5). After every change it labels each chi with its hand type, outlines the cards that make
// it, marks each chi in order or not, shows the mis-set marker, recognises a three-straights or
// three-flushes front, highlights a strong chi, and sends the arrangement in progress (state 0);
// the finish button sends the finished arrangement (state 1), asking first when it is mis-set.
//
// The ace-chi panel is the same with three hooks: the ace rule between chi 2 and chi 3, the
// instant-win report to its table's declare button, and clearing the seat's instant-win label
// before the finished arrangement goes out.

#include <array>
#include <cstdint>
#include <vector>

#include "core/ui/small_widgets.h"
#include "games/maubinh/xep_bai.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/drag_drop.h"
#include "table/card/class_la_bai.h"
#include "table/card/la_bai_keo_tha_chung.h"

namespace platform::ui {
class Label;
class Sprite;
class Toggle;
}  // namespace platform::ui

namespace table {
class ItemLaBai;
}

namespace games::maubinh {

class Panel_XepBaiMauBinh;
class BanChoi_MauBinh_ChiAt;

// One card of the panel: dragged onto another card, or tapped and then another tapped, the two
// exchange places, chi and slots, and the panel is told.
class LaBaiKeoTha : public platform::ui::DragDropItem, public table::LaBaiKeoThaChung {
 public:
  using Vec3 = platform::engine::Vec3;
  using Color = platform::engine::Color;
  static constexpr Color kVang{1, 235.f / 255, 4.f / 255, 1};
  static constexpr Color kXam{0.5f, 0.5f, 0.5f, 1};
  static constexpr int kDoSauKeo = 30;

  platform::engine::Ref<Panel_XepBaiMauBinh> arrangecard;
  table::Class_LaBai card;
  int indexGroup = 0;
  int indexCardinGroup = 0;
  Vec3 ViTriTruocKeo;
  int DoSauTruocKeo = 0;
  bool DangChon = false;
  Color MauTruocDo{1, 1, 1, 1};

  table::ItemLaBai* Item();
  void ChangeCard();
  void SetLaiCacThuocTinh() { ResetDragState(); }
  int DoSau();

  void OnClick(const platform::ui::PointerEvent& event) override;
  void OnDragOver(platform::engine::Object& dragged) override;
  void OnDragOut(platform::engine::Object& dragged) override;
  // The tap, as the pointer's click runs it.
  void Cham();
  // The drop over `surface` (nullptr: over nothing), as the release runs it.
  void Tha(platform::engine::Object* surface);

 protected:
  void Start() override;
  void OnDragDropStart() override;
  void OnDragDropRelease(platform::engine::Object* surface) override;

 private:
  // Exchanges chi, slot and place with `other`, which stays (depth 2); this card gets depth 3.
  void DoiCho(LaBaiKeoTha& other);
  bool greyed_ = false;
};

// The ace-chi panel's card: the same card.
class LaBaiKeoThaChiAt : public LaBaiKeoTha {};

class Panel_XepBaiMauBinh : public platform::engine::Component {
 public:
  using Vec3 = platform::engine::Vec3;
  using Color = platform::engine::Color;
  template <class T>
  using Ref = platform::engine::Ref<T>;
  using HieuUng = core::CloseObject<int32_t>;
  static constexpr Color kTrang{1, 1, 1, 1};
  static constexpr Color kMauLung{1, 0.686f, 0.686f, 1};

  Panel_XepBaiMauBinh();

  // --- Parts of the panel ---
  std::array<std::vector<Ref<table::ItemLaBai>>, 3> _cardGroupItems;
  std::array<Cards, 3> _CcardGroup;
  std::array<Ref<platform::ui::Label>, 3> _comboNameText;
  std::vector<Ref<LaBaiKeoTha>> itemchi1, itemchi2, itemchi3;
  std::array<Ref<platform::ui::Toggle>, 3> togChi;
  std::array<Ref<platform::ui::Sprite>, 3> sprCheckChi;
  Ref<platform::ui::Label> lblBadarrange;
  Ref<HieuUng> HieuUng_Chi1, HieuUng_Chi2, HieuUng_Chi3;

  // --- State ---
  bool lung = false;
  Ref<LaBaiKeoTha> LaBaiChon;
  std::array<Vec3, 3> ViTriGocChi1;
  std::array<Vec3, 5> ViTriGocChi2, ViTriGocChi3;
  KetQuaXepBai ketQua;  // the last recompute

  // Replaces the hand with the three server arrays (at least 3, 5 and 5 entries) and recomputes;
  // nothing is sent.
  void ThietLapMangBai(const std::vector<int32_t>& chi1, const std::vector<int32_t>& chi2,
                       const std::vector<int32_t>& chi3);
  void TinhToanLaiCacChi();
  void ThayDoiLaBai(LaBaiKeoTha* a, LaBaiKeoTha* b);
  void GuiLaiBai();
  void ClickDoiHaiChi();
  void ClickBinhXong();
  void GuiBaiXepXong();
  void SetLaiViTriBai();
  static std::string ThietLapKieuBai(PokerCardType type);
  static void ThietLapDauKiem(platform::ui::Sprite& sprite, bool ok);
  // The chi's cards as card numbers in slot order.
  std::vector<int32_t> GiaTriChi(int chi) const;
  std::vector<Ref<LaBaiKeoTha>>& KeoTha(int chi);
  Vec3 ViTriGoc(int chi, int slot) const;
  Ref<HieuUng>& HieuUngChi(int chi);

 protected:
  void OnEnable() override;
  // --- Where the ace-chi panel differs ---
  virtual bool LuatChiAt() const { return false; }
  // After the front's straight label, before its flush label.
  virtual void BaoToiTrang() {}
  // Before the finished arrangement is sent.
  virtual void TruocKhiGuiXong() {}

 private:
  void DanhDauThuTu();
  int32_t serial_ = 0;
};

class Panel_XepBaiMauBinhChiAt : public Panel_XepBaiMauBinh {
 public:
  Ref<BanChoi_MauBinh_ChiAt> Board;

 protected:
  bool LuatChiAt() const override { return true; }
  void BaoToiTrang() override;
  void TruocKhiGuiXong() override;
};

}  // namespace games::maubinh
