#pragma once

// The lobby controller of "Scene_Main": it shows and hides the lobby's panels and records the
// screen id of the one shown, builds popups from their templates under the scene's `Camera` the
// first time they are asked for (they destroy themselves when closed), enters a game by building a
// fresh board from the game's template every time and making it the current board, enters the
// lucky wheel, brings the player back from a table, and runs the start-up notice chain. It is the
// lobby controller the game-server dispatcher reaches (net::IPanel_Controller) and the lobby the
// tables reach (table::ISanh).

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/enums.h"
#include "net/dispatch/lobby_handler.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/resources.h"
#include "table/ban_choi_tong_quan.h"
#include "table/sanh.h"

namespace table {
class BanChoi_Chung;
}

namespace lobby {

class Panel_CaiDat;
class Panel_DSGame;
class Panel_FriendInvite;
class Panel_Menu;
class Panel_ThanhMenuDuoi;
class NutTaiXiu;
class Popup_TBXoXuong;
class PopUp_UserName;

class Panel_Controller : public platform::engine::Component,
                         public net::IPanel_Controller,
                         public table::ISanh {
 public:
  using Object = platform::engine::Object;
  template <class T>
  using Ref = platform::engine::Ref<T>;
  using EnumGameId = core::EnumGameId;

  // Screen ids recorded when a panel is shown.
  enum Screen : int32_t {
    kSignIn = 0,
    kGameList = 1,
    kBetList = 2,
    kEvents = 3,
    kThrownItems = 4,
    kInvitePlayers = 6,
    kIncomingInvitation = 7,
    kTopUpShop = 8,
    kOwnProfile = 15,
    kTaiXiu = 21,
    kTableCreation = 22,
  };

  // The boards by game id, kept across scene changes (their boards are not).
  using BoardMap = std::map<EnumGameId, Ref<table::BanChoi_Chung>>;
  static BoardMap& TuDienBanChoi();
  // The live controller, or null outside the lobby scene.
  static Panel_Controller* Instance();

  // The lobby's entries to screens of their own (both bars' buttons).
  enum class Entry {
    kFriends,
    kMail,
    kRankings,
    kOwnProfile,
    kEvents,
    kExchange,
    kTopUp,
    kGiftCode,
    kRules,
    kGuide,
  };
  // Whether the screen behind `entry` is in this client: its popup template is registered, or its
  // scene panel is in the lobby. When it is not, a short notice says so, and the caller sends
  // nothing and raises no loading indicator. A screen that lands makes its entry open by itself.
  bool CoManHinh(Entry entry);
  // The same through the live controller (false, logged, without one).
  static bool MoDuoc(Entry entry);

  // The board template of a game ("TLMN_Board" for 1 ...); empty for games without a board.
  static std::string_view BoardTemplate(EnumGameId game);
  // The 17 ids of the board dictionary, in its order.
  static constexpr EnumGameId kBoardIds[] = {
      EnumGameId::GTLMN,    EnumGameId::GPoker,   EnumGameId::GSam,          EnumGameId::GKenXocDia,
      EnumGameId::GXocDia,  EnumGameId::GMauBinh, EnumGameId::GMauBinhChiAt, EnumGameId::GBauCua,
      EnumGameId::GLieng,   EnumGameId::GXiTo,    EnumGameId::GBaCay,        EnumGameId::GBaiCao,
      EnumGameId::GPhom,    EnumGameId::GChan,    EnumGameId::GKenXiDach,    EnumGameId::GOanTuTi,
      EnumGameId::GBaccarat};

  // Feature gates, valid without a lobby: reward exchange open to the player, and the support
  // page choice (UserFanPagePro when true).
  static bool KiemTraMoDoiThuong();
  static bool KiemTraDieuKien();

  // --- Scene panels. The fields whose names the dispatcher's accessors below take end in "_". ---
  Ref<Panel_DSGame> panelMenuGame_;
  Ref<Object> panelTaoBan;
  Ref<Panel_Menu> panelThanhMenu;
  Ref<Panel_ThanhMenuDuoi> panelThanhMenuDuoi;
  Ref<Object> panelListMucCuoc_;
  Ref<Object> panelDoiThuong_;
  Ref<Object> panelSuKien_;
  Ref<Panel_FriendInvite> panelDuocMoiChoi;
  Ref<PopUp_UserName> panelDoiTen;
  Ref<table::BanChoi_TongQuan> banChoi_TongQuan_;  // the table HUD
  Ref<Object> panelNemDaoCu;
  Ref<Object> panelMoiChoi;
  Ref<Object> panelTaiXiu_;
  Ref<Popup_TBXoXuong> panelThongBaoTuTrenXuong_;
  Ref<Object> panelShop_;
  Ref<Object> panelThongBaoTucThoi;
  Ref<NutTaiXiu> PanelDragTaiXiu;  // the floating dice button
  Ref<Object> Camera;

  // --- On-demand popups (empty until built; a closed popup is gone) ---
  Ref<Object> panelVQMM_;
  Ref<Object> popupMoRuong;
  Ref<Object> popupMoThuongNgay;
  Ref<Object> panelThongTinCaNhan;
  Ref<Object> panel_TTVIP;
  Ref<Panel_CaiDat> panelThietLap;
  Ref<Object> panelDSNguoiChoiTrongBan;
  Ref<Object> panelXepHang;
  Ref<Object> panelHuongDan;
  Ref<Object> panelDoiGiftCode;
  Ref<Object> panelBanBe;
  Ref<Object> panelTTTop;
  Ref<Object> panelHopThu_;
  Ref<Object> panelLuatChoi;
  Ref<Object> panelGiftCode_;
  Ref<Object> panelMuaVaoNX;
  Ref<Object> panelThuongDangNhap;
  Ref<Object> panelThongTinTrongBan;

  // The last board built of each template.
  std::map<std::string, Ref<table::BanChoi_Chung>, std::less<>> boards;
  // The current board while its table shows, else null.
  table::BanChoi_Chung* ShownBoard();

  // --- Screens ---
  void HienAnDSGame(bool on);
  void activeListBoard(bool on);
  void HienAnBangSuKien(bool on);
  void activePanelNemDaoCu(bool on);
  void HienAnMoiChoi(bool on) override;
  void HienAnDuocMoiChoi(bool on);
  void HienAnCuaHang(bool on) override;
  void activePanelThongTinCaNhan(bool on);
  void activePanelTaiXiu(bool on);
  void activeTaoBan(bool on);
  void HienAnMenu(bool on);
  void activePanelDoiThuong(bool on);
  void AnHetCacBang();
  bool GameListVisible() const;
  bool BetListVisible() const;
  bool TableHudVisible() const;

  // --- On-demand popups ---
  void HienAnBangThietLap(bool on) override;
  void HienAnBangMoRuong(bool on);
  void HienAnBangThuongNgay(bool on);
  // Box 0 opens the daily reward; boxes 1 and 2 (the timed gift boxes) the chest, recording the
  // box being opened.
  void MoHopQua(int32_t box);
  Object* SetBangThuongDangNhap();
  Object* SetBangHuongDan();
  Object* SetBangLuatChoiTungGame();
  Object* SetBangSDMaThuong();
  Object* SetBangSDMaThuongWithParam(const std::string& code);
  table::Popup_MuaVaoNgoiXuong* SetBangMuaVaoNgoiXuong() override;

  // --- Games ---
  void VaoGame(EnumGameId game) override;
  void VaoMiniGame(const net::OperationResponse& r) override;
  void RoiBanChoi() override;

  // --- table::ISanh ---
  void HienThongBaoXoXuong(const std::string& text) override;
  void AnThongBaoXoXuong(const std::string& text) override;
  void MoPanelNemDaoCu(int32_t uid, platform::engine::Vec3 position) override;
  void DongPanelNemDaoCu() override { activePanelNemDaoCu(false); }
  bool KiemTraDieuKienDoiThuong() override { return KiemTraDieuKien(); }
  void ChoTraLoi(net::HanhDong tag) override;
  void MoThongTinCaNhan() override;

  // --- net::IPanel_Controller ---
  net::IBanChoi_Chung* CurrentBoard() override;
  // A game whose board is the current one shares it; a game with a board here, or any game while
  // no table shows, is entered; a game without a board while a table shows is skipped.
  net::JoinTarget JoinTargetFor(EnumGameId game) override;
  bool TableShows() override { return ShownBoard() != nullptr; }
  net::IPopup_TBXoXuong* panelThongBaoTuTrenXuong() override;
  net::IPanel_Menu* panelMenu() override;
  net::IPanel_DSGame* panelMenuGame() override;
  net::IPanel_DSChonBanChoi* panelListMucCuoc() override {
    return Find<net::IPanel_DSChonBanChoi>(panelListMucCuoc_);
  }
  net::IPanel_Friendlist* panelFriendlist() override {
    return Find<net::IPanel_Friendlist>(panelBanBe);
  }
  net::IPanel_DSMoiChoi* panelDSMoiChoi() override {
    return Find<net::IPanel_DSMoiChoi>(panelMoiChoi);
  }
  net::IPanel_FriendInvite* panelFriendInvite() override;
  net::IPopup_ThuGuiNhan* panelHopThu() override {
    return Find<net::IPopup_ThuGuiNhan>(panelHopThu_);
  }
  net::IPopup_SDGiftCode* panelGiftCode() override {
    return Find<net::IPopup_SDGiftCode>(panelGiftCode_);
  }
  net::IPopup_TBTucThoi* panelTBTucThoi() override {
    return Find<net::IPopup_TBTucThoi>(panelThongBaoTucThoi);
  }
  net::IPanel_BuyCoinCard* panelShop() override {
    return Find<net::IPanel_BuyCoinCard>(panelShop_);
  }
  net::IPanelShop* panelDoiThuong() override { return Find<net::IPanelShop>(panelDoiThuong_); }
  net::IPopup_SKGame* panelSuKien() override { return Find<net::IPopup_SKGame>(panelSuKien_); }
  net::IPopup_MoRuongThuong* panelMoRuong() override {
    return Find<net::IPopup_MoRuongThuong>(popupMoRuong);
  }
  net::IPopup_MoThuongNgay* panelMoThuongNgay() override {
    return Find<net::IPopup_MoThuongNgay>(popupMoThuongNgay);
  }
  net::IGame_VQMM* panelVQMM() override { return Find<net::IGame_VQMM>(panelVQMM_); }
  net::IPanel_GameTaiXiu* panelTaiXiu() override {
    return Find<net::IPanel_GameTaiXiu>(panelTaiXiu_);
  }
  // The HUD for the dispatcher (net::IBanChoi_TongQuan) and for the tables.
  table::BanChoi_TongQuan* banChoi_TongQuan() override;

  net::IPopup_TTCNNguoiChoi* SetBangThongTinCaNhanNC() override;
  net::IPopup_ThongTinCaNhan* SetBangTTNCCungBan() override;
  net::IPanel_Friendlist* SetBangBanBe() override;
  net::IPanel_DSXepHang* SetBangDSXepHang() override;
  net::IPopup_ThuGuiNhan* SetBangHopThuGuiNhan() override;
  net::IPopUp_PlayersInBoard* SetBangDSNCTrongBan() override;
  net::IPanel_TTVIP* SetBangThongTinVIP() override;
  net::IPanel_ThongTinTop* SetBangTTTop() override;
  net::IPanel_DoiMaGiftCode* SetBangNhanThuongMaGift() override;
  net::IPopup_SKGame* SetBangSuKien() override;

  void ThongBaoNapThe(int32_t thong_bao, int64_t menh_gia, int32_t so_vong_quay,
                      int32_t phan_tram_tru, bool wait_call_back) override;
  void SetDemNguocTaiXiu(core::TrangThaiTaiXiu state, int32_t seconds,
                         core::CuaTaiXiu result) override;
  void SetSoGoldThayDoiTaiXiu(core::TrangThaiTaiXiu state, int64_t gold) override;
  void VinhDanh(const net::OperationResponse& r) override;
  void HienCacThongBao() override;
  void HideDoiTen() override;
  void HideMuaVaoNX() override;
  void HideSoTienThayDoiTaiXiu() override { AnTienTaiXiu(); }

  // --- Notices and the floating dice button ---
  // Sends the pause request, then runs the notice chain (bound to no control).
  void ClickDocThu();
  // Shows the dice button when the player's settings want it.
  void HienNutTaiXiu();
  void TaoPanelTaiXiu();
  void LamMoNutTaiXiu(bool faded);
  void AnTienTaiXiu();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // The first component of `object` implementing I, or null.
  template <class I>
  static I* Find(const Ref<Object>& object) {
    return object ? object->GetComponent<I>() : nullptr;
  }
  // Binds the screen operations the bet-level list and table creation call.
  void BindListNavigation();
  void ShowScreen(Object* panel, int32_t screen, bool on);
  // Builds `template_name` under Camera (hidden unless `show`, and destroyed once hidden);
  // nullptr when this client has no such template.
  Object* BuildPopup(std::string_view template_name, bool show);
  // The popup in `field`, built first when the field is empty.
  template <class T>
  Object* Popup(Ref<T>& field, std::string_view template_name, bool show) {
    if (!field) {
      Object* popup = BuildPopup(template_name, show);
      if (!popup) return nullptr;
      if constexpr (std::is_same_v<T, Object>) {
        field = popup;
      } else {
        field = popup->template GetComponent<T>();
      }
    }
    if constexpr (std::is_same_v<T, Object>) {
      return field.get();
    } else {
      return field ? &field->object() : nullptr;
    }
  }
  template <class I>
  I* PopupAs(Ref<Object>& field, std::string_view template_name, bool show) {
    Object* popup = Popup(field, template_name, show);
    return popup ? popup->GetComponent<I>() : nullptr;
  }
  // The notice for a game whose table is not in this client yet; back to the game list.
  void KhongCoBanChoi(EnumGameId game);
};

}  // namespace lobby
