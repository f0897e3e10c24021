#pragma once

// The body the banker tables share (Ba Cay / Bai Cao and Xi Dach). At both every player but the
// banker, who is the table owner, stakes against him before the cards are played, and both show
// it under the same names: the stake controls (the slider recomputed every frame, the bet, cancel
// and confirm buttons, the stake request 48 with its reply and event), every seat's chip stack,
// the table clock with its notice, the reset 5 s after a pay-out, the stakes of the round start,
// the new-round countdown, players arriving, leaving and standing up, and the banker's chips to
// a winner. Where the tables differ it takes data (`LuatBanCai`) or a small hook: how the stake
// controls close, where a seat's chips fly from, how a stack is drawn, how a freed seat is
// cleared, and the table's own steps of the round start.
//
// Server input is never trusted: a missing key or a wrong type skips that step (logged once),
// parallel arrays give only the entries every array holds, a uid or a seat index without a seat
// is skipped, and the slider's divisors are guarded (see cuoc_ban_cai.h).

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "games/banker/cuoc_ban_cai.h"
#include "games/banker/nguoi_choi_co_cai.h"
#include "table/ban_choi_chung.h"

namespace platform::ui {
class Label;
class Slider;
}  // namespace platform::ui

namespace table {
class DongHoDemNguoc;
}  // namespace table

namespace banker {

// Where the banker tables differ, as data.
struct LuatBanCai {
  // The slider's rule (kLuatBaCay, kLuatXiDach).
  const LuatThanhTruot* thanh_truot = &kLuatBaCay;
  // An arrival while several empty seats show the invite: the last of them keeps it (else the
  // first).
  bool giu_moi_choi_cuoi = true;
  // Standing up, like leaving, hides the new-round notice once at most one player is left.
  bool an_thong_bao_khi_dung_len = true;
};

class BanChoi_CoCai : public table::BanChoi_Chung {
 public:
  static constexpr const char* kMauChip = "Chip_prefab";
  // The largest table: the per-seat places have this many entries.
  static constexpr int kSoGheToiDa = 9;
  using Vec3 = platform::engine::Vec3;
  using Label = platform::ui::Label;
  using ChipList = std::vector<Ref<Object>>;

  // --- Parts of the board template ---
  Ref<Object> goDatCuoc, btnOkCuoc, btnHuyCuoc, btnCuocLai;
  Ref<Label> lblBetValue, lblThongBao;
  Ref<platform::ui::Slider> BetSlider;
  Ref<Object> ListChipCuoc;

  // --- State ---
  // The slider is live for the user: its amount is recomputed every frame.
  bool clicked = false;
  // A reset is pending: once more than 5 s have passed since MocThoiGianLamMoi, the table clears
  // its chips and resets itself.
  bool ChoLamMoiBan = false;
  float MocThoiGianLamMoi = 0;
  // The amount the slider last produced; every stake button sends it.
  int64_t TienCuocChon = 0;
  int32_t IdChuong = -1;
  // The largest stake as a multiple of the table bet (the join reply's).
  int32_t HeSoCuocToiDa = 0;
  // By client seat: the seat's stake panel, whether its label is right-aligned, where its stake
  // chips land.
  std::array<Vec3, kSoGheToiDa> ViTriPanelCuoc{}, ViTriChipCuoc{};
  std::array<bool, kSoGheToiDa> CanPhaiNhanCuoc{};
  std::vector<ChipList> ChipCuocGhe;  // by client seat

  // --- Seats ---
  NguoiChoi_CoCai* GheCuoc(int32_t uid) const { return GheTheoKieu<NguoiChoi_CoCai>(uid); }
  int64_t LayMucCuoc() const { return Bet; }
  TrangThaiNguoiChoi GetSetNone() const { return TrangThaiGheTrong(); }

  // --- Stake controls (the layout binds them) ---
  void ClickCuocLai();
  void clickBtnCuoc();
  void clickAcceptSlider();
  // Named for a fifth of the gold, they send the slider's amount as the confirm button does.
  void ClickCuoc1Phan5() { CuocPhanNam(1); }
  void ClickCuoc2Phan5() { CuocPhanNam(2); }
  void ClickCuoc3Phan5() { CuocPhanNam(3); }
  void ClickCuoc4Phan5() { CuocPhanNam(4); }
  void ClickHuyCuoc();
  // Sends the stake request with TienCuocChon; the argument is not used.
  void clickCuoc(int64_t unused);
  void HienPanelDatCuoc(bool show);

  // --- Clock, notice, pending reset ---
  void ChayDongHo(int32_t seconds);
  virtual void BatDauDemNguoc(int32_t seconds, const std::string& text);
  void GhiMocThoiGian(bool pending);
  virtual void ResetBanChoi() = 0;
  // The phone vibrates for the user's own `uid` when his vibration setting is on.
  void Rung(int32_t uid);

  // --- Chip stacks ---
  // Replaces a seat's chip stack with one for `amount`, flying in from `start`.
  void DatChipCuoc(int32_t client, int64_t amount, Vec3 start);
  // Builds and flies the chips of one stack into `list`.
  virtual ChipList& TaoChipCuoc(ChipList& list, int64_t amount, Vec3 start, Vec3 stack) = 0;
  // Flies the chips to `target`, each destroyed on arrival; the list is left as it is.
  void TraChip(const ChipList& chips, Vec3 target);
  static void ClearBetChip(Object* chip);
  void XoaChipCuoc();

  // --- Server messages ---
  void DatCuocResponse(const table::OperationResponse& r) override;
  void DatCuocEvent(const table::EventData& e) override;
  void Event_StartGame(const table::EventData& e) override;
  void Event_DemNguocVaoVanMoi(const table::EventData& e) override;
  void Event_OtherPlayerJoin(const table::EventData& e) override;
  void NguoiChoiThoatBanEvent(const table::EventData& e) override;
  void NguoiChoiDungDay(const table::EventData& e) override;

 protected:
  BanChoi_CoCai(EnumGameId game, const LuatBanCai& luat);
  void Awake() override;
  void OnDisable() override;
  void Update() override;

  // --- Hooks where the tables differ ---
  virtual table::DongHoDemNguoc* DongHo() const = 0;
  // Closes the stake controls (a refused stake, the user's accepted one, the cancel button).
  virtual void DongNutCuoc() = 0;
  // The stake panel opens or closes by a button: what follows it (Ba Cay's kitty toggle).
  virtual void KhiMoDatCuoc(bool /*open*/) {}
  // The user's own stake was accepted, before the controls close.
  virtual void SauCuocCuaToi(NguoiChoi_CoCai* /*seat*/) {}
  // Where a seat's stake chips start their flight.
  virtual Vec3 NoiBayChip(const NguoiChoi_CoCai& seat) const = 0;
  // The table's own steps of the round start, between the vibration and the base's start.
  virtual void BatDauVan(const table::EventData& e) = 0;
  // A player sits down: put him in a seat; false when the invites are left as they are.
  struct NguoiVao {
    int32_t uid = -1, server_seat = -1;
    TrangThaiNguoiChoi state = TrangThaiNguoiChoi::DungXem;
  };
  virtual bool XepNguoiVao(const NguoiVao& who, const platform::messaging::ParameterTable& p) = 0;
  // A leaving or standing player's seat, before it shows empty.
  virtual void DonGhe(NguoiChoi_CoCai& seat) = 0;
  // The user stood up.
  virtual void KhiToiDungLen() {}

  // --- Steps the tables share ---
  // A seat's stake: the round stake, the panel, the chips, and the balance when given.
  void DatCuocGhe(NguoiChoi_CoCai& seat, int64_t stake, std::optional<int64_t> balance);
  // The round start's banker (kept when the key is missing) and its stakes: `keys` are the
  // players, their stakes and their balances; the banker stakes nothing.
  void DocChuong(const platform::messaging::ParameterTable& p, uint8_t key);
  void DatCuocVaoVan(const platform::messaging::ParameterTable& p,
                     std::initializer_list<uint8_t> keys);
  // The seat of client index `client` holds no chips.
  void XoaChipGhe(int32_t client);
  // 3 to 9 chips fly from the banker's place to a winner's, each destroyed on arrival; `lech`
  // scatters each landing by up to 30 units.
  void ChuongTraChip(Vec3 from, Vec3 to, bool lech);
  // After a join: the empty seats show the invite to a seated user (the first) or nothing, and a
  // watcher sees the watching label.
  void DatGheTrongKhiVao();
  // The seating gate opens when this goes, on every path of the join.
  struct MoCongVaoBan {
    MoCongVaoBan() = default;
    MoCongVaoBan(const MoCongVaoBan&) = delete;
    MoCongVaoBan& operator=(const MoCongVaoBan&) = delete;
    ~MoCongVaoBan();
  };

  void HienThanhTruot(bool on);
  bool ThanhTruotMo() const;
  bool CoGhe(int32_t client) const {
    return client >= 0 && static_cast<size_t>(client) < ChipCuocGhe.size();
  }

 private:
  void CapNhatThanhTruot();
  void CuocPhanNam(int64_t fifths);
  void GiaiPhongGhe(int32_t uid);
  void AnThongBaoKhiVang();

  LuatBanCai luat_;
};

}  // namespace banker
