// The Chan table's settings and kitty events, the all-draw, the end of a won hand with its money
// flights, the special-cuoc animation and the chain of voice clips.
#include <algorithm>

#include "core/session/user_infor.h"
#include "core/ui/sounds_manager.h"
#include "games/chan/ban_choi_chan_moi.h"
#include "games/chan/chan_doc.h"
#include "games/chan/ke_hoach_tra_tien.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/ui/anim/animation.h"
#include "platform/ui/label.h"
#include "table/effects/hieu_ung.h"
#include "table/effects/hieu_ung_tra_tien.h"
#include "table/effects/quan_ly_hieu_ung.h"
#include "table/effects/quan_ly_hieu_ung_ban.h"

namespace games::chan {

using core::Sounds_Manager;
using core::TrangThaiNguoiChoi;
using core::UserInfor;
using net::HanhDong;
using platform::engine::Wait;
using platform::messaging::ParameterTable;
using table::HieuUng;

namespace {

// Applies rule and kitty events to the table and plays out the end of a hand. A single routine
// slot, TienTrinhKetThucVan, holds the end in progress: EndGameChan for a won hand or
// EndGameChanHoa for a draw. LapKeHoachTraTien first turns the result into money flights, which
// EndGameChan then plays seat by seat. Both endings pass through VeChoVanMoi, which sets the
// user's state, and go on to ChuanBiVanMoi only if that state is NgoiCho. Players can leave during
// the waits, so seats are looked up again by Uid instead of being held.
constexpr std::string_view kTag = "BanChoiChanMoi";

void PhatNgauNhien(std::string_view name, int count) {
  if (auto* sounds = Sounds_Manager::Instance()) Sounds_Manager::Play(sounds->PlayRandom(name, count));
}

}  // namespace

// Splits the entries into winners and losers, then pairs them into flights from loser to winner.
// Amounts {300, -100, -200} for uids {1, 2, 3} give the flights 2 to 1 labelled -100 and 3 to 1
// labelled -200. If the user is 3, the second label becomes 0 and minh_thua holds -200.
KeHoachTraTien LapKeHoachTraTien(std::span<const int64_t> amounts, std::span<const int32_t> uids,
                                 const std::function<bool(int32_t)>& co_ghe, int32_t user) {
  KeHoachTraTien k;
  // Entries past the shorter list have no partner and are ignored.
  const size_t n = std::min(amounts.size(), uids.size());
  for (size_t i = 0; i < n; ++i) {
    // Zero amounts and players without a seat drop out here, so the counts below cover just the
    // players who can take part in a flight.
    if (amounts[i] == 0 || !co_ghe(uids[i])) continue;
    if (amounts[i] > 0) {
      k.thang.push_back(uids[i]);
      k.tien_thang.push_back(amounts[i]);
    } else {
      k.thua.push_back(uids[i]);
      k.tien_thua.push_back(amounts[i]);
    }
  }
  const size_t w = k.thang.size();
  const size_t l = k.thua.size();
  // The user's own flights carry no label: the table's lose effect shows the user's loss.
  auto nhan = [&](size_t loser) {
    if (k.thua[loser] != user) return k.tien_thua[loser];
    // Recorded as a side effect of asking for the label, so minh_thua stays empty when the user
    // did not lose or when no branch below builds flights.
    k.minh_thua = k.tien_thua[loser];
    return int64_t{0};
  };
  // Each loser has one flight and carries it on its own seat.
  if (w == 1) {
    for (size_t i = 0; i < l; ++i) {
      k.chuyen.push_back({k.thua[i], k.thang[0], k.thua[i], nhan(i)});
    }
  } else if ((w == 3 || (w == 2 && l == 1)) && l > 0) {
    // One loser pays several winners, so the winners carry the flights; a seat has one money
    // effect and could not show two at once. If 3 loses 200 to 1 and 2, the flights are 3 to 1
    // carried by 1 and 3 to 2 carried by 2, both labelled -200.
    const int64_t a = nhan(0);
    for (size_t i = 0; i < w; ++i) k.chuyen.push_back({k.thua[0], k.thang[i], k.thang[i], a});
  } else if (w == 2 && l == 2) {
    const int64_t a0 = nhan(0);
    const int64_t a1 = nhan(1);
    // Four flights are spread so that each of the four seats carries one. With winners 1, 2 and
    // losers 3, 4 they are 3 to 1 on seat 1, 4 to 1 on seat 3, 3 to 2 on seat 2 and 4 to 2 on seat
    // 4.
    for (size_t i = 0; i < 2; ++i) {
      k.chuyen.push_back({k.thua[0], k.thang[i], k.thang[i], a0});
      k.chuyen.push_back({k.thua[1], k.thang[i], k.thua[i], a1});
    }
  }
  // Other combinations, such as no winner at all, return without flights, but the winner and loser
  // lists are still filled for the caller.
  return k;
}

// --- Settings and kitty ---

void BanChoiChanMoi::CaiDatBanChoiChan(const table::EventData& e, int32_t) {
  using S = net::ThamSoCaiDatBanChoiChan;
  const ParameterTable& p = e.parameters;
  const auto key = [](S s) { return static_cast<uint8_t>(s); };
  // A missing rule key reads as 0 and replaces the earlier value; the check below then logs it.
  Luat41 = p.Get<int32_t>(key(S::Luat41)).value_or(0);
  CoLuatNangCao = p.Get<int32_t>(key(S::LuatNangCao)).value_or(0);
  if (!p.Has(key(S::Luat41)) || !p.Has(key(S::LuatNangCao)) || !p.Has(key(S::CuocGa))) {
    net::detail::Skipped(static_cast<int32_t>(HanhDong::CaiDatBanChoiChan), "a rule key");
  }
  // Without the CuocGa key the kitty object is hidden.
  if (go_ga) go_ga->SetActive(p.Get<bool>(key(S::CuocGa)).value_or(false));
  if (lbl_luat41) lbl_luat41->set_text(Luat41 != 0 ? "Ù 4-11" : "Ù tự do");
  if (lbl_luatcoBan) lbl_luatcoBan->set_text(CoLuatNangCao != 0 ? "Luật nâng cao" : "Luật cơ bản");
  ThongBaoChu("Thiết lập bàn chơi thay đổi từ ván sau");
}

void BanChoiChanMoi::VaoGaLang(const table::EventData& e) {
  constexpr auto kTagCode = static_cast<int32_t>(HanhDong::VaoGa);
  const ParameterTable& p = e.parameters;
  const auto key = [](VaoGa k) { return static_cast<uint8_t>(k); };
  std::vector<int32_t> payers;
  if (auto ids = net::detail::ReadIntegers(p, key(VaoGa::DsIdNguoiChoi), kTagCode)) {
    for (const int64_t id : *ids) payers.push_back(static_cast<int32_t>(id));
  }
  const auto reason = net::detail::Read<uint8_t>(p, key(VaoGa::LyDoVaoGa), kTagCode);
  const auto pot = net::detail::Read<int64_t>(p, key(VaoGa::TongTienPotGa), kTagCode);
  // The reason is the one required value. Payers, pot and amount may be absent, and each branch
  // copes with that.
  if (!reason) return;
  auto dat_ga = [&] {
    // A missing pot keeps the label's old text.
    if (lbl_tienga && pot) lbl_tienga->set_text(std::to_string(*pot));
  };
  // One amount shared by the payers of the first two reasons; the start of a hand brings a
  // separate amount for each player instead.
  const int64_t amount =
      p.Get<int64_t>(key(VaoGa::TienVaoGa)).value_or(0);
  // A reason outside the three cases changes nothing, the pot label included.
  switch (static_cast<LyDoVaoGa>(*reason)) {
    case LyDoVaoGa::GopGaChiu: {
      dat_ga();
      // A single payer is named in the notice. Any other count, zero included, falls through to
      // the notice for the whole table.
      if (payers.size() == 1) {
        NguoiChoiChanMoi* seat = Ghe(payers[0]);
        if (!seat) return;
        // The kitty amount arrives as what was paid, so it is negated to show as a loss: 100
        // appears as -100.
        seat->HieuUngThangThua(-amount, false);
        ThongBaoChu("Người chơi " + seat->TenHienThi + " bị chíu góp tiền vào gà");
        return;
      }
      for (const int32_t uid : payers) {
        if (NguoiChoiChanMoi* seat = Ghe(uid)) seat->HieuUngThangThua(-amount, false);
      }
      ThongBaoChu("Người chơi bốc nọc chíu, cả làng góp tiền vào gà");
      return;
    }
    case LyDoVaoGa::GopGaNhai: {
      dat_ga();
      // An absent id turns into -1, and without a seat the name in the notice stays empty.
      const NguoiChoiChanMoi* by = Ghe(p.Get<int32_t>(key(VaoGa::IDDacBiet)).value_or(-1));
      const std::string name = by ? by->TenHienThi : std::string{};
      bool any = false;
      for (const int32_t uid : payers) {
        if (NguoiChoiChanMoi* seat = Ghe(uid)) {
          seat->HieuUngThangThua(-amount, false);
          any = true;
        }
      }
      // The notice is held back unless at least one payer has a seat here.
      if (!any) return;
      // The card is parsed just for its text, so its index of 0 has no bearing on a pile.
      const auto card = LaBaiChan::FromString(
          p.Get<std::string>(key(VaoGa::QuanBaiNhaiHoacChiu)).value_or(""), 0);
      if (!card) {
        platform::LogOnce(platform::LogLevel::kWarning, kTag, "kitty card",
                          "the imitated card does not parse; the notice names none");
      }
      ThongBaoChu("Người chơi " + name + " nhái quân " + (card ? card->ToString() : "") +
                  " cả làng góp tiền vào gà");
      return;
    }
    case LyDoVaoGa::GopGaBatDauGame: {
      ThongBaoChu("Bắt đầu ván mới cả làng góp gà");
      dat_ga();
      std::vector<int64_t> each;
      if (auto v = net::detail::ReadIntegers(p, key(VaoGa::TienVaoGaDauVan), kTagCode)) each = *v;
      if (each.size() != payers.size()) {
        platform::LogOnce(platform::LogLevel::kWarning, kTag, "kitty arrays",
                          "the kitty's players and amounts differ in length; whole pairs only");
      }
      // Players and amounts pair up by position: payers {5, 6} with amounts {100, 200} show -100
      // on seat 5 and -200 on seat 6.
      for (size_t i = 0; i < std::min(each.size(), payers.size()); ++i) {
        if (NguoiChoiChanMoi* seat = Ghe(payers[i])) seat->HieuUngThangThua(-each[i], false);
      }
      return;
    }
  }
}

// --- The end of a hand ---

void BanChoiChanMoi::BatDauKetThucVan(platform::engine::Routine routine) {
  // The earlier ending must stop first, or two routines would each reset the table and prepare a
  // new hand.
  StopRoutine(TienTrinhKetThucVan);
  TienTrinhKetThucVan = StartRoutine(std::move(routine));
}

// The steps after the current wait, the reset among them, then do not run.
void BanChoiChanMoi::DungKetThucVan() { StopRoutine(TienTrinhKetThucVan); }

// Puts one card from the server on a seat's pile and returns its item. A null return means that
// the card did not parse or no item was free, and both pile lists are then unchanged. On success
// the card is the last entry of ListBaiDanh, which callers rely on when they read back().
ChanCardItem* BanChoiChanMoi::ThemVaoHangBai(NguoiChoiChanMoi& seat, std::string_view wire,
                                            bool zoom_in, bool discarded) {
  // Read before LayItemMoi, so the index is the count from before this card took an item.
  const int32_t k = seat.CardsUsedCount;
  auto card = LaBaiChan::FromString(wire, k);
  if (!card) {
    platform::LogOnce(platform::LogLevel::kWarning, kTag, "bad pile card",
                      "a pile card from the server does not parse; it is skipped");
    return nullptr;
  }
  ChanCardItem* item = seat.LayItemMoi();
  if (!item) return nullptr;
  item->ThietLap();
  item->show(card->ToString(), nullptr);
  // Both zooms start from this small size.
  item->object().set_local_scale({0.2f, 0.2f, 0.2f});
  if (zoom_in) {
    item->onZoomIn(0.5f, {1.2f, 1.2f, 1.2f});
  } else {
    item->object().set_position(seat.object().position());
    item->onZoomOut(0.2f, {1.2f, 1.2f, 1.2f});
    item->ActionWhenClick = nullptr;
  }
  item->LaLaDanh = discarded;
  // The card and its item are added together, so the two lists stay in step, and the pile is laid
  // out again only after both are in.
  seat.ListBaiDanh.push_back(*card);
  seat.ListBaiDanhItems.emplace_back(item);
  seat.SapXepLaiBaiDanh();
  return item;
}

void BanChoiChanMoi::HoaCaLang(const table::EventData& e) {
  constexpr HanhDong kDraw = HanhDong::HoaCaLang;
  const ParameterTable& p = e.parameters;
  setQuanNoc(1);
  activeBtnXemNoc(true);
  setActive_All_Btn(false);
  for (NguoiChoiChanMoi* seat : CacGhe()) {
    if (seat->Uid > 0) seat->DungChayDemNguocVong();
  }
  NguoiChoiDenLuot = Ghe(Doc<int32_t>(p, K::IDNguoiDanh, kDraw).value_or(-1));
  const std::string last = Doc<std::string>(p, K::QuanMoNoc, kDraw).value_or("");
  if (NguoiChoiDenLuot && !last.empty()) {
    LamTrangHangBai(*NguoiChoiDenLuot);
    if (ChanCardItem* item = ThemVaoHangBai(*NguoiChoiDenLuot, last, true, false)) {
      // A non-null item means the card was appended, so back() below is this card.
      QuanBaiTrenBanItem = Ref<ChanCardItem>(*item);
      QuanBaiTrenBan = NguoiChoiDenLuot->ListBaiDanh.back();
    }
  }
  PhatNgauNhien("Thua", 4);
  ThongBaoChu("Hòa cả làng");
  BatDauKetThucVan(EndGameChanHoa());
}

void BanChoiChanMoi::VeChoVanMoi() {
  ResetBatDauVan();
  if (DiaNoc) DiaNoc->SetActive(false);
  Status = table::TrangThaiBanChoi::ChuaChoi;
  UserInfor& user = UserInfor::getInst();
  // ListUid decides the user's next state: still listed means waiting for a hand, otherwise
  // watching. Both end routines read this state right after the call.
  const bool listed = std::find(ListUid.begin(), ListUid.end(), user.Uid) != ListUid.end();
  user.trangThaiNguoiChoi = listed ? TrangThaiNguoiChoi::NgoiCho : TrangThaiNguoiChoi::DungXem;
}

// The lists are taken by value because the routine outlives its caller; references could dangle
// after the first wait.
platform::engine::Routine BanChoiChanMoi::EndGameChan(std::vector<int64_t> amounts,
                                                      std::vector<int32_t> uids,
                                                      std::vector<int64_t> balances) {
  co_await Wait(7);
  if (panel_xuongCuoc) panel_xuongCuoc->SetActive(false);
  const int32_t user = UserInfor::getInst().Uid;
  if (amounts.size() != uids.size()) {
    platform::LogOnce(platform::LogLevel::kWarning, kTag, "result arrays",
                      "the result's amounts and players differ in length; whole entries only");
  }
  // Planned after the wait, so a player who left in the meantime takes no part.
  const KeHoachTraTien plan = LapKeHoachTraTien(
      amounts, uids, [this](int32_t uid) { return Ghe(uid) != nullptr; }, user);
  // No null check is needed: the plan kept only players for whom Ghe found a seat, and there is no
  // wait in between.
  for (const int32_t uid : plan.thang) Ghe(uid)->DungChayDemNguocVong();
  if (plan.minh_thua) {
    PhatNgauNhien("Thua", 4);
    if (QLHieuUngBan) QLHieuUngBan->ChayHieuUng(HieuUng::Thua, *plan.minh_thua, {}, {});
  }
  for (const ChuyenTien& c : plan.chuyen) {
    NguoiChoiChanMoi* from = Ghe(c.tu);
    NguoiChoiChanMoi* to = Ghe(c.den);
    NguoiChoiChanMoi* carrier = Ghe(c.hieu_ung);
    // A flight needs both ends and a carrier with an effect; otherwise it alone is dropped.
    if (!from || !to || !carrier || !carrier->hieuUngTraTien) continue;
    carrier->hieuUngTraTien->object().SetActive(true);
    carrier->hieuUngTraTien->Pay(to->object().position(), c.so_tien, from->object().position());
  }
  const size_t n = std::min(amounts.size(), uids.size());
  for (size_t i = 0; i < n; ++i) {
    // The user's own result is shown by the table-wide effects, not on the seat.
    if (uids[i] == user) continue;
    NguoiChoiChanMoi* seat = Ghe(uids[i]);
    if (!seat || !seat->quanlyHieuUng) continue;
    seat->quanlyHieuUng->object().SetActive(true);
    seat->quanlyHieuUng->ChayHieuUng(amounts[i] > 0 ? HieuUng::Thang : HieuUng::Thua);
  }
  co_await Wait(1);
  if (!plan.thang.empty() && plan.thang.size() <= 3) {
    // thang and tien_thang were filled together, so one index serves both.
    for (size_t w = 0; w < plan.thang.size(); ++w) {
      NguoiChoiChanMoi* seat = Ghe(plan.thang[w]);
      if (!seat) continue;  // left the table meanwhile
      if (seat->Uid == user) {
        PhatNgauNhien("Thang", 9);
        if (QLHieuUngBan) QLHieuUngBan->ChayHieuUng(HieuUng::Thang, plan.tien_thang[w], {}, {});
      } else if (seat->hieuUngTraTien) {
        seat->hieuUngTraTien->object().SetActive(true);
        seat->hieuUngTraTien->RunEffect(plan.tien_thang[w], seat->object().position(), false);
      }
    }
  }
  co_await Wait(3);
  // The new balances appear once the flights and win effects have had their time.
  CapNhatTienNguoiChoi(balances, uids);
  VeChoVanMoi();
  for (const int32_t uid : ListUid) {
    if (NguoiChoiChanMoi* seat = Ghe(uid)) {
      seat->BatDauVanMoi();
      seat->DungChayDemNguocVong();
    }
  }
  // VeChoVanMoi has just set this state; a user who stood up during the ending stops here and
  // prepares no hand.
  if (UserInfor::getInst().trangThaiNguoiChoi != TrangThaiNguoiChoi::NgoiCho) co_return;
  co_await Wait(1.5);
  ChuanBiVanMoi();
}

platform::engine::Routine BanChoiChanMoi::EndGameChanHoa() {
  co_await Wait(5);
  AnThongBaoThang();
  VeChoVanMoi();
  // Same rule as after a won hand: a watcher goes no further.
  if (UserInfor::getInst().trangThaiNguoiChoi != TrangThaiNguoiChoi::NgoiCho) co_return;
  co_await Wait(1.5);
  ChuanBiVanMoi();
}

// Shows the animation and caption of one special cuoc, then hides them after a fixed wait.
// Supporting another cuoc takes a row in the table and an animation member for it to point to.
platform::engine::Routine BanChoiChanMoi::HieuUngCuocDacBiet(int32_t cuoc) {
  struct CuocCoHieuUng {
    XuongCuoc cuoc;
    // A pointer to member instead of an object, so the constant table can be shared and is
    // resolved against this table at run time.
    Ref<platform::ui::SkeletalAnimation> BanChoiChanMoi::*animation;
    const char* caption;  // nullptr: no caption
  };
  static constexpr CuocCoHieuUng kCuoc[] = {
      {XuongCuoc::HoaRoiCuaPhat, &BanChoiChanMoi::hieuUngHoaRoiCuaPhat, "Hoa rơi cửa Phật"},
      {XuongCuoc::NhaLauXeHoiHoaDaoDonTet, &BanChoiChanMoi::hieuUngNhaLauXeHoi,
       "Nhà lầu xe hơi - hoa đào đón Tết"},
      {XuongCuoc::CaLoiChanDinh, &BanChoiChanMoi::hieuUngCaLoiSanDinh, "Cá lội sân đình"},
      {XuongCuoc::CaNhayManThuyen, &BanChoiChanMoi::hieuUngCaNhayManThuyen, "Cá nhảy đầu thuyền"},
      {XuongCuoc::ChuaDoNatHoa, &BanChoiChanMoi::hieuUngChuaDoNatHoa, nullptr},
  };
  for (const CuocCoHieuUng& c : kCuoc) {
    // A cuoc without a row shows nothing, though the wait and the hiding below still run.
    if (static_cast<int32_t>(c.cuoc) != cuoc) continue;
    if (panelhieuUngXuongCuoc) panelhieuUngXuongCuoc->SetActive(true);
    if (platform::ui::SkeletalAnimation* a = (this->*c.animation).get()) {
      a->object().SetActive(true);
      // From the first frame again.
      a->ClearState();
      a->Initialize(true);
    }
    if (lblTenCuocXuong) {
      // Hidden when there is no caption, so the text of an earlier cuoc does not show.
      lblTenCuocXuong->object().SetActive(c.caption != nullptr);
      if (c.caption) lblTenCuocXuong->set_text(c.caption);
    }
    break;
  }
  co_await Wait(3.5);
  if (panelhieuUngXuongCuoc) panelhieuUngXuongCuoc->SetActive(false);
  TatHieuUngCuoc();
}

platform::engine::Routine BanChoiChanMoi::PhatChuoiAmThanh(
    std::vector<platform::audio::AudioClip> clips, size_t index) {
  // Ends the chain at once for an empty list.
  if (index >= clips.size()) co_return;
  Sounds_Manager::Play(clips[index], 1, 1);
  AmThanhDangPhat = clips[index];
  co_await Wait(0.8);
  // The next clip starts after the fixed wait, whatever the length of this one. Each clip gets its
  // own routine and the list moves into it, so clips must not be used after this line. With three
  // clips the indexes run 0, 1, 2, and the last starts nothing more.
  if (index + 1 < clips.size()) StartRoutine(PhatChuoiAmThanh(std::move(clips), index + 1));
}

}  // namespace games::chan
