// The Chan table: creation, seats and pools, the join, the reset of a hand, ready, the start of
// a hand and the table information; the show-and-hide operations of the buttons and panels. The
// deal and the turns are in ban_choi_chan_moi_luot.cpp.
#include "games/chan/ban_choi_chan_moi.h"

#include <algorithm>
#include <limits>

#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "core/ui/sounds_manager.h"
#include "games/chan/chan_doc.h"
#include "net/send_data.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/ui/anim/animation.h"
#include "platform/ui/label.h"
#include "table/ban_choi_tong_quan.h"
#include "table/card/class_thiet_lap_game.h"
#include "table/effects/hieu_ung_chia_bai.h"
#include "table/effects/quan_ly_hieu_ung_ban.h"
#include "table/sanh.h"

namespace games::chan {

using core::TrangThaiNguoiChoi;
using core::UserInfor;
using net::HanhDong;
using platform::messaging::ParameterTable;

namespace {

constexpr std::string_view kTag = "BanChoiChanMoi";

// An empty reference is passed over in silence, so callers can hand in any optional part of the
// board template without testing it first.
void Hien(const platform::engine::Ref<platform::engine::Object>& object, bool on) {
  if (object) object->SetActive(on);
}

}  // namespace

// Reads the list as 64-bit values and narrows each one. A key that cannot be read gives an empty
// list, and an id that does not fit in 32 bits is dropped, so the result can be shorter than the
// list sent: {5, 3000000000, 7} gives {5, 7}.
std::vector<int32_t> DocDanhSachSo(const ParameterTable& p, K key, HanhDong tag) {
  std::vector<int32_t> out;
  const auto values = net::detail::ReadIntegers(p, Khoa(key), static_cast<int32_t>(tag));
  if (!values) return out;
  for (const int64_t v : *values) {
    // Tested before the cast because narrowing first would turn a bad id into a plausible one:
    // 4294967301 would become 5.
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
      platform::LogOnce(platform::LogLevel::kWarning, kTag, "id range",
                        "an id outside the integer range is skipped");
      continue;
    }
    out.push_back(static_cast<int32_t>(v));
  }
  return out;
}

// Empty pieces are kept, so positions in the text survive: "a,,b" gives "a", "", "b", and "a,"
// gives "a", "". An empty text gives no pieces at all, not one empty piece.
std::vector<std::string> TachDauPhay(std::string_view text) {
  std::vector<std::string> out;
  if (text.empty()) return out;
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    if (comma == std::string_view::npos) {
      out.emplace_back(text.substr(start));
      break;
    }
    out.emplace_back(text.substr(start, comma - start));
    // After a trailing comma, start equals the text's length. That is still a valid position for
    // find and substr, and the next round adds the last, empty piece.
    start = comma + 1;
  }
  return out;
}

BanChoiChanMoi::BanChoiChanMoi() : BanChoi_Chung(core::EnumGameId::GChan) {}

void BanChoiChanMoi::Awake() {
  BanChoi_Chung::Awake();
  GameId = core::EnumGameId::GChan;
  // The template is looked up once here. An empty name is how TaoHieuUngChiaBai later knows that
  // it has no effect to make.
  MauHieuUngChiaBai =
      world().resources().HasTemplate(kMauHieuUngChiaBai) ? kMauHieuUngChiaBai : std::string{};
  // The three places HienNut picks by slot number, for buttons side by side on one row. Slot 2
  // lies between slots 0 and 1.
  ViTriNut = {Vec3{290, -318, 0}, Vec3{520, -318, 0}, Vec3{415, -318, 0}};
  HanhDongVuaXong = HanhDong::NONE;
  QuanBaiVuaAn.reset();
  setActive_All_Btn(false);
  activeBtnThietLap(false);
}

void BanChoiChanMoi::Start() { net::SendData::DaVaoBan(); }

NguoiChoiChanMoi* BanChoiChanMoi::GheMinh() const { return Ghe(UserInfor::getInst().Uid); }

void BanChoiChanMoi::ThongBaoChu(const std::string& text) const {
  if (table::ISanh* lobby = table::Sanh()) {
    lobby->HienThongBaoXoXuong(text);
  } else {
    platform::LogOnce(platform::LogLevel::kInfo, kTag, "no lobby", "no lobby for the banner");
  }
}

// --- Seats and pools ---

void BanChoiChanMoi::TaoViTriNguoiChoi(int32_t seat_count) {
  BanChoi_Chung::TaoViTriNguoiChoi(seat_count);
  // A lone opponent sits opposite the user.
  if (seat_count == 2 && listPlayer.size() >= 2 && listPlayer[1]) {
    listPlayer[1]->ThietLap(GameId, 2);
  }
  // A negative count becomes 0, which leaves the loops below empty and keeps the casts to size_t
  // from producing huge indexes.
  const int32_t per_seat = std::max(table::Class_ThietLapGame::NumCardsPerPlayer(GameId), 0);
  Object* area = ListCardsArea ? ListCardsArea.get() : &object();
  // Each seat takes its own widgets, made once: a later build hands the same ones out again.
  const auto seats = CacGhe();
  for (size_t s = 0; s < seats.size(); ++s) {
    NguoiChoiChanMoi& seat = *seats[s];
    // Cleared before the refill, or a second build would list the same widgets twice.
    seat.ListCardChanItems.clear();
    for (int32_t k = 0; k < per_seat; ++k) {
      // Index in the shared pool: with 35 cards per seat, seat 2 and card 3 give 2 * 35 + 3 = 73.
      const size_t at = s * static_cast<size_t>(per_seat) + static_cast<size_t>(k);
      // Makes widgets only up to the index wanted, so a build with more seats than before adds
      // just the missing ones.
      while (bo_la_bai_.size() <= at) {
        const size_t made = bo_la_bai_.size();
        Object* o = world().Instantiate(ChanCardItem::kTemplate, area);
        ChanCardItem* item = o ? o->GetComponent<ChanCardItem>() : nullptr;
        if (!item) {
          platform::LogOnce(platform::LogLevel::kError, kTag, "card template",
                            "no card widget for a seat's pool");
          if (o) world().Destroy(o);
          // Leaves only the while loop. The bounds test after it then ends this seat's pool, which
          // stays shorter, and the next seat tries again.
          break;
        }
        // Named from the widget's place in the pool: number 73 at 35 per seat is "Card2_3". The
        // division is sound because this loop is entered only when per_seat is above 0.
        o->set_name("Card" + std::to_string(made / static_cast<size_t>(per_seat)) + "_" +
                    std::to_string(made % static_cast<size_t>(per_seat)));
        bo_la_bai_.emplace_back(item);
      }
      if (at >= bo_la_bai_.size() || !bo_la_bai_[at]) break;
      ChanCardItem& item = *bo_la_bai_[at];
      // A widget handed out again may still be showing from the earlier build.
      item.hide();
      seat.ListCardChanItems.emplace_back(&item);
    }
  }
  // The eaten piles start clear of the discard rows and the avatars: the side seats' under their
  // avatars, the user's left of the hand, the top seat's clear of its avatar.
  static constexpr Vec3 kGocBaiAn[] = {{-305, 20, 0}, {45, -215, 0}, {140, -25, 0}, {-45, -215, 0}};
  for (NguoiChoiChanMoi* seat : seats) {
    // Keeps the index inside the four corners of the table above: -1 takes corner 0, and 5 takes
    // corner 3.
    const int c = std::clamp(seat->ViTriClient, 0, 3);
    if (seat->CardsArea) seat->CardsArea->set_local_position(kGocBaiAn[c]);
  }
  DaTaoBai = true;
}

// --- Life cycle ---

void BanChoiChanMoi::resetValue() {
  if (HieuUngChiaBaiHienTai) world().Destroy(HieuUngChiaBaiHienTai.get());
  // The reference is emptied along with the object, so repeated calls find nothing left to
  // destroy. TaoHieuUngChiaBai and ResetBatDauVan both call this.
  HieuUngChiaBaiHienTai = {};
}

// Destroys the previous effect first, so the table holds at most one. The new one is only wired to
// the table here; switching it on is left to the caller, once its parts know the table.
BanChoiChanMoi::Object* BanChoiChanMoi::TaoHieuUngChiaBai() {
  resetValue();
  if (MauHieuUngChiaBai.empty()) {
    platform::LogOnce(platform::LogLevel::kWarning, kTag, "no deal effect",
                      "the deal effect's template is missing");
    return nullptr;
  }
  Object* made = world().Instantiate(MauHieuUngChiaBai, &object());
  if (!made) return nullptr;
  made->set_name("HieuUngChiaBai");
  HieuUngChiaBaiHienTai = Ref<Object>(*made);
  if (auto* show = made->GetComponent<HienThiBaiChonLoc>()) show->banChoi = Ref<BanChoiChanMoi>(*this);
  if (auto* effect = made->GetComponent<table::HieuUngChiaBai>()) {
    for (const auto& pile : effect->listBaiChia) {
      if (!pile) continue;
      // Each pile gets its own link to the table, because the pile and not the effect carries the
      // BocCai component.
      if (auto* boc = pile->GetComponent<BocCai>()) boc->banChoi = Ref<BanChoiChanMoi>(*this);
    }
  }
  return made;
}

// Clears what the last hand left on the table and in the seats. It destroys the deal effect too,
// so a new effect must be made after this call. The turn owner, the last discarder, the last
// action and the last eaten card are not touched; the join and the start clear those themselves.
void BanChoiChanMoi::ResetBatDauVan() {
  if (QLHieuUngBan) QLHieuUngBan->object().SetActive(false);
  SoLanXoeXong = 0;
  TatHieuUngCuoc();
  Hien(panelhieuUngXuongCuoc, false);
  Hien(BangCuoc, true);
  QuanBaiTrenBanItem = {};
  QuanBaiTrenBan.reset();
  if (PanelXemNoc) PanelXemNoc->object().SetActive(false);
  resetValue();
  AnSoQuanNoc(false);
  for (const int32_t uid : ListUid) {
    // A listed player without a seat is passed over.
    if (NguoiChoiChanMoi* seat = Ghe(uid)) seat->BatDauVanMoi();
  }
  setActive_All_Btn(false);
  AnHetDoiTuong();
}

void BanChoiChanMoi::AnSoQuanNoc(bool show) {
  Hien(DiaNoc, show);
  if (lbl_soquanbai_noc && lbl_soquanbai_noc->object().parent()) {
    // The label's parent is switched, not the label, so everything under that parent appears and
    // disappears with the count.
    lbl_soquanbai_noc->object().parent()->SetActive(show);
  }
}

void BanChoiChanMoi::setQuanNoc(int32_t n) {
  if (!lbl_soquanbai_noc) return;
  lbl_soquanbai_noc->set_text(std::to_string(n));
  // Writing a count also shows it, even after AnSoQuanNoc(false). DiaNoc stays as it was.
  if (Object* parent = lbl_soquanbai_noc->object().parent()) parent->SetActive(true);
}

void BanChoiChanMoi::activeBtnThietLap(bool show) {
  // True is only a request: the button appears for the table's owner alone. Ownership is read at
  // this moment, so a later change of owner needs another call.
  Hien(btn_thietlap, show && UserInfor::getInst().LaChuBan);
}

// --- Buttons ---

void BanChoiChanMoi::HienNut(const Ref<Object>& button, bool show, int32_t slot) {
  if (!button) return;
  button->SetActive(show);
  // A slot outside 0 to 2, such as -1, shows the button where it already stands. A button being
  // hidden is not moved.
  if (show && slot >= 0 && slot < static_cast<int32_t>(ViTriNut.size())) {
    button->set_local_position(ViTriNut[static_cast<size_t>(slot)]);
  }
}

// The slot is ignored: this button has its own fixed place, kViTriNutXuongCuoc.
void BanChoiChanMoi::activeBtnXuongCuoc(bool show, int32_t) {
  if (!btn_xuongcuoc) return;
  btn_xuongcuoc->SetActive(show);
  btn_xuongcuoc->set_local_position(kViTriNutXuongCuoc);
}

// Switches the play buttons and the stock view's button together. The settings button is left out,
// since it depends on ownership and not on the turn.
void BanChoiChanMoi::setActive_All_Btn(bool show) {
  for (const Ref<Object>* b : {&btn_anbai, &btn_bocbai, &btn_chiu, &btn_duoi, &btn_baou,
                               &btn_danhbai, &btn_tracua, &btn_bochiu, &btn_bou, &btn_xuongcuoc,
                               &btn_chiuu}) {
    Hien(*b, show);
  }
  activeBtnXemNoc(show);
}

void BanChoiChanMoi::activeBtnXemNoc(bool show) { Hien(btn_xemnoc, show); }

void BanChoiChanMoi::AnHetDoiTuong() {
  Hien(panel_xuongCuoc, false);
  setActive_All_Btn(false);
}

void BanChoiChanMoi::TatHieuUngCuoc() {
  for (const auto* a : {&hieuUngCaLoiSanDinh, &hieuUngCaNhayManThuyen, &hieuUngChuaDoNatHoa,
                        &hieuUngHoaRoiCuaPhat, &hieuUngNhaLauXeHoi}) {
    if (*a) (*a)->object().SetActive(false);
  }
}

platform::engine::Routine BanChoiChanMoi::HienPanelChiu() {
  co_await platform::engine::Wait(3);
  Hien(panel_chiu, false);
}

// --- Server messages ---

void BanChoiChanMoi::JoinBoardResponse(const table::OperationResponse& r) {
  // Whatever the reply holds, table events are accepted once the join has run.
  struct MoCong {
    // Done in a destructor so that it runs on both ways out: the early return for a table with no
    // hand running, and after KhoiPhucVan for a hand in progress.
    ~MoCong() { core::LopLuuTruChung::getInst().ChuaDuocVaoBan = false; }
  } mo_cong;
  constexpr HanhDong kJoin = HanhDong::VaoBan;
  const ParameterTable& p = r.parameters;
  core::LopLuuTruChung::getInst().DuocBocCai = false;
  // An end-of-hand routine of an earlier hand would reset this one.
  DungKetThucVan();
  // Runs before the lines below, which use ListUid, IdVan and Status without setting them here.
  BanChoi_Chung::JoinBoardResponse(r);
  ResetBatDauVan();
  NguoiChoiDenLuot = nullptr;
  NguoiChoiVuaDanh = nullptr;
  HanhDongVuaXong = HanhDong::NONE;
  QuanBaiVuaAn.reset();
  if (lblIDVan) lblIDVan->set_text("ID ván: #" + std::to_string(IdVan));

  // A missing stake leaves the former value in place, whereas a missing kitty flag or rule key
  // further down counts as off.
  if (auto v = DocNeuCo<int64_t>(p, K::TienCuocCoSo, kJoin)) TienCuocCoSo = *v;
  std::vector<bool> banned;
  if (p.Has(Khoa(K::IsBiBan))) {
    banned = p.GetArray<bool>(Khoa(K::IsBiBan));
    if (banned.empty()) {
      platform::LogOnce(platform::LogLevel::kWarning, kTag, "ban flags",
                        "the join's ban flags are not a list of booleans; none banned");
    }
  }
  if (auto owner = DocNeuCo<int32_t>(p, K::ChuBan, kJoin)) ChuyenChuBan(*owner, true);
  Hien(go_ga, p.Get<bool>(Khoa(K::CoGa)).value_or(false));
  CoLuatNangCao = p.Get<int32_t>(Khoa(K::LuatNangCao)).value_or(0);
  Luat41 = p.Get<int32_t>(Khoa(K::Luat41)).value_or(0);
  if (lbl_luat41) lbl_luat41->set_text(Luat41 != 0 ? "Ù 4-11" : "Ù tự do");
  if (lbl_luatcoBan) lbl_luatcoBan->set_text(CoLuatNangCao != 0 ? "Luật nâng cao" : "Luật cơ bản");
  activeBtnThietLap(true);

  UserInfor& user = UserInfor::getInst();
  // Uses the user's state as it stands before the waiting branch below sets it anew.
  const bool seated = user.trangThaiNguoiChoi == TrangThaiNguoiChoi::DangChoi ||
                      user.trangThaiNguoiChoi == TrangThaiNguoiChoi::NgoiCho;
  if (seated) {
    bool invite = true;
    for (const auto& seat : listPlayer) {
      if (!seat || seat->Uid != -1) continue;
      // Of the free seats (Uid -1), the first shows the invite and the others are blank. A user
      // who is not seated skips this loop.
      seat->ThietLapTrangThaiNC(invite ? TrangThaiNguoiChoi::MoiChoi
                                       : TrangThaiNguoiChoi::TrongKhong);
      invite = false;
    }
  }

  const std::vector<int32_t> uids = DocDanhSachSo(p, K::DSIDNguoiChoi, kJoin);
  if (Status == table::TrangThaiBanChoi::ChuaChoi) {
    Hien(DiaNoc, false);
    for (NguoiChoiChanMoi* seat : CacGhe()) seat->BatDauVanMoi();
    const bool listed = std::find(ListUid.begin(), ListUid.end(), user.Uid) != ListUid.end();
    // With no hand running, the user's state comes from the player list alone: listed means
    // sitting and waiting, otherwise watching.
    user.trangThaiNguoiChoi = listed ? TrangThaiNguoiChoi::NgoiCho : TrangThaiNguoiChoi::DungXem;
    return;
  }
  // A hand in progress: the ban marks of the players listed (a seat the key names but the table
  // does not have is skipped). The rest of the hand is restored with the table's states.
  if (!banned.empty() && banned.size() < uids.size()) {
    platform::LogOnce(platform::LogLevel::kWarning, kTag, "short ban flags",
                      "fewer ban flags than players; the rest unbanned");
  }
  for (size_t i = 0; i < uids.size(); ++i) {
    NguoiChoiChanMoi* seat = Ghe(uids[i]);
    // With three players and two flags, the first two seats get their flags and the third is left
    // alone.
    if (seat && i < banned.size()) seat->BanNguoiChoi(banned[i]);
  }
  KhoiPhucVan(p);
}

void BanChoiChanMoi::ThayDoiThongTinBanChoi(const table::EventData& e) {
  BanChoi_Chung::ThayDoiThongTinBanChoi(e);
  // Only the label follows this message here. Without a readable key 1 it keeps its old text.
  if (auto v = net::detail::Read<int64_t>(e.parameters, 1,
                                          static_cast<int32_t>(HanhDong::CapNhatThongTinBan));
      v && lblIDVan) {
    lblIDVan->set_text("ID ván: #" + std::to_string(*v));
  }
}

void BanChoiChanMoi::NguoiChoiSanSang(int32_t uid) {
  BanChoi_Chung::NguoiChoiSanSang(uid);
  table::BanChoi_TongQuan* hud = HUD();
  // The notices belong to the wait between hands, so nothing more is shown once a hand runs.
  if (!hud || Status != table::TrangThaiBanChoi::ChuaChoi) return;
  const UserInfor& user = UserInfor::getInst();
  // What appears depends on the user, not on the uid that became ready: the owner loses the notice
  // and gets anibantay, another listed player gets the ready reminder, and a watcher gets nothing.
  if (user.LaChuBan) {
    if (hud->lblthongbaovanmoi) hud->lblthongbaovanmoi->object().SetActive(false);
    table::BanChoi_TongQuan::Hien(hud->anibantay, true);
  } else if (std::find(ListUid.begin(), ListUid.end(), user.Uid) != ListUid.end()) {
    hud->ThongBaoVanMoi(table::BanChoi_TongQuan::kHaySanSang, true);
  }
}

void BanChoiChanMoi::Event_StartGame(const table::EventData& e) {
  constexpr HanhDong kStart = HanhDong::BDGame;
  const ParameterTable& p = e.parameters;
  // The last hand's end must not reset this one.
  DungKetThucVan();
  resetValue();
  // -1 stands for no drawer; the permission test at the end relies on it.
  IdDuocBocCai = p.Get<int32_t>(3).value_or(-1);
  ThoiGianBocCai = p.Get<int32_t>(4).value_or(0);
  StrQuanBaiBocCai = p.Get<std::string>(5).value_or("");
  // Only logged: the hand starts all the same, with no drawer or an empty card text.
  if (!p.Has(3) || !p.Has(5)) {
    net::detail::Skipped(static_cast<int32_t>(kStart), "the dealer draw's drawer or card");
  }
  ResetBatDauVan();
  NguoiChoiDenLuot = nullptr;
  NguoiChoiVuaDanh = nullptr;
  QuanBaiVuaAn.reset();
  HanhDongVuaXong = HanhDong::NONE;
  // Must follow ResetBatDauVan, which would destroy the effect. If none could be made, the start
  // goes on without it.
  if (Object* effect = TaoHieuUngChiaBai()) effect->SetActive(true);
  BanChoi_Chung::Event_StartGame(e);
  // Only the named drawer may pick a pile. The test against -1 keeps a message without a drawer
  // from matching a user whose Uid is -1.
  core::LopLuuTruChung::getInst().DuocBocCai =
      IdDuocBocCai != -1 && IdDuocBocCai == UserInfor::getInst().Uid;
}

}  // namespace games::chan
