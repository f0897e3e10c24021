/*
 * Takes each server message that carries the custom code, finds its tag in an index built at
 * compile time and runs the one handler registered there. Events and responses have separate route
 * tables, so one tag can lead to different work in each. A message passes the code check, the
 * lookup and the gate, in that order, before its handler runs. Handlers look up their target
 * afresh on each call, through the current lobby controller or overlay, because boards and panels
 * may be absent at that moment. Other replies go straight to the functions of account_replies and
 * lobby_replies.
 */
#include "net/dispatch/parser_data_recive.h"

#include <array>
#include <string>

#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "net/command_codes.h"
#include "net/dispatch/account_replies.h"
#include "net/dispatch/lobby_replies.h"
#include "net/dispatch/reply_util.h"
#include "platform/engine/log.h"
#include "platform/localization/localization.h"

namespace net {
namespace {

using detail::Lobby;
using detail::Read;
using detail::Skipped;
using H = HanhDong;

// Who may receive a message while the session is in which state. The gate is tested before the
// route does anything, so a gated message changes nothing at all.
enum class Gate : uint8_t {
  kNone,        // always delivered
  kSeating,     // dropped while the session store's ChuaDuocVaoBan (not yet seated) is set
  kLobbyScene,  // only while "Scene_Main" is loaded and the lobby controller is registered
};

// One row of the event table and also one slot of the index. A null run marks a slot that no row
// has filled; Index and Find both rely on that, so a row must name a real function.
struct EventRoute {
  H tag = H::NONE;
  Gate gate = Gate::kNone;
  void (*run)(const EventData&) = nullptr;
};

// The same shape as EventRoute with the other message type. Keeping two types makes the compiler
// reject an event handler placed in the response table, and the reverse.
struct ResponseRoute {
  H tag = H::NONE;
  Gate gate = Gate::kNone;
  void (*run)(const OperationResponse&) = nullptr;
};

// These two overloads let the handlers and templates below ask for the tag in the same way for
// either kind of message. Inside a handler the tag is already known to be valid, since Find
// accepted it, and it mainly serves the log.
int32_t TagOf(const EventData& e) { return Parser_DataRecive::getEventTag(e); }
int32_t TagOf(const OperationResponse& r) { return Parser_DataRecive::getTag(r); }

// ---- Table routes ---------------------------------------------------------------------------

IBanChoi_Chung* Board(int32_t tag) {
  // The board is asked for on every message and not kept, as the lobby's current board can change
  // between two messages. The second test keeps a missing lobby from being reported as a missing
  // board.
  IPanel_Controller* lobby = Lobby(tag);
  IBanChoi_Chung* board = lobby ? lobby->CurrentBoard() : nullptr;
  if (lobby && !board) Skipped(tag, "no current board");
  return board;
}

// The board method is a template argument and not a run-time one, so each use yields an ordinary
// function whose address fits the run pointer and can stand in a constexpr table. With no board
// the call is simply left out.
template <void (IBanChoi_Chung::*Slot)(const EventData&)>
void ToBoard(const EventData& e) {
  if (IBanChoi_Chung* board = Board(TagOf(e))) (board->*Slot)(e);
}

// The response twin of the template above. Where a table names ToBoard with a method such as
// HaPhom, which is used for both kinds, the type of the row's run field selects the right
// overload.
template <void (IBanChoi_Chung::*Slot)(const OperationResponse&)>
void ToBoard(const OperationResponse& r) {
  if (IBanChoi_Chung* board = Board(TagOf(r))) (board->*Slot)(r);
}

// Handlers that take typed arguments read them first; a missing key drops the message.
void SanSang(const EventData& e) {
  // The uid is read before the board is looked up, so a message without key 1 ends here and never
  // reaches the board lookup.
  const auto uid = Read<int32_t>(e.parameters, 1, TagOf(e));
  if (!uid) return;
  if (IBanChoi_Chung* board = Board(TagOf(e))) board->NguoiChoiSanSang(*uid);
}

// Shared by ThayAvatarTrongBan and ThayAvartTrongBan, two separate tags whose rows pass different
// board methods. Both carry the uid in key 1 and the avatar text in key 2.
template <void (IBanChoi_Chung::*Slot)(int32_t, const std::string&)>
void UidAndAvatar(const EventData& e) {
  const auto uid = Read<int32_t>(e.parameters, 1, TagOf(e));
  const auto avatar = Read<std::string>(e.parameters, 2, TagOf(e));
  // Both keys are read before this test, so neither read depends on the other. A message with only
  // one of them changes nothing on the board.
  if (!uid || !avatar) return;
  if (IBanChoi_Chung* board = Board(TagOf(e))) (board->*Slot)(*uid, *avatar);
}

void ThayDoiGoldTrongBan(const EventData& e) {
  const auto uid = Read<int32_t>(e.parameters, 1, TagOf(e));
  // Gold is read as 64 bits while the uid is 32: an amount of 3,000,000,000 is above the 32-bit
  // limit of 2,147,483,647 but fits here.
  const auto gold = Read<int64_t>(e.parameters, 2, TagOf(e));
  if (!uid || !gold) return;
  if (IBanChoi_Chung* board = Board(TagOf(e))) board->ThayDoiGoldTrongBan(*uid, *gold);
}

void ThietLapBanChoiEvent(const EventData& e) {
  const auto rule_switch = Read<bool>(e.parameters, 1, TagOf(e));
  const auto locked = Read<bool>(e.parameters, 2, TagOf(e));
  // This tests whether the two values were present, not whether they are true. A message with key
  // 1 = false and key 2 = false passes and calls ThayDoiLuatChoi(false, false).
  if (!rule_switch || !locked) return;
  if (IBanChoi_Chung* board = Board(TagOf(e))) board->ThayDoiLuatChoi(*rule_switch, *locked);
}

// Serves two event tags, CaiDatBanChoiChan and DatLaiThamSoBanChoi. The board method takes a
// second argument besides the event, so it does not fit ToBoard and needs this wrapper.
void CaiDatBanChoiChan(const EventData& e) {
  if (IBanChoi_Chung* board = Board(TagOf(e))) board->CaiDatBanChoiChan(e, 0);
}

void ThoatBanChoiEvent(const EventData& e) {
  // The account part runs first and does not depend on a board, so it still happens when the lobby
  // has no current board. Moving it behind the board lookup would lose it in that case.
  account_replies::ThoatBanChoiSoVanChoi(e);
  ToBoard<&IBanChoi_Chung::NguoiChoiThoatBanEvent>(e);
}

void ViPhamEvent(const EventData& e) {
  if (IBanChoi_Chung* board = Board(TagOf(e))) board->ThayDoiThongTinTaiKhoanViPham(e);
}

// Responses 133 and 158 fill the Chan table's own views, and only at a Chan table.
IBanChoiChanMoi* ChanBoard(int32_t tag) {
  // The lobby is taken directly from DispatchTargets, so one log text covers all three cases: no
  // lobby, no board, or a board of another type. dynamic_cast of a null pointer gives null, so the
  // board needs no test of its own.
  IPanel_Controller* lobby = DispatchTargets::Current().lobby;
  IBanChoi_Chung* board = lobby ? lobby->CurrentBoard() : nullptr;
  auto* chan = dynamic_cast<IBanChoiChanMoi*>(board);
  if (!chan) Skipped(tag, "no Chan table");
  return chan;
}

// Two things can be missing here, the table and its settings view, and each has its own log text.
// ChanBoard has already logged the first, so this function returns without a second entry.
void XemThietLap(const OperationResponse& r) {
  IBanChoiChanMoi* chan = ChanBoard(TagOf(r));
  if (!chan) return;
  if (IThietLapBanChoiChan* view = chan->panel_thietlap()) {
    view->ThayDoi(r);
  } else {
    Skipped(TagOf(r), "no Chan settings view");
  }
}

// Works like XemThietLap, but on the view that panel_Xemga returns.
void XemGaDiem(const OperationResponse& r) {
  IBanChoiChanMoi* chan = ChanBoard(TagOf(r));
  if (!chan) return;
  if (IPanelXemGa* view = chan->panel_Xemga()) {
    view->XemCuocGaDiem(r);
  } else {
    Skipped(TagOf(r), "no Chan kitty view");
  }
}

// ---- Lobby and mini-game routes -------------------------------------------------------------

// A panel that the controller holds, or nothing (logged once per tag).
template <typename Panel>
Panel* Held(Panel* (IPanel_Controller::*field)(), int32_t tag, std::string_view name) {
  // Panel is deduced from the member function passed as field, so callers need not name it. That
  // function is called exactly once, which matters because it may be an opener and not a plain
  // getter. The name is used only in the log text.
  IPanel_Controller* lobby = Lobby(tag);
  Panel* panel = lobby ? (lobby->*field)() : nullptr;
  if (lobby && !panel) Skipped(tag, "no " + std::string(name));
  return panel;
}

// A panel the controller opens first (`SetBang*`), then fills.
template <typename Panel, void (Panel::*Fill)(const OperationResponse&)>
void OpenThen(Panel* (IPanel_Controller::*open)(), const OperationResponse& r) {
  // The opener is passed to Held as if it were a getter: calling it opens the panel and returns
  // it. The fill step therefore runs on a panel that is already open, and is skipped when the
  // opener returns null.
  if (Panel* panel = Held(open, TagOf(r), "panel")) (panel->*Fill)(r);
}

// Fills a panel that the controller already holds and does not open one. Choose this for a reply
// that should update a panel only if it exists; OpenPanel is for a reply that has to bring its
// panel up.
template <typename Panel, Panel* (IPanel_Controller::*Field)(),
          void (Panel::*Fill)(const OperationResponse&)>
void ToPanel(const OperationResponse& r) {
  if (Panel* panel = Held(Field, TagOf(r), "panel")) (panel->*Fill)(r);
}

// Moves the opener from a run-time argument to a template argument, so that the result has the
// plain signature that a table row needs. Field and Open have the same type, so the compiler
// cannot tell a getter from an opener in a row.
template <typename Panel, Panel* (IPanel_Controller::*Open)(),
          void (Panel::*Fill)(const OperationResponse&)>
void OpenPanel(const OperationResponse& r) {
  OpenThen<Panel, Fill>(Open, r);
}

// Replies 215 and 216 (a card's code taken, a card topped up): the wait ends whatever follows,
// then the shop asks for the card's detail in its new state.
void DoiTheXong(const OperationResponse& r) {
  // This comes first because ToPanel may find no lobby or no shop and then does nothing. In the
  // other order the code would still run both, but the wait would end only after the shop had been
  // refreshed.
  lobby_replies::KetThucCho(r);
  ToPanel<IPanelShop, &IPanel_Controller::panelDoiThuong, &IPanelShop::LamMoiChiTiet>(r);
}

void HuyKetBan(const OperationResponse& r) {
  // The banner is requested before any lookup, so it does not depend on the friend list being open
  // or on key 1 being present.
  detail::Banner(TagOf(r), "XOAKETBAN");
  IPanel_Controller* lobby = Lobby(TagOf(r));
  IPanel_Friendlist* friends = lobby ? lobby->panelFriendlist() : nullptr;
  if (!friends) return;  // the list is not open: nothing to update
  // The id is read only once the list is known to exist. Without key 1 there is no telling which
  // friend to remove, so the list stays as it is.
  if (const auto id = Read<int32_t>(r.parameters, 1, TagOf(r))) friends->XoaBan(*id);
}

void MoiChoi(const OperationResponse& r) {
  using core::EnumGameId;
  // An invitation is dropped without a log entry when the lobby scene is not loaded or the user's
  // NhanMoiChoi flag is off. Both are ordinary states, not faults in the message.
  if (!detail::InLobbyScene() || !core::UserInfor::getInst().NhanMoiChoi) return;
  // While one of these four games is the current one, no invitation is shown. A new game shows
  // invitations unless it is added to this list, because the default branch goes on to the panel.
  switch (core::LopLuuTruChung::getInst().GameIDCurrent) {
    case EnumGameId::GVQMM:
    case EnumGameId::GXeng:
    case EnumGameId::GJackPot:
    case EnumGameId::GVeCao:
      return;
    default:
      break;
  }
  if (auto* invite = Held(&IPanel_Controller::panelFriendInvite, TagOf(r), "invitation panel")) {
    invite->ThietLapNoiDung(r);
  }
}

void VaoMiniGame(const OperationResponse& r) {
  if (IPanel_Controller* lobby = Lobby(TagOf(r))) lobby->VaoMiniGame(r);
}

// Used for the replies to MuaLuotChoiVQMM and QuayVQMM. Unlike ToPanel, it logs nothing of its own
// when the lobby holds no wheel panel; the reply then has no effect.
template <void (IGame_VQMM::*Fill)(const OperationResponse&)>
void ToWheel(const OperationResponse& r) {
  IPanel_Controller* lobby = Lobby(TagOf(r));
  if (IGame_VQMM* wheel = lobby ? lobby->panelVQMM() : nullptr) (wheel->*Fill)(r);
}

void XoaThu(const OperationResponse& r) {
  IPanel_Controller* lobby = Lobby(TagOf(r));
  // XoaThu takes no argument, so nothing from the reply apart from its tag is used. If the mail
  // popup is not held, there is nothing to update.
  if (IPopup_ThuGuiNhan* mail = lobby ? lobby->panelHopThu() : nullptr) mail->XoaThu();
}

void XemGiftCode(const OperationResponse& r) {
  IPanel_Controller* lobby = Lobby(TagOf(r));
  // The popup is filled only if the controller holds it. This reply does not open it, and its
  // absence is not logged here.
  if (IPopup_SDGiftCode* codes = lobby ? lobby->panelGiftCode() : nullptr) {
    codes->ThietLapDSMaThuong(r);
  }
}

void ThongBaoTucThoi(const OperationResponse& r) {
  const auto text = Read<std::string>(r.parameters, 1, TagOf(r));
  const auto value = Read<int32_t>(r.parameters, 2, TagOf(r));
  // The notice needs both its text and its number, so half a message shows nothing. As before,
  // presence is what counts: a value of 0 in key 2 is accepted.
  if (!text || !value) return;
  if (auto* notice = Held(&IPanel_Controller::panelTBTucThoi, TagOf(r), "instant notice")) {
    notice->ThietLapNoiDungThongBaoTucThoi(*text, *value);
  }
}

// The one lookup of the dice panel for events and responses alike, so each of them logs a missing
// panel under the same text.
IPanel_GameTaiXiu* TaiXiu(int32_t tag) {
  return Held(&IPanel_Controller::panelTaiXiu, tag, "dice panel");
}

void MoTaiXiu(const OperationResponse& r) {
  // Code 0 means that the game may open. Every other code leads to the maintenance banner below,
  // and the dice panel is then not looked up.
  if (r.return_code == 0) {
    if (IPanel_GameTaiXiu* dice = TaiXiu(TagOf(r))) {
      dice->BatGameTaiXiu(r);
    } else if (Lobby(TagOf(r))) {
      // No dice game in this client yet: say so, as for the other games it lacks.
      detail::ToastText(platform::ui::LocalizeFormat("banchoichuaco", {"Tài Xỉu"}), 2);
    }
    return;
  }
  // Lobby and banner are tested separately because the last step of this branch needs only the
  // lobby.
  IPanel_Controller* lobby = Lobby(TagOf(r));
  if (IPopup_TBXoXuong* banner = lobby ? lobby->panelThongBaoTuTrenXuong() : nullptr) {
    banner->SetContentShow("Game Tài Xỉu hiện đang bảo trì");
  }
  // Stands outside the banner test, so the call is made even when the lobby holds no banner panel.
  if (lobby) lobby->HideSoTienThayDoiTaiXiu();
}

// Its rows use the kLobbyScene gate, so the scene and the controller were checked just before this
// runs. The panel itself may still be absent, which TaiXiu handles.
template <void (IPanel_GameTaiXiu::*Fill)(const EventData&)>
void TaiXiuEvent(const EventData& e) {
  if (IPanel_GameTaiXiu* dice = TaiXiu(TagOf(e))) (dice->*Fill)(e);
}

// Its rows have no gate, unlike those of the dice events, so here the lobby may be missing too.
// Held then returns null and the reply is dropped.
template <void (IPanel_GameTaiXiu::*Fill)(const OperationResponse&)>
void TaiXiuResponse(const OperationResponse& r) {
  if (IPanel_GameTaiXiu* dice = TaiXiu(TagOf(r))) (dice->*Fill)(r);
}

void XemMaThuongTheCao(const OperationResponse& r) {
  // Neither a missing list nor a missing popup may return early from here, since the loading
  // indicator still has to be hidden below. An empty list counts as read and is passed on, because
  // the test asks only whether a value is present.
  if (auto codes = Read<std::vector<std::string>>(r.parameters, 1, TagOf(r))) {
    if (auto* events = Held(&IPanel_Controller::panelSuKien, TagOf(r), "events popup")) {
      events->ThietLapDSMaThuong(*codes);
    }
  }
  // The request showed the loading indicator; this reply is its only end.
  detail::HideLoading();
}

void MoHomQua(const OperationResponse& r) {
  // The lobby counts here only while its scene is loaded, a check made in the handler because the
  // row for this tag has no gate.
  IPanel_Controller* lobby = detail::LobbyInScene();
  if (!lobby) return;
  // The two popups are independent. The same reply goes to each one that is held, so either, both
  // or neither may act on it.
  if (IPopup_MoRuongThuong* chest = lobby->panelMoRuong()) chest->MoRuongResponse(r);
  if (IPopup_MoThuongNgay* daily = lobby->panelMoThuongNgay()) daily->MoThuongNgay(r);
}

void XemQuangCao(const OperationResponse& r) {
  const auto kind = Read<uint8_t>(r.parameters, 3, TagOf(r));
  const auto amount = Read<int64_t>(r.parameters, 1, TagOf(r));
  const auto new_value = Read<int64_t>(r.parameters, 2, TagOf(r));
  // All three values are required, and zero is a valid value for each of them. Only after this
  // test is the overlay looked up.
  if (!kind || !amount || !new_value) return;
  // The reward goes to the global overlay and not to the lobby, so this reply can be handled while
  // no lobby is registered.
  IPanelGlobal_Controller* overlay = DispatchTargets::Current().overlay;
  if (!overlay) {
    Skipped(TagOf(r), "no overlay");
    return;
  }
  overlay->NhanThuongQuangCao(static_cast<LoaiQuangCao>(*kind), *amount, *new_value);
}

void NapThe(const OperationResponse& r) {
  const auto& p = r.parameters;
  const int32_t tag = TagOf(r);
  // Unlike the other handlers with typed arguments, this one does not stop at a missing key, since
  // the panels have to learn that the top-up has ended. The optional values are kept as they are
  // and replaced by defaults only at the call.
  const auto thong_bao = Read<int32_t>(p, 5, tag);
  const auto menh_gia = Read<int64_t>(p, 6, tag);
  const auto so_vong = Read<int32_t>(p, 7, tag);
  const auto phan_tram = Read<int32_t>(p, 8, tag);
  const auto wait = Read<bool>(p, 9, tag);
  IPanel_Controller* lobby = Lobby(tag);
  if (!lobby) return;
  // Without a readable result nothing can be told (as for 999), but the top-up is over: the
  // panel still hears it, so its support timer stops. The other keys default to nothing.
  const int32_t result = thong_bao.value_or(999);
  // An active shop panel shows the result itself. If it is absent or held but inactive, the lobby
  // controller does, so the result is reported once and in one place.
  IPanel_BuyCoinCard* shop = lobby->panelShop();
  if (shop && shop->IsActive()) {
    shop->ThongBaoNapThe(result, menh_gia.value_or(0), so_vong.value_or(0),
                         phan_tram.value_or(0), wait.value_or(false));
  } else {
    lobby->ThongBaoNapThe(result, menh_gia.value_or(0), so_vong.value_or(0),
                          phan_tram.value_or(0), wait.value_or(false));
  }
  // The top-up is over whatever the reply held: stop waiting for it.
  if (IPanelShop* exchange = lobby->panelDoiThuong()) exchange->DungHieuUngNapTheHotline();
}

void DoiTheCao(const OperationResponse& r) {
  const auto result = Read<uint8_t>(r.parameters, 1, TagOf(r));
  // Zero is a valid result and passes this test. Only a reply whose key 1 cannot be read is
  // dropped.
  if (!result) return;
  if (auto* shop = Held(&IPanel_Controller::panelDoiThuong, TagOf(r), "exchange shop")) {
    // The shop receives the result code on its own and the whole reply as the last argument, so it
    // can read further keys itself.
    shop->ThietLapThongBaoDoiThe(*result, std::string(), std::string(), 0, 0, r);
  }
}

// For a tag that is known but needs no work, at present KetBan. Having a function here keeps its
// slot filled, so Routable does not log the reply as having no route.
void Nothing(const OperationResponse&) {}

// ---- The routing table ----------------------------------------------------------------------

using C = IPanel_Controller;
// The gate is open once the session's ChuaDuocVaoBan flag is false. Table rows use it so that a
// message does not reach a board before the user is seated.
constexpr Gate kSeated = Gate::kSeating;
constexpr Gate kAlways = Gate::kNone;

// The order of the rows has no effect, because Index places each one by its tag. A new event needs
// one row here and no other registration. Among the table messages only CanCuaXocDia is delivered
// without the seating gate, so check the gate of a row before copying it.
constexpr EventRoute kEventRoutes[] = {
    // Table messages, to the current board.
    {H::VaoBan, kSeated, &ToBoard<&IBanChoi_Chung::Event_OtherPlayerJoin>},
    {H::ChatRoom, kSeated, &ToBoard<&IBanChoi_Chung::ChatGame>},
    {H::SanSang, kSeated, &SanSang},
    {H::BDGame, kSeated, &ToBoard<&IBanChoi_Chung::Event_StartGame>},
    {H::BDVongChoiMoi, kSeated, &ToBoard<&IBanChoi_Chung::Event_BatDauVongChoiMoi>},
    {H::DanhBai, kSeated, &ToBoard<&IBanChoi_Chung::Event_DanhBai>},
    {H::HaPhom, kSeated, &ToBoard<&IBanChoi_Chung::HaPhom>},
    {H::GuiBai, kSeated, &ToBoard<&IBanChoi_Chung::GuiBai>},
    {H::BocBaiMoi, kSeated, &ToBoard<&IBanChoi_Chung::BocBaiMoiEvent>},
    {H::AnBai, kSeated, &ToBoard<&IBanChoi_Chung::AnBaiEvent>},
    {H::ChiaBai, kSeated, &ToBoard<&IBanChoi_Chung::Event_ChiaBai>},
    {H::ThayDoiChuBan, kSeated, &ToBoard<&IBanChoi_Chung::Event_ThayDoiChuBan>},
    {H::ThoatBanChoi, kSeated, &ThoatBanChoiEvent},
    {H::TinhKetQua, kSeated, &ToBoard<&IBanChoi_Chung::Event_TinhKetQuaVanChoi>},
    {H::DungDaoCuGiaoLuu, kSeated, &ToBoard<&IBanChoi_Chung::SuDungDaoCuGiaoLuu>},
    {H::DungLen, kSeated, &ToBoard<&IBanChoi_Chung::NguoiChoiDungDay>},
    {H::BoLuot, kSeated, &ToBoard<&IBanChoi_Chung::BoLuot>},
    {H::TinhKQVongDacBiet, kSeated, &ToBoard<&IBanChoi_Chung::TinhKetQuaVongDacBiet>},
    {H::KetThucVanDau, kSeated, &ToBoard<&IBanChoi_Chung::KetThucVanDau>},
    {H::EarlyWin, kSeated, &ToBoard<&IBanChoi_Chung::ToiTrang>},
    {H::DatCuoc, kSeated, &ToBoard<&IBanChoi_Chung::DatCuocEvent>},
    {H::DemNguocVaoVanMoi, kSeated, &ToBoard<&IBanChoi_Chung::Event_DemNguocVaoVanMoi>},
    {H::CaiCanCua, kSeated, &ToBoard<&IBanChoi_Chung::CaiCanCuaEvent>},
    {H::TungXucXac, kSeated, &ToBoard<&IBanChoi_Chung::HanhDongTungXucXac>},
    {H::DatCuaTaiXiu, kSeated, &ToBoard<&IBanChoi_Chung::DatCuaTaiXiu>},
    {H::KetThucTungXucXac, kSeated, &ToBoard<&IBanChoi_Chung::KetThucTungXucXac>},
    {H::DemNguocBaoSam, kSeated, &ToBoard<&IBanChoi_Chung::DemNguocBaoSam>},
    {H::BaoSam, kSeated, &ToBoard<&IBanChoi_Chung::NguoiChoiBaoSam>},
    {H::BanCua, kSeated, &ToBoard<&IBanChoi_Chung::BanCua>},
    {H::MuaCua, kSeated, &ToBoard<&IBanChoi_Chung::MuaCua>},
    {H::DatCuaXocDia, kSeated, &ToBoard<&IBanChoi_Chung::DatCuaXocDia>},
    {H::MoBat, kSeated, &ToBoard<&IBanChoi_Chung::MoBat>},
    {H::ChonNguoiLamCai, kSeated, &ToBoard<&IBanChoi_Chung::ChonNguoiLamCaiXocDia>},
    {H::XocDia, kSeated, &ToBoard<&IBanChoi_Chung::HanhDongXocDia>},
    {H::HienBaiThangEarlyWin, kSeated, &ToBoard<&IBanChoi_Chung::HienBaiThangToiTrang>},
    {H::DatLaiCuoc, kSeated, &ToBoard<&IBanChoi_Chung::DatLaiCuoc>},
    {H::GapDoiDatCuoc, kSeated, &ToBoard<&IBanChoi_Chung::GapDoiDatCuoc>},
    {H::TayBaiXiTo, kSeated, &ToBoard<&IBanChoi_Chung::TayBaiXiTo>},
    {H::XepBaiMauBinh, kSeated, &ToBoard<&IBanChoi_Chung::XepBaiMauBinh>},
    {H::ThayVatPhamTrongBan, kSeated, &ToBoard<&IBanChoi_Chung::DoiVatPhamTrongBan>},
    {H::ThayAvatarTrongBan, kSeated, &UidAndAvatar<&IBanChoi_Chung::DoiAnhDDTrongBan>},
    {H::ThayDoiGoldTrongBan, kSeated, &ThayDoiGoldTrongBan},
    {H::CapNhatThongTinBan, kSeated, &ToBoard<&IBanChoi_Chung::ThayDoiThongTinBanChoi>},
    {H::ThietLapBanChoi, kSeated, &ThietLapBanChoiEvent},
    {H::ThayDoiThongTinTKSaiPham, kSeated, &ViPhamEvent},
    {H::ThayAvartTrongBan, kSeated, &UidAndAvatar<&IBanChoi_Chung::ThayAvaTrongBan>},
    {H::GopGa, kSeated, &ToBoard<&IBanChoi_Chung::GopGaChungEvent>},
    {H::LatBai, kSeated, &ToBoard<&IBanChoi_Chung::LatBaiEvent>},
    {H::BatDauChoiChan, kSeated, &ToBoard<&IBanChoi_Chung::BatDauChoiChan>},
    {H::MoNoc, kSeated, &ToBoard<&IBanChoi_Chung::MoNoc>},
    {H::CuaDuoi, kSeated, &ToBoard<&IBanChoi_Chung::CuaDuoi>},
    {H::Chiu, kSeated, &ToBoard<&IBanChoi_Chung::Chiu>},
    {H::ChoChiu, kSeated, &ToBoard<&IBanChoi_Chung::ChoChiu>},
    {H::ChoXuongCuoc, kSeated, &ToBoard<&IBanChoi_Chung::ChoXuongCuoc>},
    {H::XuongCuoc, kSeated, &ToBoard<&IBanChoi_Chung::NCXuongCuoc>},
    {H::BoChiu, kSeated, &ToBoard<&IBanChoi_Chung::BoChiu>},
    {H::BoU, kSeated, &ToBoard<&IBanChoi_Chung::BoU>},
    {H::TraCua, kSeated, &ToBoard<&IBanChoi_Chung::TraCua>},
    {H::XemNoc, kSeated, &ToBoard<&IBanChoi_Chung::XemNoc>},
    {H::CaiDatBanChoiChan, kSeated, &CaiDatBanChoiChan},
    {H::DatLaiThamSoBanChoi, kSeated, &CaiDatBanChoiChan},
    {H::VaoGa, kSeated, &ToBoard<&IBanChoi_Chung::VaoGaLang>},
    {H::ChoU, kSeated, &ToBoard<&IBanChoi_Chung::ChoU>},
    {H::BiBaoLoi, kSeated, &ToBoard<&IBanChoi_Chung::BiBaoLoi>},
    {H::HoaCaLang, kSeated, &ToBoard<&IBanChoi_Chung::HoaCaLang>},
    {H::RutThemBaiXiDach, kSeated, &ToBoard<&IBanChoi_Chung::RutThemBaiXiDach>},
    {H::DangXiDach, kSeated, &ToBoard<&IBanChoi_Chung::DangXiDach>},
    {H::XetXiDach, kSeated, &ToBoard<&IBanChoi_Chung::XetXiDach>},
    {H::XetHetXiDach, kSeated, &ToBoard<&IBanChoi_Chung::XetHetXiDach>},
    {H::CapNhapTienGaChan, kSeated, &ToBoard<&IBanChoi_Chung::CapNhatTienGaEvent>},
    {H::CapNhatTrangThaiDanhQuay, kSeated, &ToBoard<&IBanChoi_Chung::Event_CapNhatDanhQuay>},
    {H::CanCuaXocDia, kAlways, &ToBoard<&IBanChoi_Chung::CaiCanCuaXocDia>},
    {H::DemNguocChonCuoc, kSeated, &ToBoard<&IBanChoi_Chung::DemNguocChonCuoc>},
    {H::ThayDoiTrangThaiChonOanTuTi, kSeated,
     &ToBoard<&IBanChoi_Chung::ThayDoiTrangThaiChonOanTuTi>},

    // The dice game, in the lobby only.
    {H::DatCuocTaiXiuMoi, Gate::kLobbyScene, &TaiXiuEvent<&IPanel_GameTaiXiu::DatCuocTaiXiuMoi>},
    {H::DemNguocDatCuocTaiXiu, Gate::kLobbyScene,
     &TaiXiuEvent<&IPanel_GameTaiXiu::DemNguocDatCuocTaiXiu>},
    {H::KetThucDatCuocTaiXiu, Gate::kLobbyScene,
     &TaiXiuEvent<&IPanel_GameTaiXiu::KetThucDatCuocTaiXiu>},

    // Inline handlings.
    {H::ThongBaoTuSerVer, kAlways, &lobby_replies::ThongBaoTuSerVer},
    {H::DemNguocTaiXiuChung, kAlways, &lobby_replies::DemNguocTaiXiuChung},
    {H::ReloadClientConfig, kAlways, &account_replies::ReloadClientConfig},
};

// In the table group only DanhBai and ThoatBanChoi skip the seating gate. The lobby rows and the
// inline rows are all ungated; where the scene matters, as in MoiChoi and MoHomQua, the handler
// checks it. This also lets replies that end a wait, such as XemMaThuongTheCao, do so in any
// state. A gate on such a row would leave the loading indicator on screen whenever it was closed.
constexpr ResponseRoute kResponseRoutes[] = {
    // Table messages, to the current board. The join reply (9) goes through its inline handling.
    {H::DanhBai, kAlways, &ToBoard<&IBanChoi_Chung::LoiDanhBai>},
    {H::HaPhom, kSeated, &ToBoard<&IBanChoi_Chung::HaPhom>},
    {H::GuiBai, kSeated, &ToBoard<&IBanChoi_Chung::GuiBai>},
    {H::BocBaiMoi, kSeated, &ToBoard<&IBanChoi_Chung::BocBaiMoiRespon>},
    {H::AnBai, kSeated, &ToBoard<&IBanChoi_Chung::LoiAnBai>},
    {H::ChiaBai, kSeated, &ToBoard<&IBanChoi_Chung::Response_ChiaBai>},
    {H::ThoatBanChoi, kAlways, &ToBoard<&IBanChoi_Chung::DangKyThoatBanResponse>},
    {H::TinhKetQua, kSeated, &ToBoard<&IBanChoi_Chung::Respon_TinhKetQuaVanChoi>},
    {H::KetThucVanDau, kSeated, &ToBoard<&IBanChoi_Chung::KetThucVanDau>},
    {H::DatCuoc, kSeated, &ToBoard<&IBanChoi_Chung::DatCuocResponse>},
    {H::CaiCanCua, kSeated, &ToBoard<&IBanChoi_Chung::CaiCanCua>},
    {H::DatCuaTaiXiu, kSeated, &ToBoard<&IBanChoi_Chung::DatCua>},
    {H::DangKyLamCai, kSeated, &ToBoard<&IBanChoi_Chung::DangKyLamCaiXocDia>},
    {H::BanCua, kSeated, &ToBoard<&IBanChoi_Chung::BanCua>},
    {H::DatCuaXocDia, kSeated, &ToBoard<&IBanChoi_Chung::DatCuaXocDia>},
    {H::HandRankHienTai, kSeated, &ToBoard<&IBanChoi_Chung::onHandRank>},
    {H::GapDoiDatCuoc, kSeated, &ToBoard<&IBanChoi_Chung::GapDoiDatCuoc>},
    {H::TayBaiXiTo, kSeated, &ToBoard<&IBanChoi_Chung::TayBaiXiTo>},
    {H::XepBaiMauBinh, kSeated, &ToBoard<&IBanChoi_Chung::XepBaiMauBinh>},
    {H::XemLichSuBauCua, kSeated, &ToBoard<&IBanChoi_Chung::SetListLichSuBauCua>},
    {H::GopGa, kSeated, &ToBoard<&IBanChoi_Chung::GopGaChungResponse>},
    {H::LatBai, kSeated, &ToBoard<&IBanChoi_Chung::LatBaiResponse>},
    {H::BaoU, kSeated, &ToBoard<&IBanChoi_Chung::LoiBaoU>},
    {H::TraCua, kSeated, &ToBoard<&IBanChoi_Chung::TraCuaOperation>},
    {H::XemThietLap, kSeated, &XemThietLap},
    {H::RutThemBaiXiDach, kSeated, &ToBoard<&IBanChoi_Chung::RutThemBaiXiDach>},
    {H::DangXiDach, kSeated, &ToBoard<&IBanChoi_Chung::DangXiDach>},
    {H::CapNhapTienGaChan, kSeated, &ToBoard<&IBanChoi_Chung::CapNhatTienGaRespon>},
    {H::XemGaDiem, kSeated, &XemGaDiem},
    {H::ChonKieuCuocOanTuTi, kSeated, &ToBoard<&IBanChoi_Chung::ChonKieuCuocOanTuTi>},
    {H::RandomKieuCuocOanTuTi, kSeated, &ToBoard<&IBanChoi_Chung::RandomKieuCuoc>},
    {H::BaoBinh, kSeated, &ToBoard<&IBanChoi_Chung::BaoBinhMauBinh>},

    // Lobby panels and mini-games.
    {H::LayDSMucCuoc, kAlways,
     &ToPanel<IPanel_DSChonBanChoi, &C::panelListMucCuoc, &IPanel_DSChonBanChoi::TaoDSBanChoi>},
    {H::XemThongTinCaNhan, kAlways,
     &OpenPanel<IPopup_TTCNNguoiChoi, &C::SetBangThongTinCaNhanNC,
                &IPopup_TTCNNguoiChoi::ThietLapThongTinNC>},
    {H::XemThongTinNguoiChoiCungBan, kAlways,
     &OpenPanel<IPopup_ThongTinCaNhan, &C::SetBangTTNCCungBan,
                &IPopup_ThongTinCaNhan::ThietLapThongTin>},
    {H::HuyKetBan, kAlways, &HuyKetBan},
    {H::LayDanhSachMoiChoi, kAlways,
     &ToPanel<IPanel_DSMoiChoi, &C::panelDSMoiChoi, &IPanel_DSMoiChoi::ThietLapDSMoiChoi>},
    {H::MoiChoi, kAlways, &MoiChoi},
    {H::VaoMiniGame, kAlways, &VaoMiniGame},
    {H::MuaLuotChoiVQMM, kAlways, &ToWheel<&IGame_VQMM::MuaLuotQuayVQMM>},
    {H::QuayVQMM, kAlways, &ToWheel<&IGame_VQMM::QuayVQMM>},
    {H::LayDSBanBe, kAlways,
     &OpenPanel<IPanel_Friendlist, &C::SetBangBanBe, &IPanel_Friendlist::ThietLapDSBanBe>},
    {H::XemThongTinBanBe, kAlways,
     &OpenPanel<IPanel_Friendlist, &C::SetBangBanBe, &IPanel_Friendlist::LayThongTinChiTietBanBe>},
    {H::XemXepHang, kAlways,
     &OpenPanel<IPanel_DSXepHang, &C::SetBangDSXepHang, &IPanel_DSXepHang::ThietLapDSXepHang>},
    {H::XoaThu, kAlways, &XoaThu},
    {H::XemHopThu, kAlways,
     &OpenPanel<IPopup_ThuGuiNhan, &C::SetBangHopThuGuiNhan,
                &IPopup_ThuGuiNhan::ThietLapNoiDungThu>},
    {H::XemGiftCode, kAlways, &XemGiftCode},
    {H::ThongBaoTucThoi, kAlways, &ThongBaoTucThoi},
    {H::XemTBBaoTriThe, kAlways,
     &ToPanel<IPanel_BuyCoinCard, &C::panelShop, &IPanel_BuyCoinCard::ThietLapThongBaoBaoTriThe>},
    {H::XemDanhSachNguoiChoiTrongBan, kAlways,
     &OpenPanel<IPopUp_PlayersInBoard, &C::SetBangDSNCTrongBan,
                &IPopUp_PlayersInBoard::SetContent>},
    {H::XemThongTinVIP, kAlways,
     &OpenPanel<IPanel_TTVIP, &C::SetBangThongTinVIP, &IPanel_TTVIP::ThietLapThongTinVIP>},
    {H::MoTaiXiu, kAlways, &MoTaiXiu},
    {H::DatCuocTaiXiuMoi, kAlways, &TaiXiuResponse<&IPanel_GameTaiXiu::DatCuocTaiXiuMoi>},
    {H::XemLichSuTaiXiu, kAlways, &TaiXiuResponse<&IPanel_GameTaiXiu::ThietLapLichSuTaiXiu>},
    {H::XemXepHangTaiXiu, kAlways, &TaiXiuResponse<&IPanel_GameTaiXiu::ThietLapXepHangTaiXiu>},
    {H::XemHoanPhe, kAlways,
     &OpenPanel<IPanel_TTVIP, &C::SetBangThongTinVIP, &IPanel_TTVIP::SetTTHoanPhe>},
    {H::XemMaThuongTheCao, kAlways, &XemMaThuongTheCao},
    {H::MoHomQua, kAlways, &MoHomQua},
    {H::XemQuangCao, kAlways, &XemQuangCao},
    {H::NapThe, kAlways, &NapThe},
    {H::XemThongTinTop, kAlways,
     &OpenPanel<IPanel_ThongTinTop, &C::SetBangTTTop, &IPanel_ThongTinTop::LayThongTinTop>},
    {H::LayDsDoiTheCao, kAlways,
     &ToPanel<IPanelShop, &C::panelDoiThuong, &IPanelShop::ThietLapThongTinDoiTheCao>},
    {H::XemDanhSachDoiThuong, kAlways,
     &ToPanel<IPanelShop, &C::panelDoiThuong, &IPanelShop::ThietLapDSDoiThuong>},
    {H::XemLichSuDoiThuong, kAlways,
     &ToPanel<IPanelShop, &C::panelDoiThuong, &IPanelShop::ThietLapLichSuDaDoi>},
    {H::XemChiTietLichSu, kAlways,
     &ToPanel<IPanelShop, &C::panelDoiThuong, &IPanelShop::ThietLapChiTietDoiThuong>},
    {H::DoiTheCao, kAlways, &DoiTheCao},

    // Inline handlings.
    {H::DangNhap, kAlways, &account_replies::DangNhap},
    {H::UploadAvatar, kAlways, &account_replies::UploadAvatar},
    {H::ThanhToanIAP, kAlways, &account_replies::ThanhToanIAP},
    {H::ThuongDangNhap, kAlways, &account_replies::ThuongDangNhap},
    {H::TaoBanChoi, kAlways, &lobby_replies::TaoBanChoi},
    {H::VaoBan, kAlways, &lobby_replies::VaoBan},
    {H::SuKienGame, kAlways, &lobby_replies::SuKienGame},
    {H::LayClientConfig, kAlways, &account_replies::LayClientConfig},
    {H::VaoGame, kAlways, &lobby_replies::VaoGame},
    {H::ChuyenVaoBan, kAlways, &lobby_replies::ChuyenVaoBan},
    {H::BDGame, kAlways, &lobby_replies::BDGame},
    {H::ChoiNgay, kAlways, &lobby_replies::ChoiNgay},
    {H::KetNoiLai, kAlways, &account_replies::KetNoiLai},
    {H::KetBan, kAlways, &Nothing},
    {H::ChonChoNgoi, kAlways, &lobby_replies::ChonChoNgoi},
    {H::LayDSGame, kAlways, &lobby_replies::LayDSGame},
    {H::ThayDoiGold, kAlways, &account_replies::ThayDoiGold},
    {H::GuiThu, kAlways, &lobby_replies::GuiThu},
    {H::CoThuMoi, kAlways, &lobby_replies::CoThuMoi},
    {H::NhapGiftCode, kAlways, &lobby_replies::NhapGiftCode},
    {H::DoiAvar, kAlways, &account_replies::DoiAvar},
    {H::ThayDoiMatKhau, kAlways, &account_replies::ThayDoiMatKhau},
    {H::CapNhatThongTin, kAlways, &account_replies::CapNhatThongTin},
    {H::CoKhuyenMai, kAlways, &lobby_replies::CoKhuyenMai},
    {H::XemKhuyenMai, kAlways, &lobby_replies::XemKhuyenMai},
    {H::ThongBaoTuSerVer, kAlways, &lobby_replies::ThongBaoTuSerVer},
    {H::BaoTriServer, kAlways, &lobby_replies::BaoTriServer},
    {H::BatBuocUpdate, kAlways, &lobby_replies::BatBuocUpdate},
    {H::ThietLapBanChoi, kAlways, &lobby_replies::ThietLapBanChoi},
    {H::DoiTenHienThi, kAlways, &account_replies::DoiTenHienThi},
    {H::ThayDoiThongTinTKSaiPham, kAlways, &account_replies::ThayDoiThongTinTKSaiPham},
    {H::CongTienTuServer, kAlways, &account_replies::CongTienTuServer},
    {H::ThongBaoServerChoUser, kAlways, &lobby_replies::ThongBaoServerChoUser},
    {H::CoGiftcodeMoi, kAlways, &lobby_replies::CoGiftcodeMoi},
    {H::ThayDoiTienTaiXiu, kAlways, &lobby_replies::ThayDoiTienTaiXiu},
    {H::DangKyNotify, kAlways, &account_replies::DangKyNotify},
    {H::ThoatRoom, kAlways, &account_replies::ThoatRoom},
    {H::CapNhatTrangThaiHomQua, kAlways, &lobby_replies::CapNhatTrangThaiHomQua},
    {H::DongBoTaiKhoan, kAlways, &account_replies::DongBoTaiKhoan},
    {H::CapNhatDSTop, kAlways, &lobby_replies::CapNhatDSTop},
    {H::CapNhatLevelVinhDanh, kAlways, &lobby_replies::CapNhatLevelVinhDanh},
    {H::DaDuocDuyetThuong, kAlways, &lobby_replies::DaDuocDuyetThuong},
    {H::HienMaThe, kAlways, &DoiTheXong},
    {H::NapTheVaoGameTheoMaDoiThuong, kAlways, &DoiTheXong},
};

// The size of both index arrays is the number of names in the enum. A routed tag must therefore
// have a value below that number: with 200 names, the highest usable value would be 199.
constexpr size_t kTagCount = core::EnumNames<HanhDong>::kNames.size();

// One slot per tag; a kind and tag appear at most once.
template <typename Route, size_t N>
constexpr std::array<Route, kTagCount> Index(const Route (&routes)[N]) {
  // The braces give every slot the default members of Route, so run is null until a row fills it.
  // The duplicate test below depends on this.
  std::array<Route, kTagCount> index{};
  for (const Route& route : routes) {
    const auto tag = static_cast<size_t>(route.tag);
    // Index is evaluated for constexpr variables, where reaching a throw is a compile error, so a
    // bad row stops the build and not the game. If two rows share a tag, the second finds run
    // already set. A negative tag becomes a huge size_t and fails the range test.
    if (tag >= kTagCount || index[tag].run != nullptr) throw "tag listed twice or out of range";
    index[tag] = route;
  }
  return index;
}

// Both arrays are built during compilation, so no start-up call has to come before the first
// message. Find hands out pointers into them, which stay valid for the whole run of the program.
constexpr auto kEventIndex = Index(kEventRoutes);
constexpr auto kResponseIndex = Index(kResponseRoutes);

template <typename Route>
const Route* Find(const std::array<Route, kTagCount>& index, int32_t tag) {
  // The range is checked on the signed value, before the cast. A message without key 0 has tag -1
  // and stops at the first test; a tag equal to kTagCount is one past the last slot and stops at
  // the second.
  if (tag < 0 || tag >= static_cast<int32_t>(kTagCount)) return nullptr;
  const Route& route = index[static_cast<size_t>(tag)];
  // An empty slot is reported as null, so the caller sees no difference between a tag out of range
  // and a tag without a row.
  return route.run ? &route : nullptr;
}

// The state is read at the moment of the call and not remembered. The handler runs directly after
// this check, in the same call, so the answer is still fresh when it starts.
bool GateOpen(Gate gate) {
  switch (gate) {
    case Gate::kNone:
      return true;
    case Gate::kSeating:
      // The flag says "not yet seated", so it is negated: true closes the gate and false opens it.
      return !core::LopLuuTruChung::getInst().ChuaDuocVaoBan;
    case Gate::kLobbyScene:
      // One call covers both conditions of this gate, the loaded scene and the registered
      // controller, since it returns null if either is missing.
      return detail::LobbyInScene() != nullptr;
  }
  // There is no default branch, so compilers that check enum switches can warn when a new gate is
  // not handled. A value that matches no case leaves the gate closed.
  return false;
}

// Whether the route takes the message now; what is dropped is logged once per tag.
template <typename Route>
bool Routable(const Route* route, int32_t tag, std::string_view kind) {
  // This test has to come first, because the gate is read through the same pointer just below.
  if (route == nullptr) {
    Skipped(tag, "no route for this " + std::string(kind));
    return false;
  }
  // A message stopped here is dropped, not queued, and nothing delivers it later when the gate
  // opens. The log key joins tag and kind, as in "133:gated response", so an event and a response
  // with the same tag are logged separately.
  if (!GateOpen(route->gate)) {
    // Expected while the session is in another state: debug level only.
    platform::LogOnce(platform::LogLevel::kDebug, detail::kLogTag,
                      std::to_string(tag) + ":gated " + std::string(kind),
                      "tag " + std::to_string(tag) + ": " + std::string(kind) +
                          " dropped while its gate is closed");
    return false;
  }
  return true;
}

std::string TagName(int32_t tag) {
  // Gives the log a readable name for a member of the enum, and plain digits for a number that
  // matches none, so an unknown tag can still be found in the log.
  if (auto member = EnumFromValue<HanhDong>(tag)) return std::string(ToString(*member));
  return std::to_string(tag);
}

}  // namespace

int32_t Parser_DataRecive::getTag(const OperationResponse& response) {
  // The fallback of -1 needs no special case later: Find rejects it, and Routable logs the message
  // as one without a route.
  return response.parameters.Get<int32_t>(0).value_or(-1);
}

int32_t Parser_DataRecive::getEventTag(const EventData& event) {
  return event.parameters.Get<int32_t>(0).value_or(-1);
}

void Parser_DataRecive::parse(const EventData& event) {
  // Messages with another code are ignored without a log entry, before their parameters are looked
  // at.
  if (event.code != kCustomCode) return;
  const int32_t tag = getEventTag(event);
  const EventRoute* route = Find(kEventIndex, tag);
  // The route may be null until this call has returned true, so it must stay ahead of the use of
  // route below.
  if (!Routable(route, tag, "event")) return;
  route->run(event);
}

void Parser_DataRecive::parse(const OperationResponse& response) {
  if (response.operation_code != kCustomCode) return;
  const int32_t tag = getTag(response);
  // Logged before the lookup, so that replies without a route and replies stopped by a gate also
  // leave a trace. Events have no such line.
  platform::LogDebug(detail::kLogTag, "--------------Nhan ve tag " + TagName(tag));
  const ResponseRoute* route = Find(kResponseIndex, tag);
  if (!Routable(route, tag, "response")) return;
  // The handler runs to its end inside this call, and it gets the response by reference, so a
  // handler that needs data later must keep its own copy.
  route->run(response);
}

}  // namespace net
