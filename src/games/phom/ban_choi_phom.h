#pragma once

// The Phom table: the board of game GPhom (template "Phom_Board"). It mirrors the server: the
// join restores a hand in progress (discards, eaten cards, shown melds, the user's hand, the turn
// and its countdown), the game start resets the seats, the deal flies ten passes of cards out of
// the deck, and the turn cycle offers the user one button per action the server allows, checks the
// selection and sends the request. Eating, showing melds, laying off and the results build on the
// hooks here (the action buttons, the meld layout, DungCacHieuUng, DungLuotCho).
//
// Every routine of the table is stopped by the message that makes it stale: a new deal stops the
// running deal, every later turn message stops the pending turn routine, and the join and the game
// start stop every routine before they reset. Server input is never trusted: a missing key, a
// short row, a JSON text that does not decode or a card number outside 0..51 skips that entry with
// a log line; the join always opens the seating gate.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "games/phom/nguoi_choi_phom.h"
#include "games/phom/phom_enums.h"
#include "games/phom/rules/luat_choi_phom.h"
#include "platform/engine/routine.h"
#include "table/ban_choi_chung.h"
#include "table/card/class_la_bai.h"

namespace platform::ui {
class Label;
class Sprite;
class TweenPosition;
}  // namespace platform::ui

namespace table {
class QuanLyHieuUngBan;
}

namespace games::phom {

class BanChoi_Phom : public table::BanChoi_Chung {
 public:
  static constexpr const char* kTemplate = "Phom_Board";
  using Vec3 = platform::engine::Vec3;
  using Color = platform::engine::Color;
  using Actions = std::vector<HanhDongPhom>;

  BanChoi_Phom();

  // --- Parts of the board template ---
  Ref<Object> btnSortCards;
  Ref<Object> btnGambleCards;
  Ref<Object> btnKillCard;
  Ref<Object> btnNewCard;
  Ref<Object> gobocbai;
  Ref<Object> btnShowMelds;
  Ref<Object> btnSendCards;
  Ref<Object> btnBaoU;
  Ref<Object> goBaiGiuaBan;
  Ref<Object> goChiAnBai;
  Ref<platform::ui::Label> lblSoBaiConLaiNoc;
  Ref<table::QuanLyHieuUngBan> QLHieuUngBan;
  Ref<platform::ui::Sprite> sprKhoaBan;
  Ref<platform::ui::Sprite> sprKhoaBanSettting;
  Ref<Object> btnThietLapKhoa;
  Ref<platform::ui::Label> lblThongBao;
  Ref<Object> iconHaDau;
  Ref<Object> muitenchibocbai;
  Ref<Object> muitenchianbai;

  // --- State ---
  VongChoiPhom SubStatus = VongChoiPhom::NONE;
  NguoiChoi_Phom* TurnPlayer = nullptr;
  NguoiChoi_Phom* NguoiVuaDanh = nullptr;
  bool DaTaoLaBai = false;
  bool DaKhoaBan = false;
  platform::engine::RoutineHandle hieuungchiabai;
  platform::engine::RoutineHandle hieuungchuyenluot;
  platform::engine::RoutineHandle hieuungketthuc;
  platform::engine::RoutineHandle hieuungtoitrang;
  // Every eat still running: two eats close together both reach their balances.
  std::vector<platform::engine::RoutineHandle> hieuunganbai;
  platform::engine::RoutineHandle hieuungguibai;
  // The action buttons shown when the user's show went out (a refusal gives them back).
  std::vector<Ref<Object>> NutKhiHaPhom;
  std::optional<table::Class_LaBai> CardVuaDanh;
  int32_t SoBaiNoc = 0;
  static constexpr Vec3 KhoangCachBaiDanh{0.12f, 0, 0};
  static constexpr Vec3 KhoangCachBaiAn{0.12f, 0, 0};
  static constexpr Vec3 KhoangCachBaiPhom{0.12f, 0, 0};
  static constexpr Vec3 KhoangCachHangPhom{0, 0.13f, 0};
  // The step between the cards of a shown row of `count` cards at `seat`. The right seat's rows
  // end at the screen's edge and reach left towards the user's last cards: a row longer than
  // three keeps a three-card row's width, its cards closer together, so it stays clear of them.
  static Vec3 BuocBaiPhom(const NguoiChoi_Phom& seat, size_t count);
  static constexpr Color kMauBaiCu = NguoiChoi_Phom::kMauBaiCu;
  // The table's meld colours, by meld index (a later index wraps round).
  static constexpr std::array<Color, 7> MauPhom{{{0.196f, 0.8f, 0, 1},
                                                 {1, 0.392f, 0, 1},
                                                 {0.608f, 0, 0.8f, 1},
                                                 {0, 1, 0, 1},
                                                 {1, 0, 0, 1},
                                                 {1, 0.922f, 0.016f, 1},
                                                 {1, 0, 1, 1}}};
  // Where the first-to-show marker goes for the user: above the left end of the hand, right of
  // the user's seat and below the left seat's, where no card of the hand lies over it.
  static constexpr Vec3 kViTriHaDauCuaMinh{-1.15f, -0.18f, 0};
  // The buttons' row: the last at x 510, each earlier one 240 to the left, at y 45.
  static constexpr float kNutX = 510;
  static constexpr float kNutBuoc = 240;
  static constexpr float kNutY = 45;

  // --- Seats ---
  NguoiChoi_Phom* Ghe(int32_t uid) const;
  NguoiChoi_Phom* GheMinh() const;
  std::vector<NguoiChoi_Phom*> CacGhe() const;
  void CapNhatViTriChoNgoi();
  void setPosHa(Vec3 world, int32_t uid);
  void activeDealer(bool on);
  void SetContentThietLapBan(bool locked);
  void ClickKhoaBan();
  bool TrungBaiVuaDanh(const table::Class_LaBai& card) const;
  bool ItemTrungBaiVuaDanh(const Phom_CardItem& item) const;
  void ResetHieuUng();
  // Stops every routine of the table (the turn, the deal, the end of the hand, the instant win)
  // and the delayed meld selection.
  void DungCacHieuUng();
  // Stops the pending turn routine and the delayed meld selection: a newer turn message came.
  void DungLuotCho();

  // --- Game start and deal ---
  void LamMoiBan();
  void CapNhatSoBaiNoc(int32_t count);
  platform::engine::Routine TienTrinhChiaBai(bool effect, std::vector<int32_t> dsidnc);

  // --- Turns ---
  void TatCacNutHanhDong();
  void HienCacNutHanhDong(int32_t uid, const Actions& actions);
  platform::engine::Routine Chuyenturndanhbai(int32_t idngdanhtiep, Actions cachanhdong,
                                              int32_t timetong, int32_t timeconlai);
  void BatDauLuot(int32_t uid, const Actions& actions, int32_t total, int32_t remaining);
  void RungKhiDenLuot(int32_t uid);
  void HienPhom();
  void HieuUngBocBai(int32_t card);
  void ChonLaBai(int32_t uid, int32_t index);
  // The tap action of the user's hand card at pool index `index`.
  table::ItemLaBai::EndCallback TapBai(int32_t index);
  // Puts the bobbing pointer over the last discard (at `at`, world).
  void DatChiAnBai(Vec3 at);
  // Shows the user's hand card on its widget, face up or down, with its tap action and rest.
  void HienBaiTrenTay(NguoiChoi_Phom& seat, const table::Class_LaBai& card, int32_t depth,
                      bool opened);

  // --- Eating ---
  // What an eat event carries (the payer pays the eater; -1 where a uid is absent).
  struct DuLieuAnBai {
    int32_t idanbai = -1;
    int32_t idnguoibian = -1;
    int64_t win_balance = 0;
    int64_t lose_balance = 0;
    bool killed_last_round_card = false;
    int64_t tienngan = 0;
    int64_t tienngbian = 0;
    int32_t idhabai = -1;
    int32_t idbichuyenbai = -1;
    int32_t idchuyenbaitoi = -1;
    int32_t idtailuot = -1;
  };
  void ChonBaiAnGoiY();
  void onKillCardClick();
  platform::engine::Routine HieuUngAnBai(DuLieuAnBai d);
  void LoiAnBai(const table::OperationResponse& r) override;
  void AnBaiEvent(const table::EventData& e) override;

  // --- Showing melds and laying off ---
  void onShowMeldsClick();
  void onSendCardClick();
  void HaPhom(const table::EventData& e) override;
  void HaPhom(const table::OperationResponse& r) override;
  void GuiBai(const table::EventData& e) override;
  void GuiBai(const table::OperationResponse& r) override;
  platform::engine::Routine ChoHienBaiCoTheGui(std::vector<table::DuLieuGuiBai> list);
  void HienBaiCoTheGui(const std::vector<table::DuLieuGuiBai>& list);
  void ThietLapPhomGuiCuaNCChinh(int32_t card, const std::vector<table::DuLieuGuiBai>& list,
                                 Color colour) override;
  // Moves one laid-off card onto meld `i` of the target seat and re-lays that meld in card order.
  void GuiBaiVaoPhom(int32_t card, int32_t target_uid, int32_t i);
  // Hides the meld buttons of every seat that shows melds.
  void AnCacNutPhom();

  // --- Results ---
  // The end of the hand, as the event gives it (per-loser arrays in the losers' order).
  struct DuLieuKetQua {
    int32_t idwin = -1;
    std::vector<int32_t> dsidthua;
    std::vector<int32_t> BaiConLaiCuaNgThang;
    int32_t TongDiemNCThang = 0;
    KetQuaPhom KieuThangCuaNCThang = KetQuaPhom::None;
    std::vector<KetQuaPhom> DSKieuThua;
    std::vector<std::vector<int32_t>> arrayCardsPlayerslost;
    std::vector<int32_t> DSDiemNCThua;
    std::vector<int64_t> DSGoldThua;
    int64_t GoldThang = 0;
    std::vector<int32_t> dsidngc;
    std::vector<int64_t> dsgold;
  };
  // The instant win by U.
  struct DuLieuBaoU {
    int32_t idwin = -1;
    std::vector<int32_t> dsidthua;
    std::vector<std::vector<int32_t>> bophomncwin;
    std::vector<int32_t> baiconlai;
    KetQuaPhom kieubaithang = KetQuaPhom::None;
    std::vector<KetQuaPhom> dskieubaithua;
    std::vector<int64_t> dsgoldthua;
    int64_t goldthang = 0;
    std::optional<int64_t> sogoldncthang;
    std::vector<int64_t> dssogoldncthua;
  };
  void Event_TinhKetQuaVanChoi(const table::EventData& e) override;
  void ToiTrang(const table::EventData& e) override;
  // Seats at 0 s, payments at 1.5 s, the win at 3 s, balances at 4 s, the next hand at 7 s.
  platform::engine::Routine onEndGame(DuLieuKetQua d);
  // The winner's melds and the first lose jingle at 0 s, payments at 1 s, the win at 1.5 s,
  // balances at 2.5 s, the next hand at 6.5 s.
  platform::engine::Routine HieuUngBaoU(DuLieuBaoU d);

  // --- Meld layout ---
  void HienPhomNguoiChoi(NguoiChoi_Phom& seat, const std::vector<std::vector<int32_t>>& melds,
                         bool live);

  // --- Buttons ---
  void onGambleCardsClick();
  void onNewCardClick();
  void onSortCardClick();
  void ClickBaoU();

  // --- Server messages ---
  void JoinBoardResponse(const table::OperationResponse& r) override;
  void NguoiChoiSanSang(int32_t uid) override;
  void Event_ThayDoiChuBan(const table::EventData& e) override;
  void NguoiChoiDungDay(const table::EventData& e) override;
  void NguoiChoiThoatBanEvent(const table::EventData& e) override;
  void Event_CapNhatDanhQuay(const table::EventData& e) override;
  void ThayDoiLuatChoi(bool rule_switch, bool locked) override;
  void Event_StartGame(const table::EventData& e) override;
  void Response_ChiaBai(const table::OperationResponse& r) override;
  void Event_BatDauVongChoiMoi(const table::EventData& e) override;
  void Event_DanhBai(const table::EventData& e) override;
  void BocBaiMoiEvent(const table::EventData& e) override;
  void BocBaiMoiRespon(const table::OperationResponse& r) override;
  void LoiDanhBai(const table::OperationResponse& r) override;
  void LoiBaoU(const table::OperationResponse& r) override;
  void NguoiChoiChinhTraoBai(const table::Class_LaBai& dropped,
                             const table::Class_LaBai& target) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void TaoViTriNguoiChoi(int32_t seat_count) override;
  void DonGheRoiBan(table::NguoiChoi_Chinh& seat) override;
  void KhiConMotNguoiChoi() override;

 private:
  // The lock button for the owner, else the lock icon.
  void HienNutKhoa(bool button);
  // Greys every discard row of exactly four cards (a draw ends a round of discards).
  void LamMoBaiDanhDuBon();
  // The common steps of the two results.
  void BatDauKetQua();
  void KhoaBaiTrenTay();
  void HienKetQuaGhe(NguoiChoi_Phom& seat, const int32_t* points, const KetQuaPhom* kind,
                     const std::vector<int32_t>* cards);
  void LamMoBaiDanhVaAnNutPhom(NguoiChoi_Phom& seat);
  void TraTienChoNguoiThang(NguoiChoi_Phom& loser, const NguoiChoi_Phom& winner, int64_t amount);
  void ChuanBiVanTiepTheo();
  void KhoiPhucVanDangChoi(const table::OperationResponse& r, const std::vector<int32_t>& uids);
  void KhoiPhucGhe(NguoiChoi_Phom& seat, size_t i, const table::OperationResponse& r,
                   const std::vector<std::vector<int32_t>>& danh,
                   const std::vector<std::vector<int32_t>>& an,
                   const std::vector<DsLaBaiNguoiChoi>& phom);
};

// The actions of an array (values outside HanhDongPhom are kept out, with a log line).
BanChoi_Phom::Actions DocHanhDong(const std::optional<std::vector<int64_t>>& values);

// Registers "Phom_Board", "Phom_Player" and "PhomCardItem".
void RegisterPhomTemplates(platform::engine::Resources& resources);

}  // namespace games::phom
