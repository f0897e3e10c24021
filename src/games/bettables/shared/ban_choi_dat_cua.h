#pragma once

// The bet tables (Xoc Dia in both kinds, Bau Cua, Baccarat) on one base: players stake chips on
// spots and the server settles every spot. The base holds what the three do alike: the row of
// four chips and their values, a spot tap and its request, the reply to the user's bet and the
// event of anybody's, the take-back and the double with their events and reply, one chip pool per
// spot and the placing of a chip, the seats, the people count and the sit and invite buttons, a
// player's arrival, standing up, and the join's common steps. Each table names its spots (their
// order, widgets and landing points) through a few hooks, and its other differences as data
// (`DacDiemBanCuoc`).
//
// Server input is never trusted: a missing key or a wrong type skips that step, parallel arrays
// are read as whole entries only, spots and seats out of range are skipped, and the join always
// opens the gate; each is logged.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "games/bettables/shared/bettables_enums.h"
#include "games/bettables/shared/dat_cua_util.h"
#include "games/bettables/shared/player_tai_xoc_bau.h"
#include "net/command_codes.h"
#include "platform/engine/math.h"
#include "table/ban_choi_chung.h"
#include "table/chips/chip_cua_dat.h"

namespace platform::ui {
class ClipAnimation;
class Label;
}  // namespace platform::ui

namespace core {
class Panel_Toast;
}

namespace table {
class DongHoDemNguoc;
}

namespace games::bettables {

// The keys a table's bet messages carry their values under: the reply to the user's bet, the bet
// event, the take-back event and the double's event and reply.
struct KhoaDatCua {
  uint8_t PhanHoiDatCua = 0, CuaDat = 0, TienDat = 0, SoGoldPotDatCua = 0, TaiKhoanNC = 0,
          IDNguoiDatCua = 0, MangGoldDatCua = 0, MangGoldNCDatCua = 0, DSCuaNguoiChoiDatCuoc = 0;
};

// The keys of an enumeration that names them as the dice tables do (the stake `TienNCDatCua`).
template <class K>
constexpr KhoaDatCua KhoaDatCuaTheo() {
  auto k = [](K key) { return static_cast<uint8_t>(key); };
  return {k(K::PhanHoiDatCua),   k(K::CuaDat),           k(K::TienNCDatCua),
          k(K::SoGoldPotDatCua), k(K::TaiKhoanNC),       k(K::IDNguoiDatCua),
          k(K::MangGoldDatCua),  k(K::MangGoldNCDatCua), k(K::DSCuaNguoiChoiDatCuoc)};
}

// What a table does otherwise than the others in the steps the base holds.
struct DacDiemBanCuoc {
  KhoaDatCua khoa;
  size_t so_cua = 0;                          // the shown spots, one chip pool each
  int32_t so_ghe = 9;                         // the seats; the people count shows those beyond them
  uint8_t khoa_so_nguoi_vao = 9;              // the key of the people count in a player's arrival
  platform::engine::Vec3 diem_khong_ghe;      // where a bettor without a seat bets from
  platform::engine::Vec3 diem_tra_khong_ghe;  // where a take-back sends his chips
  float co_chip = 1;                          // the chips' scale on the table
  bool do_sau_chip = true;                    // a chip placed is drawn above those placed before it
  int32_t gioi_han_chip = 50;                 // the chip objects a spot's pool holds at the most
  int32_t chip_ngoai_cua = 0;                 // the chip counts of a value that is no shown spot
  bool tu_choi_cua_cai = true;                // refusal code 4 has the banker's own text
  bool hien_tien_dat = true;  // the user's bet shows its own-stake label, a take-back hides it
  bool hien_pot = false;      // a pot label that is written is also shown
  // A bet event plays the bet sound also for a spot the table does not show, and makes the user a
  // player only when it carries an amount.
  bool cuoc_moi_su_kien = false;
  bool pot_tra_lai_truoc = false;        // a take-back's pots show even without its bettor
  bool gap_doi_can_ghe = true;           // the double's reply needs the user's seat (logged)
  bool pot_gap_doi_theo_cua = false;     // the double's reply pots follow its spots, not spot order
  std::optional<size_t> cua_am_gap_doi;  // the spot each doubled chip of which sounds again
  bool luu_so_nguoi_khi_roi = true;      // a stand-up's people count is kept for later messages
};

class BanChoi_DatCua : public table::BanChoi_Chung {
 public:
  using Vec3 = platform::engine::Vec3;
  using Label = platform::ui::Label;

  // --- Parts of the board template every bet table has ---
  std::array<Ref<Object>, 4> btnCuocx;    // the chip row
  std::array<Ref<Label>, 4> lblTiencuoc;  // its values
  Ref<Object> btnDatLai, btnGapDoi;       // take-back and double
  Ref<Object> btnMoiChoi, btnNgoiXuong;
  Ref<Label> lblTongSoNguoiChoi;  // the people beyond the seats
  Ref<Object> ListChipCuoc;       // holds the chips of every spot
  Ref<table::DongHoDemNguoc> donghoDemNgc;
  // The table's own notice strip, in a free band of the table: the short notices of the round
  // stand there, clear of every spot's caption, total and stake (the app's toast at the screen's
  // middle would lie on the spots).
  Ref<core::Panel_Toast> ThongBaoBan;

  // --- State ---
  std::array<int64_t, 4> tiencuoc{};  // the chip values: the table bet x1, x2, x5, x10
  int32_t ChipDangChon = 1;
  int64_t TongTienDaCuoc = 0;  // the user's stakes; a take-back by the user clears it
  int32_t SoNguoiTrongBan = 0;
  std::vector<table::ChipCuaDat> ChipCua;  // one pool a spot, in the table's spot order

  // --- Spots and chips ---
  // The chips shown on a spot: its placements since the clearing, capped at its limit.
  int32_t LaySoChipCua(int64_t spot) const;
  // The placements on a spot since the clearing.
  int32_t SoLuotCuocTheoCua(int64_t spot) const;
  table::ChipCuaDat* DanhSachChipCua(int64_t spot);
  // The pool of `spot` grown to at least n chips (hidden), or nullptr for a spot not shown.
  table::ChipCuaDat* LayChipCua(int32_t n, int64_t spot);
  // A chip placed on spot i of the table's order: from `start` to a landing point of the spot in
  // 0.3 s, with `sprite`; a chip made for it is named `name` (the template's name when empty).
  Object* DatChip(size_t i, std::string_view sprite, Vec3 start, std::string_view name = {});
  std::string_view TenChipTheoTien(int64_t amount) const {
    return bettables::TenChipTheoTien(tiencuoc, amount);
  }
  virtual void XoaChipTrenBan();
  void ChonChipCuoc(int32_t n);
  void PhongToChipChon(int32_t n);
  void setDemNguoc(int32_t seconds);
  void StopDemNguoc();
  // Queues `text` for `seconds` on the table's notice strip (the app's toast where the table has
  // none); an empty text shows nothing.
  void ThongBaoNhanh(const std::string& text, float seconds);

  // --- Seats ---
  Player_TaiXocBau* Ghe(int32_t uid) const { return GheTheoKieu<Player_TaiXocBau>(uid); }
  Player_TaiXocBau* TimNguoiChoiTheoViTri(int32_t index) const;
  // Fills the seat a joining player takes (`ViTriNguoiVao`); a place beyond the seats shows
  // nobody (logged).
  void setPlayerData(int32_t server_seat, int32_t uid, const std::string& name, int64_t gold,
                     int64_t bet, core::TrangThaiNguoiChoi state, const std::string& avatar,
                     int32_t item);
  std::vector<int32_t> TimViTriNgoiTrongBan() const;
  // The state of a seat that becomes empty: a watcher sees it empty; a seated user invites
  // there, unless another empty seat already shows the invite button.
  core::TrangThaiNguoiChoi ViTriMoiChoi() const;
  // A seated player's point in chip space, or `fallback`.
  Vec3 DiemNguoi(int32_t uid, Vec3 fallback) const;

  // --- Buttons ---
  virtual void ClickCuoc(int32_t n);
  void ClickDatLai();
  void ClickGapDoi();
  void ClicKNgoiXuong();
  void CliCkMoiChoi();
  void ClickXemDsNcTrongBan();

  // --- Server messages ---
  using BanChoi_Chung::DatCuaXocDia;
  using BanChoi_Chung::GapDoiDatCuoc;
  void JoinBoardResponse(const table::OperationResponse& r) override;
  void Event_OtherPlayerJoin(const table::EventData& e) override;
  void NguoiChoiDungDay(const table::EventData& e) override;
  void DatCuaXocDia(const table::OperationResponse& r) override;
  void DatCuaXocDia(const table::EventData& e) override;
  void DatLaiCuoc(const table::EventData& e) override;
  void GapDoiDatCuoc(const table::EventData& e) override;
  void GapDoiDatCuoc(const table::OperationResponse& r) override;

 protected:
  BanChoi_DatCua(core::EnumGameId game, const DacDiemBanCuoc& dac_diem);

  // The widgets of a spot that the shared steps write: its pot, the user's stake, its touch area.
  struct PhanCua {
    Label* pot = nullptr;
    Label* tien_dat = nullptr;
    Object* nut = nullptr;
  };
  // The table's spots: their place in the table's order for a spot value (none for a value the
  // table does not show), the widgets of spot i, and where a chip lands on it.
  virtual std::optional<size_t> ViTriCua(int64_t spot) const = 0;
  virtual PhanCua PhanCuaThu(size_t i) = 0;
  virtual Vec3 DiemRoiCua(size_t i) = 0;
  // The name a chip made by the user's own bet on spot i takes; the template's name when empty.
  virtual std::string_view TenChipMoi(size_t) const { return {}; }
  // The pools' limits and landing areas: `gioi_han_chip` each, landing where `DiemRoiCua` says.
  virtual void TaoChipCua();
  // The spot records.
  virtual void TaoDanhSachCua() = 0;
  // The client seat a joining player takes for the server's seat.
  virtual int32_t ViTriNguoiVao(int32_t server_seat) const = 0;
  // The rest of the join reply: everything but the gate, the chip row and its values.
  virtual void KhoiPhucBan(const platform::messaging::ParameterTable& p) = 0;
  // A refusal the table shows in its own way; true when it did.
  virtual bool TuChoiRieng(PhanHoiDatCuaXocDia) { return false; }
  // The user's accepted bet on spot i, before anything shows it.
  virtual void DaDatCua(size_t) {}
  // The user's stakes taken back: the own-stake labels show "0" and the total is cleared.
  virtual void XoaTienDatCuaToi();
  // The people count and the buttons it decides, but the sit and invite buttons.
  virtual void CapNhatSoNguoi(int32_t n) { HienSoNguoi(n); }
  // The user stands up, before the seat moves to the watchers' place.
  virtual void KhiToiDungDay() {}
  // The state of a seat a player leaves or stands up from.
  virtual core::TrangThaiNguoiChoi TrangThaiGheRoi() { return ViTriMoiChoi(); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  std::string MauGhe() const override { return Player_TaiXocBau::kTemplate; }

  const DacDiemBanCuoc& DacDiem() const { return dac_diem_; }
  // The pot label of spot i shows `total`.
  void HienPot(size_t i, int64_t total);
  // The pots in spot order; an array of another length shows the spots it has (logged).
  void HienCacPot(std::span<const int64_t> pots, net::HanhDong tag);
  // The chips, take-back, double and the spots' touch areas.
  void HienNutCuoc(bool on);
  void BatCua(bool on);
  // The stake a spot tap sends with the chosen chip: none with no chip or without the user's seat
  // (logged), and none with the notice "tiendatkhongdu" when the seat's balance is short of it.
  std::optional<int64_t> TienGuiDatCua();
  void DatTienCuoc(int64_t bet);  // the chip values of a table bet and their labels
  void AnNutHud();                // the HUD's ready and start buttons
  void HienSoNguoi(int32_t n);    // the people count's label
  void HienNutNgoi(int32_t n);    // sit for a watcher, invite for the seated, neither when full
  // The join's sit and invite buttons, and the empty seats' state for a seated user.
  void KhoiPhucNutNgoi(int32_t n);
  // A leave's or stand-up's player (key 1) and the people count after it (key 2; the count so far
  // when it is missing).
  struct NguoiRoi {
    std::optional<int32_t> uid;
    int32_t so_nguoi = 0;
  };
  NguoiRoi DocNguoiRoi(const platform::messaging::ParameterTable& p, net::HanhDong tag) const;
  // The user leaves: the lobby takes over and the board goes.
  void RoiBanCuaToi();
  // A seat that a leaving player gives up: its cards area hidden, the state `state`, the id off
  // the list.
  void BoGheRoi(Player_TaiXocBau& seat, int32_t uid, core::TrangThaiNguoiChoi state);
  // The first `uid` off the players' list.
  void BoUid(int32_t uid);
  // The round start as every table tells the analytics.
  void GhiBatDauVan() const;
  bool Ngoi() const;
  bool Xem() const;

 private:
  void DungDayCuaToi(Player_TaiXocBau& seat);

  DacDiemBanCuoc dac_diem_;
};

// The Xoc Dia and Bau Cua tables: a bowl shaken by the dealer, and a banker who is a registered
// player or the house.
class BanChoi_XocBat : public BanChoi_DatCua {
 public:
  Ref<platform::ui::ClipAnimation> XocBat;
  Ref<Object> btnDKLamCai;  // the banker's registration
  int32_t IdNguoiLamCai = -1;
  Vec3 ViTriNhaCai{0, 256, 0};  // the house as banker

  void ClickDKLamCai();
  void DangKyLamCaiXocDia(const table::OperationResponse& r) override;
  void ChonNguoiLamCaiXocDia(const table::EventData& e) override;
  void ToiTrang(const table::EventData& e) override;

 protected:
  using BanChoi_DatCua::BanChoi_DatCua;

  bool LaCai() const;
  // The registration shows from two people on, while nobody banks, for a player.
  void HienNutLamCai(int32_t n);
  void CapNhatSoNguoi(int32_t n) override;
  void KhiToiDungDay() override;
  // The banker is `uid` (-1 the house).
  void DatNguoiLamCai(int32_t uid);
  virtual void DoiNguoiLamCai() {}
  // The table is reset by an early win, before its notice.
  virtual void KhiToiTrang() {}
  // The chosen banker `uid` has no usable seat (`seat` is his seat at the watchers' place, or
  // none): the table shows him where it can.
  virtual void HienNhaCaiKhongGhe(Player_TaiXocBau* seat, int32_t uid,
                                  const platform::messaging::ParameterTable& p) = 0;
  // Seat `target` shows the banker `uid` from the banker choice's name, balance, state, avatar
  // and gift.
  void HienNhaCaiTaiGhe(Player_TaiXocBau& target, int32_t uid,
                        const platform::messaging::ParameterTable& p) const;
  // ... and becomes the banker's: his other seat empties, and his id joins the list.
  void NhaCaiVaoGhe(Player_TaiXocBau& target, Player_TaiXocBau* seat, int32_t uid);
};

}  // namespace games::bettables
