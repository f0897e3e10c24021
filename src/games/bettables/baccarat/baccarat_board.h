#pragma once

// The Baccarat table: players stake on Banker, Player, Tie and the two pairs; the server deals
// the two hands, decides the result and pays. Template "Game_Baccarat", game GBaccarat, six seats
// "TaiXocBau_Player", more people may watch.
//
// The table keeps no phase of its own: every server event switches the betting controls (the
// four chips, reset, double and the spots' touch areas) on or off together, and the join reply
// derives the same switch from the table state and the round's phase.
//
// The table builds on the bet tables' base (`BanChoi_DatCua`, shared/ban_choi_dat_cua.h), which
// holds the bets, the reset and the double, the chip pools, the seats, arrivals and stand-ups.
//
// Server input is never trusted: a missing key or a wrong type skips that step, parallel arrays
// are read as whole entries only, spots and seats out of range are skipped, and the join always
// opens the gate; each is logged.

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "games/bettables/shared/ban_choi_dat_cua.h"
#include "games/bettables/shared/bettables_enums.h"
#include "games/bettables/shared/enum_cua.h"
#include "platform/engine/routine.h"
#include "table/card/item_la_bai.h"

namespace platform::ui {
class Label;
}  // namespace platform::ui

namespace platform::engine {
class Random;
}

namespace games::bettables {

// Keys of the Baccarat join reply.
enum class ThamSoBanChoiBaccarat : uint8_t {
  TrangThaiBanChoi = 4,
  TienCuocBan = 7,
  LichSuBanChoi = 23,
  DSCua = 24,
  TiLeAn = 25,
  MangGoldDatCua = 27,
  MangGoldNCDatCua = 28,
  DSCuaNguoiChoiDatCuoc = 29,
  TongSoNguoiChoi = 30,
  ThoiGianDemNguocConLai = 31,
  ThoiGianLuotChoi = 32,
  VongChoi = 33,
};

// Keys of the deal event: the cards of this event per hand and each hand's points after them.
enum class ThamSoChiaBaiBaccarat : uint8_t {
  BaiBankerDuocChia = 1,
  BaiPlayerDuocChia = 2,
  DiemBanker = 5,
  DiemPlayer = 6,
};

// The table's general state (key 4) and the running round's phase (key 33).
enum class TrangThaiBanChoi : uint8_t { DangChoi = 0, ChuaChoi = 1 };
enum class VongChoiBaccarat : uint8_t { None = 0, DatCuoc = 1, LatBai = 2, TinhKetQua = 3 };

// The five spots in the order of the spot records: Banker, Player, Tie, BankerPair, PlayerPair.
inline constexpr std::array<CuaBaccarat, 5> kCuaBaccarat{CuaBaccarat::Banker, CuaBaccarat::Player,
                                                         CuaBaccarat::Tie, CuaBaccarat::BankerPair,
                                                         CuaBaccarat::PlayerPair};

// A ratio label's text: "(1 x " and the shortest decimal that reads back as the same float, then
// ")": 0.95 reads "(1 x 0.95)", 8 reads "(1 x 8)".
std::string TextTiLeBaccarat(float ratio);

// A road marker's sprite: "iconlsbanker", "iconlsplayer", "iconlstie", or "" for other values.
std::string_view AnhLichSuBaccarat(int64_t result);

// Where a chip lands on a spot: whole numbers, each axis from its first bound toward its second,
// the second excluded, x then y from `random`; the origin for a value outside the five spots.
platform::engine::Vec3 DiemRoiChipBaccarat(int64_t spot, platform::engine::Random& random);

// The client seat of a joiner over the seats' ids in list order (-1 an empty seat): the first
// empty seat, else `fallback` (the server's seat); 5 once six occupied seats were passed.
int32_t TimViTriTrong(std::span<const int32_t> ids, int32_t fallback);

// The widgets of one shown spot, indexed by the spot's value.
struct OCuaBaccarat {
  platform::engine::Ref<platform::ui::Label> LblSoGold;   // the pot
  platform::engine::Ref<platform::ui::Label> LblTienDat;  // the user's stake
  platform::engine::Ref<platform::ui::Label> LblTiLe;     // the payout ratio
  platform::engine::Ref<platform::engine::Object> Btn, Hl, Win;
};

class Game_Baccarat : public BanChoi_DatCua {
 public:
  static constexpr const char* kTemplate = "Game_Baccarat";
  static constexpr int32_t kSoGhe = 6;
  static constexpr int32_t SoChipToiDa = 50;

  Game_Baccarat();

  // --- Parts of the template (spots indexed by CuaBaccarat; the shared parts in the base, under
  // this table's names) ---
  std::array<OCuaBaccarat, 5> Cuas;
  Ref<Label>& LblTongSoNguoiChoi = lblTongSoNguoiChoi;
  std::array<Ref<Label>, 4>& LblTiencuoc = lblTiencuoc;
  Ref<Label> LblSoVanPlayer, LblSoVanTie, LblSoVanBanker;
  Ref<Label> LblDiemPlayer, LblDiemBanker;
  std::array<Ref<Object>, 4>& BtnCuocx = btnCuocx;
  Ref<Object>& BtnDatlai = btnDatLai;
  Ref<Object>& BtnGapDoi = btnGapDoi;
  Ref<Object>& BtnMoiChoi = btnMoiChoi;
  Ref<Object>& BtnNgoiXuong = btnNgoiXuong;
  Ref<Object> GridLichSu;
  std::array<Ref<Object>, 6> LaBai;  // Player's three cards, then Banker's
  // The same cards as widgets; card 2 of each hand is the third card.
  std::array<Ref<table::ItemLaBai>, 3> ListLaBaiPlayers, ListLaBaiBankers;
  Ref<table::DongHoDemNguoc>& DonghoDemNgc = donghoDemNgc;

  // --- State ---
  std::vector<EnumCuaBaccarat> DanhSachCua;
  int32_t SoVanPlayer = 0, SoVanBanker = 0, SoVanTie = 0;
  bool DaDatCuaPlayer = false, DaDatCuaBanker = false;
  std::array<Vec3, 6> ViTriLaBai{};
  platform::engine::RoutineHandle HieuUngChiaBaiDangChay, HieuUngKetQua;
  std::vector<int64_t> DsCuaKetQua;  // the last round's winning spots

  // --- The deal and the result ---
  static constexpr Vec3 kDiemChiaBai{365, 165, 0};       // the shoe
  static constexpr Vec3 kDiemNhaCai{0, 256, 0};          // the dealer
  static constexpr Vec3 kDiemTraKhongGhe{592, -150, 0};  // a paid player without a seat
  platform::engine::Routine ChiaBaiBaccarat(std::vector<int64_t> baiBankerDuocChia,
                                            std::vector<int64_t> baiPlayerDuocChia,
                                            int32_t diemBanker, int32_t diemPlayer);
  platform::engine::Routine TraKetQuaBaccarat(std::vector<int32_t> dsIdNgChoi,
                                              std::vector<int64_t> dsTienNC,
                                              std::vector<int64_t> dsTienThang, std::string classkq,
                                              std::string dsTraCua, std::vector<int64_t> dsCuaThua);

  // --- Spots, chips, cards ---
  void LamMoiBanBaccarat();
  void XoaChipTrenBan() override;
  void AnBaiBaccarat();
  // One switch for every betting control: the four chips, reset, double and the spots' touch.
  void BatTatDatCuoc(bool on) { HienNutCuoc(on); }

  float ToaDoXNgauNhien(int64_t spot);
  float ToaDoYNgauNhien(int64_t spot);

  static constexpr Vec3 kDiemKhongGhe{590, -150, 0};  // a bettor without a seat
  static constexpr float kCoChip = 0.8f;

  // --- The history road ---
  static constexpr size_t kSoODuong = 48;  // appends keep the road at this many markers
  void TaoLichSuVanChoi(std::span<const int64_t> results);
  void ThemLichSuVanChoi(int64_t result);

  // --- Seats ---
  int32_t TimViTriTrong(int32_t fallback) const;
  std::vector<int32_t> LayDSIDNguoiChoi() const { return TimViTriNgoiTrongBan(); }

  // --- Buttons ---
  // Only chips 1 to 4 are chosen, with their toggles.
  void ClickCuoc(int32_t n) override;
  void ClickCuoc1() { ClickCuoc(1); }
  void ClickCuoc2() { ClickCuoc(2); }
  void ClickCuoc3() { ClickCuoc(3); }
  void ClickCuoc4() { ClickCuoc(4); }
  void ClickCua(CuaBaccarat spot);
  void ClickCuaBanker() { ClickCua(CuaBaccarat::Banker); }
  void ClickCuaPlayer() { ClickCua(CuaBaccarat::Player); }
  void ClickCuaTie() { ClickCua(CuaBaccarat::Tie); }
  void ClickCuaBankerPair() { ClickCua(CuaBaccarat::BankerPair); }
  void ClickCuaPlayerPair() { ClickCua(CuaBaccarat::PlayerPair); }

  // --- Server messages ---
  void Event_StartGame(const table::EventData& e) override;
  void DatCuocEvent(const table::EventData& e) override;
  void Event_DemNguocVaoVanMoi(const table::EventData& e) override;
  void NguoiChoiThoatBanEvent(const table::EventData& e) override;
  void Event_ChiaBai(const table::EventData& e) override;
  void KetThucVanDau(const table::EventData& e) override;
  using BanChoi_Chung::KetThucVanDau;

 protected:
  void Awake() override;
  void OnDisable() override;

  // --- The spots as the base sees them ---
  std::optional<size_t> ViTriCua(int64_t spot) const override;
  PhanCua PhanCuaThu(size_t i) override {
    return {Cuas[i].LblSoGold.get(), Cuas[i].LblTienDat.get(), Cuas[i].Btn.get()};
  }
  Vec3 DiemRoiCua(size_t i) override;
  void TaoDanhSachCua() override;
  // Banker and Player lock each other out for the round.
  void DaDatCua(size_t i) override;
  void XoaTienDatCuaToi() override;

  // --- The join and the seats as the base sees them ---
  void KhoiPhucBan(const platform::messaging::ParameterTable& p) override;
  int32_t ViTriNguoiVao(int32_t server_seat) const override { return TimViTriTrong(server_seat); }

 private:
  Object* TaoODuong(int64_t result);
  void XepDuong();
  void KhoiDongDongHo(int32_t seconds);
  // Deals one card of a hand (`player` or Banker) to slot `slot`, ending turned `angle` degrees;
  // `landed` runs when it lies there face up.
  void ChiaLa(bool player, size_t index, int64_t number, size_t slot, float angle,
              std::function<void()> landed);
  Vec3 DiemNguoiNhan(int32_t uid) const { return DiemNguoi(uid, kDiemTraKhongGhe); }
};

void RegisterBaccaratTemplates(platform::engine::Resources& resources);

}  // namespace games::bettables
