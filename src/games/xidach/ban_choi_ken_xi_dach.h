#pragma once

// The Xi Dach table (game GKenXiDach, template "XiDach_Board"): every player plays against the
// banker, who is the table owner. Each round every player but the banker stakes within a betting
// countdown (the banker tables' slider and chip stacks, stacks drawn by denomination); the server
// deals two cards each, shows special hands at once, offers the user his actions (draw, stand,
// and for the banker check one player or all), checks and pays. The table shows it: five seats,
// their cards and labels, the countdown with its notice, the action buttons, the stake chips and
// the money effects, players arriving, leaving and standing up, and the round restored on a join.
//
// Server input is never trusted: a missing key or a wrong type skips that step, parallel arrays
// give only the entries every array holds, a uid without a seat is skipped, a cards record that
// does not decode lays no cards, a hand is cut to its five widgets; each is logged once, and the
// join always opens the gate. The check and result routines run to their end whatever arrives
// meanwhile; each looks its seats up again after every wait.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "games/xidach/nguoi_choi_xi_dach.h"
#include "games/xidach/xi_dach_enums.h"
#include "net/command_codes.h"
#include "platform/engine/routine.h"
#include "table/ban_choi_chung.h"

namespace platform::ui {
class Label;
class Slider;
}  // namespace platform::ui

namespace table {
class DongHoDemNguoc;
}  // namespace table

namespace xidach {

class BanChoi_KenXiDach : public table::BanChoi_Chung {
 public:
  static constexpr const char* kTemplate = "XiDach_Board";
  static constexpr const char* kMauChip = "Chip_prefab";
  static constexpr const char* kMauBai = "CardItem";
  static constexpr int kSoGhe = 5;
  using Vec3 = platform::engine::Vec3;
  using Label = platform::ui::Label;
  using ChipList = std::vector<Ref<Object>>;
  using Cards = std::vector<std::vector<int32_t>>;

  BanChoi_KenXiDach();

  // --- Parts of the board template ---
  Ref<Object> goDatCuoc, btnOkCuoc, btnHuyCuoc, btnCuocLai;
  Ref<Object> btnRutBai, btnDang, btnXet, btnXetHet;
  Ref<Label> lblBetValue, lblThongBao;
  Ref<platform::ui::Slider> BetSlider;
  Ref<Object> ListChipCuoc;
  Ref<table::DongHoDemNguoc> donghoDemNgc;

  // --- State ---
  bool ChoLamMoiBan = false;
  float MocThoiGianLamMoi = 0;
  int64_t TienCuocChon = 0;
  std::array<Vec3, kSoGhe> ViTriPanelCuoc{};
  std::array<Vec3, kSoGhe> ViTriChipCuoc{};
  std::array<bool, kSoGhe> CanPhaiNhanCuoc{};
  int32_t HeSoCuocToiDa = 0;
  std::vector<ChipList> ChipCuocGhe;  // by client seat
  bool clicked = false;
  bool DaTaoBaiGhe = false;
  int32_t IdChuong = -1;
  static constexpr Vec3 BuocBaiLon = NguoiChoi_XiDach::BuocBaiLon;
  static constexpr Vec3 BuocBaiNho = NguoiChoi_XiDach::BuocBaiNho;

  // --- Seats ---
  NguoiChoi_XiDach* Ghe(int32_t uid) const { return GheTheoKieu<NguoiChoi_XiDach>(uid); }
  NguoiChoi_XiDach* GheMinh() const;
  std::vector<NguoiChoi_XiDach*> CacGhe() const { return CacGheTheoKieu<NguoiChoi_XiDach>(); }
  int64_t LayMucCuoc() const { return Bet; }
  TrangThaiNguoiChoi GetSetNone() const { return TrangThaiGheTrong(); }

  // --- Bet controls ---
  void ClickCuocLai();
  void clickBtnCuoc();
  void clickAcceptSlider();
  void ClickCuoc1Phan5();
  void ClickCuoc2Phan5();
  void ClickCuoc3Phan5();
  void ClickCuoc4Phan5();
  void ClickHuyCuoc();
  void clickCuoc(int64_t unused);
  void HienPanelDatCuoc(bool show);

  // --- Action buttons ---
  void ClickRutBai();
  void ClickDang();
  void ClickXet();
  void ClickXetHet();
  void XacNhanDang();
  void HienNutRutDang();

  // --- Operations ---
  void ThietLapViTriBan();
  void ResetBanChoi();
  void ChayDongHo(int32_t seconds);
  void BatDauDemNguoc(int32_t seconds, const std::string& text);
  void AnTatCaNut();
  void HienNutTheoHanhDong(int32_t uid, const std::vector<int64_t>& actions);
  void GhiMocThoiGian(bool pending);
  void Rung(int32_t uid);
  // Replaces a seat's chip stack with one for `amount`, flying in from `start`.
  void DatChipCuoc(int32_t client, int64_t amount, Vec3 start);
  ChipList& TaoChipCuoc(ChipList& list, int64_t amount, Vec3 start, Vec3 stack);
  void TraChip(const ChipList& chips, Vec3 target);
  static void ClearBetChip(Object* chip);
  void XoaChipCuoc();
  // Where dealt and drawn cards fly from: the dealer's place above the middle of the board, 200
  // units up (as a point of the board, so the flight is seen on the screen).
  Vec3 NoiChia() const { return object().TransformPoint({0, 200, 0}); }
  // After a drawn card lands: the seat's row laid again from its card area's place now.
  void XepLaiBaiNguoiRut(int32_t uid);

  // --- Server messages ---
  using BanChoi_Chung::DangXiDach;
  using BanChoi_Chung::RutThemBaiXiDach;
  void Event_ThayDoiChuBan(const table::EventData& e) override;
  void JoinBoardResponse(const table::OperationResponse& r) override;
  void Event_OtherPlayerJoin(const table::EventData& e) override;
  void Event_StartGame(const table::EventData& e) override;
  void Response_ChiaBai(const table::OperationResponse& r) override;
  void DatCuocResponse(const table::OperationResponse& r) override;
  void NguoiChoiThoatBanEvent(const table::EventData& e) override;
  void Event_TinhKetQuaVanChoi(const table::EventData& e) override;
  void NguoiChoiDungDay(const table::EventData& e) override;
  void DatCuocEvent(const table::EventData& e) override;
  void Event_DemNguocVaoVanMoi(const table::EventData& e) override;
  void RutThemBaiXiDach(const table::EventData& e) override;
  void RutThemBaiXiDach(const table::OperationResponse& r) override;
  void DangXiDach(const table::EventData& e) override;
  void DangXiDach(const table::OperationResponse& r) override;
  void XetXiDach(const table::EventData& e) override;
  void XetHetXiDach(const table::EventData& e) override;

  // --- Round sequences ---
  struct ChiaBai {
    std::vector<int32_t> dealt, acting, special_ids;
    int32_t turn_time = 0;
    Cards special_cards;
    std::vector<int64_t> special_types, actions;
    int32_t total = 0;
    XiDachHandTypes type = XiDachHandTypes::None;
    bool has_total = false, has_type = false;
  };
  platform::engine::Routine TienTrinhChiaBai(ChiaBai deal);
  struct XetBai {
    std::vector<int32_t> ids;
    Cards cards;
    std::vector<int64_t> types, totals, results;
    int32_t banker = -1;
    std::vector<int32_t> banker_cards;
    int32_t banker_total = -1;
    XiDachHandTypes banker_type = XiDachHandTypes::None;
  };
  platform::engine::Routine XetBaiSequence(XetBai check);
  struct KetQua {
    int32_t banker = -1;
    std::vector<int32_t> losers, winners, draws, players;
    std::vector<int64_t> won, lost, drawn, balances;
    int64_t banker_pays = 0, banker_wins = 0;
  };
  platform::engine::Routine KetQuaSequence(KetQua result);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  std::string MauGhe() const override { return NguoiChoi_XiDach::kTemplate; }
  void TaoViTriNguoiChoi(int32_t seat_count) override;

 private:
  void KhoiPhucVan(const platform::messaging::ParameterTable& p);
  void CapNhatThanhTruot();
  void XetBaiTuSuKien(const table::EventData& e, net::HanhDong tag);
  void GiaiPhongGhe(int32_t uid);
  void Hien(const Ref<Object>& object, bool on) const {
    if (object) object->SetActive(on);
  }
  template <class W>
  void HienWidget(const Ref<W>& widget, bool on) const {
    if (widget) widget->object().SetActive(on);
  }
  void HienThanhTruot(bool on);
  bool ThanhTruotMo() const;
  bool CoGhe(int32_t client) const {
    return client >= 0 && static_cast<size_t>(client) < ChipCuocGhe.size();
  }
};

// The Xi Dach templates: the board and the seat.
void RegisterXiDachTemplates(platform::engine::Resources& resources);

}  // namespace xidach
