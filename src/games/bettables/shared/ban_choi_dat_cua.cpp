// The bet tables' base: spots and chips, seats and counts, the bets, take-backs and doubles, and
// the banker tables' registration and reset.
#include "games/bettables/shared/ban_choi_dat_cua.h"

#include <algorithm>

#include "core/app_services.h"
#include "core/checked_math.h"
#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "core/tool.h"
#include "core/tool_format.h"
#include "core/ui/hien.h"
#include "core/ui/panel_toast.h"
#include "core/ui/tool_effect.h"
#include "core/ui_hooks.h"
#include "games/bettables/shared/ban_choi_dat_cua_layout.h"
#include "games/bettables/shared/dat_cua_util.h"
#include "games/bettables/shared/tra_chip.h"
#include "net/doc_khoa.h"
#include "net/send_data.h"
#include "platform/engine/random.h"
#include "platform/engine/world.h"
#include "platform/localization/localization.h"
#include "platform/services/sdk/app_sdk.h"
#include "platform/services/sdk/social_network.h"
#include "platform/ui/anim/animation.h"
#include "platform/ui/collider.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "table/ban_choi_tong_quan.h"
#include "table/effects/dong_ho_dem_nguoc.h"
#include "table/sanh.h"

namespace games::bettables {

using core::TrangThaiNguoiChoi;
using core::UserInfor;

namespace {

// Keys every bet table's join reply and leave and stand-up events share.
constexpr uint8_t kTienCuocBan = static_cast<uint8_t>(ThamSoBanChoiXocDia::TienCuocBan);
constexpr uint8_t kIdRoi = 1, kSoNguoiRoi = 2;

// A client index for the server's seat that is a place of the seat list.
bool LaGhe(int32_t index, size_t seats) { return index >= 0 && static_cast<size_t>(index) < seats; }

}  // namespace

// The number of chip pools is fixed here at so_cua. TaoChipCua later replaces the pools in place,
// so a spot index below so_cua is also a valid index into ChipCua.
BanChoi_DatCua::BanChoi_DatCua(core::EnumGameId game, const DacDiemBanCuoc& dac_diem)
    : BanChoi_Chung(game), ChipCua(dac_diem.so_cua), dac_diem_(dac_diem) {}

// The base wakes first. The pools must be built by TaoChipCua before XoaChipTrenBan clears them,
// since the pools made in the constructor do not yet carry the table's chip limit. Chip 1 stays
// selected until ClickCuoc changes it, and the join reply passes it to ChonChipCuoc.
void BanChoi_DatCua::Awake() {
  BanChoi_Chung::Awake();
  ChipDangChon = 1;
  TaoChipCua();
  AnNutHud();
  TaoDanhSachCua();
  XoaChipTrenBan();
}

// The board is made fresh on every entry, so the table says it is here once per entry.
void BanChoi_DatCua::OnEnable() { net::SendData::DaVaoBan(); }

// Hiding the board stops its routines and destroys it.
void BanChoi_DatCua::OnDisable() {
  StopAllRoutines();
  // Only a board whose own active flag is off is destroyed; one disabled for another reason, such
  // as a hidden parent, survives. The destroyed() test keeps a board already being torn down from
  // being destroyed again.
  if (!object().destroyed() && !object().active_self()) world().Destroy(&object());
}

// --- Spots and chips ---

table::ChipCuaDat* BanChoi_DatCua::DanhSachChipCua(int64_t spot) {
  const auto i = ViTriCua(spot);
  return i && *i < ChipCua.size() ? &ChipCua[*i] : nullptr;
}

int32_t BanChoi_DatCua::LaySoChipCua(int64_t spot) const {
  const auto i = ViTriCua(spot);
  return i && *i < ChipCua.size() ? ChipCua[*i].SoChipHienThi() : dac_diem_.chip_ngoai_cua;
}

// Reads the pool's DemChip counter, whereas LaySoChipCua asks the pool for its SoChipHienThi. Both
// answer chip_ngoai_cua for a spot without a pool, so that value has to be told apart from a real
// count by the caller.
int32_t BanChoi_DatCua::SoLuotCuocTheoCua(int64_t spot) const {
  const auto i = ViTriCua(spot);
  return i && *i < ChipCua.size() ? ChipCua[*i].DemChip : dac_diem_.chip_ngoai_cua;
}

table::ChipCuaDat* BanChoi_DatCua::LayChipCua(int32_t n, int64_t spot) {
  // The growth stops at the pool's limit.
  table::ChipCuaDat* pool = DanhSachChipCua(spot);
  if (pool) DamBaoSoChip(*pool, n, ListChipCuoc.get(), dac_diem_.co_chip);
  return pool;
}

// Takes a chip from the spot's pool, dresses it and sends it from start to the point DiemRoiCua
// gives. When the index has no pool or the pool yields no chip it returns null before the depth
// counter moves.
platform::engine::Object* BanChoi_DatCua::DatChip(size_t i, std::string_view sprite, Vec3 start,
                                                  std::string_view name) {
  if (i >= ChipCua.size()) return nullptr;
  table::ChipCuaDat& pool = ChipCua[i];
  Object* chip = pool.LayChip(ListChipCuoc.get(), name);
  if (!chip) return nullptr;
  const float scale = dac_diem_.co_chip;
  chip->set_local_scale({scale, scale, scale});
  if (auto* face = chip->GetComponent<platform::ui::Sprite>()) {
    face->set_sprite_name(std::string(sprite));
    if (dac_diem_.do_sau_chip) face->set_depth(pool.DoSauChip);
  }
  // Each chip lies one level above the one before: with DoSauChip at 10 this chip gets depth 10
  // and the next gets 11. The counter rises even if the chip had no sprite to set.
  if (dac_diem_.do_sau_chip) ++pool.DoSauChip;
  const Vec3 to = DiemRoiCua(i);
  core::Tool_Effect::Move_Ob(*chip, start, to, 0.3f, nullptr);
  return chip;
}

void BanChoi_DatCua::TaoChipCua() {
  for (table::ChipCuaDat& pool : ChipCua) pool = table::ChipCuaDat(dac_diem_.gioi_han_chip, {});
}

void BanChoi_DatCua::XoaChipTrenBan() {
  for (table::ChipCuaDat& pool : ChipCua) pool.XoaChip();
}

void BanChoi_DatCua::ChonChipCuoc(int32_t n) { ChonChipTrongHang(btnCuocx, n); }

void BanChoi_DatCua::PhongToChipChon(int32_t n) { PhongToChipTrongHang(btnCuocx, n); }

void BanChoi_DatCua::setDemNguoc(int32_t seconds) {
  if (!donghoDemNgc) return;
  // Zero or a negative time means there is nothing to count, so a clock still running from earlier
  // is stopped instead of set up.
  if (seconds <= 0) return donghoDemNgc->DungDongHo();
  donghoDemNgc->SetupThoiGian(static_cast<float>(seconds), false);
}

void BanChoi_DatCua::StopDemNguoc() {
  if (donghoDemNgc) donghoDemNgc->DungDongHo();
}

// Prefers the table's own strip, shown where it already stands, and falls back to a toast when the
// table has none. Empty text shows nothing.
void BanChoi_DatCua::ThongBaoNhanh(const std::string& text, float seconds) {
  if (text.empty()) return;
  if (auto* strip = ThongBaoBan.get()) {
    return strip->Show(core::BoundedText(text), seconds, strip->object().local_position());
  }
  core::Tool::ShowToast(text, seconds);
}

void BanChoi_DatCua::HienPot(size_t i, int64_t total) {
  // The range test comes before PhanCuaThu, so an index outside the spots never reaches it. With
  // hien_pot off the text is still written, but the label's visibility is left as it is.
  Label* pot = i < dac_diem_.so_cua ? PhanCuaThu(i).pot : nullptr;
  if (!pot) return;
  pot->set_text(core::Tool_Format::Format_TienChu(total));
  if (dac_diem_.hien_pot) pot->object().SetActive(true);
}

void BanChoi_DatCua::HienCacPot(std::span<const int64_t> pots, HanhDong tag) {
  if (pots.size() != dac_diem_.so_cua)
    BoQua(tag, "pots of another count than the spots: the spots' own");
  // Pots are matched to spots by position, not by spot id. With six spots and four pots the first
  // four labels change and the last two keep their text; with eight pots the last two are ignored.
  for (size_t i = 0; i < std::min(pots.size(), dac_diem_.so_cua); ++i) HienPot(i, pots[i]);
}

// Switches the colliders rather than the objects, so a spot keeps its picture while it stops
// taking clicks.
void BanChoi_DatCua::BatCua(bool on) {
  for (size_t i = 0; i < dac_diem_.so_cua; ++i) {
    Object* button = PhanCuaThu(i).nut;
    if (!button) continue;
    if (auto* collider = button->GetComponent<platform::ui::BoxCollider>())
      collider->set_enabled(on);
  }
}

void BanChoi_DatCua::HienNutCuoc(bool on) {
  // A chip that DatTienCuoc could not give a value stays hidden even when betting opens. This
  // indexes tiencuoc by button, so there must be a value for each button.
  for (size_t i = 0; i < btnCuocx.size(); ++i) Hien(btnCuocx[i], on && tiencuoc[i] > 0);
  Hien(btnDatLai, on);
  Hien(btnGapDoi, on);
  BatCua(on);
}

// A value of zero or less is left in tiencuoc as the mark of a chip not offered; HienNutCuoc reads
// the same mark later, so the button does not come back with the next betting phase.
void BanChoi_DatCua::DatTienCuoc(int64_t bet) {
  tiencuoc = TienCuocTheoBet(bet);
  for (size_t i = 0; i < tiencuoc.size(); ++i) {
    if (tiencuoc[i] <= 0) {
      BoQua(HanhDong::VaoBan, "a chip whose value does not fit the bet level: not offered");
      Hien(btnCuocx[i], false);
      continue;
    }
    if (lblTiencuoc[i]) lblTiencuoc[i]->set_text(core::Tool_Format::Format_TienChu(tiencuoc[i]));
  }
}

void BanChoi_DatCua::AnNutHud() {
  if (table::BanChoi_TongQuan* hud = HUD()) {
    Hien(hud->btnReady, false);
    Hien(hud->btnStart, false);
  }
}

// Counts waiting and playing as seated. This is not the opposite of Xem: a state such as
// TrongKhong makes both false.
bool BanChoi_DatCua::Ngoi() const {
  const auto s = UserInfor::getInst().trangThaiNguoiChoi;
  return s == TrangThaiNguoiChoi::NgoiCho || s == TrangThaiNguoiChoi::DangChoi;
}

bool BanChoi_DatCua::Xem() const {
  return UserInfor::getInst().trangThaiNguoiChoi == TrangThaiNguoiChoi::DungXem;
}

void BanChoi_DatCua::GhiBatDauVan() const {
  const std::string game(core::ToString(GameId));
  auto& services = core::AppServices::Instance();
  // The two event services are independent: the social one needs a Facebook login as well as the
  // service itself, while analytics only needs to exist.
  if (core::LopLuuTruChung::getInst().kieuDangNhap == core::KieuDangNhap::Facebook &&
      services.social_network) {
    services.social_network->LogAppEvent("STARTGAME", std::nullopt,
                                         {{"Game", game}, {"Bet", static_cast<int64_t>(Bet)}});
  }
  if (services.analytics) {
    services.analytics->LogEvent("STARTGAME", {{"Game", game}, {"Bet", std::to_string(Bet)}});
  }
}

// --- Seats ---

Player_TaiXocBau* BanChoi_DatCua::TimNguoiChoiTheoViTri(int32_t index) const {
  for (const auto& seat : listPlayer) {
    // The search ends at the first seat with this index, so a seat of another class there gives
    // null rather than a look at later seats.
    if (seat && seat->ViTriClient == index) return dynamic_cast<Player_TaiXocBau*>(seat.get());
  }
  return nullptr;
}

void BanChoi_DatCua::setPlayerData(int32_t server_seat, int32_t uid, const std::string& name,
                                   int64_t gold, int64_t bet, TrangThaiNguoiChoi state,
                                   const std::string& avatar, int32_t item) {
  if (listPlayer.empty()) return;
  // The result is a client index; the seat is the one at that place of the list, which a smaller
  // table (or the server's own index when no seat is free) may not have.
  const int32_t index = ViTriNguoiVao(server_seat);
  if (!LaGhe(index, listPlayer.size())) {
    return BoQua(HanhDong::VaoBan, "a joining player's seat outside the table: not shown");
  }
  auto* seat = dynamic_cast<Player_TaiXocBau*>(listPlayer[static_cast<size_t>(index)].get());
  if (seat) seat->ThietLapDuLieu(uid, name, gold, bet, state, avatar, item);
}

std::vector<int32_t> BanChoi_DatCua::TimViTriNgoiTrongBan() const {
  std::vector<int32_t> ids;
  for (const auto& seat : listPlayer) {
    // A Uid of -1 marks an empty seat.
    if (seat && seat->Uid != -1) ids.push_back(seat->Uid);
  }
  return ids;
}

// Picks the state for an empty seat. A user who is not seated gets DungXem; a seated one gets
// TrongKhong if some empty seat already shows its invite button, otherwise MoiChoi. That keeps a
// freed seat from adding a second invite button.
TrangThaiNguoiChoi BanChoi_DatCua::ViTriMoiChoi() const {
  if (!Ngoi()) return TrangThaiNguoiChoi::DungXem;
  for (const auto& seat : listPlayer) {
    if (seat && seat->Uid == -1 && seat->goMoiChoi && seat->goMoiChoi->active_self()) {
      return TrangThaiNguoiChoi::TrongKhong;
    }
  }
  // No seat shows the invite button yet: the freed seat becomes the one that does.
  return TrangThaiNguoiChoi::MoiChoi;
}

platform::engine::Vec3 BanChoi_DatCua::DiemNguoi(int32_t uid, Vec3 fallback) const {
  if (Player_TaiXocBau* seat = Ghe(uid)) return seat->object().local_position();
  return fallback;
}

void BanChoi_DatCua::HienSoNguoi(int32_t n) {
  const int32_t seats = dac_diem_.so_ghe;
  // Shows only the people beyond the seats: with 8 seats, 11 people give "3", and 8 or fewer give
  // "0".
  if (lblTongSoNguoiChoi) lblTongSoNguoiChoi->set_text(n > seats ? std::to_string(n - seats) : "0");
}

void BanChoi_DatCua::HienNutNgoi(int32_t n) {
  // From 30 people up neither button is offered. Below that exactly one is: sitting down for a
  // user without a seat, inviting for one who has a seat.
  if (n >= 30) {
    Hien(btnNgoiXuong, false);
    Hien(btnMoiChoi, false);
    return;
  }
  Hien(btnNgoiXuong, !Ngoi());
  Hien(btnMoiChoi, Ngoi());
}

void BanChoi_DatCua::KhoiPhucNutNgoi(int32_t n) {
  if (Ngoi()) DatTrangThaiGheTrong(TrangThaiNguoiChoi::TrongKhong);
  HienNutNgoi(n);
}

// A missing count falls back to the one already held, but a missing uid stays empty, so the caller
// has to test it before looking for a seat.
BanChoi_DatCua::NguoiRoi BanChoi_DatCua::DocNguoiRoi(const platform::messaging::ParameterTable& p,
                                                     HanhDong tag) const {
  return {Doc<int32_t>(p, kIdRoi, tag),
          Doc<int32_t>(p, kSoNguoiRoi, tag).value_or(SoNguoiTrongBan)};
}

// Hiding comes last because it leads to OnDisable, which destroys this board; the flag and the
// lobby have to be dealt with before that.
void BanChoi_DatCua::RoiBanCuaToi() {
  core::LopLuuTruChung::getInst().ThoatBan = true;
  if (table::ISanh* lobby = table::Sanh()) lobby->RoiBanChoi();
  object().SetActive(false);
}

void BanChoi_DatCua::BoGheRoi(Player_TaiXocBau& seat, int32_t uid, TrangThaiNguoiChoi state) {
  Hien(seat.RemainCardsArea, false);
  seat.ThietLapTrangThaiNC(state);
  BoUid(uid);
}

void BanChoi_DatCua::BoUid(int32_t uid) {
  if (auto it = std::find(ListUid.begin(), ListUid.end(), uid); it != ListUid.end()) {
    ListUid.erase(it);
  }
}

// --- Buttons ---

void BanChoi_DatCua::ClickCuoc(int32_t n) {
  ChipDangChon = n;
  PhongToChipChon(n);
}

// Empty has two meanings: no stake could be worked out, which is silent, or the money is short,
// which shows a notice. A returned amount has passed both tests.
std::optional<int64_t> BanChoi_DatCua::TienGuiDatCua() {
  const auto stake = TienDatCuaChon(Ghe(UserInfor::getInst().Uid), ChipDangChon, tiencuoc);
  if (!stake) return std::nullopt;
  if (stake->thieu) {
    ThongBao("tiendatkhongdu");
    return std::nullopt;
  }
  return stake->amount;
}

void BanChoi_DatCua::ClickDatLai() {
  // A zero total means the user has no bet this round, so nothing is sent. Otherwise the click
  // only sends the request; labels, chips and balance change in the DatLaiCuoc handler.
  if (TongTienDaCuoc == 0) return ThongBao("datcuoctruoc");
  net::SendData::DatLaiCuoc();
}

void BanChoi_DatCua::ClickGapDoi() {
  if (TongTienDaCuoc == 0) return ThongBao("datcuoctruoc");
  net::SendData::GapDoiDatCuoc();
}

void BanChoi_DatCua::ClicKNgoiXuong() { net::SendData::ChonViTriNgoi(0, 0); }

void BanChoi_DatCua::CliCkMoiChoi() {
  if (table::ISanh* lobby = table::Sanh()) lobby->HienAnMoiChoi(true);
}

void BanChoi_DatCua::ClickXemDsNcTrongBan() {
  net::SendData::LayDsNcTrongBan(TimViTriNgoiTrongBan());
}

// --- Joining, arrivals and stand-ups ---

void BanChoi_DatCua::JoinBoardResponse(const table::OperationResponse& r) {
  // The gate opens on every path, whatever the reply holds.
  struct MoCong {
    ~MoCong() { core::LopLuuTruChung::getInst().ChuaDuocVaoBan = false; }
  } mo_cong;
  const auto& p = r.parameters;
  BanChoi_Chung::JoinBoardResponse(r);
  ChonChipCuoc(ChipDangChon);
  AnLoading();
  // A reply without a bet level keeps the current Bet. The chip values are filled in before
  // KhoiPhucBan runs, so restoring the board can rely on tiencuoc.
  DatTienCuoc(Doc<int64_t>(p, kTienCuocBan, HanhDong::VaoBan).value_or(Bet));
  KhoiPhucBan(p);
}

void BanChoi_DatCua::Event_OtherPlayerJoin(const table::EventData& e) {
  using V = ThamSoEventVaoBan;
  constexpr HanhDong kTag = HanhDong::VaoBan;
  const auto& p = e.parameters;
  // The key for the head count differs between tables. Count and buttons are refreshed before the
  // uid is tested, so an event without a uid still corrects them but adds no player.
  const int32_t n = Doc<int32_t>(p, dac_diem_.khoa_so_nguoi_vao, kTag).value_or(SoNguoiTrongBan);
  CapNhatSoNguoi(n);
  HienNutNgoi(n);
  const auto uid = Doc<int32_t>(p, V::ID, kTag);
  if (!uid) return;
  ListUid.push_back(*uid);
  // A missing state counts as 1, and the cast below holds larger bytes at 5, so a 9 from the
  // server becomes 5.
  const auto state = Doc<uint8_t>(p, V::TrangThai, kTag).value_or(1);
  setPlayerData(Doc<int32_t>(p, V::ViTri, kTag).value_or(-1), *uid,
                Doc<std::string>(p, V::Ten, kTag).value_or(""),
                Doc<int64_t>(p, V::Gold, kTag).value_or(0), Bet,
                static_cast<TrangThaiNguoiChoi>(std::min<uint8_t>(state, 5)),
                Doc<std::string>(p, V::UrlAvarta, kTag).value_or(""),
                Doc<int32_t>(p, V::QuaTang, kTag).value_or(-1));
}

void BanChoi_DatCua::NguoiChoiDungDay(const table::EventData& e) {
  const auto [uid, n] = DocNguoiRoi(e.parameters, HanhDong::DungLen);
  // Stored only on tables that ask for it; on others n feeds just this refresh. The store precedes
  // CapNhatSoNguoi so that code reading the member there sees the new count.
  if (dac_diem_.luu_so_nguoi_khi_roi) SoNguoiTrongBan = n;
  CapNhatSoNguoi(n);
  if (Player_TaiXocBau* seat = uid ? Ghe(*uid) : nullptr) {
    seat->HienWinLight(false);
    seat->KetThucLuot();
    seat->ThietLapTrangThaiNC(TrangThaiGheRoi());
    BoUid(*uid);
    if (*uid == UserInfor::getInst().Uid) DungDayCuaToi(*seat);
  }
  // Runs after DungDayCuaToi, which has made the user a watcher and turned the sit button on. With
  // 30 or more people this call hides that button again; with fewer it stays.
  HienNutNgoi(n);
}

// Turns the user's own seat into a watcher's view. HienNutCuoc(false) hides the chips and also
// switches the spots' colliders off, so no bet can be clicked from here on.
void BanChoi_DatCua::DungDayCuaToi(Player_TaiXocBau& seat) {
  KhiToiDungDay();
  seat.object().set_local_position({-250, -260, 0});
  ThongBao("bandahettienchoi");
  UserInfor::getInst().trangThaiNguoiChoi = TrangThaiNguoiChoi::DungXem;
  UserInfor::getInst().DaTungNgoi = true;
  Hien(btnNgoiXuong, true);
  Hien(btnMoiChoi, false);
  HienNutCuoc(false);
  // The two leave buttons are swapped only if the cancel button is showing, that is, when a leave
  // was already pending; otherwise the HUD is left alone.
  if (table::BanChoi_TongQuan* hud = HUD();
      hud && hud->btnHuyDKThoat && hud->btnHuyDKThoat->active_self()) {
    Hien(hud->btnHuyDKThoat, false);
    Hien(hud->btnThoatNgay, true);
  }
}

// --- Bets ---

void BanChoi_DatCua::DatCuaXocDia(const table::OperationResponse& r) {
  constexpr HanhDong kTag = HanhDong::DatCuaXocDia;
  const KhoaDatCua& k = dac_diem_.khoa;
  const auto& p = r.parameters;
  const auto code = Doc<uint8_t>(p, k.PhanHoiDatCua, kTag);
  if (!code) return;
  const auto verdict = static_cast<PhanHoiDatCuaXocDia>(*code);
  // The table's own refusals are tried before the shared ones. Either way the method ends before
  // balance, state or chips are touched, so a refused bet leaves the board as it was.
  if (TuChoiRieng(verdict)) return;
  if (const auto refused = KhoaTuChoiDatCua(verdict, dac_diem_.tu_choi_cua_cai)) {
    return ThongBao(*refused);
  }
  UserInfor& user = UserInfor::getInst();
  const auto spot = Doc<uint8_t>(p, k.CuaDat, kTag);
  const int64_t stake = Doc<int64_t>(p, k.TienDat, kTag).value_or(0);
  const int64_t pot = Doc<int64_t>(p, k.SoGoldPotDatCua, kTag).value_or(0);
  const auto balance = Doc<int64_t>(p, k.TaiKhoanNC, kTag);
  Player_TaiXocBau* mine = Ghe(user.Uid);
  // Only the seat's gold is updated at this point. user.SoTien keeps the old balance because the
  // chip's value is worked out from the difference further down.
  if (mine && balance) mine->SetGold(*balance);
  user.trangThaiNguoiChoi = TrangThaiNguoiChoi::DangChoi;
  PhatCuoc();
  // A missing or unmapped spot skips labels, total and chip, but the sound, the playing state and
  // the balance still apply.
  if (const auto i = spot ? ViTriCua(*spot) : std::nullopt) {
    DaDatCua(*i);
    HienPot(*i, pot);
    if (Label* own = PhanCuaThu(*i).tien_dat) {
      own->set_text(core::Tool_Format::Format_TienChu(stake));
      if (dac_diem_.hien_tien_dat) own->object().SetActive(true);
    }
    // Both are the server's: a total past the range stays at its end, so that it never wraps
    // round to the zero that means "no bet yet".
    if (!core::CheckedAdd(TongTienDaCuoc, stake)) BoQua(kTag, "a stake total past the range: held");
    TongTienDaCuoc = core::SaturatingAdd(TongTienDaCuoc, stake);
    // The chip shows what the balance dropped by; a drop that does not fit picks no chip value.
    const auto drop = core::CheckedSub(user.SoTien, balance.value_or(user.SoTien));
    if (!drop) BoQua(kTag, "a balance drop past the range: the plain chip");
    const int64_t spent = drop.value_or(0);
    // Without the user's seat the chip starts where unseated bettors' chips start.
    const Vec3 start = mine ? mine->object().local_position() : dac_diem_.diem_khong_ghe;
    DatChip(*i, TenChipTheoTien(spent), start, TenChipMoi(*i));
  } else {
    BoQua(kTag, "a bet on no spot shown: no chip");
  }
  // Has to follow the subtraction above. With SoTien at 1000 and a new balance of 800 the chip
  // stands for 200; storing 800 earlier would make the difference zero.
  if (balance) user.SoTien = *balance;
}

// The broadcast form of a bet: the chip's value comes straight from the event's amount instead of
// a balance difference, and the user's stored balance and bet total are not changed here.
void BanChoi_DatCua::DatCuaXocDia(const table::EventData& e) {
  constexpr HanhDong kTag = HanhDong::DatCuaXocDia;
  const KhoaDatCua& k = dac_diem_.khoa;
  const auto& p = e.parameters;
  const auto spot = Doc<uint8_t>(p, k.CuaDat, kTag);
  const int64_t amount = Doc<int64_t>(p, k.TienDat, kTag).value_or(0);
  const auto uid = Doc<int32_t>(p, k.IDNguoiDatCua, kTag);
  const int64_t pot = Doc<int64_t>(p, k.SoGoldPotDatCua, kTag).value_or(0);
  const auto balance = Doc<int64_t>(p, k.TaiKhoanNC, kTag);
  if (!uid) return;
  // With this flag the sound plays for each event that names a bettor, even on an unknown spot,
  // and the user counts as playing only for an amount above zero. Without it the sound waits for a
  // known spot and the amount does not matter.
  const bool every = dac_diem_.cuoc_moi_su_kien;
  if (*uid == UserInfor::getInst().Uid && (!every || amount > 0)) {
    UserInfor::getInst().trangThaiNguoiChoi = TrangThaiNguoiChoi::DangChoi;
  }
  if (every) PhatCuoc();
  // Stays in force for a bettor who has no seat, so the chip still has somewhere to start.
  Vec3 start = dac_diem_.diem_khong_ghe;
  if (Player_TaiXocBau* seat = Ghe(*uid)) {
    if (balance) seat->SetGold(*balance);
    start = seat->object().local_position();
  }
  const auto i = spot ? ViTriCua(*spot) : std::nullopt;
  if (!i) return BoQua(kTag, "a bet on no spot shown: no chip");
  if (!every) PhatCuoc();
  HienPot(*i, pot);
  DatChip(*i, TenChipTheoTien(amount), start);
}

// --- Take-backs and doubles ---

void BanChoi_DatCua::XoaTienDatCuaToi() {
  for (size_t i = 0; i < dac_diem_.so_cua; ++i) {
    Label* own = PhanCuaThu(i).tien_dat;
    if (!own) continue;
    own->set_text("0");
    if (dac_diem_.hien_tien_dat) own->object().SetActive(false);
  }
  TongTienDaCuoc = 0;
}

void BanChoi_DatCua::DatLaiCuoc(const table::EventData& e) {
  constexpr HanhDong kTag = HanhDong::DatLaiCuoc;
  const KhoaDatCua& k = dac_diem_.khoa;
  const auto& p = e.parameters;
  const auto pots = DocMang(p, k.MangGoldDatCua, kTag);
  const auto taken = DocMang(p, k.MangGoldNCDatCua, kTag);
  const auto spots = DocMang(p, k.DSCuaNguoiChoiDatCuoc, kTag);
  const auto uid = Doc<int32_t>(p, k.IDNguoiDatCua, kTag);
  const auto balance = Doc<int64_t>(p, k.TaiKhoanNC, kTag);
  // The three arrays are read side by side, so only places present in all of them count: with 3
  // spots, 3 pots and 2 amounts taken, the third spot is left out.
  const size_t n = std::min({spots.size(), pots.size(), taken.size()});
  if (n < spots.size() || n < pots.size() || n < taken.size()) {
    BoQua(kTag, "take-back arrays of unequal length: whole entries only");
  }
  // Decides when the pots change. Shown first, they are updated even if the event names no player;
  // otherwise each changes in the chip loop, which a missing uid never reaches.
  const bool pots_first = dac_diem_.pot_tra_lai_truoc;
  for (size_t j = 0; pots_first && j < n; ++j) {
    if (const auto i = ViTriCua(spots[j])) HienPot(*i, pots[j]);
  }
  if (!uid) return;
  UserInfor& user = UserInfor::getInst();
  // For the user's own take-back all own stakes are cleared, not just the spots listed.
  if (*uid == user.Uid) {
    XoaTienDatCuaToi();
    if (balance) user.SoTien = *balance;
  }
  Vec3 target = dac_diem_.diem_tra_khong_ghe;
  if (Player_TaiXocBau* seat = Ghe(*uid)) {
    if (balance) seat->SetGold(*balance);
    target = seat->object().local_position();
  }
  for (size_t j = 0; j < n; ++j) {
    const auto i = ViTriCua(spots[j]);
    if (!i || *i >= ChipCua.size()) continue;
    if (!pots_first) HienPot(*i, pots[j]);
    // The last chips placed go back, as many as the share of the spot withdrawn.
    const table::ChipCuaDat& pool = ChipCua[*i];
    // Worked out from the pot, the amount taken and the chips the pool now shows; ChipCuoi then
    // picks that many from the end of the pool.
    const int32_t m = SoChipTraLai(pots[j], taken[j], pool.SoChipHienThi());
    for (Object* chip : pool.ChipCuoi(m)) core::Tool_Effect::MovethemDisable(*chip, target, 0.5f);
  }
}

void BanChoi_DatCua::GapDoiDatCuoc(const table::EventData& e) {
  constexpr HanhDong kTag = HanhDong::GapDoiDatCuoc;
  const KhoaDatCua& k = dac_diem_.khoa;
  const auto& p = e.parameters;
  const auto uid = Doc<int32_t>(p, k.IDNguoiDatCua, kTag);
  const auto balance = Doc<int64_t>(p, k.TaiKhoanNC, kTag);
  // The balance needs both values to be applied, but the pots below are shown either way. They are
  // matched by position here, as this event's spot ids are not read.
  if (uid && balance) {
    if (Player_TaiXocBau* seat = Ghe(*uid)) seat->SetGold(*balance);
    if (*uid == UserInfor::getInst().Uid) UserInfor::getInst().SoTien = *balance;
  }
  HienCacPot(DocMang(p, k.MangGoldDatCua, kTag), kTag);
}

void BanChoi_DatCua::GapDoiDatCuoc(const table::OperationResponse& r) {
  constexpr HanhDong kTag = HanhDong::GapDoiDatCuoc;
  const KhoaDatCua& k = dac_diem_.khoa;
  if (r.return_code == -1) return ThongBao("tiendatkhongdu");
  const auto& p = r.parameters;
  UserInfor& user = UserInfor::getInst();
  Player_TaiXocBau* mine = Ghe(user.Uid);
  // Tables that require a seat stop before anything is read or changed. On the others a null seat
  // is allowed, and the chips start from diem_khong_ghe.
  if (!mine && dac_diem_.gap_doi_can_ghe) {
    return BoQua(kTag, "a double reply without the user's seat: nothing changes");
  }
  const auto pots = DocMang(p, k.MangGoldDatCua, kTag);
  const auto stakes = DocMang(p, k.MangGoldNCDatCua, kTag);
  const auto spots = DocMang(p, k.DSCuaNguoiChoiDatCuoc, kTag);
  const auto balance = Doc<int64_t>(p, k.TaiKhoanNC, kTag);
  if (balance) {
    if (mine) mine->SetGold(*balance);
    user.SoTien = *balance;
  }
  const bool by_spot = dac_diem_.pot_gap_doi_theo_cua;
  // The pot count matters here only when pots go by spot id; otherwise HienCacPot compares it with
  // the number of spots itself.
  if (stakes.size() != spots.size() || (by_spot && pots.size() != spots.size())) {
    BoQua(kTag, "double arrays of unequal length: whole entries only");
  }
  if (by_spot) {
    for (size_t j = 0; j < std::min(pots.size(), spots.size()); ++j) {
      if (const auto i = ViTriCua(spots[j])) HienPot(*i, pots[j]);
    }
  } else {
    HienCacPot(pots, kTag);
  }
  const Vec3 start = mine ? mine->object().local_position() : dac_diem_.diem_khong_ghe;
  PhatCuoc();
  platform::engine::Random& random = world().random();
  for (size_t j = 0; j < std::min(stakes.size(), spots.size()); ++j) {
    const auto i = ViTriCua(spots[j]);
    if (!i) continue;
    if (Label* own = PhanCuaThu(*i).tien_dat)
      own->set_text(core::Tool_Format::Format_TienChu(stakes[j]));
    // A zero stake still writes its label above but throws no chips.
    if (stakes[j] < 1) continue;
    // Each chip's face is drawn after the count's draw that let it in, whatever was doubled.
    ThemChipGapDoi([&] { return random.RangeInclusive(1, 4); },
                   [&] {
                     // One spot may have a sound for each chip, in addition to the single sound
                     // played before the loop.
                     if (dac_diem_.cua_am_gap_doi == *i) PhatCuoc();
                     // The draw runs from 0 to 3, so tiencuoc needs at least four values. The
                     // faces are random and do not add up to the stake; the label carries the real
                     // amount.
                     const auto face = static_cast<size_t>(random.RangeInclusive(0, 3));
                     DatChip(*i, TenChipTheoTien(tiencuoc[face]), start);
                   });
  }
}

// --- The banker tables ---

bool BanChoi_XocBat::LaCai() const {
  // The first test matters when the user's own Uid is -1: without it, having no banker would look
  // like being the banker.
  return IdNguoiLamCai != -1 && IdNguoiLamCai == UserInfor::getInst().Uid;
}

void BanChoi_XocBat::HienNutLamCai(int32_t n) {
  // Any id below 1 counts as no banker, so 0 opens the button just as -1 does. At least two people
  // are needed, and a watcher is not offered it.
  Hien(btnDKLamCai, n >= 2 && IdNguoiLamCai < 1 && !Xem());
}

void BanChoi_XocBat::CapNhatSoNguoi(int32_t n) {
  HienSoNguoi(n);
  HienNutLamCai(n);
}

void BanChoi_XocBat::KhiToiDungDay() { Hien(btnDKLamCai, false); }

void BanChoi_XocBat::DatNguoiLamCai(int32_t uid) {
  // The id is stored before the hook runs, so DoiNguoiLamCai already sees the new banker.
  IdNguoiLamCai = uid;
  DoiNguoiLamCai();
}

void BanChoi_XocBat::HienNhaCaiTaiGhe(Player_TaiXocBau& target, int32_t uid,
                                      const platform::messaging::ParameterTable& p) const {
  // Both tables' banker choice names its values under the same keys.
  using K = ThamSoBanChoiXocDia;
  constexpr HanhDong kTag = HanhDong::ChonNguoiLamCai;
  // A missing state counts as 2 here, unlike the 1 used for an ordinary arrival, and larger bytes
  // are again held at 5. The bet passed on is 0.
  const auto state = Doc<uint8_t>(p, K::DSTrangThaiNguoiChoi, kTag).value_or(2);
  target.ThietLapDuLieu(uid, Doc<std::string>(p, K::DSTenNguoiChoi, kTag).value_or(""),
                        Doc<int64_t>(p, K::DSMangTienGold, kTag).value_or(0), 0,
                        static_cast<TrangThaiNguoiChoi>(std::min<uint8_t>(state, 5)),
                        Doc<std::string>(p, K::DSUrlAvarta, kTag).value_or(""),
                        Doc<int32_t>(p, K::DSVatPham, kTag).value_or(-1));
}

void BanChoi_XocBat::NhaCaiVaoGhe(Player_TaiXocBau& target, Player_TaiXocBau* seat, int32_t uid) {
  // Frees the banker's former seat. If that seat is the target itself it must be skipped, or the
  // banker just placed would be cleared again.
  if (seat && seat != &target) seat->ThietLapTrangThaiNC(TrangThaiGheRoi());
  target.SetOwner(true);
  ListUid.push_back(uid);
}

void BanChoi_XocBat::ChonNguoiLamCaiXocDia(const table::EventData& e) {
  // Both tables' banker choice names the banker under the same key.
  const auto& p = e.parameters;
  const auto b = Doc<int32_t>(p, ThamSoBanChoiXocDia::IdNguoiLamCai, HanhDong::ChonNguoiLamCai);
  if (!b) return;
  DatNguoiLamCai(*b);
  if (*b == -1) {
    for (const auto& seat : listPlayer) {
      if (seat) seat->SetOwner(false);
    }
  } else {
    Hien(btnDKLamCai, false);
    Player_TaiXocBau* seat = Ghe(*b);
    // A seat whose ViTriClient is 8 is handled like no seat at all, so HienNhaCaiKhongGhe has to
    // cope with seat being null as well as present.
    if (seat && seat->ViTriClient != 8) {
      seat->SetOwner(true);
    } else {
      HienNhaCaiKhongGhe(seat, *b, p);
    }
    // Goes over the whole list to take the mark from a former banker: when the role passes from
    // uid 12 to uid 40, the seat of 12 loses it and the seat of 40 keeps it.
    for (const auto& other : listPlayer) {
      if (other) other->SetOwner(other->Uid == *b);
    }
  }
  if (table::BanChoi_TongQuan* hud = HUD()) Hien(hud->btnStart, false);
  if (*b == -1 && SoNguoiTrongBan >= 2 && !Xem()) {
    Hien(btnDKLamCai, true);
    if (auto* mine = GetMinePlayer()) mine->SetOwner(false);
  } else if (LaCai()) {
    HienNutCuoc(false);
    Hien(btnDKLamCai, false);
  }
}

void BanChoi_XocBat::ClickDKLamCai() {
  net::SendData::DangKyLamCaiXocDia();
  // Hidden at once, without waiting for the reply, so a second click cannot send the request
  // again. HienNutLamCai can bring the button back later.
  Hien(btnDKLamCai, false);
}

void BanChoi_XocBat::DangKyLamCaiXocDia(const table::OperationResponse& r) {
  if (r.return_code == -1) {
    // A refusal may carry the least amount needed. If it is missing or below 1 the general text is
    // used; with 50000 the message names that sum.
    const int64_t least = Doc<int64_t>(r.parameters, 1, HanhDong::DangKyLamCai).value_or(0);
    ThongBaoNhanh(least < 1 ? platform::ui::Localize("kdudklamcai")
                            : "Bạn cần tối thiểu " + core::Tool_Format::Format_TienChu(least) +
                                  " Xu để được làm cái",
                  3);
  } else {
    ThongBao("dadklamcaithanhcong");
  }
  Hien(btnDKLamCai, false);
}

void BanChoi_XocBat::ToiTrang(const table::EventData& e) {
  StopDemNguoc();
  KhiToiTrang();
  ThongBao("ngchoithoatresetban");
  if (XocBat) XocBat->Play("ResetBat");
  const auto banker = Doc<int32_t>(e.parameters, 1, HanhDong::EarlyWin);
  // Without a banker value the clock, the notice and the bowl have already been reset, but the
  // banker held so far stays.
  if (!banker) return;
  DatNguoiLamCai(*banker);
  // A value of -1 picks the user's own seat, another value the seat of that uid. Only that one
  // seat loses the owner mark, and either lookup may find none.
  table::NguoiChoi_Chinh* seat = *banker == -1 ? GetMinePlayer() : Ghe(*banker);
  if (seat) seat->SetOwner(false);
}

}  // namespace games::bettables
