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
// the even/odd history, players coming and going, and the restored table of a join.
//
// Server input is never trusted: a missing key or a wrong type skips that step, parallel arrays
// are read as far as the shortest goes, spots and seats out of range are skipped, and the join
// always opens the gate; each is logged once.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "games/bettables/shared/bettables_enums.h"
#include "games/bettables/shared/enum_cua.h"
#include "games/bettables/shared/lich_su.h"
#include "games/bettables/shared/player_tai_xoc_bau.h"
#include "platform/engine/routine.h"
#include "platform/services/json_record.h"
#include "table/ban_choi_chung.h"
#include "table/chips/chip_cua_dat.h"

namespace platform::ui {
class ClipAnimation;
class Label;
class Sprite;
class Panel;
}  // namespace platform::ui

namespace table {
class DongHoDemNguoc;
}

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

class Game_XocDia : public table::BanChoi_Chung {
 public:
  static constexpr const char* kTemplate = "XocDia_Board";
  static constexpr int kSoGhe = 9;
  using Vec3 = platform::engine::Vec3;
  using Label = platform::ui::Label;

  Game_XocDia() : Game_XocDia(core::EnumGameId::GXocDia) {}

  // --- Parts of the board template ---
  std::array<OCuaXocDia, 6> Cuas;
  Ref<Label> lblTongSoNguoiChoi;
  std::array<Ref<Object>, 4> btnCuocx;
  std::array<Ref<Label>, 4> lblTiencuoc;
  Ref<Object> btnDKLamCai, btnGapDoi, btnDatlai, btnCanTat, btnBanChan, btnBanLe, btnMuaCua;
  Ref<Label> lblMuacua;
  Ref<Object> btnMoiChoi, btnNgoiXuong;
  Ref<Object> ListChipCuoc;
  std::array<Ref<platform::ui::Sprite>, 4> sprdongxu;
  Ref<platform::ui::ClipAnimation> XocBat;
  Ref<platform::ui::Panel> panelCuaVi;  // house-banker kind only
  Ref<table::DongHoDemNguoc> donghoDemNgc;
  GridLichSuXocDia LichSu;

  // --- State ---
  std::array<int64_t, 4> tiencuoc{};
  int32_t ChipDangChon = 1;
  std::vector<EnumCuaXocDia> DanhSachCua;
  int32_t IdNguoiLamCai = -1;
  Vec3 ViTriNhaCai{0, 256, 0};
  int32_t SLChipCuaTo = 100;
  int32_t SLChipCuaBe = 50;
  int32_t TongSoNguoiChoi = 0;
  int64_t TongTienDaDat = 0;
  std::array<table::ChipCuaDat, 6> ChipCua;
  std::vector<int64_t> CuaKetQua;

  static constexpr Vec3 kDiemKhongGhe{-580, -205, 0};

  // --- Spots and chips ---
  int32_t GioiHanChipCua(int64_t spot) const;
  int32_t LaySoChipCua(int64_t spot) const;
  table::ChipCuaDat* DanhSachChipCua(int64_t spot);
  std::string_view TenChipTheoTien(int64_t amount) const {
    return bettables::TenChipTheoTien(tiencuoc, amount);
  }
  void TaoDanhSachCua();
  void XoaChipTrenBan();
  void LamMoiBanCuoc();
  void ChonChipCuoc(int32_t n);
  void PhongToChipChon(int32_t n);
  void setDemNguoc(int32_t seconds);
  void StopDemNguoc();
  void ThongBaoNhanh(const std::string& text, float seconds);

  // --- Seats ---
  Player_TaiXocBau* Ghe(int32_t uid) const { return GheTheoKieu<Player_TaiXocBau>(uid); }
  Player_TaiXocBau* TimNguoiChoiTheoViTri(int32_t index) const;
  int32_t TimViTriClient(int32_t server_seat) const;
  void setPlayerData(int32_t server_seat, int32_t uid, const std::string& name, int64_t gold,
                     int64_t bet, TrangThaiNguoiChoi state, const std::string& avatar,
                     int32_t item);
  std::vector<int32_t> TimViTriNgoiTrongBan() const;
  TrangThaiNguoiChoi GetSetNone() const;
  // A seated player's point in chip space, or `fallback`.
  Vec3 DiemNguoi(int32_t uid, Vec3 fallback) const;

  // --- Buttons ---
  void ClickCuoc(int32_t n);
  void ClickCua(Cua spot);
  void ClickDatLai();
  void ClickGapDoi();
  void ClickDKLamCai();
  void ClicKNgoiXuong();
  void CliCkMoiChoi();
  void ClickXemDsNcTrongBan();
  void ClickBanChan();
  void ClickBanLe();
  void ClickCanTat();
  void ClickMuaCua();

  // --- Server messages ---
  using BanChoi_Chung::DatCuaXocDia;
  using BanChoi_Chung::GapDoiDatCuoc;
  void JoinBoardResponse(const table::OperationResponse& r) override;
  void Event_OtherPlayerJoin(const table::EventData& e) override;
  void Event_StartGame(const table::EventData& e) override;
  void NguoiChoiThoatBanEvent(const table::EventData& e) override;
  void NguoiChoiDungDay(const table::EventData& e) override;
  void ToiTrang(const table::EventData& e) override;
  void DatCuocEvent(const table::EventData& e) override;
  void DangKyLamCaiXocDia(const table::OperationResponse& r) override;
  void ChonNguoiLamCaiXocDia(const table::EventData& e) override;
  void HanhDongXocDia(const table::EventData& e) override;
  void DatCuaXocDia(const table::OperationResponse& r) override;
  void DatCuaXocDia(const table::EventData& e) override;
  void DatLaiCuoc(const table::EventData& e) override;
  void GapDoiDatCuoc(const table::EventData& e) override;
  void GapDoiDatCuoc(const table::OperationResponse& r) override;
  void MoBat(const table::EventData& e) override;
  using BanChoi_Chung::BanCua;
  void CaiCanCuaEvent(const table::EventData& e) override;
  void CaiCanCua(const table::OperationResponse& r) override;
  void BanCua(const table::OperationResponse& r) override;
  void BanCua(const table::EventData& e) override;
  void MuaCua(const table::EventData& e) override;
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
  platform::engine::Routine ChayHieuUngXoc();

 protected:
  explicit Game_XocDia(core::EnumGameId game);
  bool LaKen() const { return GameId == core::EnumGameId::GKenXocDia; }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  std::string MauGhe() const override { return Player_TaiXocBau::kTemplate; }

 private:
  void HienNutCuoc(bool on);  // chips, take-back, double and the spots' touch areas
  void BatCua(bool on);
  void DatAlphaCuaVi();
  void CapNhatSoNguoi(int32_t n, bool rule1, bool rule2, bool rule3);
  void HienTongCua(size_t i, int64_t total);
  void TraChipVaoCua(int64_t spot, Vec3 from);
  table::ChipCuaDat* LayChipCua(int64_t spot);
  void HienTien(int32_t uid, int64_t amount);
  bool Ngoi() const;
  bool Xem() const;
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
