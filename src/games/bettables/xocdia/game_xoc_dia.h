#pragma once

// The Xoc Dia tables: four coins shaken under a bowl, six bet spots (even, odd and four sides),
// and a banker who is a registered player or the house. `Game_XocDia` (game GXocDia, template
// "XocDia_Board") and `Game_XocDiaKen` (GKenXocDia, "XocDiaKen_Board", whose side spots dim
// while the house banks) are one design; the house-banker kind differs only in its side-spot
// panel, its refusal code 5, its pay-out marks and the points of players without a seat.
//
// The server decides every round, bet and amount; the table shows them: the round start with its
// clock, the banker's registration and choice, the bowl shaking, bets flying as chips from the
// bettor's seat onto the spot's pile (one pool of chip objects per spot), take-backs and doubles,
// the opening with the collection, the payment and the split among the winners, the balances,
// the even/odd history, players coming and going, and the restored table of a join. Both kinds
// build on the banker tables' base (`BanChoi_XocBat`, shared/ban_choi_dat_cua.h), which holds
// the bets, take-backs and doubles, the seats and the banker's registration, choice and reset;
// this class adds the spots, the shake, the covering turn, the opening and the history.
//
// Server input is never trusted: a missing key or a wrong type skips that step, parallel arrays
// are read as far as the shortest goes, spots and seats out of range are skipped, and the join
// always opens the gate; each is logged once.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "games/bettables/shared/ban_choi_dat_cua.h"
#include "games/bettables/shared/bettables_enums.h"
#include "games/bettables/shared/enum_cua.h"
#include "games/bettables/shared/lich_su.h"
#include "games/bettables/shared/player_tai_xoc_bau.h"
#include "platform/engine/routine.h"
#include "platform/services/json_record.h"
#include "table/chips/chip_cua_dat.h"

namespace platform::ui {
class Label;
class Sprite;
class Panel;
}  // namespace platform::ui

namespace games::bettables {

// One winning spot as the server settles it.
struct KetQuaCuaXocDia {
  int32_t CuaKq = 0;
  int32_t IdNguoiTraCua = -1;
  std::vector<int32_t> DsIdThangCua;
  CASINO_JSON_FIELDS(KetQuaCuaXocDia, CuaKq, IdNguoiTraCua, DsIdThangCua)
};

// The widgets of one spot, in the fixed spot order.
struct OCuaXocDia {
  platform::engine::Ref<platform::ui::Label> lblSoGold;   // total
  platform::engine::Ref<platform::ui::Label> lblTienDat;  // the user's stake
  platform::engine::Ref<platform::ui::Label> lblTiLe;     // ratio
  platform::engine::Ref<platform::engine::Object> btn, Hl, win;
};

class Game_XocDia : public BanChoi_XocBat {
 public:
  static constexpr const char* kTemplate = "XocDia_Board";
  static constexpr int kSoGhe = 9;

  Game_XocDia() : Game_XocDia(core::EnumGameId::GXocDia) {}

  // --- Parts of the board template (the shared ones in the base) ---
  std::array<OCuaXocDia, 6> Cuas;
  Ref<Object>& btnDatlai = btnDatLai;  // this table's name for the take-back button
  Ref<Object> btnCanTat, btnBanChan, btnBanLe, btnMuaCua;
  Ref<Label> lblMuacua;
  std::array<Ref<platform::ui::Sprite>, 4> sprdongxu;
  Ref<platform::ui::Panel> panelCuaVi;  // house-banker kind only
  GridLichSuXocDia LichSu;

  // --- State ---
  std::vector<EnumCuaXocDia> DanhSachCua;
  int32_t SLChipCuaTo = 100;
  int32_t SLChipCuaBe = 50;
  int32_t& TongSoNguoiChoi = SoNguoiTrongBan;
  int64_t& TongTienDaDat = TongTienDaCuoc;
  std::vector<int64_t> CuaKetQua;

  static constexpr Vec3 kDiemKhongGhe{-580, -205, 0};

  // --- Spots and chips ---
  int32_t GioiHanChipCua(int64_t spot) const;
  void LamMoiBanCuoc();
  void ClickCua(Cua spot);

  // --- Seats ---
  int32_t TimViTriClient(int32_t server_seat) const;
  TrangThaiNguoiChoi GetSetNone() const { return ViTriMoiChoi(); }
  void NguoiChoiThoatBanEvent(const table::EventData& e) override;

  // --- The round: its start, the shake and betting ---
  void Event_StartGame(const table::EventData& e) override;
  void HanhDongXocDia(const table::EventData& e) override;
  platform::engine::Routine ChayHieuUngXoc();
  void DatCuocEvent(const table::EventData& e) override;

  // --- The covering turn ---
  using BanChoi_Chung::BanCua;
  void CaiCanCuaEvent(const table::EventData& e) override;
  void CaiCanCua(const table::OperationResponse& r) override;
  void ClickBanChan();
  void ClickBanLe();
  void ClickCanTat();
  void BanCua(const table::OperationResponse& r) override;
  void ClickMuaCua();
  void MuaCua(const table::EventData& e) override;
  void BanCua(const table::EventData& e) override;
  void CaiCanCuaXocDia(const table::EventData& e) override;
  // The stakes of one side given back, bettor by bettor (parallel arrays of one length).
  struct TraLaiCua {
    std::vector<int32_t> ids;
    std::vector<int64_t> gold, refund;
    int64_t side = -1;
    std::vector<int64_t> stake_after;  // the house's per-bettor covering only
    std::vector<bool> new_chip;        // the house's per-bettor covering only
  };
  platform::engine::Routine TraLaiTienCua(TraLaiCua tra);
  platform::engine::Routine TraLaiTienTheoNguoi(TraLaiCua tra);
  static int32_t NgauNhienTuMotDenBon();

  // --- The opening and the pay-out ---
  void MoBat(const table::EventData& e) override;
  // The opening's values, read whole.
  struct KetQuaMoBat {
    std::vector<int32_t> ids;
    std::vector<int64_t> gold, won;
    std::vector<KetQuaCuaXocDia> records;
    int64_t banker_result = 0, buyer_result = 0, buyer_side_result = 0;
    int32_t buyer = -1, banker = -1;
    int64_t sold = -1;
  };
  platform::engine::Routine TraKetQuaVanChoi(KetQuaMoBat kq);

 protected:
  explicit Game_XocDia(core::EnumGameId game);
  bool LaKen() const { return GameId == core::EnumGameId::GKenXocDia; }
  void Awake() override;

  // --- The spots as the base sees them ---
  std::optional<size_t> ViTriCua(int64_t spot) const override { return ViTriCuaXocDia(spot); }
  PhanCua PhanCuaThu(size_t i) override {
    return {Cuas[i].lblSoGold.get(), Cuas[i].lblTienDat.get(), Cuas[i].btn.get()};
  }
  std::string_view TenChipMoi(size_t i) const override { return TenChipCua(kCuaXocDia[i]); }
  // Chan and Le hold `SLChipCuaTo` chips, the side spots `SLChipCuaBe`, each on its own area.
  void TaoChipCua() override;
  Vec3 DiemRoiCua(size_t i) override;
  void TaoDanhSachCua() override;
  bool TuChoiRieng(PhanHoiDatCuaXocDia verdict) override;

  // --- The join, the seats and the banker as the base sees them ---
  void KhoiPhucBan(const platform::messaging::ParameterTable& p) override;
  int32_t ViTriNguoiVao(int32_t server_seat) const override { return TimViTriClient(server_seat); }
  void DoiNguoiLamCai() override { DatAlphaCuaVi(); }
  void HienNhaCaiKhongGhe(Player_TaiXocBau* seat, int32_t uid,
                          const platform::messaging::ParameterTable& p) override;
  void KhiToiTrang() override { LamMoiBanCuoc(); }

 private:
  void DatAlphaCuaVi();
  void TraChipVaoCua(int64_t spot, Vec3 from);
  // The pool that pays winning `spot`: its opposite's, grown to as many chips as the spot has.
  table::ChipCuaDat* LayChipTraCua(int64_t spot);
  void HienTien(int32_t uid, int64_t amount);
  // The other points of players without a seat, by kind.
  Vec3 DiemNguoiMua() const { return LaKen() ? Vec3{580, 180, 0} : kDiemKhongGhe; }
  Vec3 DiemNguoiThang() const { return LaKen() ? Vec3{200, -200, 0} : kDiemKhongGhe; }
  // Where refunded chips of a bettor without a seat go.
  Vec3 DiemTraLaiCua() const { return LaKen() ? Vec3{200, -200, 0} : kDiemKhongGhe; }
  void AnNutChonCua();
  void BatDauCanCua(int32_t seconds);
  void HienTienTraLai(const TraLaiCua& tra);
};

class Game_XocDiaKen : public Game_XocDia {
 public:
  static constexpr const char* kTemplate = "XocDiaKen_Board";
  Game_XocDiaKen() : Game_XocDia(core::EnumGameId::GKenXocDia) {}
};

void RegisterXocDiaTemplates(platform::engine::Resources& resources);

}  // namespace games::bettables
