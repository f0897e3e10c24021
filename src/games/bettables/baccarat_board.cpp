// The Baccarat table: its life, the spots and their chip pools, the seats, the restored table of
// a join, another player's arrival, and the three events that open a round.
#include "games/bettables/baccarat_board.h"
#include "games/bettables/chip_buttons_layout.h"

#include <algorithm>
#include <charconv>

#include "core/app_services.h"
#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "core/tool.h"
#include "core/tool_format.h"
#include "games/bettables/xoc_dia_doc.h"
#include "net/send_data.h"
#include "platform/engine/world.h"
#include "platform/localization/localization.h"
#include "platform/services/sdk/app_sdk.h"
#include "platform/services/sdk/social_network.h"
#include "platform/ui/collider.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/label.h"
#include "table/ban_choi_tong_quan.h"
#include "table/effects/dong_ho_dem_nguoc.h"
#include "table/sanh.h"

namespace games::bettables {

using core::TrangThaiNguoiChoi;
using core::UserInfor;
using net::HanhDong;
using K = ThamSoBanChoiBaccarat;
namespace doc = xoc_dia;

std::string TextTiLeBaccarat(float ratio) {
  // The buffer only has to hold the shortest form of one float, for which 32 characters are ample.
  // std::to_chars writes no terminating zero, so the string is built from the start and end
  // pointers and not from the buffer alone.
  char text[32];
  const auto [end, error] = std::to_chars(text, text + sizeof(text), ratio);
  if (error != std::errc()) return "(1 x 0)";
  return "(1 x " + std::string(text, end) + ")";
}

// The counter drops by one for each occupied seat passed before the first empty one. Ids {7, -1,
// 9} give seat 1; five occupied seats and no empty one leave the counter at 1 and return the
// fallback. Six occupied seats bring it to 0 and return 5, even if an empty seat follows at index
// 6.
int32_t TimViTriTrong(std::span<const int32_t> ids, int32_t fallback) {
  int32_t counter = 6;
  int32_t result = fallback;
  for (size_t i = 0; i < ids.size(); ++i) {
    if (ids[i] == -1) {
      result = static_cast<int32_t>(i);
      break;
    }
    --counter;
  }
  return counter <= 0 ? 5 : result;
}

namespace {

// The toasts of this table go to the app-wide toast, at its own place.
void Toast(const char* key) { core::Tool::ShowToast(platform::ui::Localize(key), 1); }

// A float array of any width the server may send: floats, doubles, or whole numbers.
std::vector<float> DocTiLe(const platform::messaging::ParameterTable& p, uint8_t key) {
  // The widths are tried in turn, floats first, then doubles narrowed to float, and whole numbers
  // last. A missing key ends as an empty vector, which the join then pairs with no spot at all.
  if (auto f = p.Get<std::vector<float>>(key)) return *f;
  if (auto d = p.Get<std::vector<double>>(key)) return {d->begin(), d->end()};
  std::vector<float> out;
  if (p.Has(key)) {
    const auto ints = doc::Mang(p, key, HanhDong::VaoBan);
    out.assign(ints.begin(), ints.end());
  }
  return out;
}

}  // namespace

// The base wakes first. The spot records copy the widget references held in Cuas, so those must be
// wired before this runs. The chosen chip set here is the one the join reply selects on screen.
void Game_Baccarat::Awake() {
  BanChoi_Chung::Awake();
  if (table::BanChoi_TongQuan* hud = HUD()) {
    Hien(hud->btnReady, false);
    Hien(hud->btnStart, false);
  }
  TaoDanhSachCua();
  ChipDangChon = 1;
  // The pools are replaced with ones built for SoChipToiDa chips, after TaoDanhSachCua has already
  // cleared the earlier ones, so the clearing is run again on the new pools.
  for (table::ChipCuaDat& pool : ChipCua) pool = table::ChipCuaDat(SoChipToiDa, {});
  XoaChipTrenBan();
  // These slots alternate between the hands: Player's first card, Banker's first, Player's second,
  // Banker's second, then the two third cards. LaBai is ordered differently, Player's three and
  // then Banker's three, so one index must not be used for both: LaBai[1] rests at (-150, 125),
  // which is ViTriLaBai[2].
  ViTriLaBai = {Vec3{-190, 125, 0}, Vec3{150, 125, 0},  Vec3{-150, 125, 0},
                Vec3{190, 125, 0},  Vec3{-265, 115, 0}, Vec3{265, 115, 0}};
  DaDatCuaPlayer = DaDatCuaBanker = false;
}

// The screen is made fresh on every entry, so the table says it is here once per entry.
void Game_Baccarat::OnEnable() { net::SendData::DaVaoBan(); }

// Hiding the screen stops its sequences, lets go of what it loaded and destroys it.
void Game_Baccarat::OnDisable() {
  StopRoutine(HieuUngChiaBaiDangChay);
  StopRoutine(HieuUngKetQua);
  StopAllRoutines();
  world().resources().UnloadUnused();
  // The object is destroyed only when it was itself switched off and is not already destroyed. A
  // disable that leaves its own active flag on, or one that comes from destruction, does not
  // destroy it again.
  if (!object().destroyed() && !object().active_self()) world().Destroy(&object());
}

// --- Spots, chips, cards ---

void Game_Baccarat::TaoDanhSachCua() {
  // Clearing first keeps a repeated call from doubling the records. The join finds a record by its
  // spot value and not by its position.
  DanhSachCua.clear();
  for (CuaBaccarat spot : kCuaBaccarat) {
    const OCuaBaccarat& cua = Cuas[static_cast<size_t>(spot)];
    DanhSachCua.emplace_back(spot, cua.LblTienDat, cua.Btn, cua.LblTiLe);
  }
  LamMoiBanBaccarat();
}

// This hides reset and double along with the amounts and marks, so a handler that opens betting
// has to call BatTatDatCuoc after it, as Event_StartGame and DatCuocEvent do. The cards and points
// stay untouched; AnBaiBaccarat hides those.
void Game_Baccarat::LamMoiBanBaccarat() {
  for (OCuaBaccarat& cua : Cuas) {
    if (cua.LblSoGold) cua.LblSoGold->set_text("0");
    Hien(cua.LblSoGold, false);
  }
  for (OCuaBaccarat& cua : Cuas) {
    if (cua.LblTienDat) cua.LblTienDat->set_text("0");
    Hien(cua.LblTienDat, false);
  }
  for (OCuaBaccarat& cua : Cuas) {
    Hien(cua.Hl, false);
    Hien(cua.Win, false);
  }
  Hien(BtnDatlai, false);
  Hien(BtnGapDoi, false);
  XoaChipTrenBan();
}

// The Banker/Player lock is released together with the chips, so every path that clears the table
// also lets the user choose either side again.
void Game_Baccarat::XoaChipTrenBan() {
  for (table::ChipCuaDat& pool : ChipCua) pool.XoaChip();
  DaDatCuaPlayer = DaDatCuaBanker = false;
}

void Game_Baccarat::AnBaiBaccarat() {
  Hien(LblDiemPlayer, false);
  Hien(LblDiemBanker, false);
  for (auto& card : LaBai) Hien(card, false);
}

void Game_Baccarat::ChonChipCuoc(int32_t n) { ChonChipTrongHang(BtnCuocx, n); }

void Game_Baccarat::PhongToChipChon(int32_t n) { PhongToChipTrongHang(BtnCuocx, n); }

// A spot remains visible when betting is off; only its collider is disabled, so the table looks
// the same but takes no taps there.
void Game_Baccarat::BatTatDatCuoc(bool on) {
  for (auto& chip : BtnCuocx) Hien(chip, on);
  Hien(BtnDatlai, on);
  Hien(BtnGapDoi, on);
  for (OCuaBaccarat& cua : Cuas) {
    if (!cua.Btn) continue;
    if (auto* collider = cua.Btn->GetComponent<platform::ui::BoxCollider>())
      collider->set_enabled(on);
  }
}

// A countdown still running from the previous step is stopped before the new time is set. Callers
// pass 0 when the server sent no time.
void Game_Baccarat::KhoiDongDongHo(int32_t seconds) {
  if (!DonghoDemNgc) return;
  DonghoDemNgc->DungDongHo();
  DonghoDemNgc->SetupThoiGian(static_cast<float>(seconds), false);
}

bool Game_Baccarat::Ngoi() const {
  const auto s = UserInfor::getInst().trangThaiNguoiChoi;
  return s == TrangThaiNguoiChoi::NgoiCho || s == TrangThaiNguoiChoi::DangChoi;
}

// This is not the opposite of Ngoi: a state other than waiting, playing or watching makes both
// return false.
bool Game_Baccarat::Xem() const {
  return UserInfor::getInst().trangThaiNguoiChoi == TrangThaiNguoiChoi::DungXem;
}

// --- Seats ---

int32_t Game_Baccarat::TimViTriTrong(int32_t fallback) const {
  // A null entry is counted as an empty seat, so indexes in this list match those in listPlayer.
  std::vector<int32_t> ids;
  for (const auto& seat : listPlayer) ids.push_back(seat ? seat->Uid : -1);
  // The qualified name is needed because the member of the same name hides the free function here.
  return bettables::TimViTriTrong(ids, fallback);
}

std::vector<int32_t> Game_Baccarat::LayDSIDNguoiChoi() const {
  std::vector<int32_t> ids;
  for (const auto& seat : listPlayer) {
    if (seat && seat->Uid != -1) ids.push_back(seat->Uid);
  }
  return ids;
}

void Game_Baccarat::SetPlayerData(int32_t seat_arg, int32_t uid, const std::string& name,
                                  int64_t gold, int64_t bet, TrangThaiNguoiChoi state,
                                  const std::string& avatar, int32_t gift) {
  if (listPlayer.empty()) return;
  // The server's own seat comes back when no seat is free, and may lie outside the list.
  const int32_t index = TimViTriTrong(seat_arg);
  // The fallback can be -1 when the arrival event names no seat, so both ends of the range are
  // checked before indexing.
  if (index < 0 || static_cast<size_t>(index) >= listPlayer.size()) {
    return doc::BoQua(HanhDong::VaoBan, "a joining player's seat outside the table: not shown");
  }
  // The cast gives null for an empty entry or another seat type, and the joiner is then not shown.
  auto* seat = dynamic_cast<Player_TaiXocBau*>(listPlayer[static_cast<size_t>(index)].get());
  if (seat) seat->ThietLapDuLieu(uid, name, gold, bet, state, avatar, gift);
}

// Only people beyond the six seats are counted: 8 people read "2", while 6 or fewer read "0".
void Game_Baccarat::CapNhatSoNguoi(int32_t n) {
  if (LblTongSoNguoiChoi) LblTongSoNguoiChoi->set_text(n >= 7 ? std::to_string(n - 6) : "0");
}

// From 30 people on, neither button is shown. Below that exactly one is: invite for a seated user,
// sit for anyone else.
void Game_Baccarat::HienNutNgoi(int32_t n) {
  if (n >= 30) {
    Hien(BtnNgoiXuong, false);
    Hien(BtnMoiChoi, false);
    return;
  }
  Hien(BtnNgoiXuong, !Ngoi());
  Hien(BtnMoiChoi, Ngoi());
}

// --- Buttons ---

void Game_Baccarat::ClickCuoc(int32_t n) {
  if (n < 1 || n > 4) return;
  // The choice is remembered as well as shown, since the join reply selects this same chip again.
  ChipDangChon = n;
  ChonChipCuoc(n);
}

void Game_Baccarat::ClicKNgoiXuong() { net::SendData::ChonViTriNgoi(0, 0); }

void Game_Baccarat::CliCkMoiChoi() {
  if (table::ISanh* lobby = table::Sanh()) lobby->HienAnMoiChoi(true);
}

void Game_Baccarat::ClickXemDsNcTrongBan() { net::SendData::LayDsNcTrongBan(LayDSIDNguoiChoi()); }

// --- Joining ---

void Game_Baccarat::JoinBoardResponse(const table::OperationResponse& r) {
  // The gate opens on every path, whatever the reply holds.
  struct MoCong {
    // Clearing the flag in a destructor makes it happen when the function is left, after the steps
    // below, and also if one of them returns early or throws.
    ~MoCong() { core::LopLuuTruChung::getInst().ChuaDuocVaoBan = false; }
  } mo_cong;
  constexpr HanhDong kTag = HanhDong::VaoBan;
  const auto& p = r.parameters;
  BanChoi_Chung::JoinBoardResponse(r);
  ChonChipCuoc(ChipDangChon);
  AnBaiBaccarat();
  if (table::BanChoi_TongQuan* hud = HUD()) {
    Hien(hud->btnReady, false);
    Hien(hud->btnStart, false);
  }
  doc::AnLoading();

  const auto pots = doc::Mang(p, K::MangGoldDatCua, kTag);
  const auto own = doc::Mang(p, K::MangGoldNCDatCua, kTag);
  const auto own_spots = doc::Mang(p, K::DSCuaNguoiChoiDatCuoc, kTag);
  const int32_t people = doc::Doc<int32_t>(p, K::TongSoNguoiChoi, kTag).value_or(0);
  const int32_t seconds = doc::Doc<int32_t>(p, K::ThoiGianDemNguocConLai, kTag).value_or(0);
  const auto ratio_spots = doc::Mang(p, K::DSCua, kTag);
  const auto ratios = DocTiLe(p, static_cast<uint8_t>(K::TiLeAn));

  if (ratio_spots.size() != ratios.size()) {
    doc::BoQua(kTag, "ratios and their spots of unequal length: whole entries only");
  }
  // Five spots with four ratios set four labels; the fifth keeps its text. Entries are matched by
  // spot value, so the server may list the spots in any order, and an unknown spot matches no
  // record.
  for (size_t i = 0; i < std::min(ratio_spots.size(), ratios.size()); ++i) {
    for (EnumCuaBaccarat& record : DanhSachCua) {
      if (static_cast<int64_t>(record.TenCua) == ratio_spots[i] && record.LblTiLe) {
        record.LblTiLe->set_text(TextTiLeBaccarat(ratios[i]));
      }
    }
  }
  const auto state = doc::Doc<uint8_t>(p, K::TrangThaiBanChoi, kTag);
  SoNguoiTrongBan = people;
  CapNhatSoNguoi(people);
  if (Ngoi()) {
    DatTrangThaiGheTrong(TrangThaiNguoiChoi::TrongKhong);
    Hien(BtnNgoiXuong, false);
    Hien(BtnMoiChoi, true);
  } else {
    Hien(BtnNgoiXuong, true);
    Hien(BtnMoiChoi, false);
  }
  // This comes after the seated and watching cases because it must override both of them.
  if (SoNguoiTrongBan >= 30) {
    Hien(BtnNgoiXuong, false);
    Hien(BtnMoiChoi, false);
  }

  // Pots are indexed by spot; restored labels show when there is something on the spot, so a
  // player entering mid-round sees what lies on the table.
  if (pots.size() < Cuas.size()) doc::BoQua(kTag, "fewer pots than spots: only those present");
  // Pots carry no spot list of their own: the index is the spot's value. Pots {500, 0} show 500 on
  // Banker and keep Player's label hidden.
  for (size_t i = 0; i < std::min(pots.size(), Cuas.size()); ++i) {
    if (!Cuas[i].LblSoGold) continue;
    Cuas[i].LblSoGold->set_text(core::Tool_Format::Format_TienChu(pots[i]));
    Hien(Cuas[i].LblSoGold, pots[i] > 0);
  }
  if (DonghoDemNgc) DonghoDemNgc->SetupThoiGian(static_cast<float>(seconds), false);
  if (own.size() != own_spots.size()) {
    doc::BoQua(kTag, "own stakes and their spots of unequal length: whole entries only");
  }
  // Unlike the pots, the user's stakes come with a parallel list naming the spot of each amount,
  // so they are looked up in the records.
  for (size_t j = 0; j < std::min(own.size(), own_spots.size()); ++j) {
    for (EnumCuaBaccarat& record : DanhSachCua) {
      if (static_cast<int64_t>(record.TenCua) != own_spots[j] || !record.LblTheHien) continue;
      record.LblTheHien->set_text(core::Tool_Format::Format_TienChu(own[j]));
      Hien(record.LblTheHien, own[j] > 0);
    }
  }
  // Without a table stake in the reply, the four chip values are worked out from Bet instead.
  tiencuoc = TienCuocTheoBet(doc::Doc<int64_t>(p, K::TienCuocBan, kTag).value_or(Bet));
  for (size_t i = 0; i < 4; ++i) {
    if (LblTiencuoc[i]) LblTiencuoc[i]->set_text(core::Tool_Format::Format_TienChu(tiencuoc[i]));
  }
  const auto phase = doc::Doc<uint8_t>(p, K::VongChoi, kTag);
  // Both values are optional, and an empty optional equals no value, so a missing key leaves
  // betting closed. State 0 with phase 1 opens it; state 0 with phase 2 does not.
  const bool open = state == static_cast<uint8_t>(TrangThaiBanChoi::DangChoi) &&
                    phase == static_cast<uint8_t>(VongChoiBaccarat::DatCuoc);
  BatTatDatCuoc(open && !Xem());
  TaoLichSuVanChoi(doc::Mang(p, K::LichSuBanChoi, kTag));
}

void Game_Baccarat::Event_OtherPlayerJoin(const table::EventData& e) {
  using V = ThamSoEventVaoBan;
  constexpr HanhDong kTag = HanhDong::VaoBan;
  const auto& p = e.parameters;
  const int32_t n =
      doc::Doc<int32_t>(p, V::SoNguoiDangChoiTrongBan, kTag).value_or(SoNguoiTrongBan);
  CapNhatSoNguoi(n);
  HienNutNgoi(n);
  const auto uid = doc::Doc<int32_t>(p, V::ID, kTag);
  // Without an id the head count and buttons are still brought up to date, but no seat is filled.
  if (!uid) return;
  ListUid.push_back(*uid);
  const auto state = doc::Doc<uint8_t>(p, V::TrangThai, kTag).value_or(1);
  // A missing seat becomes -1, which matters only when TimViTriTrong falls back to it;
  // SetPlayerData then skips the joiner. A state byte above 5 is lowered to 5 before the cast, so
  // 9 becomes 5.
  SetPlayerData(doc::Doc<int32_t>(p, V::ViTri, kTag).value_or(-1), *uid,
                doc::Doc<std::string>(p, V::Ten, kTag).value_or(""),
                doc::Doc<int64_t>(p, V::Gold, kTag).value_or(0), Bet,
                static_cast<TrangThaiNguoiChoi>(std::min<uint8_t>(state, 5)),
                doc::Doc<std::string>(p, V::UrlAvarta, kTag).value_or(""),
                doc::Doc<int32_t>(p, V::QuaTang, kTag).value_or(-1));
}

// --- The round's opening ---

void Game_Baccarat::Event_StartGame(const table::EventData& e) {
  constexpr HanhDong kTag = HanhDong::BDGame;
  const auto& p = e.parameters;
  // The refresh has to precede BatTatDatCuoc below, because it hides reset and double, which the
  // switch then shows to users who are not watching.
  LamMoiBanBaccarat();
  Toast("moidatcuoc");
  doc::AnLoading();
  if (table::BanChoi_TongQuan* hud = HUD()) {
    Hien(hud->btnReady, false);
    Hien(hud->btnStart, false);
  }
  BatTatDatCuoc(!Xem());
  const auto ids = doc::Mang(p, 1, kTag);
  const auto golds = doc::Mang(p, 3, kTag);
  if (ids.size() != golds.size()) {
    doc::BoQua(kTag, "ids and balances of unequal length: whole entries only");
  }
  // Balances are paired with ids by position, and an id that has no seat at the table is skipped.
  for (size_t i = 0; i < std::min(ids.size(), golds.size()); ++i) {
    if (auto* seat = TimNguoiChoiTheoID(static_cast<int32_t>(ids[i]))) seat->SetGold(golds[i]);
  }
  KhoiDongDongHo(doc::Doc<int32_t>(p, 2, kTag).value_or(0));
  const std::string game(core::ToString(GameId));
  auto& services = core::AppServices::Instance();
  // The social event is sent only for a Facebook login with that service present, while analytics
  // gets its own whenever it exists. Bet goes as a number to the first and as text to the second.
  if (core::LopLuuTruChung::getInst().kieuDangNhap == core::KieuDangNhap::Facebook &&
      services.social_network) {
    services.social_network->LogAppEvent("STARTGAME", std::nullopt,
                                         {{"Game", game}, {"Bet", static_cast<int64_t>(Bet)}});
  }
  if (services.analytics) {
    services.analytics->LogEvent("STARTGAME", {{"Game", game}, {"Bet", std::to_string(Bet)}});
  }
}

void Game_Baccarat::DatCuocEvent(const table::EventData& e) {
  Toast("moidatcuoc");
  KhoiDongDongHo(
      doc::Doc<int32_t>(e.parameters, K::ThoiGianLuotChoi, HanhDong::DatCuoc).value_or(0));
  // Stakes, chips and the side lock of the last round are cleared before the controls come on, so
  // betting starts with both Banker and Player open.
  LamMoiBanBaccarat();
  BatTatDatCuoc(!Xem());
}

void Game_Baccarat::Event_DemNguocVaoVanMoi(const table::EventData& e) {
  Toast("demnguocvaovanmoi");
  // The deal and result sequences are stopped before the table is cleared; left running, they
  // could go on changing cards and chips after the cleanup.
  StopRoutine(HieuUngChiaBaiDangChay);
  StopRoutine(HieuUngKetQua);
  KhoiDongDongHo(doc::Doc<int32_t>(e.parameters, 1, HanhDong::DemNguocVaoVanMoi).value_or(0));
  LamMoiBanBaccarat();
  AnBaiBaccarat();
}

// --- Leaving and standing up ---

core::TrangThaiNguoiChoi Game_Baccarat::ViTriMoiChoi() const {
  // The result is the state a freed seat should take. A watching user gets DungXem on it; a seated
  // user gets TrongKhong if another empty seat already shows the invite button, otherwise MoiChoi.
  if (!Ngoi()) return TrangThaiNguoiChoi::DungXem;
  for (const auto& seat : listPlayer) {
    if (seat && seat->Uid == -1 && seat->goMoiChoi && seat->goMoiChoi->active_self()) {
      return TrangThaiNguoiChoi::TrongKhong;
    }
  }
  // No seat shows the invite button yet: the freed seat becomes the one that does.
  return TrangThaiNguoiChoi::MoiChoi;
}

// Only the first match is removed, and an id that is not in the list changes nothing.
void Game_Baccarat::BoUid(int32_t uid) {
  if (auto it = std::find(ListUid.begin(), ListUid.end(), uid); it != ListUid.end()) {
    ListUid.erase(it);
  }
}

void Game_Baccarat::NguoiChoiThoatBanEvent(const table::EventData& e) {
  constexpr HanhDong kTag = HanhDong::ThoatBanChoi;
  const auto& p = e.parameters;
  const auto uid = doc::Doc<int32_t>(p, 1, kTag);
  SoNguoiTrongBan = doc::Doc<int32_t>(p, 2, kTag).value_or(SoNguoiTrongBan);
  CapNhatSoNguoi(SoNguoiTrongBan);
  // The user's own exit ends here: the leave flag is set, the lobby is told, and hiding the object
  // leads to OnDisable, which destroys the screen. The return keeps the seat code below from
  // running on it.
  if (uid && *uid == UserInfor::getInst().Uid) {
    core::LopLuuTruChung::getInst().ThoatBan = true;
    if (table::ISanh* lobby = table::Sanh()) lobby->RoiBanChoi();
    object().SetActive(false);
    return;
  }
  if (Player_TaiXocBau* seat = uid ? Ghe(*uid) : nullptr) {
    Hien(seat->winLight, false);
    Hien(seat->RemainCardsArea, false);
    // The argument is worked out before the call, while the seat still holds the leaver's id, so
    // ViTriMoiChoi looks only at the other empty seats.
    seat->ThietLapTrangThaiNC(ViTriMoiChoi());
    BoUid(*uid);
  }
  HienNutNgoi(SoNguoiTrongBan);
}

void Game_Baccarat::NguoiChoiDungDay(const table::EventData& e) {
  constexpr HanhDong kTag = HanhDong::DungLen;
  const auto& p = e.parameters;
  const auto uid = doc::Doc<int32_t>(p, 1, kTag);
  SoNguoiTrongBan = doc::Doc<int32_t>(p, 2, kTag).value_or(SoNguoiTrongBan);
  CapNhatSoNguoi(SoNguoiTrongBan);
  if (Player_TaiXocBau* seat = uid ? Ghe(*uid) : nullptr) {
    Hien(seat->winLight, false);
    seat->KetThucLuot();
    // For the user's own seat this is evaluated before the state changes to DungXem below, so
    // ViTriMoiChoi still sees the state held on arrival of the event.
    seat->ThietLapTrangThaiNC(ViTriMoiChoi());
    BoUid(*uid);
    if (*uid == UserInfor::getInst().Uid) {
      seat->object().set_local_position({-250, -260, 0});
      ThongBao("bandahettienchoi");
      // From here Ngoi() is false and Xem() is true, so later rounds keep the betting controls off
      // for this user until the state changes again.
      UserInfor::getInst().trangThaiNguoiChoi = TrangThaiNguoiChoi::DungXem;
      UserInfor::getInst().DaTungNgoi = true;
      Hien(BtnNgoiXuong, true);
      Hien(BtnMoiChoi, false);
      BatTatDatCuoc(false);
      // If the button that cancels a requested exit is showing, it is swapped for btnThoatNgay.
      if (table::BanChoi_TongQuan* hud = HUD();
          hud && hud->btnHuyDKThoat && hud->btnHuyDKThoat->active_self()) {
        Hien(hud->btnHuyDKThoat, false);
        Hien(hud->btnThoatNgay, true);
      }
    }
  }
  // This runs last so that it reads the state set above and applies the limit of 30 people, hiding
  // the sit button again if the table is that full.
  HienNutNgoi(SoNguoiTrongBan);
}

}  // namespace games::bettables
