/*
 * Runs a Tien Len hand on the client, from joining and dealing through rounds, plays, passes and
 * chops to the payout. Handlers read the server's parameters, update seats, board and buttons,
 * then start coroutines for what takes time; user actions are sent to the server and shown when
 * its events return. BoardCards holds the card values to beat, BoardCardItems the widgets that
 * draw them, listcardcu the widgets fading out, and NguoiChoiHienTai the seat whose turn or play
 * is current. A new turn must go through DenLuot before LuotCuaToi is asked. Virtual hooks let a
 * related game change rules, sounds and banners.
 */
#include "games/tienlen/ban_choi_tlmn.h"

#include <algorithm>
#include <limits>

#include "core/app_services.h"
#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "core/tool.h"
#include "core/ui/sounds_manager.h"
#include "core/ui/tool_effect.h"
#include "core/ui_hooks.h"
#include "games/tienlen/rules/luat_choi_tien_len_mien_nam.h"
#include "games/tienlen/tien_len_helpers.h"
#include "net/command_codes.h"
#include "net/dispatch/reply_util.h"
#include "net/network_controller.h"
#include "net/send_data.h"
#include "net/tham_so.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/localization/localization.h"
#include "platform/services/sdk/device.h"
#include "platform/ui/anim/tweener.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "table/ban_choi_tong_quan.h"
#include "table/card/class_thiet_lap_game.h"
#include "table/card/item_la_bai.h"
#include "table/effects/hieu_ung_tra_tien.h"
#include "table/effects/quan_ly_hieu_ung_ban.h"

namespace games::tienlen {
namespace {

using core::EnumGameId;
using core::TrangThaiNguoiChoi;
using core::UserInfor;
using net::HanhDong;
using net::KeyOf;
using platform::messaging::ParameterTable;
// The keys of the join reply and of the game's events.
using KVao = net::ThamSoBanChoiTLMN;
using KVong = net::ThamSoEventBDVongChoi;
using KDanh = net::ThamSoEventDanhBaiTLMN;
using KBo = net::ThamSoEventBoLuotTLMN;
using KChat = net::ThamSoEventVongDacBietTLMN;
using KHet = net::ThamSoEventKetThucVanDauTLMN;
using KTien = net::ThamSoEventTinhKQGameTLMN;
using table::Class_LaBai;
using table::HieuUng;
using table::ItemLaBai;
using TTNC = core::TrangThaiNguoiChoi;

using namespace helpers;

constexpr std::string_view kTag = "BanChoi_TLMN";
// Half-transparent white, for the dimmed play button.
constexpr platform::engine::Color kMo{1, 1, 1, 0.5f};

// Reports data that was ignored or shortened, under the numeric tag of the message it came from;
// the caller carries on with what is left.
void Bo(HanhDong tag, std::string_view what) { net::detail::Skipped(Tag(tag), what); }

// An integer array of any width, each entry held to int32 (entries outside are dropped, logged).
template <class Key>
std::vector<int32_t> DocSo(const ParameterTable& p, Key key, HanhDong tag) {
  std::vector<int32_t> out;
  // A missing or unreadable value gives an empty list, so callers can loop over the result without
  // a separate test.
  const auto values = net::detail::ReadIntegers(p, KeyOf(key), Tag(tag));
  if (!values) return out;
  for (int64_t v : *values) {
    // The check is made on the 64-bit value, since narrowing first would turn an oversized number
    // into some other uid or card. Dropping an entry moves the later ones forward, which matters
    // to callers that pair lists by position.
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
      Bo(tag, "array entry out of range");
      continue;
    }
    out.push_back(static_cast<int32_t>(v));
  }
  return out;
}

// An array of card-number arrays; a plain int array of arrays or nothing.
template <class Key>
std::vector<std::vector<int32_t>> DocMangBai(const ParameterTable& p, Key key, HanhDong tag) {
  auto value = Doc<std::vector<std::vector<int32_t>>>(p, key, tag);
  return value ? *value : std::vector<std::vector<int32_t>>{};
}

// The money arrays of a result or an instant win: uids, new balances and changes, cut to the
// shortest (logged).
struct KetQuaTien {
  // The three lists are parallel: entry j of each belongs to the same player.
  std::vector<int32_t> uids;
  std::vector<int64_t> balances;
  std::vector<int64_t> changes;
};

template <class Key>
KetQuaTien DocKetQuaTien(const ParameterTable& p, Key uid_key, Key balance_key, Key change_key,
                         HanhDong tag) {
  KetQuaTien r{DocSo(p, uid_key, tag), DocMang(p, balance_key, tag), DocMang(p, change_key, tag)};
  // Cutting to the shortest lets the payout routines index all three lists with one counter. With
  // 4 uids, 4 balances and 3 changes, n is 3 and the fourth player is left out of the payout
  // display.
  const size_t n = std::min({r.balances.size(), r.changes.size(), r.uids.size()});
  if (n < r.uids.size() || n < r.balances.size() || n < r.changes.size()) {
    Bo(tag, "money arrays of unequal length; cut to the shortest");
    r.uids.resize(n);
    r.balances.resize(n);
    r.changes.resize(n);
  }
  return r;
}

// Seated means waiting or playing; a watcher is not seated.
bool Ngoi(TTNC state) { return state == TTNC::NgoiCho || state == TTNC::DangChoi; }

std::string L(std::string_view key) { return platform::ui::Localize(key); }

// The count of cards a seat holds, held to 0..`max` (logged when outside).
int32_t GioiHanSoBai(int64_t count, int32_t max, HanhDong tag) {
  if (count < 0 || count > max) {
    Bo(tag, "card count outside 0.." + std::to_string(max));
    // Clamped as a 64-bit value before the cast: with a maximum of 10, a count of 12 becomes 10
    // and -1 becomes 0. The result is later used to choose widgets, so it must not leave the
    // hand's range.
    return static_cast<int32_t>(std::clamp<int64_t>(count, 0, max));
  }
  return static_cast<int32_t>(count);
}

}  // namespace

BanChoi_TLMN::BanChoi_TLMN() : BanChoi_TLMN(EnumGameId::GTLMN) {}
// Lets a derived table pass its own game id, from which hand size, seat places and card numbering
// are looked up.
BanChoi_TLMN::BanChoi_TLMN(EnumGameId game) : BanChoi_Chung(game) {}
BanChoi_TLMN::~BanChoi_TLMN() = default;

// --- Life ---

void BanChoi_TLMN::Awake() {
  // Saved and put back around the base call, so that the id given to the constructor holds
  // whatever the base's Awake does to the field.
  const EnumGameId game = GameId;
  BanChoi_Chung::Awake();
  GameId = game;
  PhatAm(&core::Sounds_Manager::vaothoatban);
}

void BanChoi_TLMN::OnEnable() { net::SendData::DaVaoBan(); }

// Disabling the board is final: its routines are stopped and the object destroyed, so it cannot be
// hidden for a while and shown again. The early return covers a disable that comes from the
// destruction itself, where a second Destroy would be wrong.
void BanChoi_TLMN::OnDisable() {
  DungCacHieuUng();
  if (object().destroyed()) return;
  world().resources().UnloadUnused();
  world().Destroy(&object());
}

// --- Seats ---

BanChoi_TLMN::Seat* BanChoi_TLMN::TimGhe(int32_t uid) const {
  // Null when no seat has the uid or the seat is of another type. Callers have to test it, as the
  // server may name players who are not shown.
  return dynamic_cast<Seat*>(TimNguoiChoiTheoID(uid));
}

BanChoi_TLMN::Seat* BanChoi_TLMN::GheCuaToi() const { return TimGhe(UserInfor::getInst().Uid); }

std::vector<BanChoi_TLMN::Seat*> BanChoi_TLMN::CacGhe() const { return CacGheTheoKieu<Seat>(); }

// The hand size comes from the game id, so the loops here serve derived games too: a Sam hand
// gives 10.
int32_t BanChoi_TLMN::SoLaMotTay() const {
  return table::Class_ThietLapGame::NumCardsPerPlayer(GameId);
}

std::vector<int32_t> BanChoi_TLMN::DocDanhSach(const ParameterTable& p, uint8_t key, HanhDong tag) {
  return DocSo(p, key, tag);
}

void BanChoi_TLMN::PhatAmChat(bool over) {
  PhatAm(over ? &core::Sounds_Manager::ChatDe : &core::Sounds_Manager::ChatBai);
}

BanChoi_TLMN::Vec3 BanChoi_TLMN::ViTriBaiKhoiPhuc(const Seat& seat, int32_t i, size_t n) const {
  return seat.ViTriTrenTay(i, n);
}

// Swaps the picture without showing or hiding it; visibility is decided by the callers.
void BanChoi_TLMN::DatAnhKhoaBan(bool locked) {
  if (!sprKhoaBan) return;
  sprKhoaBan->set_sprite_name(locked ? "khoabandong" : "mokhoaban");
  sprKhoaBan->MakePixelPerfect();
}

bool BanChoi_TLMN::CoTheDanh(const CardList& board, const CardList& selection) const {
  return LuatChoiTienLenMienNam::CoTheDanhBai(board, selection);
}

CardList BanChoi_TLMN::GoiYBaiCoTheDanh(const CardList& board, const CardList& hand) const {
  return LuatChoiTienLenMienNam::LayBaiCoTheDanh(board, hand, std::nullopt);
}

// Each seat takes a fixed run of card widgets from one common area. With 10 cards a hand, the
// first seat gets widgets 0 to 9, the second 10 to 19, and so on.
void BanChoi_TLMN::TaoViTriNguoiChoi(int32_t seat_count) {
  BanChoi_Chung::TaoViTriNguoiChoi(seat_count);
  // With two seats the second one is set up again with place 2, replacing what the base build gave
  // it.
  if (seat_count == 2 && listPlayer.size() > 1 && listPlayer[1]) {
    listPlayer[1]->ThietLap(GameId, 2);
  }
  Object* area = ListCardsArea ? ListCardsArea.get() : &object();
  // A later build takes the widgets already under the card area, in creation order, and makes
  // only those that are missing; each seat holds exactly its own hand's worth.
  std::vector<Object*> widgets = area->children();
  size_t next = 0;
  const int32_t per_seat = std::max(SoLaMotTay(), 0);
  for (Seat* seat : CacGhe()) {
    seat->banTLMN = this;
    seat->ListCardItems.clear();
    for (int32_t k = 0; k < per_seat; ++k) {
      // `next` runs on across the seats, so no widget is given to two of them. Once the existing
      // children are used up, new ones are created under the same area and a later build finds
      // them there.
      Object* widget = next < widgets.size() ? widgets[next] : nullptr;
      ++next;
      if (!widget) widget = world().Instantiate("CardItem", area);
      ItemLaBai* card = widget ? widget->GetComponent<ItemLaBai>() : nullptr;
      if (!card) {
        platform::LogOnce(platform::LogLevel::kError, kTag, "no CardItem",
                          "no card widget template CardItem");
        // The seat ends up with fewer widgets than a full hand, which is why the drawing code
        // checks ListCardItems' size before using an index.
        break;
      }
      widget->SetActive(false);
      seat->ListCardItems.emplace_back(card);
    }
  }
  DaTaoGhe = true;
}

// --- Shared operations ---

void BanChoi_TLMN::DungCacHieuUng() {
  StopRoutine(hieuungketqua);
  StopRoutine(hieuungchiabai);
  StopRoutine(hieuungtoitrang);
  StopRoutine(hieuungvongdacbiet);
}

void BanChoi_TLMN::AnThongBaoBan() { Hien(lblThongBao, false); }

void BanChoi_TLMN::AnHetLaBaiCacGhe() {
  for (Seat* seat : CacGhe()) seat->AnBaiHetNguoiChoi();
}

void BanChoi_TLMN::SetContentThietLapBan(bool counts_hidden, bool locked) {
  if (togSettingLuatChoi) togSettingLuatChoi->Set(!counts_hidden, true);
  // HienBaiThietLap is stored as the opposite of `counts_hidden`; the senders ClickKhoaBan and
  // XacNhanThietLapBan rely on that.
  HienBaiThietLap = !counts_hidden;
  KhoaBanThietLap = locked;
  if (sprKhoaBanSettting)
    sprKhoaBanSettting->set_sprite_name(locked ? "nut-khoa-ban" : "nut-mo-ban");
}

void BanChoi_TLMN::HienLuatChoi(bool counts_hidden) {
  if (lblLuatChoi) lblLuatChoi->set_text(L(counts_hidden ? "luatanbai" : "luathienbai"));
}

void BanChoi_TLMN::HienThongBaoBan(const std::string& text, bool white) {
  if (!lblThongBao) return;
  lblThongBao->set_text(text);
  lblThongBao->set_color(white ? kTrang : kVang);
  lblThongBao->object().SetActive(true);
  lblThongBao->object().set_local_position({0, 65, 0});
}

void BanChoi_TLMN::RungKhiDenLuot(int32_t uid) {
  const UserInfor& user = UserInfor::getInst();
  // The buzz is for the user's own turn, and only with the vibration setting on; a missing next
  // player, passed as -1, falls out here.
  if (!user.Chedorung || uid != user.Uid) return;
  if (auto& vibration = core::AppServices::Instance().vibration) {
    vibration->Vibrate();
  } else {
    platform::LogOnce(platform::LogLevel::kInfo, kTag, "no vibration", "no vibration service");
  }
}

// Bright also means enabled: dimming the button stops it from taking clicks, so the colour and the
// state cannot drift apart.
void BanChoi_TLMN::DatTrangThaiNutDanh(bool bright) {
  const platform::engine::Color colour = bright ? kTrang : kMo;
  if (sprDanhBai) sprDanhBai->set_color(colour);
  if (lblGambleCards) lblGambleCards->set_color(colour);
  if (btnGambleCards) {
    if (auto* button = btnGambleCards->GetComponent<platform::ui::Button>()) {
      button->set_default_color(colour);
      button->set_is_enabled(bright);
    }
  }
}

void BanChoi_TLMN::NutDanhSang() { DatTrangThaiNutDanh(true); }
void BanChoi_TLMN::NutDanhMo() { DatTrangThaiNutDanh(false); }

void BanChoi_TLMN::NutDanhTheoGoiY() {
  Seat* mine = GheCuaToi();
  // Asks the rulebook for a suggestion against the board and lights the button if there is one.
  // BoardCards must already hold the latest play, otherwise the answer is about the previous one.
  const bool some = mine && !GoiYBaiCoTheDanh(BoardCards, mine->ListCards).empty();
  DatTrangThaiNutDanh(some);
}

void BanChoi_TLMN::NutDanhTheoBan() {
  // On an empty board the player leads, so the button is lit without searching the hand.
  if (BoardCards.empty()) {
    NutDanhSang();
  } else {
    NutDanhTheoGoiY();
  }
}

void BanChoi_TLMN::AnNutDanhBo() {
  Hien(btnGambleCards, false);
  Hien(btnSkipTurn, false);
}

void BanChoi_TLMN::CanNhanTraTien(Seat& seat, int64_t amount) const {
  table::HieuUngTraTien* effect = seat.hieuUngTraTien.get();
  if (!effect) return;
  // A large win of the user is aligned left so that a long number grows to the right. 9999 stays
  // centred, 10000 moves left, and a loss is negative and therefore stays centred.
  const bool left = seat.LaGheCuaToi() && amount >= 10000;
  if (effect->lblValue) {
    effect->lblValue->set_pivot(left ? platform::ui::Pivot::kLeft : platform::ui::Pivot::kCenter);
  }
  if (!effect->PanelValue) return;
  // A seat with no room above it shows the amount beside it, as every table does; beside the
  // user's seat lies the user's hand, so there it rises above the hand's top, right of the left
  // seat's frame.
  constexpr float kTrenBaiMinh = 205;
  const Vec3 at = seat.object().local_position();
  const auto place = Seat::ViTriBangTien(at, table::Class_ThietLapGame::ViTriPlayer(GameId),
                                         seat.TyLeHieuUngTien());
  if (place.beside) {
    Vec3 panel = place.panel;
    // The lift is divided by TyLeHieuUngTien() because the panel lies inside the scaled effect: at
    // a factor of 0.5, 410 local units make up the wanted 205.
    if (seat.LaGheCuaToi()) panel.y += kTrenBaiMinh / seat.TyLeHieuUngTien();
    effect->PanelValue->set_local_position(panel);
    return;
  }
  effect->PanelValue->set_local_position({left ? -80.0f : 0.0f, -65, 0});
}

// Goes by NguoiChoiHienTai, which during a play event first holds the player who has just played.
// Ask after DenLuot has set the next one.
bool BanChoi_TLMN::LuotCuaToi() const {
  const Seat* seat = NguoiChoiHienTai.get();
  return seat && seat->LaGheCuaToi();
}

// `total` is the length of a turn and `remaining` what is left of it. They differ when a running
// match is joined; the live events pass the same number twice.
void BanChoi_TLMN::DenLuot(int32_t uid, int32_t total, int32_t remaining) {
  Seat* seat = TimGhe(uid);
  NguoiChoiHienTai = seat;
  if (!seat) {
    // The turn went to a uid without a seat: no seat shown is acting, so no timer runs on.
    ChuyenLuot(nullptr, 0, 0);
    return;
  }
  ChuyenLuot(seat, total, remaining);
  // Suggestions are switched on afresh for each turn of the user.
  if (seat->LaGheCuaToi()) seat->CheDoGoiY() = true;
}

// Turns card numbers into cards of this game, sorted by value. Index is the position among the
// accepted numbers before sorting: from 5, 60, 3 the 60 is dropped, 5 gets index 0 and 3 gets
// index 1, and sorting does not renumber them.
CardList BanChoi_TLMN::BaiTuSo(const std::vector<int32_t>& numbers, int32_t tag) const {
  CardList out;
  for (size_t i = 0; i < numbers.size(); ++i) {
    if (numbers[i] < 0 || numbers[i] > 51) {
      net::detail::Skipped(tag, "card number outside 0..51");
      continue;
    }
    out.emplace_back(GameId, numbers[i], static_cast<int32_t>(out.size()));
  }
  return SortedByValue(out);
}

platform::engine::Vec3 BanChoi_TLMN::ViTriBanDau(size_t count) const {
  // Shifts the first card left so that a wider play starts further out. The division is on
  // integers: 4 and 5 cards both start at -0.16, a single card at 0. The callers then step 0.1 to
  // the right for each card.
  return {static_cast<float>(count / 2) * -0.08f, -0.02f, 0};
}

// A tilt in whole degrees, both ends included, so that cards on the board look thrown rather than
// aligned.
int32_t BanChoi_TLMN::GocNgauNhien() const { return world().random().RangeInclusive(-12, 11); }

void BanChoi_TLMN::MoKhuBai() { Hien(ListCardsArea, true); }

// --- Controls ---

void BanChoi_TLMN::onSortCardClick() {
  if (Seat* mine = GheCuaToi()) {
    // Each tap moves to the next order and stores which one is in force: -1 or 2 leads to 0 (by
    // value), 0 to 1 (ascending), 1 to 2 (descending). HienBaiDanh reads the same number to sort
    // the hand again after a play, so the two switches must agree.
    switch (clickedsortcard) {
      case 0:
        clickedsortcard = 1;
        mine->SapXepBai(core::Dir::ASCENDING);
        break;
      case 1:
        clickedsortcard = 2;
        mine->SapXepBai(core::Dir::DECENDING);
        break;
      default:
        clickedsortcard = 0;
        mine->SapXepBai(core::Dir::ACCENDINGValue);
        break;
    }
  }
  PhatAm(&core::Sounds_Manager::ChonBai);
}

// Checks the selection locally and sends it, but moves no card. The hand changes when the server's
// play event reaches HienBaiDanh, so a refused play leaves nothing to undo.
void BanChoi_TLMN::onGambleCardsClick() {
  Seat* mine = GheCuaToi();
  if (!mine || NguoiChoiHienTai.get() != mine) return;
  const CardList selection = mine->BaiDangChon();
  if (!CoTheDanh(BoardCards, selection)) {
    core::Tool::ShowToast(L("baikhonghople"), 1);
    return;
  }
  // Tested after the general rule so that the player gets the more specific message for an
  // otherwise valid play.
  if (ChiConHai(mine->ListCards, selection)) {
    core::Tool::ShowToast(L("Khongduocdanh2cuoi"), 1);
    return;
  }
  std::vector<int32_t> values;
  // The server is sent card values, not positions in the hand, because sorting changes the
  // positions.
  for (const Class_LaBai& card : selection) values.push_back(card.Value);
  ParameterTable p;
  p.Set(1, values);
  net::NetworkController::SendMsg(Tag(HanhDong::DanhBai), std::move(p));
}

void BanChoi_TLMN::onSkipTurnClick() {
  net::NetworkController::SendMsg(Tag(HanhDong::BoLuot), ParameterTable{});
  // Hidden without waiting for the reply, so a second tap cannot send another pass.
  AnNutDanhBo();
}

void BanChoi_TLMN::ChonLaBai(int32_t uid, int32_t index) {
  Seat* seat = TimGhe(uid);
  if (!seat || !seat->LaGheCuaToi()) return;
  // Cards can be picked outside the user's turn as well; the flag tells the seat which case it is.
  const bool my_turn = NguoiChoiHienTai && NguoiChoiHienTai.get() == seat;
  seat->onSelectCards(index, my_turn);
}

void BanChoi_TLMN::ClickKhoaBan() {
  // Keeps the count rule and flips the lock. The first argument is the hidden-counts setting,
  // hence the negation of HienBaiThietLap.
  net::SendData::ThietLapBanChoi(!HienBaiThietLap, !KhoaBanThietLap);
}

void BanChoi_TLMN::ClickHienBai() {
  core::MessageBoxRequest box;
  box.text = L(HienBaiThietLap ? "hoilaithietlapan" : "hoilaithietlaphien");
  box.title = L("nhacnho");
  box.show_close = false;
  box.ok_label = L("xacnhan");
  box.cancel_label = L("huybo");
  // The box may still be open when the board is gone, so the callback checks its Ref before using
  // it.
  platform::engine::Ref<BanChoi_TLMN> self(this);
  box.on_ok = [self] {
    if (self) self->XacNhanThietLapBan();
  };
  core::ShowMessageBox(kTag, std::move(box));
}

void BanChoi_TLMN::XacNhanThietLapBan() {
  // The mirror of ClickKhoaBan: passing HienBaiThietLap without negation asks for the opposite
  // count rule, while the lock is sent as it is. With counts shown it is true, which requests
  // hidden counts. The local fields change when the server announces the setting.
  net::SendData::ThietLapBanChoi(HienBaiThietLap, KhoaBanThietLap);
}

void BanChoi_TLMN::ClickThietLapSoBai() {
  if (ThietLapBan) ThietLapBan->SetActive(!ThietLapBan->active_self());
}

// --- Players and settings ---

void BanChoi_TLMN::NguoiChoiSanSang(int32_t uid) {
  BanChoi_Chung::NguoiChoiSanSang(uid);
  const UserInfor& user = UserInfor::getInst();
  table::BanChoi_TongQuan* hud = HUD();
  // The prompts belong to a waiting table, so a late ready event during a match leaves them alone.
  if (!hud || Status != table::TrangThaiBanChoi::ChuaChoi) return;
  // The owner is pointed to starting the game; another listed player is told to get ready; a
  // watcher sees no change.
  if (user.LaChuBan) {
    Hien(hud->lblthongbaovanmoi, false);
    Hien(hud->anibantay, true);
  } else if (std::find(ListUid.begin(), ListUid.end(), user.Uid) != ListUid.end()) {
    hud->ThongBaoVanMoi(table::BanChoi_TongQuan::kHaySanSang, true);
  }
}

void BanChoi_TLMN::Event_ThayDoiChuBan(const table::EventData& e) {
  const auto owner = Doc<int32_t>(e.parameters, 1, HanhDong::ThayDoiChuBan);
  if (!owner) return;
  const bool mine = ChuBanMoi(*owner);
  // The owner gets the settings button during a match or when alone at the table; in other cases
  // the rule label takes its place. ThietLapLuatVaoBan applies the same condition on joining.
  const bool setting = mine && (Status == table::TrangThaiBanChoi::DangChoi || ListUid.size() == 1);
  Hien(btnThietLapSoBai, setting);
  Hien(lblLuatChoi, !setting);
  if (!setting) Hien(ThietLapBan, false);
  Hien(btnThietLapKhoa, false);
  Hien(sprKhoaBan, false);
}

// Shared by the derived tables. Returns whether the user is the new owner, and on a waiting table
// swaps the user's ready button for the start button.
bool BanChoi_TLMN::ChuBanMoi(int32_t owner) {
  ChuyenChuBan(owner, true);
  const bool mine = owner == UserInfor::getInst().Uid;
  if (table::BanChoi_TongQuan* hud = HUD();
      hud && mine && Status == table::TrangThaiBanChoi::ChuaChoi) {
    Hien(hud->btnReady, false);
    Hien(hud->btnStart, true);
    Hien(hud->anibantay, false);
    Hien(hud->lblthongbaovanmoi, false);
  }
  return mine;
}

void BanChoi_TLMN::Event_CapNhatDanhQuay(const table::EventData& e) {
  constexpr HanhDong kTagQ = HanhDong::CapNhatTrangThaiDanhQuay;
  // A missing key is not the same as an empty list: without it the marks stay as they are, while
  // an empty list clears them all.
  if (!e.parameters.Has(1)) {
    Bo(kTagQ, "collusion event without key 1; ignored");
    return;
  }
  const std::vector<int32_t> marked = DocSo(e.parameters, 1, kTagQ);
  // The list replaces the previous one, so the old marks are taken off before the new ones are
  // set.
  for (Seat* seat : CacGhe()) seat->SetDanhQuay(false);
  for (int32_t uid : marked) {
    if (Seat* seat = TimGhe(uid)) seat->SetDanhQuay(true);
  }
}

void BanChoi_TLMN::NguoiChoiDungDay(const table::EventData& e) {
  const auto uid = Doc<int32_t>(e.parameters, 1, HanhDong::DungLen);
  if (!uid) return;
  UserInfor& user = UserInfor::getInst();
  table::BanChoi_TongQuan* hud = HUD();
  // The user's session state changes even when no seat is found for the uid.
  if (*uid == user.Uid) {
    user.trangThaiNguoiChoi = TTNC::DungXem;
    if (hud && hud->btnHuyDKThoat && hud->btnHuyDKThoat->active_self()) {
      Hien(hud->btnHuyDKThoat, false);
      Hien(hud->btnThoatNgay, true);
    }
  }
  Seat* seat = TimGhe(*uid);
  if (seat) {
    seat->SoBaiConLai = 0;
    seat->SetCardRemain(false, AnSoBai);
    if (*uid == user.Uid) {
      const auto places = table::Class_ThietLapGame::ViTriPlayer(GameId);
      // The user's seat may have been moved to its playing place, so it goes back to place 0
      // before it is shown as empty.
      if (!places.empty()) seat->object().set_local_position(places[0]);
      ThongBao("bandahettienchoi");
      // Must precede ThietLapTrangThaiNC below, which takes the look of an empty seat from
      // TrangThaiGheTrong().
      DatTrangThaiGheTrong(TTNC::DungXem);
      if (hud) Hien(hud->lblDangXem, true);
    }
    seat->ThietLapTrangThaiNC(TrangThaiGheTrong());
  }
  // Done for a uid without a seat as well. Later code sizes the match and tests for a lone player
  // by ListUid, so a leftover uid would distort both.
  std::erase(ListUid, *uid);
}

void BanChoi_TLMN::NguoiChoiThoatBanEvent(const table::EventData& e) {
  const auto uid = Doc<int32_t>(e.parameters, 1, HanhDong::ThoatBanChoi);
  if (!uid) return;
  if (*uid == UserInfor::getInst().Uid) {
    // The base leaves the table screen and deactivates the board, which tears it down.
    BanChoi_Chung::NguoiChoiThoatBanEvent(e);
    return;
  }
  if (Seat* seat = TimGhe(*uid)) {
    seat->SoBaiConLai = 0;
    Hien(seat->RemainCardsArea, false);
    seat->SetCardRemain(false, AnSoBai);
    seat->ThietLapTrangThaiNC(TrangThaiGheTrong());
  }
  // The list is shortened before the method returns, and an override that calls this one can then
  // count the players who remain.
  std::erase(ListUid, *uid);
}

void BanChoi_TLMN::ThayDoiLuatChoi(bool counts_hidden, bool locked) {
  DatAnhKhoaBan(locked);
  if (sprKhoaBanSettting)
    sprKhoaBanSettting->set_sprite_name(locked ? "nut-khoa-ban" : "nut-mo-ban");
  SetContentThietLapBan(counts_hidden, locked);
  // The toast appears when the count rule really changed for someone other than the owner. An
  // event that changes just the lock repeats the announced value and stays silent.
  if (!UserInfor::getInst().LaChuBan && counts_hidden != LuatAnBaiDaBao) {
    LuatAnBaiDaBao = counts_hidden;
    ThongBao(counts_hidden ? "tbtdtlanquanban" : "tbtdtlhienquanban");
  }
}

// --- Join and restore ---

void BanChoi_TLMN::JoinBoardResponse(const table::OperationResponse& r) {
  constexpr HanhDong kJoin = HanhDong::VaoBan;
  // The seating gate opens at the end whatever the reply holds (the base opens it too).
  struct MoCong {
    // A destructor is used so that the gate opens on each of the returns below as well as at the
    // end.
    ~MoCong() { core::LopLuuTruChung::getInst().ChuaDuocVaoBan = false; }
  } mo_cong;
  const ParameterTable& p = r.parameters;
  // Minus one means no order chosen yet; the first onSortCardClick then sorts by value.
  clickedsortcard = -1;
  SoBaiVuaDanh = 0;
  // Seats, ListUid and the user's state are read from here on, so the base has to fill them first.
  BanChoi_Chung::JoinBoardResponse(r);
  // Zero marks a running match; a reply without the field is treated as a waiting table.
  const bool running = p.Get<uint8_t>(KeyOf(KVao::TrangThaiBanChoi)).value_or(1) == 0;
  DungCacHieuUng();
  // Stopped before listcardcu is cleared, so that the old routine cannot hide widgets which the
  // restored match uses again.
  StopRoutine(hieuungxoabai);
  Hien(btnGambleCards, false);
  Hien(btnSkipTurn, false);
  Hien(btnSortCards, false);
  Hien(lblCardType, false);
  AnThongBaoBan();
  BoardCards.clear();
  BoardCardItems.clear();
  listcardcu.clear();
  BoardCardDepth = 0;
  NguoiChoiHienTai = nullptr;
  UserInfor& user = UserInfor::getInst();
  // For a seated user the first free seat shows the invitation and the other free ones stay blank.
  // A watcher keeps the look the base gave them.
  if (Ngoi(user.trangThaiNguoiChoi)) {
    bool first = true;
    for (const auto& seat : listPlayer) {
      if (!seat || seat->Uid != -1) continue;
      seat->ThietLapTrangThaiNC(first ? TTNC::MoiChoi : TTNC::TrongKhong);
      first = false;
    }
  }
  const int32_t owner = p.Get<int32_t>(KeyOf(KVao::IDChuBan)).value_or(-1);
  // Runs for waiting tables too, hence its place before the test of `running`.
  ThietLapLuatVaoBan(p, owner, running);
  // The same table can take a join reply again after the line came back: nothing of what the
  // seats showed before (cards, pass marks, places, timers) outlives it.
  XoaDauVetVanTruoc();
  if (!running) return;

  MoKhuBai();
  // The counts and ranks follow the order of ListUid, so index i below means the same player in
  // all three lists.
  const std::vector<int32_t> left = DocSo(p, KVao::SoBaiConLaiCuaNC, kJoin);
  const std::vector<int32_t> ranks =
      p.Has(KeyOf(KVao::Rank)) ? DocSo(p, KVao::Rank, kJoin) : std::vector<int32_t>{};
  const std::vector<int32_t> passed = DocSo(p, KhoaDSBoLuot(), kJoin);
  const int32_t turn = p.Get<int32_t>(KeyOf(KVao::IDNguoiDenLuot)).value_or(-1);
  if (auto v = Doc<int32_t>(p, KVao::TurnTime, kJoin)) TurnTime = *v;
  const int32_t time_left = p.Get<int32_t>(KeyOf(KVao::ThoiGianConLaiCuaLuot)).value_or(0);
  if (left.size() < ListUid.size()) Bo(kJoin, "key 21 shorter than the players");
  if (!ranks.empty() && ranks.size() < ListUid.size()) Bo(kJoin, "key 23 shorter than the players");
  const int32_t max = SoLaMotTay();
  for (size_t i = 0; i < ListUid.size(); ++i) {
    Seat* seat = TimGhe(ListUid[i]);
    if (!seat) continue;
    // Without its entry of key 21 a seat shows no cards.
    const int32_t count = i < left.size() ? GioiHanSoBai(left[i], max, kJoin) : 0;
    // Counts the widgets already spent. With a hand of 10 and 7 cards left it is 3, and
    // HienBaiDanh draws that player's next card with widget 3.
    seat->CardsUsedCount = max - count;
    seat->SoBaiConLai = count;
    seat->SetCardRemain(true, AnSoBai);
    seat->StraightSorted = false;
    // A playing seat with no cards has finished; its place is shown if the reply has a rank for
    // it.
    if (count == 0 && seat->trangThaiNguoiChoi == TTNC::DangChoi && i < ranks.size()) {
      seat->DanhHetBai(ranks[i], static_cast<int32_t>(ListUid.size()));
      Hien(seat->RemainCardsArea, false);
    }
    if (seat->LaGheCuaToi() && seat->trangThaiNguoiChoi == TTNC::DangChoi) {
      // The session follows the seat here, and the restoring deal routine as well as a derived
      // table's join code act on this state.
      user.trangThaiNguoiChoi = TTNC::DangChoi;
      seat->ThietLapBai(DocSo(p, KVao::MangBaiDuocChia, kJoin), false);
      if (seat->ListCards.size() != static_cast<size_t>(seat->SoBaiConLai)) {
        // The hand and its count disagree: the hand the server sent is what the user holds.
        Bo(kJoin, "key 20 does not hold key 21's count");
        seat->SoBaiConLai = static_cast<int32_t>(seat->ListCards.size());
        seat->CardsUsedCount = max - seat->SoBaiConLai;
      }
      DatGheMinhKhiDangChoi(*seat);
      if (seat->CardsArea) {
        if (auto at = table::Class_ThietLapGame::MinePlayerCardPositionWhenPlaying(GameId)) {
          seat->CardsArea->set_local_position(*at);
        }
      }
      const Vec3 rest = seat->CardsArea ? seat->CardsArea->position() : seat->object().position();
      const int32_t uid = seat->Uid;
      for (size_t k = 0; k < seat->ListCardItems.size(); ++k) {
        ItemLaBai* widget = seat->ListCardItems[k].get();
        if (!widget) continue;
        // Widgets up to the size of the hand show its cards, the rest are hidden and remain free
        // for drawing the board.
        if (k < seat->ListCards.size()) {
          widget->ThietLapDepth(static_cast<int>(k));
          platform::engine::Ref<BanChoi_TLMN> self(this);
          const int32_t index = static_cast<int32_t>(k);
          widget->HienThiBai(
              seat->ListCards[k].SpriteName(), true,
              [self, uid, index] {
                if (self) self->ChonLaBai(uid, index);
              },
              rest);
        } else {
          widget->object().SetActive(false);
        }
      }
    } else {
      for (size_t k = 0; k < seat->ListCardItems.size(); ++k) {
        ItemLaBai* widget = seat->ListCardItems[k].get();
        if (!widget) continue;
        if (k < static_cast<size_t>(seat->SoBaiConLai)) {
          widget->ThietLapDepth(static_cast<int>(k));
          // Other players' cards are set up without a picture, because the reply gives their
          // number but not their faces.
          widget->HienThiBai("", false, {}, {});
        } else {
          widget->object().SetActive(false);
        }
      }
    }
  }
  for (int32_t uid : passed) {
    if (Seat* seat = TimGhe(uid)) Hien(seat->sprbobai, true);
  }
  // Filled before the buttons are set at the end, since NutDanhTheoBan judges the hand against
  // these cards.
  BoardCards = BaiTuSo(DocSo(p, KVao::CardTrenBan, kJoin), Tag(kJoin));
  // Started before the board is drawn: the restoring run calls AnBaiHetNguoiChoi on the other
  // seats, and the board cards borrow the widgets of the seat that played last.
  hieuungchiabai = StartRoutine(TienTrinhChiaBai(false, DocSo(p, KVao::DSIDNguoiChoi, kJoin)));
  const int32_t last = p.Get<int32_t>(KeyOf(KVao::IDNguoiVuaDanh)).value_or(-1);
  Seat* last_seat = last == -1 ? nullptr : TimGhe(last);
  NguoiChoiHienTai = last_seat;
  if (last_seat && !BoardCards.empty()) {
    // The widgets after the remaining hand are the free ones. With 7 cards left, a pair on the
    // board uses widgets 7 and 8.
    const size_t first = static_cast<size_t>(std::max(last_seat->SoBaiConLai, 0));
    XepBaiLenBan(*last_seat, BoardCards, first, 0.25f);
  }
  if (Seat* owner_seat = TimGhe(owner)) owner_seat->SetOwner(true);
  // Without a player to act or any time left the buttons stay hidden until the next event.
  if (turn == -1 || time_left < 1) return;
  DenLuot(turn, TurnTime, time_left);
  if (LuotCuaToi()) {
    Hien(btnGambleCards, true);
    // On an empty board the user has to lead, so passing is not offered.
    Hien(btnSkipTurn, !BoardCards.empty());
    NutDanhTheoBan();
  }
}

void BanChoi_TLMN::ThietLapLuatVaoBan(const ParameterTable& p, int32_t owner, bool running) {
  AnSoBai = p.Get<bool>(KeyOf(KVao::AnSoBaiConLai)).value_or(false);
  // Recorded as already announced, so that joining causes no toast and the first real change does.
  LuatAnBaiDaBao = AnSoBai;
  HienLuatChoi(AnSoBai);
  const bool locked = p.Get<bool>(KeyOf(KVao::KhoaBan)).value_or(false);
  DatAnhKhoaBan(locked);
  SetContentThietLapBan(AnSoBai, locked);
  const bool mine_owner = owner == UserInfor::getInst().Uid;
  // While a match runs the owner keeps the settings button; a waiting table only when alone.
  const bool setting = mine_owner && (running || ListUid.size() == 1);
  Hien(btnThietLapSoBai, setting);
  Hien(lblLuatChoi, !setting);
  Hien(ThietLapBan, false);
  Hien(btnThietLapKhoa, false);
  Hien(sprKhoaBan, false);
}

void BanChoi_TLMN::XepBaiLenBan(Seat& seat, const CardList& cards, size_t first_widget,
                                float duration) {
  // Lays cards that were already played, face up, taking the seat's widgets from `first_widget`
  // on. Each card lands 0.1 to the right of the previous one and one depth higher, so it overlaps
  // its neighbour.
  Vec3 at = ViTriBanDau(cards.size());
  for (size_t j = 0; j < cards.size(); ++j) {
    const size_t k = first_widget + j;
    if (k >= seat.ListCardItems.size() || !seat.ListCardItems[k]) {
      Bo(HanhDong::VaoBan, "board beyond the seat's widgets; the rest skipped");
      break;
    }
    ItemLaBai& widget = *seat.ListCardItems[k];
    widget.ResetAll();
    widget.HienThiBai(cards[j].SpriteName(), true, {}, {});
    core::Tool_Effect::Alpha_Ob(widget.object(), 1, 1, 0, {});
    widget.DichuyenLaBai(widget.object().position(), at, duration, {}, true, 0);
    at += Vec3{0.1f, 0, 0};
    widget.object().set_local_euler_angles({0, 0, static_cast<float>(GocNgauNhien())});
    widget.ThietLapDepth(BoardCardDepth++);
    BoardCardItems.emplace_back(widget);
  }
}

// --- Start and deal ---

void BanChoi_TLMN::XoaDauVetVanTruoc() {
  for (Seat* seat : CacGhe()) {
    seat->ThietLapLaiHieuUng();
    Hien(seat->sprbobai, false);
    seat->SetResult(false, 0, 0);
    Hien(seat->RemainCardsArea, false);
    seat->AnHieuUng();
    seat->DungChayDemNguocVong();
    seat->AnBaiHetNguoiChoi();
  }
}

void BanChoi_TLMN::Event_StartGame(const table::EventData& e) {
  AnThongBaoBan();
  // Cleaning comes before the base's start, so whatever the base sets up for the new game is not
  // wiped again.
  XoaDauVetVanTruoc();
  BanChoi_Chung::Event_StartGame(e);
  if (table::BanChoi_TongQuan* hud = HUD()) Hien(hud->lblthongbaovanmoi, false);
  BoardCards.clear();
  BoardCardItems.clear();
  BoardCardDepth = 0;
  PhatAm(&core::Sounds_Manager::StartGame);
  const UserInfor& user = UserInfor::getInst();
  const std::vector<int32_t> playing = DocSo(e.parameters, 1, HanhDong::BDGame);
  Seat* mine = GheCuaToi();
  // The seat moves to its playing place if the user is dealt in; a user who sits the hand out
  // keeps the present position.
  if (mine && std::find(playing.begin(), playing.end(), user.Uid) != playing.end()) {
    DatGheMinhKhiDangChoi(*mine);
    if (mine->CardsArea) {
      if (auto at = table::Class_ThietLapGame::MinePlayerCardPositionWhenPlaying(GameId)) {
        mine->CardsArea->set_local_position(*at);
      }
    }
  }
  Hien(btnGambleCards, false);
  Hien(btnSortCards, false);
  Hien(btnSkipTurn, false);
  NutDanhSang();
  Hien(lblCardType, false);
  // Called last so that an override has the final word on the seat's place and on the controls set
  // above.
  ThietLapLuatKhiBatDau(e);
}

void BanChoi_TLMN::ThietLapLuatKhiBatDau(const table::EventData& e) {
  if (UserInfor::getInst().LaChuBan) {
    Hien(btnThietLapKhoa, false);
    Hien(btnThietLapSoBai, true);
    Hien(sprKhoaBan, false);
    Hien(lblLuatChoi, false);
  }
  // Without key 2 the setting known so far stays in force.
  AnSoBai = e.parameters.Get<bool>(2).value_or(AnSoBai);
  HienLuatChoi(AnSoBai);
  LuatAnBaiDaBao = AnSoBai;
  // The start event carries no lock state, so the stored one is passed back unchanged.
  SetContentThietLapBan(AnSoBai, KhoaBanThietLap);
}

// Fills in the hands and starts the deal animation. The user's cards come from key 1; for the
// others a full hand is assumed, as the reply lists their uids without cards.
void BanChoi_TLMN::Response_ChiaBai(const table::OperationResponse& r) {
  constexpr HanhDong kDeal = HanhDong::ChiaBai;
  if (table::BanChoi_TongQuan* hud = HUD()) Hien(hud->lblthongbaovanmoi, false);
  // A dealing or result routine still running would go on moving the same widgets.
  DungCacHieuUng();
  Hien(btnGambleCards, false);
  NutDanhSang();
  Hien(btnSortCards, false);
  Hien(btnSkipTurn, false);
  const std::vector<int32_t> uids = DocSo(r.parameters, 2, kDeal);
  MoKhuBai();
  BoardCardItems.clear();
  // Nobody acts until the first turn event: taps make no suggestions.
  NguoiChoiHienTai = nullptr;
  const int32_t max = SoLaMotTay();
  for (int32_t uid : uids) {
    Seat* seat = TimGhe(uid);
    if (!seat) continue;
    if (seat->LaGheCuaToi()) {
      seat->ThietLapBai(DocSo(r.parameters, 1, kDeal), false);
      const Vec3 rest = seat->CardsArea ? seat->CardsArea->position() : seat->object().position();
      for (size_t i = 0; i < seat->ListCardItems.size() && i < seat->ListCards.size(); ++i) {
        ItemLaBai* widget = seat->ListCardItems[i].get();
        if (!widget) continue;
        widget->ThietLapDepth(static_cast<int>(i));
        platform::engine::Ref<BanChoi_TLMN> self(this);
        const int32_t index = static_cast<int32_t>(i);
        widget->HienThiBai(
            seat->ListCards[i].SpriteName(), false,
            [self, uid, index] {
              if (self) self->ChonLaBai(uid, index);
            },
            rest);
      }
    }
    seat->CardsUsedCount = 0;
    // The user's count follows the cards really received, which may be fewer than a full hand if
    // numbers were dropped.
    seat->SoBaiConLai = seat->LaGheCuaToi() ? static_cast<int32_t>(seat->ListCards.size()) : max;
    // The count badge stays off until the deal routine brings the player's first card.
    seat->SetCardRemain(false, AnSoBai);
    seat->StraightSorted = false;
  }
  hieuungchiabai = StartRoutine(TienTrinhChiaBai(true, uids));
}

// Deals card by card when `animate` is true, or puts a restored hand in place in one go. The uids
// are taken by value because the routine outlives the handler that started it.
BanChoi_TLMN::Routine BanChoi_TLMN::TienTrinhChiaBai(bool animate, std::vector<int32_t> uids) {
  const UserInfor& user = UserInfor::getInst();
  const Vec3 step = table::Class_ThietLapGame::CardOnHandOffsetFor(Seat::TiLeManHinh());
  const int32_t rounds = SoLaMotTay();
  // This branch reaches its end without waiting once.
  if (!animate) {
    Seat* mine = GheCuaToi();
    if (mine && std::find(uids.begin(), uids.end(), user.Uid) != uids.end()) {
      const size_t n = mine->ListCards.size();
      for (size_t i = 0; i < n && i < mine->ListCardItems.size(); ++i) {
        ItemLaBai* widget = mine->ListCardItems[i].get();
        if (!widget) continue;
        widget->ResetAll();
        widget->ThietLapDepth(static_cast<int>(i));
        core::Tool_Effect::Alpha_Ob(widget->object(), 1, 1, 0, {});
        widget->object().set_position(ViTriBaiKhoiPhuc(*mine, static_cast<int32_t>(i), n));
        widget->Opened = false;
        widget->PhongTo(0, {1.4f, 1.4f, 1.4f}, 0);
      }
      if (mine->trangThaiNguoiChoi == TTNC::DangChoi) {
        Hien(btnSortCards, true);
        // JoinBoardResponse has set the sort state to -1, so this call sorts by value, which is
        // state 0. It plays the selection sound too.
        onSortCardClick();
      }
    }
    for (int32_t uid : uids) {
      if (uid == user.Uid) continue;
      if (Seat* seat = TimGhe(uid)) {
        seat->AnBaiHetNguoiChoi();
        seat->SetCardRemain(true, AnSoBai);
      }
    }
    co_return;
  }
  for (int32_t r = 0; r < rounds; ++r) {
    for (int32_t uid : uids) {
      // Looked up again for each card, because a player can leave during the waits.
      Seat* seat = TimGhe(uid);
      if (!seat || static_cast<size_t>(r) >= seat->ListCardItems.size()) continue;
      ItemLaBai* widget = seat->ListCardItems[static_cast<size_t>(r)].get();
      if (!widget) continue;
      if (seat->LaGheCuaToi()) {
        // Skipping happens before the wait at the bottom of the loop, so a missing card costs no
        // time.
        if (static_cast<size_t>(r) >= seat->ListCards.size()) continue;
        widget->ResetAll();
        core::Tool_Effect::Alpha_Ob(widget->object(), 1, 1, 0, {});
        widget->ThietLapDepth(r);
        widget->PhongTo(0.1f, {1.4f, 1.4f, 1.4f}, 0);
        const Vec3 anchor =
            seat->CardsArea ? seat->CardsArea->position() : seat->object().position();
        // Cards start at the table's centre and land side by side: card r lies r steps from the
        // anchor.
        widget->DichuyenLaBai({0, 0, 0}, anchor + step * static_cast<float>(r), 0.1f, {}, true, 0);
        widget->MoBai(0.2f, 0.1f);
        widget->Opened = false;
        if (r == rounds - 1 && seat->trangThaiNguoiChoi == TTNC::DangChoi) {
          Hien(btnSortCards, true);
        }
        PhatAm(&core::Sounds_Manager::ChiaBai);
      } else {
        widget->ResetAll();
        core::Tool_Effect::Alpha_Ob(widget->object(), 1, 1, 0, {});
        widget->ThietLapDepth(r);
        widget->HienThiBai("", false, {}, {});
        const Vec3 badge =
            seat->RemainCardsArea ? seat->RemainCardsArea->position() : seat->object().position();
        widget->onMoveCard3({0, 0, 0}, badge, 0.1f, true);
        // The count climbs with the cards, so the badge shows 1 after the first round and the full
        // hand after the last.
        seat->SoBaiConLai = r + 1;
        seat->SetCardRemain(true, AnSoBai);
      }
      // One pause per card. Four players with 10 cards each make 40 pauses, about 2 seconds for
      // the whole deal.
      co_await platform::engine::Wait(0.05);
    }
  }
  // Puts the sort cycle back to its start, so a new hand is sorted by value whatever order was
  // used before.
  clickedsortcard = -1;
  onSortCardClick();
  co_await platform::engine::Wait(3);
  // The state is read again after the wait, since the user may have stood up or the hand may have
  // ended in those 3 seconds.
  Hien(btnSortCards, UserInfor::getInst().trangThaiNguoiChoi == TTNC::DangChoi);
}

// --- Rounds, plays, passes and chops ---

void BanChoi_TLMN::Event_BatDauVongChoiMoi(const table::EventData& e) {
  constexpr HanhDong kRound = HanhDong::BDVongChoiMoi;
  AnThongBaoBan();
  for (Seat* seat : CacGhe()) {
    seat->ThietLapLaiHieuUng();
    if (seat->trangThaiNguoiChoi != TTNC::DangChoi) Hien(seat->RemainCardsArea, false);
  }
  // The hook runs before the turn is handed over, so a derived game can close whatever came before
  // the round.
  KhiBatDauVong(e);
  const int32_t leader = Doc<int32_t>(e.parameters, KVong::IDNguoiDenLuot, kRound).value_or(-1);
  const int32_t seconds = Doc<int32_t>(e.parameters, KVong::TurnTime, kRound).value_or(0);
  TurnTime = seconds;
  RungKhiDenLuot(leader);
  DenLuot(leader, seconds, seconds);
  StopRoutine(hieuungxoabai);
  if (!BoardCardItems.empty()) {
    // Widgets still waiting from an earlier play stay in the list, so that the new routine hides
    // them too (the stopped one never will).
    for (const auto& widget : BoardCardItems) {
      if (!widget || !widget->object().active_in_hierarchy()) continue;
      listcardcu.push_back(widget);
      core::Tool_Effect::Alpha_Ob(widget->object(), 1, 0, 0.5f, {});
    }
    // The faded widgets belong to listcardcu from now on. Left here they would be raised and
    // greyed with the next play.
    BoardCardItems.clear();
    hieuungxoabai = StartRoutine(XoaBaiCuTrenBan());
  }
  // Emptied before the user's buttons are set: with no cards to beat, the play button is lit
  // without asking for a suggestion.
  BoardCards.clear();
  for (Seat* seat : CacGhe()) Hien(seat->sprbobai, false);
  if (LuotCuaToi()) {
    Hien(btnGambleCards, true);
    NutDanhSang();
  } else {
    AnNutDanhBo();
  }
}

// Shows a play and passes the turn on. The order matters: the player becomes NguoiChoiHienTai for
// HienBaiDanh, that call fills BoardCards, and only then can the next player's button be judged.
void BanChoi_TLMN::Event_DanhBai(const table::EventData& e) {
  constexpr HanhDong kPlay = HanhDong::DanhBai;
  const ParameterTable& p = e.parameters;
  // Both buttons go whoever played; they return at the end if the turn comes to the user.
  AnNutDanhBo();
  AnThongBaoBan();
  for (Seat* seat : CacGhe()) Hien(seat->lblThongBao, false);
  const auto player = Doc<int32_t>(p, KDanh::IDNguoiVuaDanh, kPlay);
  if (!player) return;
  const int32_t chops = p.Get<int32_t>(KeyOf(KDanh::ChatHaykhong)).value_or(0);
  Seat* seat = TimGhe(*player);
  NguoiChoiHienTai = seat;
  if (seat) seat->DungChayDemNguocVong();
  if (chops >= 1) {
    // A value of 1 is a plain chop, anything higher a chop over a chop, which has its own text and
    // sound.
    const bool over = chops > 1;
    const std::string text = L(over ? "ChatDe" : "ChatBai");
    if (*player == UserInfor::getInst().Uid) {
      HienThongBaoBan(text, false);
    } else if (seat) {
      seat->HienNhan(text, false);
    }
    if (*player == UserInfor::getInst().Uid || seat) PhatAmChat(over);
  }
  if (p.Has(KeyOf(KDanh::BaiDuocDanh))) {
    HienBaiDanh(DocSo(p, KDanh::BaiDuocDanh, kPlay), *player);
  }
  ThongBaoKieuBaiDanh(p.Get<int32_t>(KeyOf(KDanh::KieuBaiDanh)).value_or(0), chops);
  const int32_t next = p.Get<int32_t>(KeyOf(KDanh::IDNguoiDenLuot)).value_or(-1);
  RungKhiDenLuot(next);
  // Without a next player the turn stays where it is, for example when the play ended the hand and
  // a result event follows.
  if (next == -1) return;
  const int32_t seconds = p.Get<int32_t>(KeyOf(KDanh::TimeTurn)).value_or(0);
  DenLuot(next, seconds, seconds);
  if (LuotCuaToi()) {
    Hien(btnGambleCards, true);
    Hien(btnSkipTurn, true);
    NutDanhTheoGoiY();
  }
}

// Moves the played cards to the board in three steps: push back what lies there, forget widgets
// that are fading, then draw the new cards from the player's own widgets.
void BanChoi_TLMN::HienBaiDanh(const std::vector<int32_t>& cards, int32_t uid) {
  constexpr HanhDong kPlay = HanhDong::DanhBai;
  Seat* seat = NguoiChoiHienTai.get();
  // The current seat is used if it belongs to the uid, otherwise the seat is looked up, so the
  // method does not depend on its caller having set the turn.
  if (!seat || seat->Uid != uid) seat = TimGhe(uid);
  CardList played = BaiTuSo(cards, Tag(kPlay));
  // Covered plays: grey and rising; the older ones fade out and go. Widgets still waiting from
  // an earlier play stay in the list, so that a routine hides them.
  const size_t c = BoardCardItems.size();
  if (c > 0) {
    // The last SoBaiVuaDanh widgets form the latest play and stay visible, the ones before them
    // go. With 5 widgets and a last play of 2, widgets 0 to 2 fade and 3 and 4 remain. The minimum
    // keeps `c - top` from wrapping below zero.
    const size_t top = std::min(c, static_cast<size_t>(std::max(SoBaiVuaDanh, 0)));
    const float lift = DoNangBaiCu();
    auto raise = [](ItemLaBai& w, float dy) {
      w.ChuyenMauNenBai(false);
      const Vec3 here = w.object().position();
      w.DichuyenLaBai(here, here + Vec3{0, dy, 0}, 0.25f, {}, true, 0);
    };
    for (size_t i = 0; i < c - top; ++i) {
      ItemLaBai* w = BoardCardItems[i].get();
      if (!w) continue;
      raise(*w, lift);
      core::Tool_Effect::Alpha_Ob(w->object(), 1, 0, 0.5f, {});
      listcardcu.push_back(BoardCardItems[i]);
    }
    hieuungxoabai = StartRoutine(XoaBaiCuTrenBan());
    // When the new play has more cards than the whole board, all the old widgets rise by 0.15;
    // otherwise just the latest play rises, by the game's own lift.
    if (c < played.size()) {
      for (const auto& w : BoardCardItems) {
        if (w) raise(*w, 0.15f);
      }
    } else {
      for (size_t i = c - top; i < c; ++i) {
        if (ItemLaBai* w = BoardCardItems[i].get()) raise(*w, lift);
      }
    }
  }
  // Remembered for the next call, where it marks how many widgets at the end belong to this play.
  SoBaiVuaDanh = static_cast<int32_t>(played.size());
  // Done by comparing widgets, after the loops above, because those index the list by its old
  // positions.
  std::erase_if(BoardCardItems, [this](const Ref<ItemLaBai>& w) {
    return std::any_of(listcardcu.begin(), listcardcu.end(),
                       [&w](const Ref<ItemLaBai>& old) { return old.get() == w.get(); });
  });
  BoardCards.clear();
  Vec3 at = ViTriBanDau(played.size());
  if (!seat) {
    // A player without a seat: the board still holds the play, nothing is drawn.
    Bo(kPlay, "play by a uid without a seat; the board holds it, nothing drawn");
    BoardCards = played;
    PhatAm(&core::Sounds_Manager::DanhBai);
    return;
  }
  if (seat->LaGheCuaToi()) {
    for (const Class_LaBai& b : played) {
      auto found = FindValue(seat->ListCards, b.Value);
      if (!found) {
        Bo(kPlay, "own play names a card the hand does not hold; skipped");
        continue;
      }
      // Copied, not referenced: the erase below would shift the hand and leave a reference on the
      // wrong card.
      const Class_LaBai h = seat->ListCards[*found];
      BoardCards.push_back(b);
      // The widget is found through the card's Index, since sorting reorders ListCards and
      // position no longer tells which widget shows the card.
      ItemLaBai* w = h.Index >= 0 && static_cast<size_t>(h.Index) < seat->ListCardItems.size()
                         ? seat->ListCardItems[static_cast<size_t>(h.Index)].get()
                         : nullptr;
      seat->ListCards.erase(seat->ListCards.begin() + static_cast<std::ptrdiff_t>(*found));
      if (!w) continue;
      w->PhongTo(0.3f, {1, 1, 1}, 0);
      w->DichuyenLaBai(w->object().position(), at, 0.1f, {}, true, 0);
      at += Vec3{0.1f, 0, 0};
      w->object().set_local_euler_angles({0, 0, static_cast<float>(GocNgauNhien())});
      w->PhongTo(0.3f, {1, 1, 1}, 0);
      w->Opened = true;
      w->ThietLapDepth(BoardCardDepth++);
      BoardCardItems.emplace_back(w);
      w->object().set_local_scale({1, 1, 1});
    }
    // Puts the remaining hand back into the order in force, which closes the gaps left by the
    // played cards. The state itself is not moved on, unlike in onSortCardClick.
    switch (clickedsortcard) {
      case 0:
        seat->SapXepBai(core::Dir::ACCENDINGValue);
        break;
      case 1:
        seat->SapXepBai(core::Dir::ASCENDING);
        break;
      case 2:
        seat->SapXepBai(core::Dir::DECENDING);
        break;
      default:
        break;
    }
  } else {
    // The board takes the whole play even if the drawing below stops early, so rule checks for the
    // next player stay correct.
    BoardCards = played;
    for (const Class_LaBai& b : played) {
      // Other players' widgets are used up in order. After 3 cards played, a pair takes widgets 3
      // and 4 and CardsUsedCount becomes 5.
      const size_t k = static_cast<size_t>(std::max(seat->CardsUsedCount, 0));
      if (k >= seat->ListCardItems.size() || !seat->ListCardItems[k]) {
        Bo(kPlay, "a player played past the seat's widgets; the rest not drawn");
        break;
      }
      ItemLaBai& w = *seat->ListCardItems[k];
      ++seat->CardsUsedCount;
      w.HienThiBai(b.SpriteName(), false, {}, {});
      core::Tool_Effect::Alpha_Ob(w.object(), 1, 1, 0, {});
      w.PhongTo(0.3f, {1, 1, 1}, 0);
      const Vec3 from =
          seat->RemainCardsArea ? seat->RemainCardsArea->position() : seat->object().position();
      w.object().set_position(from);
      w.DichuyenLaBai(from, at, 0.15f, {}, true, 0);
      w.MoBai(0.2f, 0.17f);
      at += Vec3{0.1f, 0, 0};
      w.object().set_local_euler_angles({0, 0, static_cast<float>(GocNgauNhien())});
      w.ThietLapDepth(BoardCardDepth++);
      BoardCardItems.emplace_back(w);
    }
    // The count is derived from the cards used: 10 minus 5 leaves 5. It is held at zero so that a
    // surplus play cannot show a negative number.
    seat->SoBaiConLai = std::max(SoLaMotTay() - seat->CardsUsedCount, 0);
    seat->SetCardRemain(true, AnSoBai);
  }
  PhatAm(&core::Sounds_Manager::DanhBai);
}

BanChoi_TLMN::Routine BanChoi_TLMN::XoaBaiCuTrenBan() {
  // One second outlasts the half-second fade, so the widgets are invisible before they are
  // switched off.
  co_await platform::engine::Wait(1);
  // Works on the shared list as it stands after the wait, including widgets added in the meantime.
  // They are taken off the board list as well, so a hidden widget is not raised later.
  for (const auto& w : listcardcu) {
    std::erase_if(BoardCardItems, [&w](const Ref<ItemLaBai>& b) { return b.get() == w.get(); });
    if (w) w->object().SetActive(false);
  }
  listcardcu.clear();
}

void BanChoi_TLMN::ThongBaoKieuBaiDanh(int32_t kind, int32_t chop_count) {
  using table::KieuBaiDanh;
  std::string_view key;
  switch (static_cast<KieuBaiDanh>(kind)) {
    case KieuBaiDanh::TuQuy:
      key = "TuQuy";
      break;
    case KieuBaiDanh::BaDoiThong:
      key = "BaDoiThong";
      break;
    case KieuBaiDanh::BonDoiThong:
      key = "BonDoiThong";
      break;
    default:
      // Other kinds of play are too ordinary for a notice or an extra sound.
      return;
  }
  PhatAm(&core::Sounds_Manager::ChatBai);
  // For a chop the table's notice already holds the chop text, so the kind goes to its own label;
  // without a chop the notice is free and shows it.
  if (chop_count != 0) {
    if (!lblCardType) return;
    lblCardType->set_text(
        table::Class_ThietLapGame::TlmnCardTypeNames(static_cast<KieuBaiDanh>(kind)));
    lblCardType->object().SetActive(true);
    if (auto* fade = lblCardType->object().GetComponent<platform::ui::TweenAlpha>()) {
      // Rewound first, because the label may still be part of the way through the fade of an
      // earlier play.
      fade->ResetToBeginning();
      fade->PlayForward();
    }
  } else {
    HienThongBaoBan(L(key), false);
  }
}

void BanChoi_TLMN::BoLuot(const table::EventData& e) {
  constexpr HanhDong kPass = HanhDong::BoLuot;
  const ParameterTable& p = e.parameters;
  const auto who = Doc<int32_t>(p, KBo::IDNguoiVuaDanh, kPass);
  // The seat's mark needs a known player, but the turn below moves on even if the event does not
  // say who passed.
  if (who) {
    if (Seat* seat = TimGhe(*who)) seat->BoLuot();
  }
  Hien(lblCardType, false);
  const UserInfor& user = UserInfor::getInst();
  // Covers a pass that the user did not tap, where the buttons are still showing.
  if (who && *who == user.Uid) AnNutDanhBo();
  const int32_t next = p.Get<int32_t>(KeyOf(KBo::IDNguoiDenLuot)).value_or(-1);
  RungKhiDenLuot(next);
  if (next == -1) return;
  const int32_t seconds = p.Get<int32_t>(KeyOf(KBo::TurnTime)).value_or(0);
  DenLuot(next, seconds, seconds);
  if (LuotCuaToi()) {
    Hien(btnGambleCards, true);
    Hien(btnSkipTurn, true);
    NutDanhTheoGoiY();
  }
}

void BanChoi_TLMN::TinhKetQuaVongDacBiet(const table::EventData& e) {
  constexpr HanhDong kChop = HanhDong::TinhKQVongDacBiet;
  const ParameterTable& p = e.parameters;
  const auto winner = Doc<int32_t>(p, KChat::IDNguoiThangChat, kChop);
  const auto loser = Doc<int32_t>(p, KChat::IDNguoiBiChat, kChop);
  const auto winner_balance = Doc<int64_t>(p, KChat::SoXuNguoiThang, kChop);
  const auto loser_balance = Doc<int64_t>(p, KChat::SoXuNguoiThua, kChop);
  const auto won = Doc<int64_t>(p, KChat::SoXuThang, kChop);
  const auto lost = Doc<int64_t>(p, KChat::SoXuThua, kChop);
  // All six values are needed; with one missing neither money nor effects are touched, so no half
  // of a payment is shown.
  if (!winner || !loser || !winner_balance || !loser_balance || !won || !lost) return;
  UserInfor& user = UserInfor::getInst();
  // The user's stored balance is right at once, while the amounts at the seats wait for the end of
  // the animation.
  if (*winner == user.Uid) user.ThietLapTien(*winner_balance);
  if (*loser == user.Uid) user.ThietLapTien(*loser_balance);
  const bool declaration = CoBaoSam(p);
  hieuungvongdacbiet = StartRoutine(HieuUngVongDacBiet(*winner, *loser, *winner_balance,
                                                       *loser_balance, *won, *lost, declaration));
  if (declaration) KhiBaoSamThatBai(*winner, *loser);
}

BanChoi_TLMN::Routine BanChoi_TLMN::HieuUngVongDacBiet(int32_t winner, int32_t loser,
                                                       int64_t winner_balance,
                                                       int64_t loser_balance, int64_t won,
                                                       int64_t lost, bool declaration) {
  // Held as Refs because a player may leave during the waits; each use afterwards asks again
  // whether the seat exists.
  Ref<Seat> win = TimGhe(winner);
  Ref<Seat> lose = TimGhe(loser);
  if (Seat* l = lose.get(); l && l->hieuUngTraTien) {
    CanNhanTraTien(*l, lost);
    // With both seats present the chips fly from loser to winner. If the winner has no seat, the
    // amount just shows at the loser's place.
    if (Seat* w = win.get()) {
      l->hieuUngTraTien->object().SetActive(true);
      l->hieuUngTraTien->Pay(w->object().position(), lost, l->object().position());
    } else {
      l->hieuUngTraTien->object().SetActive(true);
      l->hieuUngTraTien->RunEffect(lost, l->object().position(), false);
    }
  }
  co_await platform::engine::Wait(1.5);
  if (Seat* w = win.get(); w && w->hieuUngTraTien) {
    CanNhanTraTien(*w, won);
    w->hieuUngTraTien->object().SetActive(true);
    w->hieuUngTraTien->RunEffect(won, w->object().position(), false);
  }
  // The hook sets how long the effects may run before the labels change. Sam returns 4.5, which
  // with the first wait makes 6 seconds.
  co_await platform::engine::Wait(ChoVongDacBiet());
  if (Seat* l = lose.get()) l->SetGold(loser_balance);
  if (Seat* w = win.get()) w->SetGold(winner_balance);
  // Runs last, because it clears the seats and returns the table to waiting, which would cut the
  // payout short.
  if (declaration) KetThucVongBaoSam();
}

// --- Results and instant wins ---

void BanChoi_TLMN::KetThucVanDau(const table::EventData& e) {
  constexpr HanhDong kEnd = HanhDong::KetThucVanDau;
  const ParameterTable& p = e.parameters;
  StopRoutine(hieuungchiabai);
  AnThongBaoBan();
  // Stops the running timer before the seats are changed, so that nobody appears to be on turn.
  ChuyenLuot(nullptr, 0, 0);
  NguoiChoiHienTai = nullptr;
  const auto left = DocMangBai(p, KHet::DSCardConLai, kEnd);
  const std::vector<int32_t> places = DocSo(p, KHet::DSTrangThaiKQ, kEnd);
  const std::vector<int32_t> kinds = DocSo(p, KHet::DSKieuBaiConLai, kEnd);
  const int32_t instant = p.Get<int32_t>(KeyOf(KHet::KieuToiTrang)).value_or(0);
  const std::vector<int32_t> uids = DocSo(p, KHet::DSIDNguoiChoi, kEnd);
  for (Seat* seat : CacGhe()) {
    seat->SoBaiConLai = 0;
    seat->SetCardRemain(false, AnSoBai);
    seat->DungChayDemNguocVong();
  }
  // A game may keep the final play on the table by returning false, as Sam does.
  if (XoaBanKhiKetThuc()) {
    for (const auto& w : BoardCardItems) {
      if (w) w->object().SetActive(false);
    }
    BoardCardItems.clear();
    BoardCards.clear();
  }
  // Places and kinds are needed for each player, so the shortest list sets the limit. The
  // remaining hands are optional and tested one by one below.
  const size_t n = std::min({places.size(), kinds.size(), uids.size()});
  if (n < uids.size() || (p.Has(KeyOf(KHet::DSCardConLai)) && left.size() < uids.size())) {
    Bo(kEnd, "result arrays of unequal length; cut to the shortest");
  }
  // The number of players is taken from the uids, not from n: with 4 uids and 3 places, three
  // results are shown, still as results among four.
  const int32_t count = static_cast<int32_t>(uids.size());
  for (size_t i = 0; i < n; ++i) {
    Seat* seat = TimGhe(uids[i]);
    // Watchers and seats whose result is already shown are passed over; the state change at the
    // end of the loop makes a repeated event harmless for them.
    if (!seat || seat->trangThaiNguoiChoi != TTNC::DangChoi) continue;
    seat->SetResult(true, places[i], count);
    if (seat->LaGheCuaToi()) {
      ThongBaoKetQuaCuaToi(kinds[i], instant);
    } else {
      seat->ThietLapKQ(kinds[i], instant);
      // Opponents' cards are turned up here for the first time. The user's own hand needs no
      // opening.
      if (i < left.size() && !left[i].empty()) {
        seat->ThietLapBai(left[i], true);
        seat->MoHetBai(left[i], seat->ViTriClient);
      }
    }
    Hien(seat->RemainCardsArea, false);
    seat->SoBaiConLai = 0;
    // Changes the seat alone. The user's session state stays at playing until KetThucVanVe, after
    // the payout.
    seat->trangThaiNguoiChoi = TTNC::NgoiCho;
    seat->SetCardRemain(false, AnSoBai);
  }
  Hien(btnSortCards, false);
  Hien(lblCardType, false);
  if (!UserInfor::getInst().LaChuBan) AnDieuKhienKhongPhaiChu(kEnd);
}

// The tag is unused here; it lets an override treat a normal end and an instant win differently.
void BanChoi_TLMN::AnDieuKhienKhongPhaiChu(HanhDong) { AnDieuKhienLuat(); }

void BanChoi_TLMN::AnDieuKhienLuat() {
  Hien(btnThietLapKhoa, false);
  Hien(btnThietLapSoBai, false);
  Hien(ThietLapBan, false);
  Hien(sprKhoaBan, false);
  Hien(lblLuatChoi, true);
}

void BanChoi_TLMN::ThongBaoKetQuaCuaToi(int32_t kind, int32_t instant_win) {
  AnThongBaoBan();
  // Kinds 1 to 6 have a text each and share one way of showing it; the two special wins below
  // follow their own.
  if (kind >= 1 && kind <= 6) {
    HienThongBaoBan(L(KhoaKieuBaiConLai(kind)), true);
  } else if (kind == static_cast<int32_t>(KieuBaiConLai::Thang3Bich)) {
    HienThongBaoBan(L("Thang3Bich"), false);
  } else if (kind == static_cast<int32_t>(KieuBaiConLai::ThangToiTrang)) {
    if (QLHieuUngBan) {
      QLHieuUngBan->object().SetActive(true);
      QLHieuUngBan->ChayHieuUng(HieuUng::ToiTrang, 0, {}, {});
    }
    ThongBaoToiTrang(instant_win);
  }
}

void BanChoi_TLMN::ThongBaoToiTrang(int32_t instant_win) {
  static constexpr std::string_view kTexts[] = {
      "",        "TỨ QUÝ HAI",      "TỨ QUÝ BA",       "BA ĐÔI THÔNG", "SẢNH RỒNG", "NĂM ĐÔI THÔNG",
      "SÁU ĐÔI", "RỒNG ĐEN MẮT ĐỎ", "RỒNG ĐỎ MẮT ĐEN", "BỐN SÁM CÔ"};
  // Keeps the index inside the table of ten texts, whose entry 0 is a blank filler. A new text
  // means raising the upper bound as well.
  if (instant_win < 1 || instant_win > 9) return;
  // Shown where the table's notices stand: lower down the user's dealt hand would cover it.
  HienThongBaoBan(std::string(kTexts[instant_win]), false);
}

void BanChoi_TLMN::Event_TinhKetQuaVanChoi(const table::EventData& e) {
  constexpr HanhDong kResult = HanhDong::TinhKetQua;
  Hien(btnGambleCards, false);
  Hien(btnSkipTurn, false);
  Hien(btnSortCards, false);
  auto [uids, balances, changes] = DocKetQuaTien(e.parameters, KTien::DSIDChoi, KTien::DSTienXu,
                                                 KTien::DSTienThangThua, kResult);
  // The argument order differs from that of HieuUngToiTrang: here the changes come first. Two of
  // the lists have the same type, so swapping them would compile.
  hieuungketqua = StartRoutine(HieuUngTinhKetQua(changes, uids, balances));
}

// Plays the payout: chips fly from the losers to the winner, the winner's amount follows, then the
// balances are updated and the table is cleared for the next hand.
BanChoi_TLMN::Routine BanChoi_TLMN::HieuUngTinhKetQua(std::vector<int64_t> changes,
                                                      std::vector<int32_t> uids,
                                                      std::vector<int64_t> balances) {
  UserInfor& user = UserInfor::getInst();
  Ref<Seat> winner;
  int64_t winner_amount = 0;
  for (size_t j = 0; j < changes.size(); ++j) {
    // The payout assumes one winner and takes the last positive change. From -300, 500, -200 the
    // second player wins 500. If that player has no seat, no chips fly but the balances are still
    // updated.
    if (changes[j] > 0) {
      winner = TimGhe(uids[j]);
      winner_amount = changes[j];
    }
  }
  for (size_t j = 0; j < uids.size(); ++j) {
    Seat* seat = TimGhe(uids[j]);
    Seat* w = winner.get();
    if (!seat || !w) continue;
    // The loser's label is adjusted only in games that ask for it through the hook.
    if (seat == w || CanNhanNguoiThua()) CanNhanTraTien(*seat, changes[j]);
    if (seat == w) continue;
    const Vec3 to = w->object().position();
    if (seat->LaGheCuaToi()) {
      PhatAmNgauNhien("Thua", 4);
      const bool banner = QLHieuUngBan && ChoPhepBangThangThua();
      if (banner) {
        QLHieuUngBan->object().SetActive(true);
        QLHieuUngBan->ChayHieuUng(HieuUng::Thua, changes[j], {}, {});
      }
      core::Tool::LogEventWithParame("Finish-Game", "XuThangThua", std::to_string(changes[j]));
      if (seat->hieuUngTraTien) {
        // The chips fly unlabelled under the banner that shows the amount; with no banner (a
        // declaration's own banner took its place) they carry it.
        seat->hieuUngTraTien->object().SetActive(true);
        seat->hieuUngTraTien->Pay(to, banner ? 0 : changes[j], seat->object().position());
      }
    } else if (seat->hieuUngTraTien) {
      seat->hieuUngTraTien->object().SetActive(true);
      seat->hieuUngTraTien->Pay(to, changes[j], seat->object().position());
    }
  }
  for (size_t j = 0; j < uids.size(); ++j) {
    // Written before the first wait, so the stored balance is right even if the board is closed
    // during the animation.
    if (uids[j] == user.Uid) user.ThietLapTien(balances[j]);
  }
  if (Seat* w = winner.get()) {
    CanNhanTraTien(*w, winner_amount);
    const bool mine = w->LaGheCuaToi();
    // The user's win shows on the table's banner; when the banner is not played (a declaration's
    // own banner took its place) it floats at the user's seat as any other winner's does.
    const bool banner = mine && QLHieuUngBan && ChoPhepBangThangThua();
    if (mine) {
      PhatAmNgauNhien("Thang", 9);
      if (banner) {
        QLHieuUngBan->object().SetActive(true);
        QLHieuUngBan->ChayHieuUng(HieuUng::Thang, winner_amount, {}, {});
      }
    }
    co_await platform::engine::Wait(1);
    if (!banner) {
      // Asked again after the wait, since the winner may have left in that second.
      if (Seat* again = winner.get(); again && again->hieuUngTraTien) {
        again->hieuUngTraTien->object().SetActive(true);
        again->hieuUngTraTien->RunEffect(winner_amount, again->object().position(), false);
      }
    }
  }
  CapNhatTienNguoiChoi(balances, uids);
  co_await platform::engine::Wait(1.5);
  // Clears the seats only after the results have been on view, and before KetThucVanVe prepares
  // the next hand.
  for (Seat* seat : CacGhe()) {
    Hien(seat->RemainCardsArea, false);
    seat->DungChayDemNguocVong();
    seat->AnHieuUng();
    seat->ThietLapLaiHieuUng();
    seat->AnBaiHetNguoiChoi();
  }
  KetThucVanVe(uids);
  co_await platform::engine::Wait(2);
  // Comes after the result banners were decided, because an override may reset its banner state
  // here, as Sam does.
  AnThongBaoBan();
}

// Closes a hand for the user. A listed player goes from playing to waiting and the table prepares
// a new game; for a watcher just the table's status returns to not started.
void BanChoi_TLMN::KetThucVanVe(const std::vector<int32_t>& uids) {
  UserInfor& user = UserInfor::getInst();
  const bool listed = std::find(uids.begin(), uids.end(), user.Uid) != uids.end();
  // Must come before the test below, which would otherwise still see the user as playing and skip
  // ChuanBiVanMoi.
  if (listed && user.trangThaiNguoiChoi == TTNC::DangChoi) user.trangThaiNguoiChoi = TTNC::NgoiCho;
  // The table's banner leaves with the hand: the next hand's wait shows its notice just below
  // the banner's place.
  if (QLHieuUngBan) QLHieuUngBan->object().SetActive(false);
  if (user.trangThaiNguoiChoi == TTNC::NgoiCho) {
    ChuanBiVanMoi();
  } else {
    Status = table::TrangThaiBanChoi::ChuaChoi;
  }
}

void BanChoi_TLMN::ToiTrang(const table::EventData& e) {
  constexpr HanhDong kWin = HanhDong::EarlyWin;
  // The win can arrive while cards are still being dealt, and the deal routine would go on showing
  // cards and counts.
  StopRoutine(hieuungchiabai);
  if (!UserInfor::getInst().LaChuBan) AnDieuKhienKhongPhaiChu(kWin);
  auto [uids, balances, changes] = DocKetQuaTien(e.parameters, 2, 3, 4, kWin);
  hieuungtoitrang = StartRoutine(HieuUngToiTrang(uids, balances, changes));
}

// Shows an instant win for all players at once, without chips flying between seats; each seat
// displays its own change.
BanChoi_TLMN::Routine BanChoi_TLMN::HieuUngToiTrang(std::vector<int32_t> uids,
                                                    std::vector<int64_t> balances,
                                                    std::vector<int64_t> changes) {
  UserInfor& user = UserInfor::getInst();
  AnNutDanhBo();
  Hien(btnSortCards, false);
  for (size_t j = 0; j < uids.size(); ++j) {
    if (Seat* seat = TimGhe(uids[j])) {
      CanNhanTraTien(*seat, changes[j]);
      seat->SoBaiConLai = 0;
      seat->SetCardRemain(false, AnSoBai);
      Hien(seat->RemainCardsArea, false);
      seat->DungChayDemNguocVong();
      Hien(seat->sprbobai, false);
      // A player whose balance did not change gets no effect, but the seat is cleared like the
      // others.
      if (changes[j] != 0) {
        if (seat->LaGheCuaToi()) {
          PhatAmNgauNhien("Thang", 9);
          if (QLHieuUngBan) {
            QLHieuUngBan->object().SetActive(true);
            QLHieuUngBan->ChayHieuUng(HieuUng::Thang, changes[j], {}, {});
          }
        } else if (seat->hieuUngTraTien) {
          seat->hieuUngTraTien->object().SetActive(true);
          seat->hieuUngTraTien->RunEffect(changes[j], seat->object().position(), false);
        }
      }
    }
    // Outside the seat test, so the user's stored balance is updated even without a seat at the
    // table.
    if (uids[j] == user.Uid) user.ThietLapTien(balances[j]);
  }
  co_await platform::engine::Wait(1.5);
  CapNhatTienNguoiChoi(balances, uids);
  // The cards stay visible during the wait above and are removed before the next hand is prepared.
  AnHetLaBaiCacGhe();
  KetThucVanVe(uids);
  co_await platform::engine::Wait(2);
  AnThongBaoBan();
}

}  // namespace games::tienlen
