// The Phom table's results: the end of the hand (every seat's points and result, the losers'
// payments, the win, the balances) and the instant win by U, each a timed routine that ends by
// preparing the next hand. The per-loser arrays follow the losers' uid list; an entry the server
// left out skips that step for that player, and the routine still reaches the next hand.
#include <algorithm>

#include "core/session/user_infor.h"
#include "core/tool.h"
#include "core/ui/sounds_manager.h"
#include "games/phom/ban_choi_phom.h"
#include "games/phom/ban_choi_phom_doc.h"
#include "net/dispatch/reply_util.h"
#include "net/tham_so.h"
#include "platform/engine/log.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "table/ban_choi_tong_quan.h"
#include "table/effects/hieu_ung.h"
#include "table/effects/hieu_ung_tra_tien.h"
#include "table/effects/quan_ly_hieu_ung_ban.h"

namespace games::phom {

using core::TrangThaiNguoiChoi;
using core::UserInfor;
using net::HanhDong;
using platform::engine::Object;
using platform::engine::Vec3;

namespace {

// The win and lose jingles: a random numbered clip of each family.
void PhatNgauNhien(std::string_view family, int count) {
  if (auto* sounds = core::Sounds_Manager::Instance()) {
    core::Sounds_Manager::Play(sounds->PlayRandom(family, count));
  }
}
void PhatThang() { PhatNgauNhien("Thang", 9); }
void PhatThua() { PhatNgauNhien("Thua", 4); }

// onEndGame calls this with the user's own loss or win.
void GhiKetQua(int64_t amount) {
  core::Tool::LogEventWithParame("Finish-Game", "XuThangThua", std::to_string(amount));
}

// Result kinds; a value outside the known ones reads as None (with a log line).
std::vector<KetQuaPhom> DocKetQua(const platform::messaging::ParameterTable& p, uint8_t key,
                                  HanhDong tag) {
  std::vector<KetQuaPhom> out;
  for (const int64_t v : DocMang(p, key, tag)) {
    if (v < 0 || v > static_cast<int64_t>(KetQuaPhom::UDen)) {
      net::detail::Skipped(static_cast<int32_t>(tag), "a result kind outside the known ones");
      // None is stored instead of dropping the entry: the kinds are matched to the losers by
      // index, and a gap would shift all the later ones.
      out.push_back(KetQuaPhom::None);
      continue;
    }
    out.push_back(static_cast<KetQuaPhom>(v));
  }
  return out;
}

// The single-value form of DocKetQua; a missing key also reads as None.
KetQuaPhom MotKetQua(const platform::messaging::ParameterTable& p, uint8_t key, HanhDong tag) {
  const auto v = Doc<int64_t>(p, key, tag);
  if (!v) return KetQuaPhom::None;
  if (*v < 0 || *v > static_cast<int64_t>(KetQuaPhom::UDen)) {
    net::detail::Skipped(static_cast<int32_t>(tag), "a result kind outside the known ones");
    return KetQuaPhom::None;
  }
  return static_cast<KetQuaPhom>(*v);
}

// Bounds-checked access to the arrays that run beside the losers' uids. With three losers and two
// amounts, index 2 gives null and the caller skips that step. The pointer refers into the vector,
// so it is good only while that vector lives unchanged.
template <class T>
const T* Muc(const std::vector<T>& v, size_t i, HanhDong tag) {
  if (i < v.size()) return &v[i];
  platform::LogOnce(platform::LogLevel::kWarning, "BanChoi_Phom",
                    "short result " + std::to_string(static_cast<int32_t>(tag)),
                    "a result array is shorter than the losers' uids; that step is skipped");
  return nullptr;
}

// The table's win or lose effect with the user's amount. The banner stands over the middle of
// the table, where the user's shown melds lie below it: the amount rests beside the user's seat,
// where the seat's own amount would.
void HieuUngBan(table::QuanLyHieuUngBan* effects, table::HieuUng kind, int64_t amount,
                const NguoiChoi_Phom* mine) {
  if (!effects) return;
  effects->object().SetActive(true);
  effects->ChayHieuUng(kind, amount, {}, {});
  // Without a seat for the user the effect still runs, and its amount stays where the effect
  // itself puts it.
  const Object* seats = mine ? mine->object().parent() : nullptr;
  if (!seats) return;
  const Vec3 at = mine->object().local_position();
  // The seat's position is local to its parent, so the offset is added in that space and the
  // parent turns the sum into a world position for the label holders.
  const Vec3 end = seats->TransformPoint(at + NguoiChoi_Phom::ChoTienCanhGhe(at));
  for (platform::ui::Label* label : {effects->lblSoTienThang.get(), effects->lblSoTienThua.get()}) {
    Object* holder = label ? label->object().parent() : nullptr;
    if (!holder) continue;
    // The label's entrance ends one of its holder's units below the holder.
    holder->set_position(end + Vec3{0, holder->lossy_scale().y, 0});
  }
}

// Another player's win, shown by its seat's money effect.
void TienThangCuaGhe(NguoiChoi_Phom& winner, int64_t amount) {
  if (!winner.hieuUngTraTien) return;
  // The effect object is switched on and its amount placed beside the seat before the animation
  // starts.
  winner.hieuUngTraTien->object().SetActive(true);
  winner.DatBangTienCanhGhe();
  winner.hieuUngTraTien->RunEffect(amount, winner.object().position(), false);
}

// A linear search is enough for the handful of uids at a table.
bool CoTrong(const std::vector<int32_t>& uids, int32_t uid) {
  return std::find(uids.begin(), uids.end(), uid) != uids.end();
}

}  // namespace

// --- Common pieces ---

void BanChoi_Phom::TraTienChoNguoiThang(NguoiChoi_Phom& loser, const NguoiChoi_Phom& winner,
                                        int64_t amount) {
  if (!loser.hieuUngTraTien) return;
  loser.hieuUngTraTien->object().SetActive(true);
  loser.DatBangTienCanhGhe();
  // The user's own amount is told by the table's lose effect; its coins fly without a label.
  loser.hieuUngTraTien->Pay(winner.object().position(), loser.LaGheMinh() ? 0 : amount,
                            loser.object().position());
}

// Points, kind and cards arrive as pointers because Muc gives null for an entry the server left
// out. Points and kind are shown only together; the side card, the discards and the meld buttons
// are dealt with in any case.
void BanChoi_Phom::HienKetQuaGhe(NguoiChoi_Phom& seat, const int32_t* points,
                                 const KetQuaPhom* kind, const std::vector<int32_t>* cards) {
  if (points && kind) seat.SetTongDiemKQ(*points, *kind);
  if (cards) seat.MoTatCaBai(*cards);
  seat.Active_LaBaiCanh(false);
  LamMoBaiDanhVaAnNutPhom(seat);
}

void BanChoi_Phom::LamMoBaiDanhVaAnNutPhom(NguoiChoi_Phom& seat) {
  for (const auto& item : seat.DSLaBaiDanhItems) {
    if (item && item->Background) item->Background->set_color(kMauBaiCu);
  }
  for (const auto& button : seat.listGoMeld) {
    if (button) button->SetActive(false);
  }
}

// Ends play with the user's hand: the meld colours go, dragging stops and the cards are sorted. A
// user without a seat or without card widgets is left alone.
void BanChoi_Phom::KhoaBaiTrenTay() {
  NguoiChoi_Phom* mine = GheMinh();
  if (!mine || mine->ListCardItems.empty()) return;
  for (const auto& item : mine->ListCardItems) {
    if (!item) continue;
    item->SetCardColor(false, NguoiChoi_Phom::kTrang);
    item->SetDragDrop(false);
  }
  mine->SapXepLaiBai();
}

// Common start of both results, called before the event is read. Stopping both result routines
// matters because each ends in ChuanBiVanTiepTheo, and one left over could clear the table in the
// middle of the new result.
void BanChoi_Phom::BatDauKetQua() {
  // The result ends the hand: a pending turn, the lay-off marking and an earlier result are stale.
  DungLuotCho();
  StopRoutine(hieuungguibai);
  StopRoutine(hieuungketthuc);
  StopRoutine(hieuungtoitrang);
  SubStatus = VongChoiPhom::TinhKQ;
  if (btnSortCards) btnSortCards->SetActive(false);
  TatCacNutHanhDong();
  CapNhatSoBaiNoc(0);
}

// Common end of both result routines. Whether the user is still in ListUid decides between waiting
// for the next hand and watching, and only a waiting user goes through ChuanBiVanMoi.
void BanChoi_Phom::ChuanBiVanTiepTheo() {
  UserInfor& user = UserInfor::getInst();
  user.trangThaiNguoiChoi =
      CoTrong(ListUid, user.Uid) ? TrangThaiNguoiChoi::NgoiCho : TrangThaiNguoiChoi::DungXem;
  // The hand is over for a watcher too.
  Status = table::TrangThaiBanChoi::ChuaChoi;
  if (user.trangThaiNguoiChoi == TrangThaiNguoiChoi::NgoiCho) {
    ChuanBiVanMoi();
    if (table::BanChoi_TongQuan* hud = HUD(); hud && hud->movechat) {
      hud->movechat->set_local_position({0, 0, 0});
    }
  }
  LamMoiBan();
  TurnPlayer = nullptr;
  NguoiVuaDanh = nullptr;
  // With no last discard, ChonBaiAnGoiY and the eat button cannot act on a card from the finished
  // hand.
  CardVuaDanh.reset();
  SubStatus = VongChoiPhom::NONE;
}

// --- The end of the hand ---

void BanChoi_Phom::Event_TinhKetQuaVanChoi(const table::EventData& e) {
  BatDauKetQua();
  const auto& p = e.parameters;
  constexpr HanhDong kTag = HanhDong::TinhKetQua;
  using K = net::ThamSoEventTinhKetQuaPhom;
  using net::KeyOf;
  // The losers' cards, points, kinds and amounts are matched to dsidthua by index, while dsgold
  // goes with the separate uid list dsidngc. Missing ids read as -1 and missing single amounts as
  // 0.
  DuLieuKetQua d;
  d.idwin = Doc<int32_t>(p, K::IDWin, kTag).value_or(-1);
  d.dsidthua = DocMangInt(p, K::DSIDThua, kTag);
  d.BaiConLaiCuaNgThang = DocMangInt(p, K::BaiConLaiCuaNgThang, kTag);
  d.TongDiemNCThang = Doc<int32_t>(p, K::TongDiemNCThang, kTag).value_or(0);
  d.KieuThangCuaNCThang = MotKetQua(p, KeyOf(K::KieuThangCuaNCThang), kTag);
  d.DSKieuThua = DocKetQua(p, KeyOf(K::DSKieuThua), kTag);
  d.arrayCardsPlayerslost = DocHangBai(p, KeyOf(K::DSBaiConLaiNgThua), kTag);
  d.DSDiemNCThua = DocMangInt(p, K::DSDiemNCThua, kTag);
  d.DSGoldThua = DocMang(p, K::DSGoldThua, kTag);
  d.GoldThang = Doc<int64_t>(p, K::GoldThang, kTag).value_or(0);
  d.dsidngc = DocMangInt(p, K::DSIDNC, kTag);
  d.dsgold = DocMang(p, K::DSGoldNC, kTag);
  hieuungketthuc = StartRoutine(onEndGame(std::move(d)));
}

// Shows the hands and points, then the losers' payments, the win and the balances. The pauses of
// 1.5, 1.5, 1 and 3 seconds put the next hand 7 seconds after the start.
platform::engine::Routine BanChoi_Phom::onEndGame(DuLieuKetQua d) {
  constexpr HanhDong kTag = HanhDong::TinhKetQua;
  const int32_t user = UserInfor::getInst().Uid;
  if (CoTrong(d.dsidngc, user)) KhoaBaiTrenTay();
  if (NguoiChoi_Phom* winner = Ghe(d.idwin)) {
    HienKetQuaGhe(*winner, &d.TongDiemNCThang, &d.KieuThangCuaNCThang, &d.BaiConLaiCuaNgThang);
  }
  // A loser whose seat is gone is skipped, but j still advances, so the others keep their own
  // entries.
  for (size_t j = 0; j < d.dsidthua.size(); ++j) {
    NguoiChoi_Phom* loser = Ghe(d.dsidthua[j]);
    if (!loser) continue;
    HienKetQuaGhe(*loser, Muc(d.DSDiemNCThua, j, kTag), Muc(d.DSKieuThua, j, kTag),
                  Muc(d.arrayCardsPlayerslost, j, kTag));
  }
  co_await platform::engine::Wait(1.5);

  for (size_t i = 0; i < d.dsidthua.size(); ++i) {
    const int64_t* amount = Muc(d.DSGoldThua, i, kTag);
    if (!amount) continue;
    NguoiChoi_Phom* loser = Ghe(d.dsidthua[i]);
    NguoiChoi_Phom* winner = Ghe(d.idwin);
    if (loser && winner) TraTienChoNguoiThang(*loser, *winner, *amount);
    // Compared by uid and not by seat, so the user's loss is shown and logged even if no seat is
    // found. An amount of zero gives no sound, effect or log entry.
    if (d.dsidthua[i] == user && *amount != 0) {
      PhatThua();
      HieuUngBan(QLHieuUngBan.get(), table::HieuUng::Thua, *amount, GheMinh());
      GhiKetQua(*amount);
    }
  }
  co_await platform::engine::Wait(1.5);

  // The -1 test keeps a missing winner id from matching a user whose own uid is -1.
  if (d.idwin == user && d.idwin != -1) {
    PhatThang();
    HieuUngBan(QLHieuUngBan.get(), table::HieuUng::Thang, d.GoldThang, GheMinh());
    GhiKetQua(d.GoldThang);
  } else if (NguoiChoi_Phom* winner = Ghe(d.idwin)) {
    TienThangCuaGhe(*winner, d.GoldThang);
  }
  co_await platform::engine::Wait(1);

  // The balances wait until the payment and win effects have been shown, so the figures do not
  // change ahead of the animation.
  CapNhatTienNguoiChoi(d.dsgold, d.dsidngc);
  co_await platform::engine::Wait(3);

  ChuanBiVanTiepTheo();
}

// --- The instant win ---

void BanChoi_Phom::ToiTrang(const table::EventData& e) {
  BatDauKetQua();
  const auto& p = e.parameters;
  constexpr HanhDong kTag = HanhDong::EarlyWin;
  using K = net::ThamSoEarlyWinPhom;
  using net::KeyOf;
  DuLieuBaoU d;
  d.idwin = Doc<int32_t>(p, K::IDWin, kTag).value_or(-1);
  d.dsidthua = DocMangInt(p, K::DSIDThua, kTag);
  d.bophomncwin = DocHangBai(p, KeyOf(K::BoPhomNCWin), kTag);
  d.baiconlai = DocMangInt(p, K::BaiConLai, kTag);
  d.kieubaithang = MotKetQua(p, KeyOf(K::KieuThang), kTag);
  d.dskieubaithua = DocKetQua(p, KeyOf(K::DSKieuThua), kTag);
  d.dsgoldthua = DocMang(p, K::DSGoldThua, kTag);
  d.goldthang = Doc<int64_t>(p, K::GoldThang, kTag).value_or(0);
  // Left optional, unlike the amounts around it, so that an absent balance can be told from a
  // balance of 0 and does not overwrite the shown one.
  d.sogoldncthang = Doc<int64_t>(p, K::SoGoldNCThang, kTag);
  d.dssogoldncthua = DocMang(p, K::DSSoGoldNCThua, kTag);
  if (CoTrong(ListUid, UserInfor::getInst().Uid)) KhoaBaiTrenTay();
  hieuungtoitrang = StartRoutine(HieuUngBaoU(std::move(d)));
}

// Plays the instant win in stages like onEndGame: the winner's melds, the losers' payments, the
// win, then the balances. Its pauses of 1, 0.5, 1 and 4 seconds make 6.5 seconds before the next
// hand.
platform::engine::Routine BanChoi_Phom::HieuUngBaoU(DuLieuBaoU d) {
  constexpr HanhDong kTag = HanhDong::EarlyWin;
  UserInfor& user = UserInfor::getInst();
  const bool user_wins = d.idwin == user.Uid && d.idwin != -1;
  for (NguoiChoi_Phom* seat : CacGhe()) LamMoBaiDanhVaAnNutPhom(*seat);
  if (NguoiChoi_Phom* winner = Ghe(d.idwin)) {
    winner->DungChayDemNguocVong();
    HienPhomNguoiChoi(*winner, d.bophomncwin, true);
    // HienKetQuaGhe takes points by pointer, and null would hide the result kind as well, so the
    // winner's zero needs a variable to point at.
    const int32_t zero = 0;
    HienKetQuaGhe(*winner, &zero, &d.kieubaithang, &d.baiconlai);
  }
  if (user_wins) {
    PhatThang();
  } else {
    PhatThua();
  }
  co_await platform::engine::Wait(1);

  for (size_t i = 0; i < d.dsidthua.size(); ++i) {
    NguoiChoi_Phom* loser = Ghe(d.dsidthua[i]);
    NguoiChoi_Phom* winner = Ghe(d.idwin);
    // A payment needs both ends, so a loser is passed over when either seat is gone.
    if (!loser || !winner) continue;
    loser->DungChayDemNguocVong();
    // The instant win is decided without counting cards, so each loser shows 0 points with its
    // result kind.
    if (const KetQuaPhom* kind = Muc(d.dskieubaithua, i, kTag)) loser->SetTongDiemKQ(0, *kind);
    // A missing amount skips the payment and the table's lose effect; the result kind above does
    // not depend on it.
    const int64_t* amount = Muc(d.dsgoldthua, i, kTag);
    if (amount) TraTienChoNguoiThang(*loser, *winner, *amount);
    if (loser->LaGheMinh()) {
      PhatThua();
      if (amount) HieuUngBan(QLHieuUngBan.get(), table::HieuUng::Thua, *amount, GheMinh());
    }
  }
  co_await platform::engine::Wait(0.5);

  if (NguoiChoi_Phom* winner = Ghe(d.idwin)) {
    if (winner->LaGheMinh()) {
      PhatThang();
      HieuUngBan(QLHieuUngBan.get(), table::HieuUng::Thang, d.goldthang, GheMinh());
    } else {
      TienThangCuaGhe(*winner, d.goldthang);
    }
  }
  co_await platform::engine::Wait(1);

  if (NguoiChoi_Phom* winner = Ghe(d.idwin); winner && d.sogoldncthang) {
    // The balance goes to the seat's display, and for the user also to the session record, which
    // other screens can read.
    winner->SetGold(*d.sogoldncthang);
    if (winner->LaGheMinh()) user.ThietLapTien(*d.sogoldncthang);
  }
  for (size_t i = 0; i < d.dsidthua.size(); ++i) {
    NguoiChoi_Phom* loser = Ghe(d.dsidthua[i]);
    // Checked before use, so a loser without a sent balance keeps the one already shown.
    const int64_t* balance = Muc(d.dssogoldncthua, i, kTag);
    if (!loser || !balance) continue;
    loser->SetGold(*balance);
    if (loser->LaGheMinh()) user.ThietLapTien(*balance);
  }
  co_await platform::engine::Wait(4);

  ChuanBiVanTiepTheo();
}

}  // namespace games::phom
