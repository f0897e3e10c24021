/*
 * Gives the shared message handlers of a game table their bodies. A join reply comes first: it
 * fills the table's values and the session's UserInfor, builds or reuses the seats, and places
 * each player by a seat number turned relative to the user. Later events find a seat by uid and
 * change it, and often the user's state and the HUD buttons too. The user's state in UserInfor,
 * the owner flag and listPlayer are shared by the handlers, so a step that reads one must run
 * after the step that writes it. Missing keys, an absent HUD and an absent lobby are tolerated by
 * skipping that step.
 */
#include "table/ban_choi_chung.h"

#include <algorithm>
#include <limits>

#include "core/app_services.h"
#include "core/call_hook.h"
#include "core/session/loading_waits.h"
#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "core/tool.h"
#include "core/ui/hien.h"
#include "core/ui/sounds_manager.h"
#include "net/command_codes.h"
#include "net/dispatch/dispatch_targets.h"
#include "net/dispatch/lobby_handler.h"
#include "net/dispatch/reply_util.h"
#include "net/doc_khoa.h"
#include "net/send_data.h"
#include "net/tham_so.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/localization/localization.h"
#include "platform/services/sdk/app_sdk.h"
#include "platform/services/sdk/social_network.h"
#include "platform/ui/label.h"
#include "table/ban_choi_tong_quan.h"
#include "table/bo_cuc_ghe.h"
#include "table/card/class_thiet_lap_game.h"
#include "table/nguoi_choi_chinh.h"
#include "table/sanh.h"

namespace table {
namespace {

using core::EnumGameId;
using core::Hien;
using core::LopLuuTruChung;
using core::TrangThaiNguoiChoi;
using core::UserInfor;
using net::Doc;
using net::HanhDong;
using net::KeyOf;
using platform::messaging::ParameterTable;
using K = net::ThamSoBanChoi;

constexpr std::string_view kTag = "BanChoi_Chung";

constexpr int32_t Tag(HanhDong tag) { return static_cast<int32_t>(tag); }

// Reports a step left out because of what a message held. The tag tells which message it was; the
// handler goes on or returns as it chooses.
void Bo(HanhDong tag, std::string_view what) { net::detail::Skipped(Tag(tag), what); }

// A state from the wire: one of TrangThaiNguoiChoi's values, or none.
std::optional<TrangThaiNguoiChoi> TrangThai(int64_t value) {
  return core::EnumFromValue<TrangThaiNguoiChoi>(value);
}

// Seated means waiting or playing. A watcher, and the states that only an empty seat shows
// (MoiChoi, TrongKhong), give false.
bool Ngoi(TrangThaiNguoiChoi state) {
  return state == TrangThaiNguoiChoi::NgoiCho || state == TrangThaiNguoiChoi::DangChoi;
}

bool LaGameBai(EnumGameId game, std::initializer_list<EnumGameId> games) {
  return std::find(games.begin(), games.end(), game) != games.end();
}

using Clip = core::Sounds_Manager::OptionalClip core::Sounds_Manager::*;

// Takes a pointer to member, so a caller can name a clip without first checking that the sounds
// manager exists. Without a manager nothing plays.
void PhatAm(Clip clip) {
  if (auto* sounds = core::Sounds_Manager::Instance()) core::Sounds_Manager::Play(sounds->*clip);
}

void Toast(std::string_view key) { core::Tool::ShowToast(platform::ui::Localize(key), 1); }

// One player of a join reply.
struct NguoiChoiVao {
  // The same value marks an empty seat in listPlayer, where searches for -1 find a free place.
  int32_t uid = -1;
  std::string name;
  std::string avatar;
  int64_t gold = 0;
  TrangThaiNguoiChoi state = TrangThaiNguoiChoi::DungXem;
  int32_t seat = 0;
  int32_t item = 0;
};

// The players whose entries every one of the parallel arrays 8 to 14 holds (logged when an array
// is missing or shorter than key 8, or an entry is out of range).
std::vector<NguoiChoiVao> DocNguoiChoi(const ParameterTable& p) {
  constexpr HanhDong kJoin = HanhDong::VaoBan;
  const auto uids = net::detail::ReadIntegers(p, KeyOf(K::DSIDNguoiChoi), Tag(kJoin));
  const auto names = Doc<std::vector<std::string>>(p, K::DSTenNguoiChoi, kJoin);
  const auto avatars = Doc<std::vector<std::string>>(p, K::DSUrlAvarta, kJoin);
  const auto golds = net::detail::ReadIntegers(p, KeyOf(K::DSMangTienGold), Tag(kJoin));
  const auto states = net::detail::ReadIntegers(p, KeyOf(K::DSTrangThaiNguoiChoi), Tag(kJoin));
  const auto seats = net::detail::ReadIntegers(p, KeyOf(K::DSViTriNguoiChoi), Tag(kJoin));
  const auto items = net::detail::ReadIntegers(p, KeyOf(K::DSVatPham), Tag(kJoin));
  std::vector<NguoiChoiVao> out;
  if (!uids || !names || !avatars || !golds || !states || !seats || !items) return out;
  // Only indexes that every array has are read. With 4 uids but 3 names, n is 3: the first three
  // players are kept and the fourth is dropped with a log line.
  const size_t n = std::min({uids->size(), names->size(), avatars->size(), golds->size(),
                             states->size(), seats->size(), items->size()});
  if (n < uids->size()) Bo(kJoin, "player arrays shorter than key 8");
  constexpr int64_t kIntMin = std::numeric_limits<int32_t>::min();
  constexpr int64_t kIntMax = std::numeric_limits<int32_t>::max();
  // The values arrive as 64-bit integers, so uid, seat and item are tested before they are
  // narrowed to int32_t. Gold needs no test because its field is 64 bits wide.
  auto fits = [](int64_t v) { return v >= kIntMin && v <= kIntMax; };
  for (size_t i = 0; i < n; ++i) {
    const auto state = TrangThai((*states)[i]);
    if (!state || !fits((*uids)[i]) || !fits((*seats)[i]) || !fits((*items)[i])) {
      Bo(kJoin, "player entry out of range");
      // Skipping one entry does not shift the others, as each array is read at the same i.
      continue;
    }
    out.push_back({static_cast<int32_t>((*uids)[i]), (*names)[i], (*avatars)[i], (*golds)[i],
                   *state, static_cast<int32_t>((*seats)[i]), static_cast<int32_t>((*items)[i])});
  }
  return out;
}

}  // namespace

BanChoi_Chung::BanChoi_Chung(EnumGameId game) : GameId(game) {}

// Out of line, so that the table's virtual table lives in this library.
BanChoi_Chung::~BanChoi_Chung() = default;

void BanChoi_Chung::Awake() {
  // Without a lobby the reference stays empty and HUD() gives nullptr, which is why the handlers
  // test the HUD before they use it.
  if (ISanh* lobby = Sanh()) banChoiTongQuan = lobby->banChoi_TongQuan();
}

BanChoi_TongQuan* BanChoi_Chung::HUD() const { return banChoiTongQuan.get(); }

bool BanChoi_Chung::LaGameCuaBan(EnumGameId game) {
  if (game == GameId) return true;
  net::IPanel_Controller* lobby = net::DispatchTargets::Current().lobby;
  if (!lobby) return true;
  // The dispatcher sends every table message to the current game's board: a game whose board is
  // not this one would leave this table deaf, its leave included.
  LopLuuTruChung& session = LopLuuTruChung::getInst();
  // The lobby is asked which board it would pick with `game` as the current one, so the session
  // value is swapped just for this call. It must be put back before returning, whatever the
  // answer: the caller, not this test, decides whether the game changes.
  const EnumGameId before = session.GameIDCurrent;
  session.GameIDCurrent = game;
  const bool ours = lobby->CurrentBoard() == this;
  session.GameIDCurrent = before;
  return ours;
}

void BanChoi_Chung::ThongBao(std::string_view key) const {
  if (ISanh* lobby = Sanh()) {
    lobby->HienThongBaoXoXuong(platform::ui::Localize(key));
  } else {
    platform::LogOnce(platform::LogLevel::kInfo, kTag, "no lobby", "no lobby for the banner");
  }
}

// --- Hooks ---

std::string BanChoi_Chung::MauGhe() const { return Class_ThietLapGame::PlayerUIs(GameId); }

bool BanChoi_Chung::NgoiChoKhiVaoBan() const {
  // GTongItan and GChan are in ChoVanMoiKhiVaoBan but not here. In those two a user enters the
  // waiting state only when the join lists already gave NgoiCho; in these three, entry result 0 is
  // enough for a listed user.
  return LaGameBai(GameId, {EnumGameId::GTLMN, EnumGameId::GSam, EnumGameId::GPhom});
}

bool BanChoi_Chung::ChoVanMoiKhiVaoBan() const {
  return LaGameBai(GameId, {EnumGameId::GTLMN, EnumGameId::GSam, EnumGameId::GTongItan,
                            EnumGameId::GPhom, EnumGameId::GChan});
}

bool BanChoi_Chung::ThongBaoSanSangRieng() const {
  return LaGameBai(GameId,
                   {EnumGameId::GTLMN, EnumGameId::GSam, EnumGameId::GPhom, EnumGameId::GChan});
}

// --- Seats ---

NguoiChoi_Chinh* BanChoi_Chung::TimNguoiChoiTheoID(int32_t uid) const {
  for (const auto& seat : listPlayer) {
    if (seat && seat->Uid == uid) return seat.get();
  }
  return nullptr;
}

NguoiChoi_Chinh* BanChoi_Chung::GetMinePlayer() const {
  // Gives nullptr while the user only watches, since no seat then carries the user's uid. Callers
  // use that to tell a seated user from a watcher.
  return TimNguoiChoiTheoID(UserInfor::getInst().Uid);
}

std::span<const int32_t> BanChoi_Chung::GetClientPositions() const {
  return Class_ThietLapGame::ClientPositions(GameId);
}

int32_t BanChoi_Chung::ViTriClientTuServer(int32_t server_seat) const {
  const int64_t u = UserInfor::getInst().ViTriServer;
  const int64_t m = MaxPlayer;
  // With a user seat outside the table, or MaxPlayer 0, there is nothing to turn by and the
  // server's number is used as it is.
  if (u < 0 || u >= m) return server_seat;
  // Turns the table so that the user lands on 0. With 4 places and the user on server seat 2,
  // seats 2, 3, 0, 1 become 0, 1, 2, 3: seat 0 gives -2, then 2 after adding 4. The sum is done in
  // 64 bits so that an extreme seat number cannot overflow. The result may still lie outside
  // listPlayer, which the caller checks.
  int64_t c = static_cast<int64_t>(server_seat) - u;
  if (c < 0) c += m;
  return static_cast<int32_t>(std::clamp<int64_t>(c, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

void BanChoi_Chung::TaoViTriNguoiChoi(int32_t seat_count) {
  if (ListCardChia) core::Tool::XoaDoiTuong(ListCardChia.get());
  const std::string mau = MauGhe();
  int32_t count = std::max(seat_count, 0);
  // Two limits apply in turn: the layout's places for this game, then, on a rebuild, the seats
  // that exist. For example, a request for 9 with a layout of 6 gives 6, and gives 4 if only 4
  // seats were built the first time.
  const int32_t layout = BoCucGhe::SoViTri(GameId);
  if (count > layout) {
    platform::LogOnce(
        platform::LogLevel::kWarning, kTag, "seats above layout",
        "seat count " + std::to_string(count) + " cut to the layout's " + std::to_string(layout));
    count = layout;
  }
  if (daTaoViTriNguoiChoi && count > static_cast<int32_t>(listPlayer.size())) {
    platform::LogOnce(platform::LogLevel::kWarning, kTag, "seats above built",
                      "seat count " + std::to_string(count) + " cut to the seats built");
    count = static_cast<int32_t>(listPlayer.size());
  }
  if (!daTaoViTriNguoiChoi) listPlayer.clear();
  Object* area = ListPlayerArea ? ListPlayerArea.get() : &object();
  // The first call creates the seats from the template; later calls walk the same seats and only
  // set them up again. Index i is the client seat in both cases, so the order of listPlayer must
  // not change.
  for (int32_t i = 0; i < count; ++i) {
    NguoiChoi_Chinh* seat = nullptr;
    if (daTaoViTriNguoiChoi) {
      seat = listPlayer[static_cast<size_t>(i)].get();
    } else {
      Object* built = world().Instantiate(mau, area);
      seat = built ? built->GetComponent<NguoiChoi_Chinh>() : nullptr;
      if (!seat) {
        platform::LogOnce(platform::LogLevel::kError, kTag, mau,
                          "no seat template " + mau + " with a seat");
        if (built) world().Destroy(built);
        // All seats use the same template, so one failure means the rest would fail too. The
        // object just made is destroyed, and the seats built before it stay.
        break;
      }
      // Scripts and tests reach each seat by its client index.
      built->set_name(mau + std::to_string(i));
      listPlayer.emplace_back(seat);
    }
    if (!seat) continue;
    seat->banChoi = this;
    seat->ThietLap(GameId, i);
  }
  // From here on a call reuses listPlayer and the number of seats no longer grows.
  daTaoViTriNguoiChoi = true;
}

void BanChoi_Chung::ThietLapThuocTinhNguoiChoi(int32_t server_seat, int32_t uid,
                                               const std::string& name, int64_t gold, int64_t bet,
                                               TrangThaiNguoiChoi state, const std::string& avatar,
                                               int32_t item_id) {
  const int32_t c = ViTriClientTuServer(server_seat);
  if (listPlayer.empty()) return;
  // The mapped index comes from server numbers and may be negative or too large, and a seat
  // reference may have gone empty. All three are tested before the seat is touched.
  if (c < 0 || c >= static_cast<int32_t>(listPlayer.size()) || !listPlayer[c]) {
    platform::LogOnce(platform::LogLevel::kWarning, kTag, "seat out of range",
                      "server seat " + std::to_string(server_seat) + " has no seat; skipped");
    return;
  }
  NguoiChoi_Chinh& seat = *listPlayer[static_cast<size_t>(c)];
  seat.ViTriServer = server_seat;
  seat.ThietLapDuLieu(uid, name, gold, bet, state, avatar, item_id);
}

void BanChoi_Chung::DatTrangThaiGheTrong(TrangThaiNguoiChoi state) {
  for (const auto& seat : listPlayer) {
    if (seat && seat->Uid == -1) seat->ThietLapTrangThaiNC(state);
  }
}

void BanChoi_Chung::NguoiChoiSanSang(int32_t uid) {
  // The ready mark and the clearing of the last result apply to whichever player became ready; the
  // button changes below are for the user's own uid only.
  if (NguoiChoi_Chinh* seat = TimNguoiChoiTheoID(uid)) {
    seat->onReady(true);
    seat->AnHieuUngKetQua();
  }
  const UserInfor& user = UserInfor::getInst();
  BanChoi_TongQuan* hud = HUD();
  // The owner is left out because ChuanBiVanMoi gives the owner the start button, which must not
  // vanish here.
  if (hud && uid == user.Uid && !user.LaChuBan) {
    Hien(hud->btnReady, false);
    Hien(hud->btnStart, false);
    Hien(hud->anibantay, false);
  }
  if (hud && !ThongBaoSanSangRieng()) hud->ThongBaoVanMoi(BanChoi_TongQuan::kVanMoi5Giay, {});
  PhatAm(&core::Sounds_Manager::Ready);
}

// --- Entry ---

void BanChoi_Chung::JoinBoardResponse(const OperationResponse& r) {
  // The order matters. The table's values and the user's server seat are read first, because
  // building the seats needs GameId and MaxPlayer, and placing players needs ViTriServer and Bet.
  // The owner is set once the seats carry their uids, and the waiting state comes last because it
  // reads the user's state and LaChuBan.
  constexpr HanhDong kJoin = HanhDong::VaoBan;
  // Whatever the reply holds, the entry ends here: the seating gate opens and the wait ends.
  struct KetThucVaoBan {
    // A destructor does this so that it happens at either exit, the early return after
    // ChuanBiVanMoi included, and only once the seats are filled.
    ~KetThucVaoBan() {
      LopLuuTruChung::getInst().ChuaDuocVaoBan = false;
      core::LoadingWaits::Instance().EndAll("the join reply was read");
    }
  } ket_thuc;
  const ParameterTable& p = r.parameters;
  UserInfor& user = UserInfor::getInst();

  BanChoi_TongQuan* hud = HUD();
  if (hud) {
    hud->ThietLapNDDemNguocVanMoi(false);
    Hien(hud->btnReady, false);
    Hien(hud->btnStart, false);
    Hien(hud->anibantay, false);
    Hien(hud->btnDungLen, false);
    hud->CapNhatViTriThongTinBan(false);
  }
  object().SetActive(true);

  if (auto v = Doc<int64_t>(p, K::IDVanChoi, kJoin)) IdVan = *v;
  if (auto v = Doc<int32_t>(p, K::IDBanChoi, kJoin)) Id = *v;
  const auto owner = Doc<int32_t>(p, K::IDChuBan, kJoin);
  // Without key 4 no game is running.
  const auto status = p.Get<uint8_t>(KeyOf(K::TrangThaiBanChoi));
  // Only a present key with value 0 means a game is running; a missing key or any other number
  // reads as not playing.
  Status = status && *status == 0 ? TrangThaiBanChoi::DangChoi : TrangThaiBanChoi::ChuaChoi;
  // A value that cannot be read leaves the field as it was, here and for the other table values.
  if (auto v = Doc<int64_t>(p, K::TienCuocBan, kJoin)) Bet = *v;
  if (auto v = Doc<int32_t>(p, K::TurnTime, kJoin)) TurnTime = *v;
  if (auto v = Doc<int32_t>(p, K::SoNguoiMax, kJoin)) MaxPlayer = std::max(*v, 0);
  if (auto v = Doc<uint8_t>(p, K::LoaiGame, kJoin)) {
    // The game is taken over only if messages would still reach this board with it. GameId and the
    // session's current game change together, as messages are routed by the latter.
    if (auto game = core::EnumFromValue<EnumGameId>(*v); game && LaGameCuaBan(*game)) {
      GameId = *game;
      LopLuuTruChung::getInst().GameIDCurrent = *game;
    } else if (game) {
      Bo(kJoin, "key 5 names a game of another board; the table keeps its game");
    } else {
      Bo(kJoin, "key 5 names no game");
    }
  }

  // A missing key 2 reads as not registered to leave, so the leave button is always there.
  const bool registered = p.Get<bool>(KeyOf(K::TrangThaiDKThoat)).value_or(false);
  if (hud) {
    Hien(hud->btnHuyDKThoat, registered);
    Hien(hud->btnThoatNgay, !registered);
  }

  const std::vector<NguoiChoiVao> players = DocNguoiChoi(p);
  ListUid.clear();
  bool listed = false;
  for (const NguoiChoiVao& player : players) {
    ListUid.push_back(player.uid);
    if (player.uid == user.Uid) {
      listed = true;
      user.trangThaiNguoiChoi = player.state;
      user.ViTriServer = player.seat;
    }
  }
  // A user absent from the lists is a watcher whatever state an earlier table left in UserInfor.
  if (!listed) user.trangThaiNguoiChoi = TrangThaiNguoiChoi::DungXem;
  user.DaTungNgoi = listed;

  TaoViTriNguoiChoi(MaxPlayer);
  for (const NguoiChoiVao& player : players) {
    ThietLapThuocTinhNguoiChoi(player.seat, player.uid, player.name, player.gold, Bet, player.state,
                               player.avatar, player.item);
  }
  // Must follow the placing loop, as the owner is found by comparing seat uids. It also sets
  // LaChuBan, which ChuanBiVanMoi reads to choose between the start and ready buttons.
  if (owner) ChuyenChuBan(*owner, false);
  if (hud) hud->ThayDoiThongTinBan(GameId, Id, Bet, IdVan);

  const auto result = p.Get<uint8_t>(KeyOf(K::TrangThaiVaoBan));
  auto watching = [&](std::string_view banner) {
    user.trangThaiNguoiChoi = TrangThaiNguoiChoi::DungXem;
    if (hud) Hien(hud->lblDangXem, true);
    if (!banner.empty()) ThongBao(banner);
  };
  // A missing result becomes 0xFF and falls to the default, so the state taken from the player
  // lists stands and no banner is shown.
  switch (result.value_or(0xFF)) {
    case 0:
      // Only a listed user has a seat to sit on.
      if (listed && NgoiChoKhiVaoBan()) user.trangThaiNguoiChoi = TrangThaiNguoiChoi::NgoiCho;
      if (hud) Hien(hud->lblDangXem, false);
      break;
    case 1:
      watching({});
      // Only seats with uid -1 change, so the seated players keep their states while the free
      // places show what a watcher sees.
      DatTrangThaiGheTrong(TrangThaiNguoiChoi::DungXem);
      ThongBao("khongdutienvaoban");
      break;
    case 2:
      watching("bandaydungxem");
      break;
    case 3:
      watching("bikickkhongvaoduoc");
      break;
    default:
      break;
  }

  // ChuanBiVanMoi may have just shown the start or ready button, so this path returns before the
  // lines below, which hide both.
  if (Status == TrangThaiBanChoi::ChuaChoi &&
      user.trangThaiNguoiChoi == TrangThaiNguoiChoi::NgoiCho && ChoVanMoiKhiVaoBan()) {
    ChuanBiVanMoi();
    return;
  }
  if (hud) {
    Hien(hud->btnStart, false);
    Hien(hud->btnReady, false);
  }
}

void BanChoi_Chung::Event_OtherPlayerJoin(const EventData& e) {
  using V = net::ThamSoEventVaoBan;
  constexpr HanhDong kTagJoin = HanhDong::VaoBan;
  const ParameterTable& p = e.parameters;
  const auto uid = Doc<int32_t>(p, V::ID, kTagJoin);
  const auto seat = Doc<int32_t>(p, V::ViTri, kTagJoin);
  const auto state_value = Doc<uint8_t>(p, V::TrangThai, kTagJoin);
  const auto state = state_value ? TrangThai(*state_value) : std::nullopt;
  // The uid, seat and state are required, as a player cannot be placed without them. Name, avatar,
  // gold and gift are optional and fall back to empty text or 0.
  if (!uid || !seat || !state) {
    Bo(kTagJoin, "join event without its player");
    return;
  }
  ListUid.push_back(*uid);
  ThietLapThuocTinhNguoiChoi(*seat, *uid, p.GetOr<std::string>(KeyOf(V::Ten), ""),
                             p.Get<int64_t>(KeyOf(V::Gold)).value_or(0), Bet, *state,
                             p.GetOr<std::string>(KeyOf(V::UrlAvarta), ""),
                             p.Get<int32_t>(KeyOf(V::QuaTang)).value_or(0));
  // For a watcher the empty seats are left as they are; the invite sign is only for a user who is
  // waiting or playing.
  if (!Ngoi(UserInfor::getInst().trangThaiNguoiChoi)) return;
  // A seated user sees at most one invite sign, on an empty seat.
  NguoiChoi_Chinh* invite = nullptr;
  for (const auto& s : listPlayer) {
    if (s && s->trangThaiNguoiChoi == TrangThaiNguoiChoi::MoiChoi) {
      invite = s.get();
      break;
    }
  }
  if (!invite) {
    // No seat shows the sign, for instance because the newcomer was placed on the one that did.
    // The search for -1 moves it to the first empty seat, or does nothing when the table is full.
    if (NguoiChoi_Chinh* empty = TimNguoiChoiTheoID(-1)) {
      empty->ThietLapTrangThaiNC(TrangThaiNguoiChoi::MoiChoi);
    }
    return;
  }
  for (const auto& s : listPlayer) {
    if (s && s.get() != invite && s->Uid == -1) {
      s->ThietLapTrangThaiNC(TrangThaiNguoiChoi::TrongKhong);
    }
  }
}

// --- Hand lifecycle ---

void BanChoi_Chung::ChuanBiVanMoi() {
  Status = TrangThaiBanChoi::ChuaChoi;
  const UserInfor& user = UserInfor::getInst();
  // Undoes DatGheMinhKhiDangChoi: the user's seat goes back to place 0 of the layout and its info
  // area to full scale. This happens before the state test below, so it also applies when no
  // buttons are to be shown.
  if (NguoiChoi_Chinh* mine = GetMinePlayer()) {
    if (auto place = BoCucGhe::ViTri(GameId, 0)) {
      mine->object().set_local_position(place->ViTriPlayer);
    }
    if (mine->InfosArea) mine->InfosArea->set_local_scale({1, 1, 1});
  }
  BanChoi_TongQuan* hud = HUD();
  if (user.trangThaiNguoiChoi != TrangThaiNguoiChoi::NgoiCho || !hud) return;
  if (user.LaChuBan) {
    Hien(hud->btnReady, false);
    Hien(hud->btnStart, true);
    Hien(hud->anibantay, false);
    return;
  }
  // With automatic ready the request goes to the server at once and no button or notice is
  // offered. The seat itself is not marked here; NguoiChoiSanSang does that.
  if (user.TuDongSanSang) {
    net::SendData::SanSang();
    return;
  }
  Hien(hud->anibantay, true);
  Hien(hud->btnReady, true);
  Hien(hud->btnStart, false);
  if (ThongBaoSanSangRieng()) {
    hud->ThongBaoVanMoi(BanChoi_TongQuan::kHaySanSang, true);
  } else {
    hud->ThongBaoVanMoi(BanChoi_TongQuan::kVanMoi5Giay, {});
  }
}

void BanChoi_Chung::DatGheMinhKhiDangChoi(NguoiChoi_Chinh& seat) {
  // Both the place and the scale are optional per game. A game without an entry keeps its waiting
  // position or scale.
  if (auto place = Class_ThietLapGame::MinePlayerPositionWhenPlaying(GameId))
    seat.object().set_local_position(*place);
  seat.CapNhatXOffsetTraTien();
  if (auto scale = Class_ThietLapGame::UserInfoScaleWhenPlaying(GameId); scale && seat.InfosArea) {
    seat.InfosArea->set_local_scale(*scale);
  }
}

void BanChoi_Chung::Event_StartGame(const EventData& e) {
  BanChoi_TongQuan* hud = HUD();
  if (hud) {
    Hien(hud->btnReady, false);
    Hien(hud->btnStart, false);
    Hien(hud->anibantay, false);
    hud->ThongBaoVanMoi({}, false);
  }
  Status = TrangThaiBanChoi::DangChoi;
  // Without key 1 nobody is marked as playing.
  const std::vector<int64_t> playing =
      net::detail::ReadIntegers(e.parameters, 1, Tag(HanhDong::BDGame))
          .value_or(std::vector<int64_t>{});
  auto plays = [&](int64_t uid) {
    return std::find(playing.begin(), playing.end(), uid) != playing.end();
  };
  for (const auto& seat : listPlayer) {
    if (!seat) continue;
    // Occupied seats are split by the list and empty ones keep their state. With seats 5, 8 and -1
    // and the list {5}, seat 5 plays, seat 8 waits and the empty seat is unchanged. The ready mark
    // is then cleared on each.
    if (plays(seat->Uid)) {
      seat->ThietLapTrangThaiNC(TrangThaiNguoiChoi::DangChoi);
    } else if (seat->Uid != -1) {
      seat->ThietLapTrangThaiNC(TrangThaiNguoiChoi::NgoiCho);
    }
    seat->onReady(false);
  }
  UserInfor& user = UserInfor::getInst();
  if (plays(user.Uid)) {
    // Only a seated user plays: a watcher the list names anyway would end the hand seated, with
    // the ready button of a table it never sat at.
    if (NguoiChoi_Chinh* mine = GetMinePlayer()) {
      user.trangThaiNguoiChoi = TrangThaiNguoiChoi::DangChoi;
      DatGheMinhKhiDangChoi(*mine);
    } else {
      Bo(HanhDong::BDGame, "the user listed as playing without a seat; still watching");
    }
  }
  if (hud && hud->lblthongbaovanmoi) hud->lblthongbaovanmoi->object().SetActive(false);

  const std::string game(core::ToString(GameId));
  auto& services = core::AppServices::Instance();
  // The social event is sent only for a Facebook login, while the analytics event goes out for any
  // login. Either service may be absent.
  if (LopLuuTruChung::getInst().kieuDangNhap == core::KieuDangNhap::Facebook &&
      services.social_network) {
    services.social_network->LogAppEvent("STARTGAME", std::nullopt,
                                         {{"Game", game}, {"Bet", static_cast<int64_t>(Bet)}});
  }
  if (services.analytics) {
    services.analytics->LogEvent("STARTGAME", {{"Game", game}, {"Bet", std::to_string(Bet)}});
  }
}

void BanChoi_Chung::ChuyenLuot(NguoiChoi_Chinh* seat, int32_t total, int32_t remaining) {
  // Every seat's timer stops, listed or not, so two never run at once.
  for (const auto& s : listPlayer) {
    if (s) s->DungChayDemNguocVong();
  }
  if (remaining == 0 || !seat) return;
  seat->startTimer(total, remaining);
  // The seat is known to be non-null here, so a watcher, whose GetMinePlayer is nullptr, never
  // hears the turn sound.
  if (seat == GetMinePlayer()) PhatAm(&core::Sounds_Manager::Turn);
}

void BanChoi_Chung::ChuyenChuBan(int32_t owner_uid, bool) {
  for (const auto& seat : listPlayer) {
    if (seat) seat->SetOwner(seat->Uid == owner_uid);
  }
  if (NguoiChoi_Chinh* owner = TimNguoiChoiTheoID(owner_uid)) owner->onReady(false);
  // Set from the uid alone, so it is right even when no seat was found. The HUD buttons are not
  // touched here; they follow at the next ChuanBiVanMoi.
  UserInfor::getInst().LaChuBan = owner_uid == UserInfor::getInst().Uid;
}

void BanChoi_Chung::CapNhatTienNguoiChoi(const std::vector<int64_t>& money,
                                         const std::vector<int32_t>& uids) {
  const size_t n = std::min(money.size(), uids.size());
  if (n < uids.size()) {
    platform::LogOnce(platform::LogLevel::kWarning, kTag, "short money",
                      "fewer amounts than uids; the rest skipped");
  }
  UserInfor& user = UserInfor::getInst();
  for (size_t i = 0; i < n; ++i) {
    if (NguoiChoi_Chinh* seat = TimNguoiChoiTheoID(uids[i])) seat->SetGold(money[i]);
    // Separate from the seat lookup, so the session's money is updated even if the user has no
    // seat.
    if (uids[i] == user.Uid) user.ThietLapTien(money[i]);
  }
}

void BanChoi_Chung::ThayDoiGoldTrongBan(int32_t uid, int64_t gold) {
  // Sets the seat's gold only; unlike CapNhatTienNguoiChoi it does not write the user's money in
  // UserInfor.
  if (NguoiChoi_Chinh* seat = TimNguoiChoiTheoID(uid)) seat->SetGold(gold);
}

void BanChoi_Chung::ThayDoiThongTinBanChoi(const EventData& e) {
  constexpr HanhDong kInfo = HanhDong::CapNhatThongTinBan;
  const ParameterTable& p = e.parameters;
  if (auto v = Doc<int64_t>(p, 1, kInfo)) IdVan = *v;
  if (auto v = Doc<int64_t>(p, 7, kInfo)) Bet = *v;
  EnumGameId game = GameId;
  if (auto v = Doc<uint8_t>(p, 5, kInfo)) game = core::EnumFromValue<EnumGameId>(*v).value_or(game);
  // IdVan and Bet are stored, but the game and table id are only passed on to the HUD, so GameId
  // and Id keep the values from the join. A byte that names no game falls back to GameId.
  if (!LaGameCuaBan(game)) {
    Bo(kInfo, "key 5 names a game of another board; the table keeps its game");
    game = GameId;
  }
  const int32_t table_id = p.Get<int32_t>(3).value_or(Id);
  if (BanChoi_TongQuan* hud = HUD()) hud->ThayDoiThongTinBan(game, table_id, Bet, IdVan);
}

void BanChoi_Chung::ThayDoiThongTinTaiKhoanViPham(const EventData& e) {
  constexpr HanhDong kFix = HanhDong::ThayDoiThongTinTKSaiPham;
  const ParameterTable& p = e.parameters;
  const auto kind = Doc<uint8_t>(p, 1, kFix);
  const auto uid = Doc<int32_t>(p, 2, kFix);
  if (!kind || !uid) return;
  NguoiChoi_Chinh* seat = TimNguoiChoiTheoID(*uid);
  // Without a seat for the uid nothing changes, the session's own name and avatar included.
  if (!seat) return;
  UserInfor& user = UserInfor::getInst();
  switch (static_cast<core::LoaiSaiPham>(*kind)) {
    case core::LoaiSaiPham::TenTKViPham:
      if (auto name = Doc<std::string>(p, 4, kFix)) {
        if (*uid == user.Uid) user.TenHienThi = *name;
        seat->SetUserName(*name);
      }
      break;
    case core::LoaiSaiPham::AnhDaiDienViPham:
      if (auto avatar = Doc<std::string>(p, 3, kFix)) {
        seat->TaiAnhDaiDien(*avatar);
        if (*uid == user.Uid) user.LinkAnhDaiDien = *avatar;
      }
      break;
    default:
      break;
  }
}

void BanChoi_Chung::DoiVatPhamTrongBan(const EventData& e) {
  constexpr HanhDong kItem = HanhDong::ThayVatPhamTrongBan;
  const auto item = Doc<int32_t>(e.parameters, 1, kItem);
  const auto uid = Doc<int32_t>(e.parameters, 2, kItem);
  if (!item || !uid) return;
  if (NguoiChoi_Chinh* seat = TimNguoiChoiTheoID(*uid)) seat->SetVatPham(*item);
}

void BanChoi_Chung::DoiAnhDDTrongBan(int32_t uid, const std::string& avatar) {
  if (NguoiChoi_Chinh* seat = TimNguoiChoiTheoID(uid)) seat->TaiAnhDaiDien(avatar);
}

void BanChoi_Chung::ThayAvaTrongBan(int32_t uid, const std::string& avatar) {
  DoiAnhDDTrongBan(uid, avatar);
}

// --- Leaving and standing up ---

void BanChoi_Chung::NguoiChoiThoatBanEvent(const EventData& e) {
  const auto uid = Doc<int32_t>(e.parameters, 1, HanhDong::ThoatBanChoi);
  // The base acts only on the user's own leave. Another player's leave is handled by tables that
  // call ThoatBanVaDonGhe.
  if (!uid || *uid != UserInfor::getInst().Uid) return;
  PhatAm(&core::Sounds_Manager::vaothoatban);
  LopLuuTruChung::getInst().ThoatBan = true;
  if (ISanh* lobby = Sanh()) lobby->RoiBanChoi();
  object().SetActive(false);
}

void BanChoi_Chung::ThoatBanVaDonGhe(const EventData& e) {
  const auto uid = Doc<int32_t>(e.parameters, 1, HanhDong::ThoatBanChoi);
  if (!uid) return;
  if (*uid == UserInfor::getInst().Uid) {
    // The qualified name calls the base body directly. Through the virtual call, a table whose
    // override of NguoiChoiThoatBanEvent leads here would call itself without end.
    BanChoi_Chung::NguoiChoiThoatBanEvent(e);
    if (!object().active_self()) world().Destroy(&object());
    return;
  }
  // The value -1 is kept out because the search would match an empty seat and clear it as if a
  // player had left.
  if (NguoiChoi_Chinh* seat = *uid == -1 ? nullptr : TimNguoiChoiTheoID(*uid)) {
    DonGheRoiBan(*seat);
    seat->ThietLapTrangThaiNC(TrangThaiGheTrong());
  }
  // Runs even if no seat was found. With ListUid {7, 9}, the leave of 9 leaves {7} and
  // KhiConMotNguoiChoi is called.
  std::erase(ListUid, *uid);
  if (ListUid.size() <= 1) KhiConMotNguoiChoi();
}

TrangThaiNguoiChoi BanChoi_Chung::TrangThaiGheTrong() const {
  if (!Ngoi(UserInfor::getInst().trangThaiNguoiChoi)) return TrangThaiNguoiChoi::DungXem;
  for (const auto& seat : listPlayer) {
    // Looks at whether the invite object is switched on, not at the seat's state. One visible
    // invite on an empty seat is enough for the newly emptied one to show nothing.
    if (seat && seat->Uid == -1 && seat->goMoiChoi && seat->goMoiChoi->active_self()) {
      return TrangThaiNguoiChoi::TrongKhong;
    }
  }
  return TrangThaiNguoiChoi::MoiChoi;
}

void BanChoi_Chung::DangKyThoatBanResponse(const OperationResponse& r) {
  const auto registered = Doc<bool>(r.parameters, 1, HanhDong::ThoatBanChoi);
  // A missing value changes nothing here, whereas the join reads it as false. Otherwise exactly
  // one of the two buttons is switched on.
  if (!registered) return;
  ThongBao(*registered ? "DaDKThoatVanSau" : "HuyDKThoatVanSau");
  if (BanChoi_TongQuan* hud = HUD()) {
    Hien(hud->btnHuyDKThoat, *registered);
    Hien(hud->btnThoatNgay, !*registered);
  }
}

void BanChoi_Chung::NguoiChoiDungDay(const EventData& e) {
  const auto uid = Doc<int32_t>(e.parameters, 1, HanhDong::DungLen);
  if (!uid) return;
  NguoiChoi_Chinh* seat = TimNguoiChoiTheoID(*uid);
  if (!seat) return;
  UserInfor& user = UserInfor::getInst();
  if (*uid == user.Uid) {
    if (auto place = BoCucGhe::ViTri(GameId, 0)) {
      seat->object().set_local_position(place->ViTriPlayer);
    }
    ThongBao("bandahettienchoi");
    // The user's seat still carries its uid, so this call passes over it and the last statement
    // sets it. The user's own state must be changed before that statement, which then picks
    // DungXem instead of the invite.
    DatTrangThaiGheTrong(TrangThaiNguoiChoi::DungXem);
    user.trangThaiNguoiChoi = TrangThaiNguoiChoi::DungXem;
  }
  seat->ThietLapTrangThaiNC(Ngoi(user.trangThaiNguoiChoi) ? TrangThaiNguoiChoi::MoiChoi
                                                          : TrangThaiNguoiChoi::DungXem);
}

void BanChoi_Chung::LoiDanhBai(const OperationResponse& r) {
  // Only these two codes have a text for the user; any other code passes silently.
  switch (r.return_code) {
    case 1:
      Toast("baikhonghople");
      break;
    case 2:
      Toast("batdaugamedanhbainhonhat");
      break;
    default:
      break;
  }
}

}  // namespace table
