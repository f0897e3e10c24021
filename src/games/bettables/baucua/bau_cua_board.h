#pragma once

// The Bau Cua table: three dice with six faces (Bau, Cua, Tom, Ca, Ga, Huou) shaken under a bowl;
// players stake on faces and on a triple, and one player or the house banks. Template
// "PanelBauCuaBoard", game GBauCua, seats "TaiXocBau_Player".
//
// The server decides every round, bet and amount; the table shows them: the round start and its
// clock, the banker's registration and choice, the bowl shaking, bets flying as chips from the
// bettor's seat onto the spot's pile (one pool of at most 50 chip objects per spot, reused in
// turn), take-backs and doubles, the opening with the collection, the banker's payment and the
// split among the winners, the balances, the face counters and the history list, and the
// restored table of a join.
//
// The table builds on the banker tables' base (`BanChoi_XocBat`, shared/ban_choi_dat_cua.h),
// which holds the bets, take-backs and doubles, the seats and the banker's registration, choice
// and reset.
//
// Server input is never trusted: a missing key or a wrong type skips that step, parallel arrays
// are read as whole entries only, spots and seats out of range are skipped, and the join always
// opens the gate; each is logged.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/result_records.h"
#include "games/bettables/baucua/bau_cua_rules.h"
#include "games/bettables/shared/ban_choi_dat_cua.h"
#include "games/bettables/shared/bettables_enums.h"
#include "platform/engine/routine.h"
#include "platform/services/json_record.h"

namespace platform::ui {
class Sprite;
}  // namespace platform::ui

namespace games::bettables {

// One round of the history list: its three faces.
struct LichSuBauCuaTomCa {
  std::vector<int32_t> Listketqua;
  CASINO_JSON_FIELDS(LichSuBauCuaTomCa, Listketqua)
};

// A shown spot: its pot label (everybody's stakes), the user's own-stake label and its button.
struct CuaTomCuaCa {
  using LabelRef = platform::engine::Ref<platform::ui::Label>;
  using ObjectRef = platform::engine::Ref<platform::engine::Object>;
  CuaTomCuaCa(Cua spot, LabelRef pot, LabelRef own, ObjectRef button)
      : TenCua(spot),
        LblPot(std::move(pot)),
        lblTienDat(std::move(own)),
        GameObCua(std::move(button)) {}
  Cua TenCua;
  LabelRef LblPot;
  LabelRef lblTienDat;
  ObjectRef GameObCua;
};

// The widgets of one shown spot, in kCuaBauCua order.
struct OCuaBauCua {
  platform::engine::Ref<platform::ui::Label> lblSoGoldPot;   // the pot
  platform::engine::Ref<platform::ui::Label> lblSoGoldCuoc;  // the user's stake
  platform::engine::Ref<platform::engine::Object> btn, Hl, Lt;
};

class BauCuaBoardController : public BanChoi_XocBat {
 public:
  static constexpr const char* kTemplate = "PanelBauCuaBoard";
  static constexpr const char* kMauLichSu = "ItemLichSuBauCua";
  static constexpr int32_t kSoGhe = 9;
  using Sprite = platform::ui::Sprite;

  BauCuaBoardController();

  // --- Parts of the board template (the shared ones in the base) ---
  std::array<OCuaBauCua, 7> Cuas;
  Ref<Object>& btnXinLamCai = btnDKLamCai;  // this table's name for the registration
  Ref<Object> Bat;                          // the cover over the dice; `XocBat` is the bowl
  std::array<Ref<Sprite>, 3> xx;            // the dice
  // History: the face counters (on the table and in the history panel), the last faces, the list.
  std::array<Ref<Label>, 6> lblLs, lblLsNgoai;  // Bau, Cua, Tom, Ca, Huou, Ga
  std::array<Ref<Sprite>, 3> sprLs;
  Ref<Object> DanhSachLichSu, ListLichSu, lichsuvantrc;

  // --- State ---
  std::vector<CuaTomCuaCa> DanhSachCua;
  static constexpr int32_t SoChipToiDa = 50;
  // The table's chips are drawn at 32 px, so that a pile at the top of a spot stays clear of the
  // balances of the seats above it.
  static constexpr float kCoChip = 0.8f;
  std::vector<int64_t> DsCuaThang;

  static constexpr Vec3 kDiemKhongGhe{-100, 310, 0};  // a bettor without a seat
  static constexpr Vec3 kDiemTraVe{580, 180, 0};      // a banker or a reset without a seat
  static constexpr Vec3 kDiemThangKhongGhe{576, 159, 0};

  // --- Spots and chips ---
  void ResetBatDauCuoc();
  void ClickCua(Cua spot);
  void ClickCuaBau() { ClickCua(Cua::Bau); }
  void ClickCuaCua() { ClickCua(Cua::Cua); }
  void ClickCuaTom() { ClickCua(Cua::Tom); }
  void ClickCuaCa() { ClickCua(Cua::Ca); }
  void ClickCuaGa() { ClickCua(Cua::Ga); }
  void ClickCuaHuou() { ClickCua(Cua::Huou); }
  void ClickCuaXapDoi() { ClickCua(Cua::XapDoi); }  // no widget of the table is bound to it
  void ClickCuaXapBa() { ClickCua(Cua::XapBa); }

  // --- Seats ---
  int32_t TimViTriClient(int32_t server_seat) const;
  // The state of a seat that empties; the sit and invite buttons follow the user's seat.
  core::TrangThaiNguoiChoi GetSetNone();
  void NguoiChoiThoatBanEvent(const table::EventData& e) override;

  // --- The round: its start, the shake, betting and the banker's covering ---
  void Event_StartGame(const table::EventData& e) override;
  void HanhDongXocDia(const table::EventData& e) override;
  platform::engine::Routine ChayHieuUngXoc();
  void KetThucXocBat();
  // Handlers the bowl's clips or the layout may call; the table calls none of them.
  void DungXocAni();
  void HienDearler();
  void PlayXocAni();
  void BatDauXocDia();
  void DungXocDia();
  void DatCuocEvent(const table::EventData& e) override;
  void CaiCanCuaEvent(const table::EventData& e) override;

  // --- The opening and the pay-out ---
  void MoBat(const table::EventData& e) override;
  // The opening's values, read whole.
  struct KetQuaMoBat {
    std::vector<int64_t> MangLichSu, KetQuaVanTruoc;
    std::vector<int32_t> DsIdNgChoi;
    std::vector<int64_t> DsTienNC, DSTienThangCua;
    int32_t IdNgLamCai = -1;
    std::vector<core::KetQuaCuaBauCua> records;
    int64_t tienthangthuacai = 0;
  };
  platform::engine::Routine TraKetQuaVanChoi(KetQuaMoBat kq);
  platform::engine::RoutineHandle routineXoc, routineKetQua;

  // --- History ---
  // The face counters and the last faces.
  void SetLichSu(std::span<const int64_t> counts, std::span<const int64_t> last);
  void ClickXemListLichSu();
  void ClickTatListLichSu();
  void SetListLichSuBauCua(const table::OperationResponse& r) override;

 protected:
  void OnDisable() override;

  // --- The spots as the base sees them ---
  std::optional<size_t> ViTriCua(int64_t spot) const override { return ViTriCuaBauCua(spot); }
  PhanCua PhanCuaThu(size_t i) override {
    return {Cuas[i].lblSoGoldPot.get(), Cuas[i].lblSoGoldCuoc.get(), Cuas[i].btn.get()};
  }
  Vec3 DiemRoiCua(size_t i) override;
  void TaoDanhSachCua() override;

  // --- The join, the seats and the banker as the base sees them ---
  void KhoiPhucBan(const platform::messaging::ParameterTable& p) override;
  int32_t ViTriNguoiVao(int32_t server_seat) const override { return TimViTriClient(server_seat); }
  core::TrangThaiNguoiChoi TrangThaiGheRoi() override { return GetSetNone(); }
  void KhiToiDungDay() override;
  void HienNhaCaiKhongGhe(Player_TaiXocBau* seat, int32_t uid,
                          const platform::messaging::ParameterTable& p) override;
};

void RegisterBauCuaTemplates(platform::engine::Resources& resources);

}  // namespace games::bettables
