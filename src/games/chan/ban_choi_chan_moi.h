#pragma once

// The Chan table: the board of game GChan (template "Chan_Board"). It announces itself to the
// server when it is made, builds its seats and each seat's pool of 35 card widgets, takes the
// join, resets between hands, shows the ready notices, and starts a hand with the dealer draw:
// four piles, one of which the drawer picks; the server answers with the deal (the drawn card
// flies onto the chosen pile, the piles fan out to the seats, the hand fans out and the first
// turn starts). Each turn message then moves the card it names (drawn from the stock, discarded)
// with its sound and voice, restarts the seats' clocks and shows the action buttons the server
// allows, only on the user's own turn. Beside the play area: the stock view, the kitty view and
// the settings popup.
//
// Server input is never trusted: a missing key, a wrong type, a card text that does not parse, a
// seat the table does not have, a pile number that names no pile or a hand longer than the pool
// skips that step with a log line, and the handler still does the rest (the turn hand-over, the
// last action, what follows by key 44). The join always opens the seating gate, and a deal
// always ends: when the fan-out cannot run, the deal finishes at once.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/chan/chan_enums.h"
#include "games/chan/chan_panels.h"
#include "games/chan/nguoi_choi_chan_moi.h"
#include "platform/audio/audio.h"
#include "net/command_codes.h"
#include "platform/engine/routine.h"
#include "table/ban_choi_chung.h"

namespace platform::ui {
class Label;
class SkeletalAnimation;
}

namespace table {
class QuanLyHieuUngBan;
}

namespace games::chan {

class Panel_XuongCuoc;

class BanChoiChanMoi : public table::BanChoi_Chung, public net::IBanChoiChanMoi {
 public:
  static constexpr const char* kTemplate = "Chan_Board";
  static constexpr const char* kMauHieuUngChiaBai = "Chan/HieuUngChiaBai";
  using Vec3 = platform::engine::Vec3;
  using Label = platform::ui::Label;

  BanChoiChanMoi();

  // --- Parts of the board template ---
  Ref<ThietLapBanChoiChan> panelThietLap;  // handed the settings reply (133)
  Ref<PanelXemGa> panelXemGa;              // handed the kitty reply (158)
  Ref<Object> DiaNoc;
  Ref<Object> BangCuoc;
  Ref<Label> lbl_tienga;
  Ref<Object> panel_chiu;
  Ref<Object> panel_xuongCuoc;
  Ref<Label> lbl_soquanbai_noc;
  Ref<Label> lbl_luatcoBan;
  Ref<Label> lbl_luat41;
  Ref<Object> btn_anbai, btn_bocbai, btn_duoi, btn_chiu, btn_baou, btn_danhbai, btn_tracua,
      btn_bochiu, btn_bou, btn_xuongcuoc, btn_xemnoc;
  Ref<Object> btn_thietlap;
  Ref<Object> go_ga;
  Ref<Object> btn_chiuu;
  std::array<Vec3, 3> ViTriNut{};
  Ref<Panel_XemNoc> PanelXemNoc;
  int32_t CoLuatNangCao = 0;
  Ref<Object> HieuUngChiaBaiHienTai;
  Ref<Object> panelhieuUngXuongCuoc;
  Ref<platform::ui::SkeletalAnimation> hieuUngCaLoiSanDinh, hieuUngCaNhayManThuyen,
      hieuUngChuaDoNatHoa, hieuUngHoaRoiCuaPhat, hieuUngNhaLauXeHoi;
  Ref<Label> lblTenCuocXuong;
  Ref<Label> lblIDVan;
  int32_t Luat41 = 0;
  NguoiChoiChanMoi* NguoiChoiDenLuot = nullptr;
  NguoiChoiChanMoi* NguoiChoiVuaDanh = nullptr;
  net::HanhDong HanhDongVuaXong = net::HanhDong::NONE;
  std::optional<LaBaiChan> QuanBaiVuaAn;
  int32_t IdDuocBocCai = -1;
  int32_t ThoiGianBocCai = 0;
  std::string StrQuanBaiBocCai;
  Ref<ChanCardItem> QuanBaiTrenBanItem;
  std::optional<LaBaiChan> QuanBaiTrenBan;
  std::string MauHieuUngChiaBai;  // empty when the template is missing
  bool DaTaoBai = false;
  int32_t SoNguoiDuocChia = 0;
  int32_t SoLanXoeXong = 0;
  std::string HanhDongDauVan;
  Vec3 LechBaiAn{0, 0.13f, 0};
  Vec3 BuocBaiAn{0.12f, 0, 0};
  platform::engine::RoutineHandle TienTrinhKetThucVan;
  Ref<table::QuanLyHieuUngBan> QLHieuUngBan;
  int64_t TienCuocCoSo = 0;
  std::optional<platform::audio::AudioClip> AmThanhDangPhat;

  static constexpr Vec3 kViTriNutXuongCuoc{250, -283, 0};

  // --- The dispatcher's views ---
  net::IThietLapBanChoiChan* panel_thietlap() override { return panelThietLap.get(); }
  net::IPanelXemGa* panel_Xemga() override { return panelXemGa.get(); }

  // --- Seats ---
  NguoiChoiChanMoi* Ghe(int32_t uid) const { return GheTheoKieu<NguoiChoiChanMoi>(uid); }
  NguoiChoiChanMoi* GheMinh() const;
  std::vector<NguoiChoiChanMoi*> CacGhe() const { return CacGheTheoKieu<NguoiChoiChanMoi>(); }

  // --- Life cycle ---
  void ResetBatDauVan();
  void resetValue();
  void AnSoQuanNoc(bool show);
  void setQuanNoc(int32_t n);
  void activeBtnThietLap(bool show);
  void AnThongBaoThang() {}
  // The deal effect made anew as a child of the table (nullptr when the template is missing).
  Object* TaoHieuUngChiaBai();

  // --- Buttons ---
  void setActive_All_Btn(bool show);
  void activeBtnXemNoc(bool show);
  void activeBtnDanhBai(bool show, int32_t slot) { HienNut(btn_danhbai, show, slot); }
  void activeBtnTraCua(bool show, int32_t slot) { HienNut(btn_tracua, show, slot); }
  void activeBtnAnBai(bool show, int32_t slot) { HienNut(btn_anbai, show, slot); }
  void activeBtnBocBai(bool show, int32_t slot) { HienNut(btn_bocbai, show, slot); }
  void activeBtnDuoi(bool show, int32_t slot) { HienNut(btn_duoi, show, slot); }
  void activeBtnChiu(bool show, int32_t slot) { HienNut(btn_chiu, show, slot); }
  void activeBtnBoChiu(bool show, int32_t slot) { HienNut(btn_bochiu, show, slot); }
  void activeBtnBoU(bool show, int32_t slot) { HienNut(btn_bou, show, slot); }
  void activeBtnBaoU(bool show, int32_t slot) { HienNut(btn_baou, show, slot); }
  void activeBtnChiuU(bool show, int32_t slot) { HienNut(btn_chiuu, show, slot); }
  void activeBtnXuongCuoc(bool show, int32_t slot);
  void AnHetDoiTuong();
  void TatHieuUngCuoc();
  // The routine that hides the chiu panel 3 s after it starts.
  platform::engine::Routine HienPanelChiu();
  void AnHienNutTheoHanhDong(const std::optional<std::string>& list);

  // --- Clicks ---
  // The turn buttons: nothing is sent unless the turn is the user's (the u buttons excepted);
  // the card actions need a picked card. All but the eat hide the buttons once sent.
  void ClickDanhBai();
  void ClickAnBai();
  void ClickBocBai();
  void ClickDuoi();
  void ClickChiu();
  void ClickBoQuaChiu();
  void ClickBoU();
  void ClickBaoU();
  void ClickTraCua();
  void ClickChiuU();
  void ClickXuongCuoc();
  // The side buttons: no turn check, nothing hidden.
  void ClickXemNoc();
  void ClickThietLap();
  void ClickXemGaDiem();
  void ClickChat();
  // True when the text reads as a 32-bit whole number.
  static bool IsNumber(std::string_view text);

  // --- Calling a won hand ---
  // One item of a called list: the cuoc and how many times, with the count as written.
  struct MucXuong {
    int32_t cuoc;
    int32_t count;
    std::string count_text;
  };
  // The items of a called list ("10,1-17,2"); empty items and items that are not two whole
  // numbers joined by "," are skipped.
  static std::vector<MucXuong> DocDanhSachXuong(std::string_view list);
  // The readable names of a called list, from the calling panel's captions.
  std::string HoXuongCuoc(std::string_view list) const;
  void AmThanhXuongCuoc(std::string_view list);
  void HienHieuUngCuocXuong(std::string_view list);
  void VaoXuongCuoc();
  // The waiting line shown while another player calls.
  static std::string ThongBaoChoXuong(const std::string& name);
  void ChoXuongCuoc(const table::EventData& e) override;
  void NCXuongCuoc(const table::EventData& e) override;
  void XuongDung(const table::EventData& e);
  void XuongDungThieu(const table::EventData& e);
  void XuongSaiThieu(const table::EventData& e);
  void XuongSaiThua(const table::EventData& e);
  void XuongSaiCaThuaVaThieu(const table::EventData& e);

  // --- Seats and the kitty ---
  // The state a freed seat takes: watching, the invite, or nothing once another seat shows it.
  core::TrangThaiNguoiChoi GetSetNone() const;
  // A short vibration for the user when his vibration setting is on.
  static void Rung(int32_t uid);
  // A player sits down; a seated user keeps one invite sign, the last one shown.
  void Event_OtherPlayerJoin(const table::EventData& e) override;
  void Event_ThayDoiChuBan(const table::EventData& e) override;
  void NguoiChoiThoatBanEvent(const table::EventData& e) override;
  void NguoiChoiDungDay(const table::EventData& e) override;
  void CapNhatTienGaEvent(const table::EventData& e) override;
  void CapNhatTienGaRespon(const table::OperationResponse& r) override;

  // --- Turns ---
  void HienThiChonLoc();
  void ChonLaBaiTay(int32_t uid, int32_t index);
  static bool QuanBaiAmThanhRieng(const LaBaiChan& card);
  void AmThanhDanhBai(const LaBaiChan& card, const std::optional<LaBaiChan>& previous, bool drawn);
  // A drop-down notice with this text as it stands.
  void ThongBaoChu(const std::string& text) const;
  // Raises the table's last notice, when the banner still shows it: its moment has passed (the
  // dealer draw's notice at the deal; a waiting notice when the calling panel opens), so it does
  // not lie over the hand, the seats or the panel the player uses next.
  void KetThucThongBao() const;

  // --- Server messages ---
  void NguoiChoiSanSang(int32_t uid) override;
  void JoinBoardResponse(const table::OperationResponse& r) override;
  void ThayDoiThongTinBanChoi(const table::EventData& e) override;
  void Event_StartGame(const table::EventData& e) override;
  void BatDauChoiChan(const table::EventData& e) override;
  void KetThucXoebai() override;
  void MoNoc(const table::EventData& e) override;
  void Event_DanhBai(const table::EventData& e) override;
  void LoiDanhBai(const table::OperationResponse& r) override;
  void XemNoc(const table::EventData& e) override;
  void AnBaiEvent(const table::EventData& e) override;
  void LoiAnBai(const table::OperationResponse& r) override;
  void CuaDuoi(const table::EventData& e) override;
  void Chiu(const table::EventData& e) override;
  void ChoChiu(const table::EventData& e) override;
  void BoChiu(const table::EventData& e) override;
  void BoU(const table::EventData& e) override;
  void TraCua(const table::EventData& e) override;
  void TraCuaOperation(const table::OperationResponse& r) override;
  void ChoU(const table::EventData& e) override;
  void BiBaoLoi(const table::EventData& e) override;
  void CaiDatBanChoiChan(const table::EventData& e, int32_t value) override;
  void VaoGaLang(const table::EventData& e) override;
  void HoaCaLang(const table::EventData& e) override;

  // --- Eating, chiu, tra cua and u ---
  // The waits for u that a discard or a tra cua leads to (their key 44), from that message.
  void ChoUDanhBai(const table::EventData& e);
  void ChoUTraCua(const table::EventData& e);
  // The chiu panel with the chiu'd card's picture (its display form), hidden 3 s later.
  void HienHieuUngChiu(const std::string& display);

  // --- The end of a hand ---
  // The staged end of a won hand: the flights at 7 s, the gains at 8 s, the balances and the
  // reset at 11 s, the wait for a new hand at 12.5 s. Started into TienTrinhKetThucVan.
  platform::engine::Routine EndGameChan(std::vector<int64_t> amounts, std::vector<int32_t> uids,
                                        std::vector<int64_t> balances);
  // The end of a drawn hand: the reset at 5 s, the wait for a new hand at 6.5 s.
  platform::engine::Routine EndGameChanHoa();
  // A special cuoc's animation for 3.5 s (nothing shown for a cuoc without one).
  platform::engine::Routine HieuUngCuocDacBiet(int32_t cuoc);
  // Plays clips[index], then the next clip 0.8 s later, and so on.
  platform::engine::Routine PhatChuoiAmThanh(std::vector<platform::audio::AudioClip> clips,
                                             size_t index);
  // Starts an end-of-hand routine in place of a running one; stops the running one.
  void BatDauKetThucVan(platform::engine::Routine routine);
  void DungKetThucVan();

 protected:
  void DonGheRoiBan(table::NguoiChoi_Chinh& seat) override;
  void KhiConMotNguoiChoi() override;
  void Awake() override;
  void Start() override;
  void TaoViTriNguoiChoi(int32_t seat_count) override;

 private:
  struct KetQuaXuong {
    std::string L;  // the called list
    std::string N;  // its names
    int32_t P = 0;  // points
    int32_t G = 0;  // kitty points
  };
  KetQuaXuong DocKetQua(const table::EventData& e) const;
  Panel_XuongCuoc* PanelXuong() const;
  // The name label cut to its first line, then the verdict's two texts.
  void VietKetQua(const std::string& title, const std::string& detail);
  void HienTienGa(const table::EventData& e);
  bool LuotCuaMinh() const;
  // The picked card of the turn owner as sent; without one the notice drops down.
  std::optional<std::string> QuanBaiDaChon(const std::string& notice) const;
  void HienNut(const Ref<Object>& button, bool show, int32_t slot);
  // The fly-in of a card onto the table from seat `from`'s place into the discard row of `row`,
  // on `from`'s next pool widget. The card parsed (nullopt, logged, when the text does not).
  std::optional<LaBaiChan> BayVaoBan(NguoiChoiChanMoi& from, NguoiChoiChanMoi& row,
                                     std::string_view wire, bool index_from_row, bool discarded);
  static void LamTrangHangBai(NguoiChoiChanMoi& seat);
  // The eat's card moves once both seats are known.
  void AnBaiLenHang(NguoiChoiChanMoi& eater, NguoiChoiChanMoi& victim, std::string_view eaten,
                    std::string_view own);
  // The clocks of the players in the hand stopped for a wait for u (the user's hand white).
  void DungDongHoChoU(bool state_test);
  // Card `wire` added to `seat`'s discard row on its next widget, grown in place (zoom_in) or
  // from the seat; nullptr (logged) when the card does not parse or the pool is spent.
  ChanCardItem* ThemVaoHangBai(NguoiChoiChanMoi& seat, std::string_view wire, bool zoom_in,
                               bool discarded);
  // The table back to waiting for a hand, the user sitting or watching.
  void VeChoVanMoi();
  // The restore of a hand in progress from the join reply.
  void KhoiPhucVan(const platform::messaging::ParameterTable& p);
  void KhoiPhucBaiTay(const platform::messaging::ParameterTable& p);
  void KhoiPhucHangBai(const platform::messaging::ParameterTable& p);
  void KhoiPhucLuot(const platform::messaging::ParameterTable& p, int32_t total, int32_t left,
                    bool buttons);
  void KhoiPhucQuanTrenBan(NguoiChoiChanMoi& seat, std::string_view wire);
  void KhoiPhucHanhDongCuoi(const platform::messaging::ParameterTable& p, int32_t t34,
                            int32_t t36);
  void KhoiPhucXuongCuoc(const platform::messaging::ParameterTable& p);
  void KhoiPhucBocCai(const platform::messaging::ParameterTable& p);
  platform::engine::RoutineHandle an_panel_chiu_;
  // The widgets made for the pools, in order: seat s holds entries s * 35 .. s * 35 + 34.
  std::vector<Ref<ChanCardItem>> bo_la_bai_;
  mutable std::string thong_bao_cuoi_;  // the text of the table's last notice
};

// Registers the Chan board, the deal effect, the stock card, the seat and the card widget.
void RegisterChanBoardTemplates(platform::engine::Resources& resources);

}  // namespace games::chan
