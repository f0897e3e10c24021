/*
 * Turns replies and events from the game server into session values and panel updates. A handler
 * typically reads its keys from the parameter table, writes the session store, then refreshes a
 * panel if one exists, so data that arrives while no lobby is up stays in the store. Table entry
 * spans several handlers: ChuyenVaoBan shuts the gate ChuaDuocVaoBan and enters the game, and
 * VaoBan opens it and hands the reply to the board. The handlers also share the loading wait: a
 * path after which no further answer is due ends it, while a path that leads to another reply
 * leaves it running.
 */
#include "net/dispatch/lobby_replies.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "core/session/loading_waits.h"
#include "core/session/lop_luu_tru_chung.h"
#include "net/command_codes.h"
#include "net/dispatch/reply_util.h"
#include "net/send_data.h"
#include "net/tham_so.h"
#include "platform/engine/log.h"
#include "platform/localization/localization.h"

namespace net::lobby_replies {
namespace {

using core::EnumGameId;
using core::LopLuuTruChung;
using detail::LobbyInScene;
using detail::ParameterTable;
using detail::Read;
using detail::Skipped;
using platform::ui::Localize;

// Constexpr so that handlers can keep the result in a constant, which VaoBan's lambda then uses
// without capturing it.
constexpr auto Tag(HanhDong tag) { return static_cast<int32_t>(tag); }

// The join results that never reach the table (the result byte of reply 9).
enum class KetQuaVaoBan : uint8_t { BanKhongTonTai = 1, BanDangKhoa = 2, PhaiNapTien = 4 };

// Key 2 of the seat-choice reply (ThamSoThongBaoChonChoNgoiXuong).
enum class ThamSoThongBaoChonChoNgoiXuong : int32_t {
  // Ok takes the watching label down; the three refusals put it back and show a banner.
  Ok = 0,
  DaCoNguoiNgoi = 1,
  KhongDuTien = 2,
  BiKick = 3,
};

// The start request's refusals (TrangThaiBDGame).
enum class TrangThaiBDGame : uint8_t { OK = 0, KhongDuNguoiChoi = 1, CoNguoiChoiChuaSanSang = 2 };

// Play-now states (TrangThaiVaoBanNhanh).
enum class TrangThaiVaoBanNhanh : int32_t { TimThayBan = 0, KhongTimThayBan = 1 };

// The number is read at 64 bits and looked up before it becomes an enum. Narrowed to 32 bits
// first, 4294967297 would turn into 1 and could pass for a real game. An unknown id is logged and
// gives nullopt.
std::optional<EnumGameId> ReadGame(const ParameterTable& p, uint8_t key, int32_t tag) {
  const auto value = Read<int64_t>(p, key, tag);
  if (!value) return std::nullopt;
  auto game = core::EnumFromValue<EnumGameId>(*value);
  if (!game) Skipped(tag, "unknown game id " + std::to_string(*value));
  return game;
}

// Works like ReadGame for any enum, but logs the key as well, since one message may carry several
// enums. E can't be deduced from the arguments, so callers must name it.
template <typename E>
std::optional<E> ReadEnum(const ParameterTable& p, uint8_t key, int32_t tag) {
  const auto value = Read<int64_t>(p, key, tag);
  if (!value) return std::nullopt;
  auto member = core::EnumFromValue<E>(*value);
  if (!member)
    Skipped(tag, "key " + std::to_string(key) + " holds unknown " + std::to_string(*value));
  return member;
}

// An int array of any integer width; entries outside 32 bits are dropped with a log line.
std::vector<int32_t> ReadInts(const ParameterTable& p, uint8_t key, int32_t tag) {
  std::vector<int32_t> out;
  const auto values = p.GetIntegers(key);
  // An absent key is a normal empty list and stays silent; a key that is present but holds no
  // integer array is logged. Callers get an empty vector in both cases.
  if (!values) {
    if (p.Has(key)) Skipped(tag, detail::BadKey(key));
    return out;
  }
  for (int64_t v : *values) {
    // The check has to come before the cast below, which would otherwise change the value:
    // 4294967301 would be stored as 5.
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
      Skipped(tag, "key " + std::to_string(key) + " entry out of range");
      continue;
    }
    out.push_back(static_cast<int32_t>(v));
  }
  return out;
}

// Parallel arrays keep only the entries that have a partner in the other.
template <typename A, typename B>
void PairUp(std::vector<A>& a, std::vector<B>& b, int32_t tag) {
  // The longer vector loses its tail: 5 percents against 3 texts leave the first 3 of each. Equal
  // sizes, two empty lists included, return without a log line.
  if (a.size() == b.size()) return;
  Skipped(tag, "entries without their parallel entry");
  const size_t n = std::min(a.size(), b.size());
  a.resize(n);
  b.resize(n);
}

// Passes a null lobby through as a null panel, so a caller tests one pointer for both "no lobby"
// and "no panel".
IPanel_DSGame* GameList(IPanel_Controller* lobby) {
  return lobby ? lobby->panelMenuGame() : nullptr;
}

IPanel_Menu* Menu(IPanel_Controller* lobby) { return lobby ? lobby->panelMenu() : nullptr; }

}  // namespace

// The switch settles ids whose own name is not the text key: two variants borrow another game's
// key, and the lobby and one dice game use the generic name. The rest go through the slot range
// and then the name table.
std::string TenGame(EnumGameId game) {
  switch (game) {
    case EnumGameId::Lobby:
    case EnumGameId::GTaiXiuMoi:
      return Localize("TenGameChung");
    case EnumGameId::GKenXiDach:
      return Localize("GXiDach");
    case EnumGameId::GMauBinhChiAt:
      return Localize("GMauBinh");
    default:
      break;
  }
  // Compares enum values, so it relies on the slot games being numbered in one run between these
  // two members, both ends included. A game numbered inside that run gets the generic name too.
  if (game >= EnumGameId::GSlotBauCua && game <= EnumGameId::GSlotWildAnimal) {
    return Localize("TenGameChung");
  }
  const std::string_view name = ToString(game);
  return name.empty() ? Localize("TenGameChung") : Localize(name);
}

void TaoBanChoi(const OperationResponse& r) {
  // Any other result does nothing here and leaves the loading wait running.
  if (detail::ResultByte(r) == 1) {
    detail::Toast("khongdutientaoban");
    detail::HideLoading();  // refused: no table will follow to end the wait
  }
}

// Results 1, 2 and 4 are refusals that tell the player, end the wait and return inside the switch.
// Any other value, 0 among them, falls out of the switch and is treated as a join for the table to
// apply.
void VaoBan(const OperationResponse& r) {
  constexpr int32_t kTag = Tag(HanhDong::VaoBan);
  LopLuuTruChung& session = LopLuuTruChung::getInst();
  switch (static_cast<KetQuaVaoBan>(detail::ResultByte(r))) {
    case KetQuaVaoBan::PhaiNapTien: {
      core::MessageBoxRequest box;
      // {0} is filled with the name of the session's current game, not with a game read from the
      // reply.
      box.text = platform::ui::FormatArgs(
          "Bạn phải nạp Xu ít nhất 1 lần để có thể tiếp tục chơi {0}. Bạn có muốn nạp không ? ",
          {TenGame(session.GameIDCurrent)});
      box.title = Localize("thongbao");
      box.show_close = true;
      box.cancel_label = "Hủy";
      box.ok_label = "Xác nhận";
      // Runs later, when the player confirms, so it looks the lobby up again instead of capturing
      // a pointer that may be stale by then.
      box.on_ok = [] {
        IPanel_Controller* lobby = DispatchTargets::Current().lobby;
        if (IPanel_Menu* menu = Menu(lobby)) {
          menu->ClickNapThe();
        } else {
          Skipped(kTag, "no menu bar");
        }
      };
      detail::ShowBox(std::move(box));
      detail::HideLoading();
      return;
    }
    case KetQuaVaoBan::BanDangKhoa:
      detail::Toast("Bandangkhoa");
      detail::HideLoading();
      return;
    case KetQuaVaoBan::BanKhongTonTai:
      detail::Toast("Bankhongtontai");
      detail::HideLoading();
      return;
    default:
      break;
  }
  // The table applies the join now: open the seating gate first, so that it is open on every
  // path (a table that stops on a bad join key, or no board at all). Nothing else is dispatched
  // before the table's handler returns, and a table that leaves again shuts it itself.
  session.ChuaDuocVaoBan = false;
  IPanel_Controller* lobby = detail::Lobby(kTag);
  // The reply names its game (key 5), and the table that takes it must be that game's current
  // board: a reply for another game enters that game first, or leaves the open table alone.
  const auto key5 = r.parameters.Get<uint8_t>(5);
  // An absent key 5 or an unknown id leaves this empty, and the join then counts as one for the
  // current game.
  const auto named = key5 ? core::EnumFromValue<EnumGameId>(*key5) : std::nullopt;
  // JoinTargetFor is asked only about a known game that differs from the current one. Any result
  // but kCurrent therefore proves that lobby and named are both set, which the dereferences below
  // depend on.
  const JoinTarget target = lobby && named && *named != session.GameIDCurrent
                                ? lobby->JoinTargetFor(*named)
                                : JoinTarget::kCurrent;
  if (target == JoinTarget::kSkip) {
    Skipped(kTag, "a join for a game without a table here while a table is open");
    detail::HideLoading();  // the join ends here
  } else if (target == JoinTarget::kEnter) {
    lobby->VaoGame(*named);
    // The board is fetched after VaoGame, since the one wanted belongs to the game just entered.
    // It gets the same reply, so the join is applied without a second request.
    if (IBanChoi_Chung* fresh = lobby->CurrentBoard()) fresh->JoinBoardResponse(r);
  } else if (IBanChoi_Chung* board = lobby ? lobby->CurrentBoard() : nullptr) {
    board->JoinBoardResponse(r);
  } else if (lobby) {
    // A join to a game without a table here: entering it says so and leaves the seat again.
    Skipped(kTag, "no current board");
    // Entry uses the session's current game here, because the reply named that game, named none,
    // or named one that JoinTargetFor lets count as current.
    lobby->VaoGame(session.GameIDCurrent);
    if (IBanChoi_Chung* fresh = lobby->CurrentBoard()) fresh->JoinBoardResponse(r);
  }
  // Fetched afresh, since entering a game or applying the join may have changed which lobby is
  // current.
  lobby = DispatchTargets::Current().lobby;
  IPanel_GameTaiXiu* dice = lobby ? lobby->panelTaiXiu() : nullptr;
  // Reached after a skipped join too; only the three refusals return before it.
  if (dice && dice->IsActive()) SendData::MoTaiXiu();
}

void SuKienGame(const OperationResponse& r) {
  LopLuuTruChung& session = LopLuuTruChung::getInst();
  // Stored before the tests and whatever their outcome, so the events are kept even when the popup
  // can't open now.
  session.SetSuKien(r.parameters);
  // All the session conditions must hold together: no pending BatBuocDoiTen, a SoTienCongSV of 0,
  // no thuongDangNhap, and reponseSuKien set. One failing test sends control to the end of the
  // function, where the wait is closed.
  if (IPanel_Controller* lobby = LobbyInScene(); lobby && !session.BatBuocDoiTen &&
                                                 session.SoTienCongSV == 0 &&
                                                 !session.thuongDangNhap && session.reponseSuKien) {
    if (IPopup_SKGame* events = lobby->SetBangSuKien()) {
      events->ThietLapDSSK(r);  // the popup ends the wait
      return;
    }
    Skipped(Tag(HanhDong::SuKienGame), "no events popup");
  }
  // Shown later by the lobby, when nothing waits before it.
  detail::HideLoading();
}

void VaoGame(const OperationResponse& r) {
  constexpr int32_t kTag = Tag(HanhDong::VaoGame);
  switch (detail::ResultByte(r)) {
    case 0:
      // This test must precede the write to GameIDCurrent: VaoBan compares a reply's game with
      // that value to choose the board.
      if (IPanel_Controller* lobby = DispatchTargets::Current().lobby; lobby && lobby->TableShows()) {
        // The table keeps the current game, or no message would reach it any more.
        Skipped(kTag, "a game entry while a table shows");
        detail::HideLoading();
        return;
      }
      if (auto game = ReadGame(r.parameters, 1, kTag)) {
        LopLuuTruChung::getInst().GameIDCurrent = *game;
        // The wait goes on until the list comes.
        core::LoadingWaits::Instance().AwaitReply(core::WaitChannel::kGame,
                                                  static_cast<int32_t>(HanhDong::LayDSMucCuoc));
        // Sent after the wait has been pointed at LayDSMucCuoc, so the wait already expects that
        // reply when the request leaves.
        SendData::LayDSMucCuoc(*game);
        return;
      }
      // The id could not be read, so no list was requested and nothing else would close the wait.
      detail::HideLoading();
      return;
    case 1:
      detail::HideLoading();
      detail::Toast("Gamebaotri");
      return;
    default:
      // No answer will follow: end the wait.
      detail::HideLoading();
      return;
  }
}

void ChuyenVaoBan(const OperationResponse& r) {
  constexpr int32_t kTag = Tag(HanhDong::ChuyenVaoBan);
  const auto game = ReadGame(r.parameters, 1, kTag);
  // Returns before anything is written: a bad id leaves the current game, the chat lines and the
  // gate as they were.
  if (!game) return;
  LopLuuTruChung& session = LopLuuTruChung::getInst();
  session.GameIDCurrent = *game;
  // Unreadable lines keep the earlier chat text; the move to the table goes on without them.
  if (auto lines = Read<std::vector<std::string>>(r.parameters, 2, kTag)) {
    session.NoiDungChat = std::move(*lines);
  }
  // Shut before VaoGame so that the game is entered with the gate closed; VaoBan opens it when the
  // join reply comes. The session changes stay even if there is no lobby to enter the game.
  session.ChuaDuocVaoBan = true;
  if (IPanel_Controller* lobby = detail::Lobby(kTag)) lobby->VaoGame(*game);
}

void BDGame(const OperationResponse& r) {
  switch (static_cast<TrangThaiBDGame>(detail::ResultByte(r))) {
    case TrangThaiBDGame::CoNguoiChoiChuaSanSang:
      LopLuuTruChung::getInst().CoNguoiChoiChuaSanSang();
      break;
    case TrangThaiBDGame::KhongDuNguoiChoi:
      detail::Toast("Khongduncbdgame");
      break;
    // OK and unknown results need no message here.
    default:
      break;
  }
}

void ChoiNgay(const OperationResponse& r) {
  constexpr int32_t kTag = Tag(HanhDong::ChoiNgay);
  using K = ThamSoPhanHoiVaoBanNhanh;
  const auto state = Read<int32_t>(r.parameters, KeyOf(K::TrangThai), kTag);
  if (!state) {
    detail::HideLoading();
    return;
  }
  // Both are read before the state is judged, because a "not found" answer may lack them and is
  // still passed on.
  auto game = ReadGame(r.parameters, KeyOf(K::LoaiGame), kTag);
  auto table = Read<int32_t>(r.parameters, KeyOf(K::IDBanChoi), kTag);
  // State 0 needs both values: with a game but no table id the wait ends here. State 1 with
  // neither goes on as onFastJoinBoard(1, Lobby, 0), so 0 stands for "no table" there.
  if (static_cast<TrangThaiVaoBanNhanh>(*state) == TrangThaiVaoBanNhanh::TimThayBan &&
      (!game || !table)) {
    detail::HideLoading();  // no table to join
    return;
  }
  LopLuuTruChung::getInst().onFastJoinBoard(*state, game.value_or(EnumGameId::Lobby),
                                            table.value_or(0));
}

void ChonChoNgoi(const OperationResponse& r) {
  constexpr int32_t kTag = Tag(HanhDong::ChonChoNgoi);
  using K = ThamSoThongBaoChonChoNgoiXuong;
  IPanel_Controller* lobby = detail::Lobby(kTag);
  if (auto value = Read<int32_t>(r.parameters, 2, kTag); value && lobby) {
    IBanChoi_TongQuan* bar = lobby->banChoi_TongQuan();
    // Captures bar by reference, which is fine as it is called only within this block. A missing
    // bar drops the label change but not the banner.
    auto watching = [&] {
      if (bar) bar->SetDangXemVisible(true);
    };
    switch (static_cast<K>(*value)) {
      case K::Ok:
        if (bar) {
          bar->SetDangXemVisible(false);
          bar->SetDungLenVisible(true);
          bar->CapNhatViTriThongTinBan(true);
        }
        break;
      case K::DaCoNguoiNgoi:
        detail::Banner(kTag, "DACONGUOINGOI");
        watching();
        break;
      case K::KhongDuTien:
        detail::Banner(kTag, "KHONGDUCHIPMUAVAO");
        watching();
        break;
      case K::BiKick:
        detail::Banner(kTag, "bikickkhongvaoduoc");
        watching();
        break;
      default:
        break;
    }
  }
  // Outside the value test, so the buy-in panel is hidden for any answer, including one whose key
  // 2 can't be read.
  if (lobby) lobby->HideMuaVaoNX();
}

void LayDSGame(const OperationResponse& r) {
  // The store comes first because the panel call below is handed no data of its own.
  LopLuuTruChung::getInst().SetDSGame(r.parameters);
  if (IPanel_DSGame* list = GameList(LobbyInScene())) list->ThietLapDSTroChoi();
}

// Success is 1 here, and every other result, 0 included, shows the failure text. Several other
// replies in this file use 0 for success.
void GuiThu(const OperationResponse& r) {
  detail::Banner(Tag(HanhDong::GuiThu),
                 detail::ResultByte(r) == 1 ? "guithuthanhcong" : "guithuthatbai");
}

void CoThuMoi(const OperationResponse& r) {
  const auto count = Read<int32_t>(r.parameters, 1, Tag(HanhDong::CoThuMoi));
  // Without a readable count, neither the stored number nor the menu changes; a count of 0 is a
  // real value and passes through. The two counter handlers below follow the same pattern.
  if (!count) return;
  LopLuuTruChung::getInst().countThu = *count;
  if (IPanel_Menu* menu = Menu(LobbyInScene())) menu->HienThiThuMoi(*count);
}

void CoGiftcodeMoi(const OperationResponse& r) {
  const auto count = Read<int32_t>(r.parameters, 1, Tag(HanhDong::CoGiftcodeMoi));
  if (!count) return;
  LopLuuTruChung::getInst().countSLGiftcode = *count;
  if (IPanel_Menu* menu = Menu(LobbyInScene())) menu->HienThiSoLuongGiftcodeMoi(*count);
}

void DaDuocDuyetThuong(const OperationResponse& r) {
  const auto count = Read<int32_t>(r.parameters, 1, Tag(HanhDong::DaDuocDuyetThuong));
  if (!count) return;
  LopLuuTruChung::getInst().countSLDuocDuyet = *count;
  if (IPanel_Menu* menu = Menu(LobbyInScene())) menu->HienThiSoLuongDoiThuong(*count);
}

void NhapGiftCode(const OperationResponse& r) {
  constexpr int32_t kTag = Tag(HanhDong::NhapGiftCode);
  // Judged by the return code, not the result byte; a wrong code never reaches the reward lists.
  if (r.return_code != 0) {
    detail::Banner(kTag, "magiftcodesai");
  } else if (IPanel_Controller* lobby = detail::Lobby(kTag)) {
    std::vector<int32_t> kinds = ReadInts(r.parameters, 1, kTag);
    // Kept at 64 bits, unlike the kinds. A missing array becomes empty, and PairUp then cuts the
    // kinds to none as well.
    std::vector<int64_t> amounts = r.parameters.GetIntegers(2).value_or(std::vector<int64_t>{});
    PairUp(kinds, amounts, kTag);
    if (IPanel_DoiMaGiftCode* rewards = lobby->SetBangNhanThuongMaGift()) {
      rewards->SetContent(kinds, amounts);
    } else {
      Skipped(kTag, "no gift-code rewards panel");
    }
  }
  // Common exit for the wrong code, the missing lobby, the missing panel and the shown rewards, so
  // the wait ends in each case.
  detail::HideLoading();
}

// Raises the flag that XemKhuyenMai lowers when its reply lists no IAP percents.
void CoKhuyenMai(const OperationResponse&) { LopLuuTruChung::getInst().KhuyenMai = true; }

void XemKhuyenMai(const OperationResponse& r) {
  constexpr int32_t kTag = Tag(HanhDong::XemKhuyenMai);
  using K = ThamSoKhuyenMaiMoi;
  const ParameterTable& p = r.parameters;
  LopLuuTruChung& session = LopLuuTruChung::getInst();
  const int32_t first_top_up = Read<int32_t>(p, KeyOf(K::PhanTramKMNapLanDau), kTag).value_or(0);
  session.PhamTramKMNapLanDau = first_top_up;

  std::vector<int32_t> card_percents = ReadInts(p, KeyOf(K::PhanTramCard), kTag);
  // For an empty list max_element returns end(), which must not be dereferenced, hence the 0.
  // Percents of 10, 50 and 20 store 50. Computed before PairUp may shorten the list.
  session.PhamTramKMNapLonNhat =
      card_percents.empty() ? 0 : *std::max_element(card_percents.begin(), card_percents.end());

  IPanel_Controller* lobby = detail::Lobby(kTag);
  // The shop is optional from here on: the session fields and the menu mark are updated without
  // it.
  IPanel_BuyCoinCard* shop = lobby ? lobby->panelShop() : nullptr;
  if (lobby && !shop) Skipped(kTag, "no top-up shop");

  std::vector<int32_t> iap_percents = ReadInts(p, KeyOf(K::PhanTramIAP), kTag);
  std::vector<std::string> iap_values = p.GetArray<std::string>(KeyOf(K::GiaTriIAP));
  // The empty IAP list alone decides "no promotion"; card percents don't count towards it.
  if (!iap_percents.empty()) {
    PairUp(iap_percents, iap_values, kTag);
    if (shop) shop->ThietLapKhuyenMaiIAP(iap_percents, iap_values);
  } else {
    session.KhuyenMai = false;
    if (IPanel_Menu* menu = Menu(lobby)) menu->SetKhuyenMaiMarkVisible(false);
    if (shop) shop->ThietLapKhongCoKM();
  }

  std::vector<std::string> card_values = p.GetArray<std::string>(KeyOf(K::GiaTriCard));
  PairUp(card_percents, card_values, kTag);
  // Runs after either branch above, so card offers and the first top-up percent reach the shop
  // even when there is no IAP promotion.
  if (shop) shop->SetKhuyenMai(card_percents, card_values, first_top_up);
  detail::HideLoading();
}

void ThongBaoTuSerVer(const OperationResponse& r) {
  auto lines = Read<std::vector<std::string>>(r.parameters, 1, Tag(HanhDong::ThongBaoTuSerVer));
  if (!lines) return;
  LopLuuTruChung& session = LopLuuTruChung::getInst();
  session.NDThongBaoSV = std::move(*lines);
  if (IPanel_DSGame* list = GameList(LobbyInScene())) {
    // Passes the session's copy, because lines was moved from just above.
    list->ThietLapNDThongBaoTuSV(session.NDThongBaoSV);
  }
}

// The same notice arriving as an event. It takes the dispatcher's current lobby, where the reply
// overload asks LobbyInScene.
void ThongBaoTuSerVer(const EventData& e) {
  auto lines = Read<std::vector<std::string>>(e.parameters, 1, Tag(HanhDong::ThongBaoTuSerVer));
  if (!lines) return;
  LopLuuTruChung& session = LopLuuTruChung::getInst();
  session.NDThongBaoSV = std::move(*lines);
  if (IPanel_DSGame* list = GameList(DispatchTargets::Current().lobby)) {
    list->ThietLapNDThongBaoTuSV(session.NDThongBaoSV);
  }
}

void BaoTriServer(const OperationResponse&) { LopLuuTruChung::getInst().ThongBaoBaoTriServer(); }

void BatBuocUpdate(const OperationResponse& r) {
  constexpr int32_t kTag = Tag(HanhDong::BatBuocUpdate);
  auto message = Read<std::string>(r.parameters, 1, kTag);
  auto link = Read<std::string>(r.parameters, 2, kTag);
  // Called even when a text is missing; the missing one is passed as an empty string.
  LopLuuTruChung::getInst().ThongBaoUpdate(message.value_or(""), link.value_or(""));
}

void ThietLapBanChoi(const OperationResponse& r) {
  // Only a successful change is announced.
  if (r.return_code == 0) detail::Toast("Thaydoithietlapbanthanhcong");
}

void ThongBaoServerChoUser(const OperationResponse& r) {
  if (auto message = Read<std::string>(r.parameters, 1, Tag(HanhDong::ThongBaoServerChoUser))) {
    LopLuuTruChung::getInst().ThongBaoServerChoUser(std::move(*message));
  }
}

void DemNguocTaiXiuChung(const EventData& e) {
  constexpr int32_t kTag = Tag(HanhDong::DemNguocTaiXiuChung);
  using K = ThamSoDemNguocTaiXiuChung;
  LopLuuTruChung& session = LopLuuTruChung::getInst();
  const auto state = ReadEnum<core::TrangThaiTaiXiu>(e.parameters, KeyOf(K::TrangThaiTaiXiu), kTag);
  const auto seconds = Read<int32_t>(e.parameters, KeyOf(K::ThoiGianDemNguoc), kTag);
  const auto result = ReadEnum<core::CuaTaiXiu>(e.parameters, KeyOf(K::CuaTaiXiu), kTag);
  // The values are stored independently, while the panel needs all three. If the result is unknown
  // but state and seconds are good, the session takes those two and the lobby's clock is not
  // touched.
  if (state) session.trangthaitaixiu = *state;
  if (seconds) session.timetaixiu = *seconds;
  if (result) session.ketquataixiu = *result;
  if (!state || !seconds || !result) return;
  if (IPanel_Controller* lobby = LobbyInScene())
    lobby->SetDemNguocTaiXiu(*state, *seconds, *result);
}

void ThayDoiTienTaiXiu(const OperationResponse& r) {
  constexpr int32_t kTag = Tag(HanhDong::ThayDoiTienTaiXiu);
  using K = ThamSoThayDoiTienTaiXiu;
  const auto state = ReadEnum<core::TrangThaiTaiXiu>(r.parameters, KeyOf(K::TrangThaiTaiXiu), kTag);
  const auto gold = Read<int64_t>(r.parameters, KeyOf(K::SoGoldThayDoi), kTag);
  // The amount matters most: without it nothing changes. Without the state the amount is still
  // stored, but no view is told, since both views need the pair.
  if (!gold) return;
  LopLuuTruChung::getInst().soGoldThayDoiTaiXiu = *gold;
  if (!state) return;
  IPanel_Controller* lobby = LobbyInScene();
  if (!lobby) return;
  lobby->SetSoGoldThayDoiTaiXiu(*state, *gold);
  if (IPanel_GameTaiXiu* dice = lobby->panelTaiXiu()) dice->SetSoGoldThayDoiTaiXiu(*state, *gold);
}

void CapNhatTrangThaiHomQua(const OperationResponse& r) {
  // Keeps the whole parameter table, so the data remains available when no list panel is there to
  // take the reply.
  LopLuuTruChung::getInst().reponseCapNhatTrangThaiHom = r.parameters;
  if (IPanel_DSGame* list = GameList(LobbyInScene())) list->CapNhatTrangThaiRuong(r);
}

void CapNhatDSTop(const OperationResponse& r) {
  LopLuuTruChung::getInst().CapNhatDSTop(r.parameters);
  if (IPanel_DSGame* list = GameList(DispatchTargets::Current().lobby)) list->SetDSTop(r);
}

void CapNhatLevelVinhDanh(const OperationResponse& r) {
  LopLuuTruChung::getInst().responseVinhDanh = r.parameters;
  if (IPanel_Controller* lobby = DispatchTargets::Current().lobby) lobby->VinhDanh(r);
}

void KetThucCho(const OperationResponse&) { detail::HideLoading(); }

}  // namespace net::lobby_replies
