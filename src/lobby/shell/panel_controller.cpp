/*
 * Runs the lobby scene: it switches the screens, builds popups on demand, creates and replaces the
 * game boards, and shows pending notices one after another. The live controller and the map from
 * game id to board sit in a per-context slot, through which the dispatcher and other screens reach
 * them. Awake registers the controller and restores what the session holds; VaoGame and RoiBanChoi
 * then move the player between lobby and table, guided by GameIDCurrent and ThoatBan. Popups built
 * through BuildPopup are destroyed when hidden, so an empty field means the popup must be built
 * again. OnDestroy clears the shared hooks unless another controller has already taken over the
 * slot.
 */
#include "lobby/shell/panel_controller.h"

#include <string>

#include "core/app_context.h"
#include "core/session/loading_waits.h"
#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "core/tool.h"
#include "core/tool_format.h"
#include "core/ui/sounds_manager.h"
#include "lobby/lists/list_navigation.h"
#include "lobby/lists/panel_dsgame.h"
#include "lobby/lists/panel_tao_ban.h"
#include "lobby/notices/nut_tai_xiu.h"
#include "lobby/notices/popup_sd_gift_code.h"
#include "lobby/notices/popup_tb_xo_xuong.h"
#include "lobby/profile/panel_ttvip.h"
#include "lobby/profile/popup_mo_thuong_ngay.h"
#include "lobby/profile/popup_thuong.h"
#include "lobby/shell/lobby_util.h"
#include "lobby/shell/panel_cai_dat.h"
#include "lobby/shell/panel_global_controller.h"
#include "lobby/shell/panel_menu.h"
#include "lobby/shell/panel_thanh_menu_duoi.h"
#include "lobby/shell/ref_util.h"
#include "lobby/shop/top_up_rules.h"
#include "lobby/signin/popup_user_name.h"
#include "lobby/social/panel_friend_invite.h"
#include "net/dispatch/dispatch_targets.h"
#include "net/dispatch/lobby_replies.h"
#include "net/send_data.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/localization/localization.h"
#include "platform/ui/controls/input_field.h"
#include "table/ban_choi_chung.h"
#include "table/ban_choi_tong_quan.h"
#include "table/popup_mua_vao_ngoi_xuong.h"
#include "table/social/panel_info.h"

namespace lobby {
namespace {

using detail::ObjectOf;
using detail::SetActive;

using core::EnumGameId;
using core::LopLuuTruChung;
using platform::ui::Localize;

constexpr std::string_view kTag = "Panel_Controller";

// Kept in the AppContext rather than in the controller, so the static accessors work at any time:
// the instance simply reads null when no lobby is alive.
struct ControllerSlot {
  platform::engine::Ref<Panel_Controller> instance;
  Panel_Controller::BoardMap boards;
};

// A kept reply handed on as the response it came in.
net::OperationResponse StoredReply(const core::ServerReply& parameters) {
  net::OperationResponse response;
  response.operation_code = 200;
  response.parameters = parameters;
  return response;
}

ControllerSlot& Slot() { return core::AppContext::Current().Get<ControllerSlot>(); }

// Destroys a popup once it is hidden, so the controller's field reads empty and the next request
// builds it again.
class DestroyWhenHidden : public platform::engine::Component {
 protected:
  void OnDisable() override {
    // Disabling can also be part of a destruction already under way, in which case there is
    // nothing left to do.
    if (!object().destroyed()) world().Destroy(&object());
  }
};

}  // namespace

Panel_Controller::BoardMap& Panel_Controller::TuDienBanChoi() { return Slot().boards; }

Panel_Controller* Panel_Controller::Instance() { return Slot().instance.get(); }

// Returns an empty name for a game without a board, which callers must test for. GBaCay and
// GBaiCao share one template, so these two ids lead to the same board. The returned views point at
// string literals and stay valid.
std::string_view Panel_Controller::BoardTemplate(EnumGameId game) {
  switch (game) {
    case EnumGameId::GTLMN:
      return "TLMN_Board";
    case EnumGameId::GPoker:
      return "Poker_Board";
    case EnumGameId::GXocDia:
      return "XocDia_Board";
    case EnumGameId::GBauCua:
      return "PanelBauCuaBoard";
    case EnumGameId::GLieng:
      return "Lieng_Board";
    case EnumGameId::GMauBinh:
      return "MauBinh_Board";
    case EnumGameId::GSam:
      return "Sam_Board";
    case EnumGameId::GXiTo:
      return "XiTo_Board";
    case EnumGameId::GPhom:
      return "Phom_Board";
    case EnumGameId::GChan:
      return "Chan_Board";
    case EnumGameId::GBaCay:
    case EnumGameId::GBaiCao:
      return "BaCayBaiCao_Board";
    case EnumGameId::GKenXiDach:
      return "XiDach_Board";
    case EnumGameId::GKenXocDia:
      return "XocDiaKen_Board";
    case EnumGameId::GMauBinhChiAt:
      return "MauBinhChiAt_Board";
    case EnumGameId::GOanTuTi:
      return "OanTuTi_Board";
    case EnumGameId::GBaccarat:
      return "Game_Baccarat";
    default:
      return {};
  }
}

bool Panel_Controller::KiemTraMoDoiThuong() {
  return core::UserInfor::getInst().KiemTraMoDoiThuong(LopLuuTruChung::getInst().clientConfig);
}

bool Panel_Controller::KiemTraDieuKien() {
  // BatTatConfig is tested before it is read, so the gate stays closed while that part of the
  // configuration is absent. The remaining conditions must then all hold.
  const auto& config = LopLuuTruChung::getInst().clientConfig;
  return config.BatTatConfig && config.BatTatConfig->BatTatDoiThuong &&
         core::UserInfor::getInst().IsActive && KiemTraMoDoiThuong();
}

// --- Lobby start ---

void Panel_Controller::Awake() {
  // Comes first so that whatever the rest of the start-up calls can already find this controller
  // through Instance().
  Slot().instance = this;
  net::DispatchTargets::Current().lobby = this;
  table::RegisterSanh(this);
  BindListNavigation();
  // The overlay reaches the wheel through the controller that holds it, while both live.
  Ref<Panel_Controller> self(this);
  // The callbacks hold a Ref instead of a raw pointer, so one called after this controller is gone
  // finds no wheel and does nothing.
  auto wheel = [self]() -> net::IGame_VQMM* { return self ? self->panelVQMM() : nullptr; };
  auto& overlay = OverlayHooks::Instance();
  overlay.lucky_wheel_open = [wheel] { return wheel() != nullptr; };
  overlay.wheel_continue_auto = [wheel] { if (auto* w = wheel()) w->CheckAutoSauXemQC(); };
  overlay.wheel_refresh_gold = [wheel] { if (auto* w = wheel()) w->CapNhatLaiSoGold(); };
  overlay.wheel_refresh_spins = [wheel] { if (auto* w = wheel()) w->CapNhatLaiSoLuot(); };

  // Starts from a known state: everything in the list is hidden, then the game list and the menu
  // bars are shown. A game entered further down hides them again.
  AnHetCacBang();
  HienAnDSGame(true);
  HienAnMenu(true);

  LopLuuTruChung& session = LopLuuTruChung::getInst();
  session.SetAva(core::UserInfor::getInst().LinkAnhDaiDien);
  // The dice panel, the button's visibility and its countdown are rebuilt from the session and the
  // player record, which outlast the scene.
  TaoPanelTaiXiu();
  HienNutTaiXiu();
  SetDemNguocTaiXiu(session.trangthaitaixiu, session.timetaixiu, session.ketquataixiu);
  // Runs while GameIDDynamicLink is still set, because the notices use it to hold back the events
  // popup when a link is about to open a game.
  HienCacThongBao();

  // A game id other than Lobby at this point means the player is already in a game, so its board
  // is put up at once.
  if (session.GameIDCurrent != EnumGameId::Lobby) VaoGame(session.GameIDCurrent);

  if (session.GameIDDynamicLink != EnumGameId::Lobby) {
    detail::AwaitReply(net::HanhDong::VaoGame);
    net::SendData::VaoGame(session.GameIDDynamicLink);
    // Cleared once the request is sent, so that the next lobby start does not enter the linked
    // game again.
    session.GameIDDynamicLink = EnumGameId::Lobby;
  }
}

void Panel_Controller::BindListNavigation() {
  Ref<Panel_Controller> self(this);
  // Turns a bool method into a callback that looks the controller up on each call and does nothing
  // once it is destroyed.
  auto on = [self](void (Panel_Controller::*method)(bool)) {
    return [self, method](bool value) {
      if (Panel_Controller* lobby = self.get()) (lobby->*method)(value);
    };
  };
  ListNavigation& nav = ListNavigation::Instance();
  nav.show_menu = on(&Panel_Controller::HienAnMenu);
  nav.menu_layout = [self](bool lobby_layout) {
    if (self && self->panelThanhMenu) self->panelThanhMenu->ThietLapNutInMenu(lobby_layout);
  };
  nav.show_game_list = on(&Panel_Controller::HienAnDSGame);
  nav.show_bet_list = on(&Panel_Controller::activeListBoard);
  nav.show_create_table = on(&Panel_Controller::activeTaoBan);
  // The field holds the panel's object, so the callback fetches the component. It returns null
  // when the controller, the panel or the component is missing.
  nav.create_table_panel = [self]() -> Panel_TaoBan* {
    return self && self->panelTaoBan ? self->panelTaoBan->GetComponent<Panel_TaoBan>() : nullptr;
  };
}

void Panel_Controller::OnDestroy() {
  // A new lobby may have run Awake before the old one is destroyed. The slot then holds the new
  // controller, and its list callbacks must not be wiped. An empty slot counts as this
  // controller's own, since the reference may already read null during destruction.
  if (Slot().instance.get() == nullptr || Slot().instance.get() == this) {
    ListNavigation::Instance() = ListNavigation{};
  }
  // The cast gives the pointer the interface type under which the dispatcher holds the lobby, so
  // that the two can be compared.
  net::DispatchTargets::Unregister(net::DispatchTargets::Current().lobby,
                                   static_cast<net::IPanel_Controller*>(this));
  table::UnregisterSanh(this);
  ControllerSlot& slot = Slot();
  // The same ownership test as above protects a newer lobby's slot and overlay callbacks.
  if (slot.instance.get() == nullptr || slot.instance.get() == this) {
    slot.instance.reset();
    OverlayHooks::Instance() = OverlayHooks{};
  }
}

// --- Screens ---

void Panel_Controller::ShowScreen(Object* panel, int32_t screen, bool on) {
  // Only opening a screen records it; closing one leaves the recorded value until another screen
  // opens.
  if (on) LopLuuTruChung::getInst().setCurScreen(screen);
  SetActive(panel, on);
}

void Panel_Controller::HienAnDSGame(bool on) {
  ShowScreen(ObjectOf(panelMenuGame_), kGameList, on);
}
void Panel_Controller::activeListBoard(bool on) {
  ShowScreen(ObjectOf(panelListMucCuoc_), kBetList, on);
}
void Panel_Controller::HienAnBangSuKien(bool on) {
  ShowScreen(ObjectOf(panelSuKien_), kEvents, on);
}
void Panel_Controller::activePanelNemDaoCu(bool on) {
  ShowScreen(ObjectOf(panelNemDaoCu), kThrownItems, on);
}
void Panel_Controller::HienAnMoiChoi(bool on) {
  ShowScreen(ObjectOf(panelMoiChoi), kInvitePlayers, on);
}
void Panel_Controller::HienAnDuocMoiChoi(bool on) {
  ShowScreen(ObjectOf(panelDuocMoiChoi), kIncomingInvitation, on);
}
void Panel_Controller::HienAnCuaHang(bool on) { ShowScreen(ObjectOf(panelShop_), kTopUpShop, on); }
void Panel_Controller::activePanelThongTinCaNhan(bool on) {
  // An on-demand popup: nothing to act on until it was built.
  if (!panelThongTinCaNhan) return;
  ShowScreen(ObjectOf(panelThongTinCaNhan), kOwnProfile, on);
}
void Panel_Controller::activePanelTaiXiu(bool on) {
  ShowScreen(ObjectOf(panelTaiXiu_), kTaiXiu, on);
}
void Panel_Controller::activeTaoBan(bool on) {
  ShowScreen(ObjectOf(panelTaoBan), kTableCreation, on);
}

void Panel_Controller::HienAnMenu(bool on) {
  // The two menu bars accompany the screens and are not recorded as the current screen.
  SetActive(ObjectOf(panelThanhMenu), on);
  SetActive(ObjectOf(panelThanhMenuDuoi), on);
}

void Panel_Controller::activePanelDoiThuong(bool on) { SetActive(ObjectOf(panelDoiThuong_), on); }

void Panel_Controller::AnHetCacBang() {
  // Hides without touching the recorded screen. The table HUD is not part of this list, so VaoGame
  // and RoiBanChoi switch it themselves.
  SetActive(ObjectOf(panelThanhMenu), false);
  SetActive(ObjectOf(panelThanhMenuDuoi), false);
  SetActive(ObjectOf(panelListMucCuoc_), false);
  SetActive(ObjectOf(panelMoiChoi), false);
  SetActive(ObjectOf(panelMenuGame_), false);
  SetActive(ObjectOf(panelNemDaoCu), false);
  SetActive(ObjectOf(panelDuocMoiChoi), false);
  SetActive(ObjectOf(panelSuKien_), false);
  SetActive(ObjectOf(panelShop_), false);
  SetActive(ObjectOf(panelDoiTen), false);
  SetActive(ObjectOf(panelTaiXiu_), false);
}

bool Panel_Controller::GameListVisible() const {
  const Object* list = ObjectOf(panelMenuGame_);
  return list && list->active_in_hierarchy();
}

bool Panel_Controller::BetListVisible() const {
  const Object* list = ObjectOf(panelListMucCuoc_);
  return list && list->active_in_hierarchy();
}

bool Panel_Controller::TableHudVisible() const {
  // Tests visibility in the hierarchy, so a HUD whose parent is hidden does not count as shown.
  // The settings popup relies on this to tell whether the player is at a table.
  const Object* hud = ObjectOf(banChoi_TongQuan_);
  return hud && hud->active_in_hierarchy();
}

// --- Entries ---

bool Panel_Controller::CoManHinh(Entry entry) {
  auto has_template = [this](std::string_view name) {
    return world().resources().HasTemplate(name);
  };
  // Stays false for a value the switch does not cover, which then gets the "no screen" toast.
  bool built = false;
  // Popups built on demand count as present when their template is registered; screens that belong
  // to the lobby count when their reference is set.
  switch (entry) {
    case Entry::kFriends:
      built = has_template("Popup_DSBanBe");
      break;
    case Entry::kMail:
      built = has_template("Popup_HopThu");
      break;
    case Entry::kRankings:
      built = has_template("Popup_DSXepHang");
      break;
    case Entry::kOwnProfile:
      built = has_template("Popup_TTNCCaNhan");
      break;
    case Entry::kEvents:
      built = static_cast<bool>(panelSuKien_);
      break;
    case Entry::kExchange:
      built = static_cast<bool>(panelDoiThuong_);
      break;
    case Entry::kTopUp:
      built = static_cast<bool>(panelShop_);
      break;
    case Entry::kGiftCode:
      built = has_template("Popup_SDGift");
      break;
    case Entry::kRules:
      built = has_template("Popup_LuatChoi");
      break;
    case Entry::kGuide:
      built = has_template("Popup_HDGame");
      break;
  }
  if (!built) {
    platform::LogInfo(kTag, "entry " + std::to_string(static_cast<int>(entry)) +
                                " has no screen in this client yet");
    detail::ToastText(Localize("chuacomanhinh"), 2);
  }
  return built;
}

bool Panel_Controller::MoDuoc(Entry entry) {
  // For callers without a controller at hand: it answers false when no lobby is alive, otherwise
  // it asks the live one.
  Panel_Controller* lobby = Instance();
  if (!lobby) {
    platform::LogWarning(kTag, "a lobby entry was tapped without a lobby");
    return false;
  }
  return lobby->CoManHinh(entry);
}

// --- On-demand popups ---

Panel_Controller::Object* Panel_Controller::BuildPopup(std::string_view template_name, bool show) {
  // Popups are parented to the camera, so a missing camera rules them out just like a missing
  // template. The warning is keyed by the template name, so each missing popup is logged once.
  if (!Camera || !world().resources().HasTemplate(template_name)) {
    platform::LogOnce(platform::LogLevel::kWarning, kTag, template_name,
                      "no popup template " + std::string(template_name) + " in this lobby");
    return nullptr;
  }
  Object* popup = core::Tool::TaoDoiTuong(template_name, Camera.get(), {}, {});
  if (!popup) return nullptr;
  // A popup the player must answer never sits under the overlay's loading indicator.
  if (show) detail::HideLoading();
  // A popup built hidden must be deactivated before DestroyWhenHidden is attached. In the opposite
  // order, this very hide would trigger the component and destroy the popup before the caller
  // could fill it.
  if (!show) popup->SetActive(false);
  if (!popup->GetComponent<DestroyWhenHidden>()) popup->AddComponent<DestroyWhenHidden>();
  return popup;
}

void Panel_Controller::HienAnBangThietLap(bool on) {
  // A false argument does nothing: the popup closes itself through its own button.
  if (on) Popup(panelThietLap, Panel_CaiDat::kTemplate, true);
}

void Panel_Controller::HienAnBangMoRuong(bool on) {
  if (on) Popup(popupMoRuong, "Popup_MoRuongThuong", true);
}

void Panel_Controller::HienAnBangThuongNgay(bool on) {
  if (on) Popup(popupMoThuongNgay, "Popup_MoThuongNgay", true);
}

void Panel_Controller::MoHopQua(int32_t box) {
  // A second tap while the popup is up leaves it as it is.
  if (box == 0) {
    if (popupMoThuongNgay) return;
    HienAnBangThuongNgay(true);
    if (auto* daily = Find<Popup_MoThuongNgay>(popupMoThuongNgay)) daily->SetRuong(0);
    return;
  }
  if (popupMoRuong) return;
  // Written only when no chest popup is open, so a second tap cannot change the chest id under the
  // popup already showing.
  LopLuuTruChung::getInst().IDHomDangMo = box;
  HienAnBangMoRuong(true);
  // The build can fail without a template or camera, so the chest is set only if the popup is
  // really there.
  if (auto* chest = Find<Popup_MoRuongThuong>(popupMoRuong)) chest->SetRuong(box);
}

Panel_Controller::Object* Panel_Controller::SetBangThuongDangNhap() {
  return Popup(panelThuongDangNhap, "Popup_NhanThuongDN", true);
}
Panel_Controller::Object* Panel_Controller::SetBangHuongDan() {
  return Popup(panelHuongDan, "Popup_HDGame", true);
}
Panel_Controller::Object* Panel_Controller::SetBangLuatChoiTungGame() {
  return Popup(panelLuatChoi, "Popup_LuatChoi", true);
}
Panel_Controller::Object* Panel_Controller::SetBangSDMaThuong() {
  return Popup(panelGiftCode_, "Popup_SDGift", true);
}

Panel_Controller::Object* Panel_Controller::SetBangSDMaThuongWithParam(const std::string& code) {
  // Hides the wheel so that the gift-code popup is not shown together with it.
  SetActive(ObjectOf(panelVQMM_), false);
  // Must be read before Popup fills the field. A popup that was already open is returned
  // untouched, so a code the player is typing is not overwritten.
  const bool existed = static_cast<bool>(panelGiftCode_);
  // Built hidden so that the code is in the input field before the popup appears.
  Object* popup = Popup(panelGiftCode_, "Popup_SDGift", false);
  if (!popup || existed) return popup;
  if (!code.empty()) {
    if (auto* input = popup->GetComponentInChildren<platform::ui::InputField>(true)) {
      input->set_value(code);
    }
  }
  popup->SetActive(true);
  return popup;
}

table::Popup_MuaVaoNgoiXuong* Panel_Controller::SetBangMuaVaoNgoiXuong() {
  Object* popup = Popup(panelMuaVaoNX, table::Popup_MuaVaoNgoiXuong::kTemplate, true);
  return popup ? popup->GetComponent<table::Popup_MuaVaoNgoiXuong>() : nullptr;
}

void Panel_Controller::HienThongBaoXoXuong(const std::string& text) {
  // A notice that arrives while the drop-down is missing is dropped, not queued.
  if (panelThongBaoTuTrenXuong_) panelThongBaoTuTrenXuong_->SetContentShow(text);
}

void Panel_Controller::MoPanelNemDaoCu(int32_t uid, platform::engine::Vec3 position) {
  // The panel is activated before its content is set; the content names the target player and the
  // position.
  activePanelNemDaoCu(true);
  if (auto* items = Find<table::IPanel_DCGL>(panelNemDaoCu)) items->SetContent(uid, position);
}

net::IPopup_TTCNNguoiChoi* Panel_Controller::SetBangThongTinCaNhanNC() {
  // False builds the popup hidden and leaves the loading indicator alone.
  // activePanelThongTinCaNhan(true) shows it later, and the accessors below that pass false
  // likewise leave showing to someone else.
  return PopupAs<net::IPopup_TTCNNguoiChoi>(panelThongTinCaNhan, "Popup_TTNCCaNhan", false);
}
net::IPopup_ThongTinCaNhan* Panel_Controller::SetBangTTNCCungBan() {
  return PopupAs<net::IPopup_ThongTinCaNhan>(panelThongTinTrongBan, "Popup_TTNCCungBan", true);
}
net::IPanel_Friendlist* Panel_Controller::SetBangBanBe() {
  return PopupAs<net::IPanel_Friendlist>(panelBanBe, "Popup_DSBanBe", true);
}
net::IPanel_DSXepHang* Panel_Controller::SetBangDSXepHang() {
  return PopupAs<net::IPanel_DSXepHang>(panelXepHang, "Popup_DSXepHang", false);
}
net::IPopup_ThuGuiNhan* Panel_Controller::SetBangHopThuGuiNhan() {
  return PopupAs<net::IPopup_ThuGuiNhan>(panelHopThu_, "Popup_HopThu", true);
}
net::IPopUp_PlayersInBoard* Panel_Controller::SetBangDSNCTrongBan() {
  return PopupAs<net::IPopUp_PlayersInBoard>(panelDSNguoiChoiTrongBan, "Popup_DSNCCungBan", false);
}
net::IPanel_TTVIP* Panel_Controller::SetBangThongTinVIP() {
  return PopupAs<net::IPanel_TTVIP>(panel_TTVIP, "Popup_TTVIP", false);
}
net::IPanel_ThongTinTop* Panel_Controller::SetBangTTTop() {
  return PopupAs<net::IPanel_ThongTinTop>(panelTTTop, "Panel_TTTop", true);
}
net::IPanel_DoiMaGiftCode* Panel_Controller::SetBangNhanThuongMaGift() {
  return PopupAs<net::IPanel_DoiMaGiftCode>(panelDoiGiftCode, "Popup_Giftcode", false);
}
net::IPopup_SKGame* Panel_Controller::SetBangSuKien() { return panelSuKien(); }

// --- Dispatcher accessors ---

net::IBanChoi_Chung* Panel_Controller::CurrentBoard() {
  // The map holds references, so a board that was destroyed reads as null, just like a game that
  // has no entry.
  const BoardMap& boards_by_id = TuDienBanChoi();
  auto it = boards_by_id.find(LopLuuTruChung::getInst().GameIDCurrent);
  return it == boards_by_id.end() ? nullptr : it->second.get();
}

table::BanChoi_Chung* Panel_Controller::ShownBoard() {
  // The map stores the dispatcher's interface, so the cast recovers the table type. A null or
  // foreign board passes through as null, and a board left hidden after the player went away is
  // not counted.
  auto* board = dynamic_cast<table::BanChoi_Chung*>(CurrentBoard());
  return board && board->object().active_in_hierarchy() ? board : nullptr;
}

net::JoinTarget Panel_Controller::JoinTargetFor(EnumGameId game) {
  const std::string_view name = BoardTemplate(game);
  // Compares templates, not ids: a join for GBaCay while GBaiCao is current is kCurrent, because
  // one board serves both. The empty-name test keeps two games without boards from matching each
  // other.
  if (!name.empty() && name == BoardTemplate(LopLuuTruChung::getInst().GameIDCurrent)) {
    return net::JoinTarget::kCurrent;
  }
  const bool has_board = !name.empty() && Camera && world().resources().HasTemplate(name);
  // A game with a board is entered. One without a board is entered only when no table shows, so
  // that VaoGame can tell the player; with a table showing it is skipped, which leaves that table
  // in place.
  return has_board || !ShownBoard() ? net::JoinTarget::kEnter : net::JoinTarget::kSkip;
}

table::BanChoi_TongQuan* Panel_Controller::banChoi_TongQuan() { return banChoi_TongQuan_.get(); }

net::IPopup_TBXoXuong* Panel_Controller::panelThongBaoTuTrenXuong() {
  return panelThongBaoTuTrenXuong_.get();
}
net::IPanel_Menu* Panel_Controller::panelMenu() { return panelThanhMenu.get(); }
net::IPanel_DSGame* Panel_Controller::panelMenuGame() { return panelMenuGame_.get(); }
net::IPanel_FriendInvite* Panel_Controller::panelFriendInvite() { return panelDuocMoiChoi.get(); }

// --- Games ---

void Panel_Controller::VaoGame(EnumGameId game) {
  // Clears the lobby screens before the HUD and the board go up. GameIDCurrent is set before the
  // board is built, since CurrentBoard looks boards up by it.
  AnHetCacBang();
  SetActive(ObjectOf(banChoi_TongQuan_), true);
  LopLuuTruChung::getInst().GameIDCurrent = game;
  detail::StopMusic();

  const std::string_view name = BoardTemplate(game);
  // Only the current game's board shows: one of another game left showing (the server moved the
  // player straight to another game's table) would take no message any more.
  for (auto& [board_name, board] : boards) {
    if (board && board_name != name) board->object().SetActive(false);
  }
  bool built = false;
  if (!name.empty()) {
    // A fresh board every time: the one left from an earlier entry goes first.
    // Hidden boards count too: a table hides its board when the player leaves it.
    while (Object* old = Camera ? Camera->FindInChildren(name) : world().Find(name)) {
      // The loop ends because a destroyed board is no longer found by the search. It removes all
      // leftovers of this name, not just the first.
      world().Destroy(old);
    }
    if (world().resources().HasTemplate(name) && Camera) {
      if (Object* board = core::Tool::TaoDoiTuong(name, Camera.get(), {}, {})) {
        board->set_layer(0);
        // Kept by template name. If the object has no table component the entry is null, built
        // stays false and the entry is handled as a missing board.
        boards[std::string(name)] = board->GetComponent<table::BanChoi_Chung>();
        built = static_cast<bool>(boards[std::string(name)]);
        if (!built) platform::LogError(kTag, std::string(name) + " carries no table");
      }
    }
  }

  // Rebuilds the id map from the name map, so references to the destroyed board are replaced. Ids
  // with a shared template get the same board: GBaCay and GBaiCao both point to the one just
  // built. Ids whose board was never built get null.
  BoardMap fresh;
  for (EnumGameId id : kBoardIds) {
    auto it = boards.find(BoardTemplate(id));
    fresh[id] = it == boards.end() ? nullptr : it->second;
  }
  TuDienBanChoi() = std::move(fresh);
  if (auto* sounds = core::Sounds_Manager::Instance())
    core::Sounds_Manager::Play(sounds->vaothoatban, 1, 1);

  // Covers a game without a template name, an unregistered template, a missing camera, a failed
  // build and a board without a table.
  if (!built) KhongCoBanChoi(game);
}

void Panel_Controller::KhongCoBanChoi(EnumGameId game) {
  platform::LogWarning(kTag, "no table for game " + std::to_string(static_cast<int>(game)));
  // The join request may still be waiting, and no table will come up to end it, so the indicator
  // is lowered here.
  detail::HideLoading();
  detail::ToastText(
      platform::ui::LocalizeFormat("banchoichuaco", {net::lobby_replies::TenGame(game)}), 2);
  // The server seated the player: leave that seat again, then back to the game's bet levels
  // (the game list for a game without them).
  if (game != EnumGameId::Lobby) net::SendData::MThoatBanChoi();
  // Chooses the branch RoiBanChoi takes: true leads to the bet levels of GameIDCurrent, which
  // VaoGame has already set to this game, and false leads to the game list.
  LopLuuTruChung::getInst().ThoatBan = Panel_DSGame::KiemTraGameHienThi(game);
  RoiBanChoi();
}

void Panel_Controller::VaoMiniGame(const net::OperationResponse& r) {
  const auto key = r.parameters.Get<int64_t>(1);
  // A missing parameter and a number that is no known game both give an empty value, and the reply
  // is then dropped below.
  const auto game = key ? core::EnumFromValue<EnumGameId>(*key) : std::nullopt;
  if (!game) {
    platform::LogWarning(kTag, "mini-game reply without a game id");
    detail::HideLoading();
    return;
  }
  // A table that shows keeps the current game, or the dispatcher would reach it no more (the
  // mini-games open from the lobby; closing one goes back to the lobby's game).
  if (ShownBoard()) {
    platform::LogWarning(kTag, "a mini-game reply while a table shows; skipped");
    detail::HideLoading();
    return;
  }
  LopLuuTruChung& session = LopLuuTruChung::getInst();
  session.GameIDCurrent = *game;
  // For the other mini-games only the current game id is set here; the wheel is the one this
  // method opens.
  if (*game != EnumGameId::GVQMM) return;
  // The wheel object is kept and reused on later openings, so it is built only when the reference
  // is empty.
  if (!panelVQMM_) {
    if (!Camera || !world().resources().HasTemplate("VQMM_Game")) {
      // No wheel in this client yet: say so and stay in the lobby.
      session.GameIDCurrent = EnumGameId::Lobby;
      detail::HideLoading();
      detail::ToastText(platform::ui::LocalizeFormat("banchoichuaco", {"VQMM"}), 2);
      return;
    }
    panelVQMM_ = core::Tool::TaoDoiTuong("VQMM_Game", Camera.get(), {}, {});
  }
  // The build itself can still fail after the template check.
  if (!panelVQMM_) return;
  panelVQMM_->set_layer(0);
  if (auto* wheel = panelVQMM_->GetComponent<net::IGame_VQMM>()) {
    wheel->MoVQMM(r);
  } else {
    platform::LogError(kTag, "VQMM_Game carries no lucky wheel");
    detail::HideLoading();
  }
}

void Panel_Controller::ChoTraLoi(net::HanhDong tag) { detail::AwaitReply(tag); }

void Panel_Controller::MoThongTinCaNhan() {
  // Checked before anything is sent, so a client without the profile screen shows the toast and
  // starts no wait for a popup it cannot display.
  if (!CoManHinh(Entry::kOwnProfile)) return;
  detail::AwaitReply(net::HanhDong::XemThongTinCaNhan);
  net::SendData::XemThongTinCaNhan();
}

void Panel_Controller::RoiBanChoi() {
  // Brings the player from a table back to the lobby. ThoatBan, set before the call, decides
  // between the bet list of the same game and the list of all games.
  LopLuuTruChung& session = LopLuuTruChung::getInst();
  // The user's leave event answers a leave request too.
  core::LoadingWaits::Instance().EndReply(core::WaitChannel::kGame,
                                          static_cast<int32_t>(net::HanhDong::ThoatBanChoi),
                                          "the user left the table");
  // GTaiXiu returns to the game list even when ThoatBan is set, so no bet levels are requested for
  // it.
  if (!session.ThoatBan || session.GameIDCurrent == EnumGameId::GTaiXiu) {
    AnHetCacBang();
    SetActive(ObjectOf(banChoi_TongQuan_), false);
    HienAnDSGame(true);
    activeListBoard(false);
  } else {
    AnHetCacBang();
    HienAnDSGame(false);
    activeListBoard(true);
    HienAnMenu(true);
    SetActive(ObjectOf(banChoi_TongQuan_), false);
    // The wait is registered before the request goes out, so that a reply or a failed send finds a
    // wait to end.
    detail::AwaitReply(net::HanhDong::LayDSMucCuoc);
    net::SendData::LayDSMucCuoc(session.GameIDCurrent);
  }
  // Applies to one departure only; left set, it would also send the next one to the bet list.
  session.ThoatBan = false;
  // VaoGame stopped the music, so it resumes here if the player has it switched on.
  if (core::UserInfor::getInst().NhacNen) detail::StartMusic();
}

// --- Notices ---

void Panel_Controller::HienCacThongBao() {
  LopLuuTruChung& session = LopLuuTruChung::getInst();
  // The notices form a chain with the most pressing first. A forced rename or a server grant ends
  // this pass, and the later notices appear when the method is called again, as ClickDocThu does.
  if (session.BatBuocDoiTen) {
    SetActive(ObjectOf(panelDoiTen), true);
    return;
  }
  if (session.SoTienCongSV != 0) {
    // The reward-received popup credits the grant and runs the chain on; the chain waits for it.
    Popup(panelDoiGiftCode, Panel_DoiMaGiftCode::kTemplate, false);
    if (auto* rewards = Find<Panel_DoiMaGiftCode>(panelDoiGiftCode)) {
      rewards->ThietLapCongGoldTuServer(session.SoTienCongSV, session.LyDoCongTienSV);
    } else {
      platform::LogOnce(platform::LogLevel::kInfo, kTag, "grant",
                        "no reward popup for a server grant");
    }
    return;
  }
  if (!session.thuongDangNhap && session.responseVinhDanh)
    VinhDanh(StoredReply(*session.responseVinhDanh));
  // Events wait while a login reward is pending, and also when a link is about to open a game. The
  // stored reply is cleared only after the panel received it, so without a panel it stays for a
  // later pass.
  if (!session.thuongDangNhap && session.reponseSuKien &&
      session.GameIDDynamicLink == EnumGameId::Lobby) {
    if (net::IPopup_SKGame* events = panelSuKien()) {
      events->ThietLapDSSK(StoredReply(*session.reponseSuKien));
      session.reponseSuKien.reset();
    }
  }
  if (session.thuongDangNhap) {
    if (Object* popup = SetBangThuongDangNhap()) {
      if (auto* reward = popup->GetComponent<Popup_ThuongDangNhap>()) {
        reward->ThietLapNoiDungThuong(session.SotienthuongDangNhap);
      }
      // Cleared only when the popup was built; otherwise the reward stays pending and keeps
      // holding back the notices that depend on it.
      session.thuongDangNhap = false;
    } else {
      platform::LogOnce(platform::LogLevel::kInfo, kTag, "login reward",
                        "no login-reward popup; the reward stays pending");
    }
  }
  // Opens the wheel only with at least one spin left: a count of 0 skips it, as does a login
  // reward still pending or showVqmm already set.
  if (!session.thuongDangNhap && !session.showVqmm && core::UserInfor::getInst().SoLuotVQMM >= 1 &&
      panelThanhMenu) {
    panelThanhMenu->MoVqmm();
  }
}

void Panel_Controller::VinhDanh(const net::OperationResponse&) {
  // The argument is not used; the content comes from the reply kept in the session.
  LopLuuTruChung& session = LopLuuTruChung::getInst();
  if (!Camera || !world().resources().HasTemplate("Popup_LevelUp")) {
    platform::LogOnce(platform::LogLevel::kInfo, kTag, "level up", "no level-up popup");
    // Returns before the stored reply is cleared, so it remains available.
    return;
  }
  // The popup stays up until the player claims it (it destroys itself once hidden).
  Object* popup = core::Tool::TaoDoiTuong(Panel_LevelUp::kTemplate, Camera.get(), {}, {});
  if (auto* level_up = popup ? popup->GetComponent<Panel_LevelUp>() : nullptr) {
    // A reply the popup cannot use destroys the popup at once, so the player never faces an empty
    // one.
    if (!session.responseVinhDanh || !level_up->SetContent(*session.responseVinhDanh)) {
      world().Destroy(popup);
    } else {
      detail::HideLoading();  // the popup waits for the player's tap
      if (!popup->GetComponent<DestroyWhenHidden>()) popup->AddComponent<DestroyWhenHidden>();
    }
  }
  // Cleared whether or not the content was accepted, so that the same reply is not tried again on
  // the next pass.
  session.responseVinhDanh.reset();
}

void Panel_Controller::ThongBaoNapThe(int32_t thong_bao, int64_t menh_gia, int32_t so_vong_quay,
                                      int32_t phan_tram_tru, bool wait_call_back) {
  // The same box as the top-up panel's; the hidden panel, its inputs and its timer stay as they
  // are.
  topup::HienKetQuaNapThe(thong_bao, menh_gia, so_vong_quay, phan_tram_tru, wait_call_back);
}

void Panel_Controller::ClickDocThu() {
  net::SendData::MPause();
  // Continues the notice chain from the session's current state, so notices already dealt with are
  // passed over.
  HienCacThongBao();
}

void Panel_Controller::TaoPanelTaiXiu() {
  // The dice panel lives with the lobby, hidden until an opening reply shows it; it is built by
  // its template's name so that a client without it still runs (an opening then says so).
  constexpr std::string_view kPanel = "Panel_GameTaiXiu";
  // An existing panel is kept, which makes a repeated call harmless; without a camera or template
  // the field stays empty.
  if (panelTaiXiu_ || !Camera || !world().resources().HasTemplate(kPanel)) return;
  Object* panel = core::Tool::TaoDoiTuong(kPanel, Camera.get(), {}, {});
  if (!panel) return;
  panel->set_layer(0);
  panel->SetActive(false);
  panelTaiXiu_ = Ref<Object>(*panel);
}

void Panel_Controller::HienNutTaiXiu() {
  // Follows the player's own switch. Awake calls it for the first state and the settings popup
  // calls it again after saving.
  if (PanelDragTaiXiu) PanelDragTaiXiu->object().SetActive(core::UserInfor::getInst().BatTatTaiXiu);
}

void Panel_Controller::SetDemNguocTaiXiu(core::TrangThaiTaiXiu state, int32_t seconds,
                                         core::CuaTaiXiu result) {
  // The button keeps the countdown itself; without one the update is dropped. Awake passes the
  // session's values so that a new button starts from the current round.
  if (PanelDragTaiXiu) PanelDragTaiXiu->SetDemNguocTaiXiu(state, seconds, result);
}

void Panel_Controller::SetSoGoldThayDoiTaiXiu(core::TrangThaiTaiXiu state, int64_t gold) {
  if (PanelDragTaiXiu) PanelDragTaiXiu->SetSoGoldThayDoiTaiXiu(state, gold);
}

void Panel_Controller::LamMoNutTaiXiu(bool faded) {
  if (PanelDragTaiXiu) PanelDragTaiXiu->LamMoNutTaiXiu(faded);
}

void Panel_Controller::AnTienTaiXiu() {
  if (PanelDragTaiXiu) PanelDragTaiXiu->AnTienTaiXiu();
}

void Panel_Controller::HideDoiTen() { SetActive(ObjectOf(panelDoiTen), false); }
// This popup comes from BuildPopup, so hiding it also destroys it and the next request builds a
// new one.
void Panel_Controller::HideMuaVaoNX() { SetActive(ObjectOf(panelMuaVaoNX), false); }

}  // namespace lobby
