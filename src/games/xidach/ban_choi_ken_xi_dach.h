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

#include "games/banker/ban_choi_co_cai.h"
#include "games/xidach/nguoi_choi_xi_dach.h"
#include "games/xidach/xi_dach_enums.h"
#include "net/command_codes.h"
#include "platform/engine/routine.h"

namespace xidach {

class BanChoi_KenXiDach : public banker::BanChoi_CoCai {
 public:
  static constexpr const char* kTemplate = "XiDach_Board";
  static constexpr const char* kMauBai = "CardItem";
  static constexpr int kSoGhe = 5;
  using Cards = std::vector<std::vector<int32_t>>;

  BanChoi_KenXiDach();

  // --- Parts of the board template ---
  Ref<Object> btnRutBai, btnDang, btnXet, btnXetHet;
  Ref<table::DongHoDemNguoc> donghoDemNgc;

  // --- State ---
  bool DaTaoBaiGhe = false;
  // The user's own stand was sent and its reply has not come: only then may a refusal ask him
  // to confirm (a refusal nobody asked for must not open the box nor lead to a stand).
  bool ChoTraLoiDang = false;
  static constexpr Vec3 BuocBaiLon = NguoiChoi_XiDach::BuocBaiLon;
  static constexpr Vec3 BuocBaiNho = NguoiChoi_XiDach::BuocBaiNho;

  // --- Seats ---
  NguoiChoi_XiDach* Ghe(int32_t uid) const { return GheTheoKieu<NguoiChoi_XiDach>(uid); }
  NguoiChoi_XiDach* GheMinh() const;
  std::vector<NguoiChoi_XiDach*> CacGhe() const { return CacGheTheoKieu<NguoiChoi_XiDach>(); }

  // --- Action buttons ---
  void ClickRutBai();
  void ClickDang();
  void ClickXet();
  void ClickXetHet();
  void XacNhanDang();
  void HienNutRutDang();

  // --- Operations ---
  void ThietLapViTriBan();
  void ResetBanChoi() override;
  void AnTatCaNut();
  void HienNutTheoHanhDong(int32_t uid, const std::vector<int64_t>& actions);
  // Chips by denomination, largest first, stacked 3 units apart.
  ChipList& TaoChipCuoc(ChipList& list, int64_t amount, Vec3 start, Vec3 stack) override;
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
  void Response_ChiaBai(const table::OperationResponse& r) override;
  void Event_TinhKetQuaVanChoi(const table::EventData& e) override;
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
  void OnEnable() override;
  std::string MauGhe() const override { return NguoiChoi_XiDach::kTemplate; }
  void TaoViTriNguoiChoi(int32_t seat_count) override;
  // The banker tables' hooks.
  table::DongHoDemNguoc* DongHo() const override { return donghoDemNgc.get(); }
  void DongNutCuoc() override { AnTatCaNut(); }
  // A seat's chips start from the seat itself.
  Vec3 NoiBayChip(const banker::NguoiChoi_CoCai& seat) const override {
    return seat.object().local_position();
  }
  void BatDauVan(const table::EventData& e) override;
  bool XepNguoiVao(const NguoiVao& who, const platform::messaging::ParameterTable& p) override;
  void DonGhe(banker::NguoiChoi_CoCai& seat) override;

 private:
  void KhoiPhucVan(const platform::messaging::ParameterTable& p);
  // The betting countdown of a round start or a restored betting phase: its notice, and the bet
  // button for a user who may stake (`may_bet`) and is not the banker; the banker listed in the
  // round (`listed`) has every button hidden.
  void MoDatCuoc(bool listed, bool may_bet, int32_t seconds);
  void XetBaiTuSuKien(const table::EventData& e, net::HanhDong tag);
};

// The Xi Dach templates: the board and the seat.
void RegisterXiDachTemplates(platform::engine::Resources& resources);

}  // namespace xidach
