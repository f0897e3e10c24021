// The Baccarat table: its life, the spots, the seats, the restored table of a join, the three
// events that open a round, and leaving; arrivals and stand-ups are the bet tables' base's.
#include "games/bettables/baccarat/baccarat_board.h"

#include <algorithm>
#include <charconv>

#include "core/session/user_infor.h"
#include "core/tool.h"
#include "core/tool_format.h"
#include "games/bettables/shared/dat_cua_util.h"
#include "platform/engine/world.h"
#include "platform/localization/localization.h"
#include "platform/ui/label.h"
#include "table/ban_choi_tong_quan.h"
#include "table/effects/dong_ho_dem_nguoc.h"
#include "table/sanh.h"

namespace games::bettables {

using core::TrangThaiNguoiChoi;
using core::UserInfor;
using K = ThamSoBanChoiBaccarat;
using KC = net::ThamSoDatCuaBaccarat;

// to_chars writes the shortest digits that read back as the same float, with a point in any
// locale, so 0.95f gives "(1 x 0.95)". It adds no terminating zero, which is why the string is
// built from the range up to end.
std::string TextTiLeBaccarat(float ratio) {
  char text[32];
  const auto [end, error] = std::to_chars(text, text + sizeof(text), ratio);
  if (error != std::errc()) return "(1 x 0)";
  return "(1 x " + std::string(text, end) + ")";
}

// The counter drops by one for each taken seat in front of the first empty one. Ids 7, -1, 9 give
// index 1; six taken seats bring it to 0 and the answer is 5, the last of six. The fallback comes
// back only when fewer than six ids are given and none is empty.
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
  // The types are tried in turn, and doubles are narrowed to float. A missing key ends as an empty
  // list, so the caller writes no ratio and the labels keep their text.
  if (auto f = p.Get<std::vector<float>>(key)) return *f;
  if (auto d = p.Get<std::vector<double>>(key)) return {d->begin(), d->end()};
  std::vector<float> out;
  if (p.Has(key)) {
    const auto ints = DocMang(p, key, HanhDong::VaoBan);
    out.assign(ints.begin(), ints.end());
  }
  return out;
}

// Built once during static initialisation and shared by each board of this game. The keys are
// matched by position, so their order must follow the fields of khoa; swapping two would compile
// and read the wrong parameter.
const DacDiemBanCuoc kDacDiem = [] {
  DacDiemBanCuoc d;
  d.khoa = {static_cast<uint8_t>(KC::PhanHoiDatCua),
            static_cast<uint8_t>(KC::CuaDat),
            static_cast<uint8_t>(KC::SoTien),
            static_cast<uint8_t>(KC::SoGoldPotDatCua),
            static_cast<uint8_t>(KC::TaiKhoanNC),
            static_cast<uint8_t>(KC::IDNguoiDatCua),
            static_cast<uint8_t>(K::MangGoldDatCua),
            static_cast<uint8_t>(K::MangGoldNCDatCua),
            static_cast<uint8_t>(K::DSCuaNguoiChoiDatCuoc)};
  d.so_cua = kCuaBaccarat.size();
  d.so_ghe = Game_Baccarat::kSoGhe;
  d.diem_khong_ghe = d.diem_tra_khong_ghe = Game_Baccarat::kDiemKhongGhe;
  d.co_chip = Game_Baccarat::kCoChip;
  d.gioi_han_chip = Game_Baccarat::SoChipToiDa;
  // The chips keep the template's depth; code 4 has no banker's text here; pots show when they
  // are written.
  d.do_sau_chip = false;
  d.tu_choi_cua_cai = false;
  d.hien_pot = true;
  return d;
}();

}  // namespace

Game_Baccarat::Game_Baccarat() : BanChoi_DatCua(core::EnumGameId::GBaccarat, kDacDiem) {}

void Game_Baccarat::Awake() {
  BanChoi_DatCua::Awake();
  ViTriLaBai = {Vec3{-190, 125, 0}, Vec3{150, 125, 0},  Vec3{-150, 125, 0},
                Vec3{190, 125, 0},  Vec3{-265, 115, 0}, Vec3{265, 115, 0}};
  DaDatCuaPlayer = DaDatCuaBanker = false;
}

// Hiding the screen stops its sequences, lets go of what it loaded and destroys it.
void Game_Baccarat::OnDisable() {
  StopRoutine(HieuUngChiaBaiDangChay);
  StopRoutine(HieuUngKetQua);
  StopAllRoutines();
  world().resources().UnloadUnused();
  BanChoi_DatCua::OnDisable();
}

// --- Spots, chips, cards ---

// The spots are indexed by their values.
std::optional<size_t> Game_Baccarat::ViTriCua(int64_t spot) const {
  // The sign is checked before the cast, because a negative spot cast to size_t would become a
  // huge index.
  if (spot < 0 || spot >= static_cast<int64_t>(kCuaBaccarat.size())) return std::nullopt;
  return static_cast<size_t>(spot);
}

// Each record takes its labels and button from the Cuas entry at the spot's value, so the layout
// must have filled Cuas before this runs. Clearing first keeps a repeated call from doubling the
// records, which KhoiPhucBan searches in full.
void Game_Baccarat::TaoDanhSachCua() {
  DanhSachCua.clear();
  for (CuaBaccarat spot : kCuaBaccarat) {
    const OCuaBaccarat& cua = Cuas[static_cast<size_t>(spot)];
    DanhSachCua.emplace_back(spot, cua.LblTienDat, cua.Btn, cua.LblTiLe);
  }
  LamMoiBanBaccarat();
}

// The texts go back to "0" before the labels are hidden, so a label shown later without a new
// amount does not bring back the last round's figure. Cards and their point labels are not touched
// here; AnBaiBaccarat does that.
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

void Game_Baccarat::XoaChipTrenBan() {
  BanChoi_DatCua::XoaChipTrenBan();
  // Both flags fall together with the chips, so each path through LamMoiBanBaccarat also starts
  // the next betting with them false.
  DaDatCuaPlayer = DaDatCuaBanker = false;
}

void Game_Baccarat::AnBaiBaccarat() {
  Hien(LblDiemPlayer, false);
  Hien(LblDiemBanker, false);
  for (auto& card : LaBai) Hien(card, false);
}

void Game_Baccarat::KhoiDongDongHo(int32_t seconds) {
  if (!DonghoDemNgc) return;
  // A countdown may still be running when the next event arrives, so it is stopped before the new
  // time is set.
  DonghoDemNgc->DungDongHo();
  DonghoDemNgc->SetupThoiGian(static_cast<float>(seconds), false);
}

// --- Seats ---

int32_t Game_Baccarat::TimViTriTrong(int32_t fallback) const {
  std::vector<int32_t> ids;
  // A missing seat object counts as empty but still takes its place in the list, so the index
  // found is also the index in listPlayer.
  for (const auto& seat : listPlayer) ids.push_back(seat ? seat->Uid : -1);
  return bettables::TimViTriTrong(ids, fallback);
}

// --- Buttons ---

void Game_Baccarat::ClickCuoc(int32_t n) {
  // A number outside 1 to 4 leaves the present choice as it was.
  if (n < 1 || n > 4) return;
  ChipDangChon = n;
  ChonChipCuoc(n);
}

// --- Joining ---

void Game_Baccarat::KhoiPhucBan(const platform::messaging::ParameterTable& p) {
  constexpr HanhDong kTag = HanhDong::VaoBan;
  AnBaiBaccarat();
  AnNutHud();

  const auto pots = DocMang(p, K::MangGoldDatCua, kTag);
  const auto own = DocMang(p, K::MangGoldNCDatCua, kTag);
  const auto own_spots = DocMang(p, K::DSCuaNguoiChoiDatCuoc, kTag);
  const int32_t people = Doc<int32_t>(p, K::TongSoNguoiChoi, kTag).value_or(0);
  const int32_t seconds = Doc<int32_t>(p, K::ThoiGianDemNguocConLai, kTag).value_or(0);
  const auto ratio_spots = DocMang(p, K::DSCua, kTag);
  const auto ratios = DocTiLe(p, static_cast<uint8_t>(K::TiLeAn));

  if (ratio_spots.size() != ratios.size()) {
    BoQua(kTag, "ratios and their spots of unequal length: whole entries only");
  }
  // Ratios are matched by the spot's value, not by position: spots 2, 0 with ratios 8, 1 put 8 on
  // the record of spot 2. With three spots and two ratios the third label keeps its text.
  for (size_t i = 0; i < std::min(ratio_spots.size(), ratios.size()); ++i) {
    for (EnumCuaBaccarat& record : DanhSachCua) {
      if (static_cast<int64_t>(record.TenCua) == ratio_spots[i] && record.LblTiLe) {
        record.LblTiLe->set_text(TextTiLeBaccarat(ratios[i]));
      }
    }
  }
  const auto state = Doc<uint8_t>(p, K::TrangThaiBanChoi, kTag);
  SoNguoiTrongBan = people;
  HienSoNguoi(people);
  KhoiPhucNutNgoi(people);

  // Pots are indexed by spot; restored labels show when there is something on the spot, so a
  // player entering mid-round sees what lies on the table.
  if (pots.size() < Cuas.size()) BoQua(kTag, "fewer pots than spots: only those present");
  // Unlike the ratios and the user's own stakes, pots carry no list of spots, so the position
  // alone decides the label. The text is written for 0 as well; only the visibility depends on the
  // amount.
  for (size_t i = 0; i < std::min(pots.size(), Cuas.size()); ++i) {
    if (!Cuas[i].LblSoGold) continue;
    Cuas[i].LblSoGold->set_text(core::Tool_Format::Format_TienChu(pots[i]));
    Hien(Cuas[i].LblSoGold, pots[i] > 0);
  }
  if (DonghoDemNgc) DonghoDemNgc->SetupThoiGian(static_cast<float>(seconds), false);
  if (own.size() != own_spots.size()) {
    BoQua(kTag, "own stakes and their spots of unequal length: whole entries only");
  }
  // Own stakes 500, 0 on spots 3, 1 show 500 on spot 3 and hide the label of spot 1.
  for (size_t j = 0; j < std::min(own.size(), own_spots.size()); ++j) {
    for (EnumCuaBaccarat& record : DanhSachCua) {
      if (static_cast<int64_t>(record.TenCua) != own_spots[j] || !record.LblTheHien) continue;
      record.LblTheHien->set_text(core::Tool_Format::Format_TienChu(own[j]));
      Hien(record.LblTheHien, own[j] > 0);
    }
  }
  const auto phase = Doc<uint8_t>(p, K::VongChoi, kTag);
  // Both values stay optional here, and an empty optional never equals a value, so a missing state
  // or phase keeps the betting closed.
  const bool open = state == static_cast<uint8_t>(TrangThaiBanChoi::DangChoi) &&
                    phase == static_cast<uint8_t>(VongChoiBaccarat::DatCuoc);
  BatTatDatCuoc(open && !Xem());
  TaoLichSuVanChoi(DocMang(p, K::LichSuBanChoi, kTag));
}

// --- The round's opening ---

void Game_Baccarat::Event_StartGame(const table::EventData& e) {
  constexpr HanhDong kTag = HanhDong::BDGame;
  const auto& p = e.parameters;
  // The reset comes before the controls are switched, because it hides BtnDatlai and BtnGapDoi;
  // BatTatDatCuoc then has the last word on what the user can press, and a watcher gets it with
  // false.
  LamMoiBanBaccarat();
  Toast("moidatcuoc");
  AnLoading();
  AnNutHud();
  BatTatDatCuoc(!Xem());
  const auto ids = DocMang(p, 1, kTag);
  const auto golds = DocMang(p, 3, kTag);
  if (ids.size() != golds.size()) {
    BoQua(kTag, "ids and balances of unequal length: whole entries only");
  }
  // Balances are set by player id, so the order of the seats does not matter and an id without a
  // seat is passed over. With three ids and two balances the third player keeps the gold he shows.
  for (size_t i = 0; i < std::min(ids.size(), golds.size()); ++i) {
    if (auto* seat = TimNguoiChoiTheoID(static_cast<int32_t>(ids[i]))) seat->SetGold(golds[i]);
  }
  KhoiDongDongHo(Doc<int32_t>(p, 2, kTag).value_or(0));
  GhiBatDauVan();
}

// Opens the betting like the round start but brings no balances, so the seats keep theirs, and the
// time comes under a different key.
void Game_Baccarat::DatCuocEvent(const table::EventData& e) {
  Toast("moidatcuoc");
  KhoiDongDongHo(Doc<int32_t>(e.parameters, K::ThoiGianLuotChoi, HanhDong::DatCuoc).value_or(0));
  LamMoiBanBaccarat();
  BatTatDatCuoc(!Xem());
}

void Game_Baccarat::Event_DemNguocVaoVanMoi(const table::EventData& e) {
  Toast("demnguocvaovanmoi");
  // The deal and the result sequences are stopped before the table is cleared; one still running
  // could go on to show cards or highlights on the emptied table.
  StopRoutine(HieuUngChiaBaiDangChay);
  StopRoutine(HieuUngKetQua);
  KhoiDongDongHo(Doc<int32_t>(e.parameters, 1, HanhDong::DemNguocVaoVanMoi).value_or(0));
  LamMoiBanBaccarat();
  AnBaiBaccarat();
}

// --- Leaving and standing up ---

void Game_Baccarat::NguoiChoiThoatBanEvent(const table::EventData& e) {
  const auto [uid, n] = DocNguoiRoi(e.parameters, HanhDong::ThoatBanChoi);
  SoNguoiTrongBan = n;
  HienSoNguoi(n);
  // The user's own leaving ends here, after the count was updated: the whole board is left, so no
  // single seat is freed.
  if (uid && *uid == UserInfor::getInst().Uid) return RoiBanCuaToi();
  // Without a uid, or for a watcher without a seat, nothing is freed, yet the sit button below
  // still follows the new count.
  if (Player_TaiXocBau* seat = uid ? Ghe(*uid) : nullptr) {
    // The light is put out while the seat still belongs to the player, before BoGheRoi gives it
    // up.
    seat->HienWinLight(false);
    BoGheRoi(*seat, *uid, ViTriMoiChoi());
  }
  HienNutNgoi(n);
}

}  // namespace games::bettables
