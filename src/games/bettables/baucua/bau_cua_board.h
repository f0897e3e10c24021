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
// Server input is never trusted: a missing key or a wrong type skips that step, parallel arrays
// are read as whole entries only, spots and seats out of range are skipped, and the join always
// opens the gate; each is logged.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/result_records.h"
#include "games/bettables/baucua/bau_cua_rules.h"
#include "games/bettables/shared/bettables_enums.h"
#include "games/bettables/shared/player_tai_xoc_bau.h"
#include "platform/engine/routine.h"
#include "platform/services/json_record.h"
#include "table/ban_choi_chung.h"
#include "table/chips/chip_cua_dat.h"

namespace platform::ui {
class ClipAnimation;
class Label;
class Sprite;
}  // namespace platform::ui

namespace table {
class DongHoDemNguoc;
}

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

class BauCuaBoardController : public table::BanChoi_Chung {
 public:
  static constexpr const char* kTemplate = "PanelBauCuaBoard";
  static constexpr const char* kMauLichSu = "ItemLichSuBauCua";
  static constexpr int32_t kSoGhe = 9;
  using Vec3 = platform::engine::Vec3;
  using Label = platform::ui::Label;
  using Sprite = platform::ui::Sprite;

  BauCuaBoardController() : BanChoi_Chung(core::EnumGameId::GBauCua) {}

  // --- Parts of the board template ---
  std::array<OCuaBauCua, 7> Cuas;
  Ref<Object> btnXinLamCai;
  std::array<Ref<Object>, 4> btnCuocx;
  std::array<Ref<Label>, 4> lblTiencuoc;
  Ref<Object> btnDatLai, btnGapDoi, btnMoiChoi, btnNgoiXuong;
  Ref<Object> ListChipCuoc;
  Ref<Label> lblTongSoNguoiChoi;
  Ref<platform::ui::ClipAnimation> XocBat;  // on the bowl, which carries the dice and the cover
  Ref<Object> Bat;                          // the cover over the dice
  std::array<Ref<Sprite>, 3> xx;            // the dice
  Ref<table::DongHoDemNguoc> donghoDemNgc;
  // History: the face counters (on the table and in the history panel), the last faces, the list.
  std::array<Ref<Label>, 6> lblLs, lblLsNgoai;  // Bau, Cua, Tom, Ca, Huou, Ga
  std::array<Ref<Sprite>, 3> sprLs;
  Ref<Object> DanhSachLichSu, ListLichSu, lichsuvantrc;

  // --- State ---
  std::array<int64_t, 4> tiencuoc{};
  int32_t ChipDangChon = 1;
  std::vector<CuaTomCuaCa> DanhSachCua;
  int32_t IdNguoiLamCai = -1;
  int64_t TongTienDaCuoc = 0;
  int32_t SoNguoiTrongBan = 0;
  const Vec3 ViTriNhaCai{0, 256, 0};
  static constexpr int32_t SoChipToiDa = 50;
  // The table's chips are drawn at 32 px, so that a pile at the top of a spot stays clear of the
  // balances of the seats above it.
  static constexpr float kCoChip = 0.8f;
  std::array<table::ChipCuaDat, 7> ChipCua;  // in kCuaBauCua order
  std::vector<int64_t> DsCuaThang;

  static constexpr Vec3 kDiemKhongGhe{-100, 310, 0};  // a bettor without a seat
  static constexpr Vec3 kDiemTraVe{580, 180, 0};      // a banker or a reset without a seat
  static constexpr Vec3 kDiemThangKhongGhe{576, 159, 0};

  // --- Spots and chips ---
  int32_t LaySoChipCua(int64_t spot) const;
  int32_t SoLuotCuocTheoCua(int64_t spot) const;
  table::ChipCuaDat* DanhSachChipCua(int64_t spot);
  std::string_view TenChipTheoTien(int64_t amount) const {
    return bettables::TenChipTheoTien(tiencuoc, amount);
  }
  // A chip placed on a spot of the table: from `start` to a landing point of the spot in 0.3 s.
  Object* DatChip(size_t i, std::string_view sprite, Vec3 start, std::string_view name = {});
  // The pool of `spot` grown to at least n chips (hidden), or nullptr for a spot not shown.
  table::ChipCuaDat* LayChipCua(int32_t n, int64_t spot);
  void TaoDanhSachCua();
  void XoaChipTrenBan();
  void ResetBatDauCuoc();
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
                     int64_t bet, core::TrangThaiNguoiChoi state, const std::string& avatar,
                     int32_t item);
  std::vector<int32_t> TimViTriNgoiTrongBan() const;
  core::TrangThaiNguoiChoi GetSetNone();
  Vec3 DiemNguoi(int32_t uid, Vec3 fallback) const;

  // --- Buttons ---
  void ClickCuoc(int32_t n);
  void ClickCua(Cua spot);
  void ClickCuaBau() { ClickCua(Cua::Bau); }
  void ClickCuaCua() { ClickCua(Cua::Cua); }
  void ClickCuaTom() { ClickCua(Cua::Tom); }
  void ClickCuaCa() { ClickCua(Cua::Ca); }
  void ClickCuaGa() { ClickCua(Cua::Ga); }
  void ClickCuaHuou() { ClickCua(Cua::Huou); }
  void ClickCuaXapDoi() { ClickCua(Cua::XapDoi); }  // no widget of the table is bound to it
  void ClickCuaXapBa() { ClickCua(Cua::XapBa); }
  void ClickDatLai();
  void ClickGapDoi();
  void ClickDKLamCai();
  void ClicKNgoiXuong();
  void CliCkMoiChoi();
  void ClickXemDsNcTrongBan();
  void ClickXemListLichSu();
  void ClickTatListLichSu();

  // Handlers the bowl's clips or the layout may call; the table calls none of them.
  void DungXocAni();
  void HienDearler();
  void PlayXocAni();
  void BatDauXocDia();
  void DungXocDia();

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
  void CaiCanCuaEvent(const table::EventData& e) override;
  void DangKyLamCaiXocDia(const table::OperationResponse& r) override;
  void ChonNguoiLamCaiXocDia(const table::EventData& e) override;
  void HanhDongXocDia(const table::EventData& e) override;
  void DatCuaXocDia(const table::OperationResponse& r) override;
  void DatCuaXocDia(const table::EventData& e) override;
  void DatLaiCuoc(const table::EventData& e) override;
  void GapDoiDatCuoc(const table::EventData& e) override;
  void GapDoiDatCuoc(const table::OperationResponse& r) override;
  void MoBat(const table::EventData& e) override;
  void SetListLichSuBauCua(const table::OperationResponse& r) override;

  // The face counters and the last faces.
  void SetLichSu(std::span<const int64_t> counts, std::span<const int64_t> last);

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
  platform::engine::Routine ChayHieuUngXoc();
  void KetThucXocBat();

  platform::engine::RoutineHandle routineXoc, routineKetQua;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  std::string MauGhe() const override { return Player_TaiXocBau::kTemplate; }

 private:
  void HienNutCuoc(bool on);  // chips, reset, double and the spots' touch areas
  void BatCua(bool on);
  void CapNhatSoNguoi(int32_t n);
  void HienNutNgoi(int32_t n);
  void HienNutLamCai(int32_t n);
  void HienPot(size_t i, int64_t total);
  bool Ngoi() const;
  bool Xem() const;
  bool LaCai() const;
};

void RegisterBauCuaTemplates(platform::engine::Resources& resources);

}  // namespace games::bettables
