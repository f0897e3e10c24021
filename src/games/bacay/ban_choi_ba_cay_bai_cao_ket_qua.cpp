// The Ba Cay and Bai Cao deal, the hands shown at the result, the two pay-out sequences and the
// user's result summary.
#include <algorithm>

#include "core/checked_math.h"
#include "core/session/user_infor.h"
#include "core/tool.h"
#include "core/tool_format.h"
#include "core/ui/hien.h"
#include "core/ui/sounds_manager.h"
#include "core/ui/tool_effect.h"
#include "games/bacay/ba_cay_enums.h"
#include "games/bacay/ban_choi_ba_cay_bai_cao.h"
#include "games/bacay/script_nan_bai.h"
#include "net/doc_khoa.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/ui/anim/animation.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "table/ban_choi_tong_quan.h"
#include "table/card/class_la_bai.h"
#include "table/card/item_la_bai.h"
#include "table/effects/dong_ho_dem_nguoc.h"

namespace bacay {

using core::Hien;
using net::HanhDong;
using platform::engine::Routine;
using platform::engine::Wait;
using platform::messaging::ParameterTable;
using P = PhanHoiLuotChoiBaCay;

namespace {

// Entry i of a parallel array, or `fallback` past its end.
int64_t O(const std::vector<int64_t>& v, size_t i, int64_t fallback = 0) {
  return i < v.size() ? v[i] : fallback;
}

}  // namespace

// --- The deal ---

void BanChoi_BaCay_BaiCao::Response_ChiaBai(const table::OperationResponse& r) {
  // The betting controls go away before anything is read, so they are gone even when the response
  // lacks some arrays. Data is then applied at once, while the visible dealing is left to a
  // routine that uncovers what was set here.
  constexpr HanhDong kDeal = HanhDong::ChiaBai;
  const ParameterTable& p = r.parameters;
  const core::UserInfor& user = core::UserInfor::getInst();
  Hien(lblDiemNCChinh, false);
  HienPanelDatCuoc(false);
  Hien(btnGopGa, false);
  ResetDatCuoc();

  // One row per player: column 0 is the id, 1 his gold, 2 his stake. The ids are read a second
  // time on their own, so a player without a full row gets no stake from here but is still dealt
  // cards.
  const MangSongSong dealt = DocMangSongSong(
      p, {Key(P::DSIDNguoiChoi), Key(P::DSSoGoldCuaNC), Key(P::DSSoGoldNCDatCuoc)}, kDeal);
  std::vector<int32_t> ids = Uids(net::DocMang(p, Key(P::DSIDNguoiChoi), kDeal));
  if (!LaBaCay()) {
    // A player who did not stake plays the server's stake.
    for (size_t i = 0; i < dealt.hang; ++i) {
      // A seat with a stake of its own keeps it, and the banker is passed over because the others
      // play against him. For example, a seat at 0 with a server stake of 500 is set to 500, while
      // a seat already at 200 stays at 200.
      NguoiChoi_BaCay_BaiCao* seat = Ghe(dealt.Uid(0, i));
      if (!seat || seat->getBetRound() != 0 || seat->Uid == IdChuong) continue;
      DatCuocGhe(*seat, dealt.cot[2][i], dealt.cot[1][i]);
    }
  }
  const bool user_dealt = std::find(ids.begin(), ids.end(), user.Uid) != ids.end();
  NguoiChoi_BaCay_BaiCao* mine = GheMinh();
  if (user_dealt && mine) {
    const std::vector<int32_t> cards = LaBai(net::DocMang(p, Key(P::BaiNCChinh), kDeal));
    if (cards.size() != 3) BoQua(kDeal, "the user's cards are not three");
    mine->setCards(cards, false);
    // The cards are set now but their items stay hidden. The dealing routine switches on item 0, 1
    // and 2 as the matching card reaches the user's seat.
    for (auto& item : mine->ListCardItems) {
      if (item) item->object().SetActive(false);
    }
    GanChamLaBai(*mine);
    // The label was hidden at the top, so this only prepares its text. A missing total counts as
    // 0.
    DiemNCChinh = net::Doc<int32_t>(p, Key(P::TongDiemNCChinh), kDeal).value_or(0);
    if (lblDiemNCChinh) lblDiemNCChinh->set_text(std::to_string(DiemNCChinh) + " Điểm");
  }
  SoLaDaMo = 0;
  // A deal still running must end first, or two routines would hand out cards and start the clock
  // side by side. The ids are moved into the new routine because it runs on after this method
  // returns.
  StopRoutine(DangChayChiaBai);
  DangChayChiaBai = StartRoutine(TienTrinhChiaBai(
      std::move(ids), net::Doc<int32_t>(p, Key(P::ThoiGianLatBai), kDeal).value_or(0)));
}

// Deals one card to each id in turn, three times round. A seated player takes 0.14 s per card,
// 0.07 in flight and 0.07 as a gap, so four players need 12 x 0.14 = 1.68 s. An id without a seat
// costs only the gap. The flip clock and the user's buttons wait until the last card is out.
Routine BanChoi_BaCay_BaiCao::TienTrinhChiaBai(std::vector<int32_t> ids, int32_t flip_seconds) {
  table::BanChoi_TongQuan* hud = HUD();
  if (LaBaCay()) {
    // For the deal the kitty moves to the middle and the dealer is shown. BatDauDemNguoc, called
    // after the last card, undoes both: the kitty goes back to height 180 and the dealer is
    // hidden.
    if (aniGopGa) aniGopGa->set_local_position({0, 0, 0});
    if (hud) hud->HienAnDealer(true);
  }
  if (hud) hud->ChayHieuUngChiaBai();
  const int32_t me = core::UserInfor::getInst().Uid;
  for (int round = 0; round < 3; ++round) {
    for (const int32_t uid : ids) {
      Object* card = ListCardChia ? core::Tool::TaoDoiTuong(kMauBaiNho, ListCardChia.get(),
                                                            {1, 1, 1}, {0, 200, 0})
                                  : nullptr;
      NguoiChoi_BaCay_BaiCao* seat = Ghe(uid);
      if (seat) {
        if (auto* sounds = core::Sounds_Manager::Instance()) {
          core::Sounds_Manager::Play(sounds->ChiaBai);
        }
        if (card) {
          // The card flies to the seat's own card spot, or to the seat itself when it has none.
          const Vec3 target = seat->labai ? seat->labai->position() : seat->object().position();
          core::Tool_Effect::MovePositionThenDelete(*card, target, 0.07f);
        }
        co_await Wait(0.07);
        seat = Ghe(uid);  // it may have gone while the card flew
        // The user sees his real card items, the other players the small cards. The size check
        // covers a hand with fewer than three items: its later rounds then show nothing.
        if (seat && uid == me) {
          if (static_cast<size_t>(round) < seat->ListCardItems.size() &&
              seat->ListCardItems[round]) {
            seat->ListCardItems[round]->object().SetActive(true);
          }
          if (round == 0) seat->ActiveBaiNho1(false);
        } else if (seat) {
          if (round == 0) seat->ActiveBaiNho1(true);
          if (round == 1) seat->ActiveBaiNho2(true);
          if (round == 2) seat->ActiveBaiNho3(true);
        }
      }
      co_await Wait(0.07);
    }
  }
  if (ListCardChia) core::Tool::XoaDoiTuong(ListCardChia.get());
  BatDauDemNguoc(flip_seconds, "Đếm ngược lật bài");
  if (hud) hud->DealerNgoiIm();
  const core::UserInfor& user = core::UserInfor::getInst();
  // Tested after the dealing, because the user may have stood up meanwhile. Someone who only
  // watches gets neither button.
  if (std::find(ListUid.begin(), ListUid.end(), me) != ListUid.end() &&
      user.trangThaiNguoiChoi == TrangThaiNguoiChoi::DangChoi) {
    Hien(btnNanBai, true);
    Hien(btnLatBai, true);
    if (nanbaidrag) nanbaidrag->indexbailai = 0;
  }
  co_await Wait(0.07);
}

// --- Hands ---

void BanChoi_BaCay_BaiCao::HienBaiTatCa(const std::vector<int32_t>& ids, const Cards& cards,
                                        const std::vector<int64_t>& points,
                                        const std::vector<int64_t>& results,
                                        const std::vector<int64_t>& coefficients) {
  // Ids and hands pair up by index, so with four ids and three hands the fourth player's cards
  // stay covered. The same index also selects his points, result and coefficient.
  const size_t n = std::min(ids.size(), cards.size());
  if (n != ids.size()) BoQua(HanhDong::TinhKetQua, "fewer hands than players: whole entries only");
  for (size_t i = 0; i < n; ++i) {
    NguoiChoi_BaCay_BaiCao* seat = Ghe(ids[i]);
    if (!seat || seat->trangThaiNguoiChoi != TrangThaiNguoiChoi::DangChoi) continue;
    // An empty hand, or one whose first card is -1, means there is nothing to reveal, so the seat
    // keeps its small cards.
    if (cards[i].empty() || cards[i][0] == -1) continue;
    seat->setCards(cards[i], true);
    seat->ActiveBaiNho1(false);
    seat->ActiveBaiNho2(false);
    seat->ActiveBaiNho3(false);
    if (!points.empty()) {
      // With no points at all, no hand type is shown. If only single entries are missing, points
      // become -1 and result and coefficient 0. The result is clamped before the cast, so 300
      // becomes 255 and -4 becomes 0.
      const int64_t r = O(results, i);
      seat->SetKieuBaiBaCay(static_cast<int32_t>(O(points, i, -1)),
                            static_cast<KQBaCay>(std::clamp<int64_t>(r, 0, 255)),
                            static_cast<int32_t>(O(coefficients, i)));
    }
    // This comes after setCards, so the banker's hand already has its faces when it moves to the
    // middle.
    if (seat->Uid == IdChuong) seat->DiChuyenBaiRaGiuaBan();
  }
}

// The Bai Cao reveal pairs ids and hands by index in the same way, but has points only, without
// result or coefficient, and leaves the banker's hand in place. A hand past the end of the points
// is still revealed, just without its type.
void BanChoi_BaCay_BaiCao::HienBaiTatCaBaiCao(const std::vector<int32_t>& ids, const Cards& cards,
                                              const std::vector<int64_t>& points) {
  const size_t n = std::min(ids.size(), cards.size());
  for (size_t i = 0; i < n; ++i) {
    NguoiChoi_BaCay_BaiCao* seat = Ghe(ids[i]);
    if (!seat || seat->trangThaiNguoiChoi != TrangThaiNguoiChoi::DangChoi) continue;
    if (cards[i].empty() || cards[i][0] == -1) continue;
    seat->setCards(cards[i], true);
    seat->ActiveBaiNho1(false);
    seat->ActiveBaiNho2(false);
    seat->ActiveBaiNho3(false);
    if (i < points.size()) seat->SetKieuBaiBaiCao(static_cast<int32_t>(points[i]));
  }
}

// --- The result ---

void BanChoi_BaCay_BaiCao::Event_TinhKetQuaVanChoi(const table::EventData& e) {
  constexpr HanhDong kResult = HanhDong::TinhKetQua;
  const ParameterTable& p = e.parameters;
  // The deal and its clock stop first. Otherwise a deal still running could switch small cards
  // back on over the revealed hands, or start the flip countdown and bring back the user's
  // buttons.
  StopRoutine(DangChayChiaBai);
  if (dongHoDemNguoc) dongHoDemNguoc->DungDongHo();
  Hien(lblThongBao, false);
  for (const Ref<Object>* o : {&goLatBai, &btnGopGa, &togTuGopGa, &goDatCuoc}) Hien(*o, false);
  AnNutHanhDong();

  // Everything the pay-out needs is copied into this one record, since the routine keeps running
  // for seconds after the event has been handled.
  KetQua kq;
  // An event without a banker id leaves the known banker in place, and the pay-out uses him.
  if (const auto banker = net::Doc<int32_t>(p, Key(P::IDChuong), kResult)) IdChuong = *banker;
  kq.idchuong = IdChuong;
  kq.dsidnc = Uids(net::DocMang(p, Key(P::DSIDNguoiChoi), kResult));
  kq.dsidthua = Uids(net::DocMang(p, Key(P::DSIDThua), kResult));
  kq.dsidhoa = Uids(net::DocMang(p, Key(P::DSIDHoa), kResult));
  // Only whole rows are taken, so the winners' ids, gains and new balances have the same length
  // and index.
  const MangSongSong winners = DocMangSongSong(
      p, {Key(P::DSIDNguoiThang), Key(P::SoGoldThang), Key(P::DSGoldThang)}, kResult);
  for (size_t i = 0; i < winners.hang; ++i) {
    kq.idthang.push_back(winners.Uid(0, i));
    kq.sogoldthang.push_back(winners.cot[1][i]);
    kq.dsgoldcuancthang.push_back(winners.cot[2][i]);
  }
  // The draw ids read above are cut to the rows that also have a refund. With three ids and two
  // refunds both lists end up with two entries, which TraThuongCoHoa relies on when it indexes
  // them together.
  const MangSongSong draws =
      DocMangSongSong(p, {Key(P::DSIDHoa), Key(P::DSGoldTraNguoiHoa)}, kResult);
  kq.tienhoa.assign(draws.cot[1].begin(),
                    draws.cot[1].begin() + static_cast<ptrdiff_t>(draws.hang));
  kq.dsidhoa.resize(draws.hang);
  kq.dssogold = net::DocMang(p, Key(P::DSSoGoldCuaNC), kResult);
  kq.datlai = net::DocMang(p, Key(P::DSSoGoldDatLai), kResult);
  kq.chuong_tra = net::Doc<int64_t>(p, Key(P::SoGoldChuongPhaiTra), kResult).value_or(0);
  kq.chuong_thang = net::Doc<int64_t>(p, Key(P::SoGoldChuongThang), kResult).value_or(0);
  // The value -1 stands for nobody taking the kitty, and TraThuongCoGa then skips that step.
  kq.idnguoianga = net::Doc<int32_t>(p, Key(P::IDNgAnGa), kResult).value_or(-1);
  kq.sogoldncanga = net::Doc<int64_t>(p, Key(P::SoGoldNCAnGa), kResult).value_or(0);
  kq.ChuongPhaiTraTien = net::Doc<bool>(p, Key(P::ChuongPhaiTraTien), kResult).value_or(false);

  Status = table::TrangThaiBanChoi::ChuaChoi;
  core::UserInfor& user = core::UserInfor::getInst();
  const bool listed = std::find(ListUid.begin(), ListUid.end(), user.Uid) != ListUid.end();
  // This changes the user's own record, not the seats. The reveal below tests each seat's state,
  // which must still be DangChoi for its hand to show.
  user.trangThaiNguoiChoi = listed ? TrangThaiNguoiChoi::NgoiCho : TrangThaiNguoiChoi::DungXem;

  // A cards record that does not parse reveals no hand; the pay-out still runs.
  const Cards cards = DocBaiNguoiChoi(p, Key(P::BaiTatCaNC), kResult).value_or(Cards{});
  const std::vector<int64_t> points = net::DocMang(p, Key(P::TongDiemTatCaNC), kResult);
  StopRoutine(DangChayTraThuong);
  if (LaBaCay()) {
    // The hands are revealed before the record is moved into the routine, because the reveal still
    // needs its list of players.
    HienBaiTatCa(kq.dsidnc, cards, points, net::DocMang(p, Key(P::DSKQBaCay), kResult),
                 net::DocMang(p, Key(P::DSHeSo), kResult));
    DangChayTraThuong = StartRoutine(TraThuongCoGa(std::move(kq)));
  } else {
    HienBaiTatCaBaiCao(kq.dsidnc, cards, points);
    DangChayTraThuong = StartRoutine(TraThuongCoHoa(std::move(kq)));
  }
}

// Sends the stack staked at a seat to the target, shifted by a random amount of up to about 30
// units each way so that several stacks do not land on one point. With target (100, 50) and shifts
// 10 and -20 it lands at (90, 70). The seat number is checked first because it indexes the stack
// array.
void BanChoi_BaCay_BaiCao::BayChongChip(NguoiChoi_BaCay_BaiCao& seat, Vec3 target) {
  if (!CoGhe(seat.ViTriClient)) return;
  const float rx = static_cast<float>(core::Tool::TuyChon(-30, 30));
  const float ry = static_cast<float>(core::Tool::TuyChon(-30, 30));
  TraChip(ChipCuocGhe[static_cast<size_t>(seat.ViTriClient)], {target.x - rx, target.y - ry, 0});
  if (auto* sounds = core::Sounds_Manager::Instance()) core::Sounds_Manager::Play(sounds->allin);
}

// Brings the table to its final state whatever the animations showed: chips gone, bet panels
// closed, balances as the server listed them. A player past the end of the balance list keeps the
// figure on display.
void BanChoi_BaCay_BaiCao::KetThucTraThuong(const KetQua& kq) {
  XoaChipCuoc();
  GhiMocThoiGian(true);
  for (size_t i = 0; i < kq.dsidnc.size(); ++i) {
    NguoiChoi_BaCay_BaiCao* seat = Ghe(kq.dsidnc[i]);
    if (!seat) continue;
    seat->ActiveBetPanel(false);
    if (i < kq.dssogold.size()) seat->setDisplayBalance(kq.dssogold[i]);
  }
}

// The banker's part of both pay-outs: with `ChuongPhaiTraTien` the banker pays every winner
// (chips from the banker, the winner's own stack back to him), the winners' money changes show a
// second later and their balances a second after that; otherwise only the banker's gain shows.
// The banker's seat is looked up again here, as a banker who left meanwhile is skipped. `kq`
// lives in the calling routine, which waits for this one.
Routine BanChoi_BaCay_BaiCao::ChuongTraThuong(const KetQua& kq) {
  NguoiChoi_BaCay_BaiCao* banker = Ghe(kq.idchuong);
  if (!kq.ChuongPhaiTraTien) {
    if (banker) banker->HieuUngTienThayDoi(kq.chuong_thang, false);
    co_await Wait(1);
    co_return;
  }
  // The banker's payment is shown with the sign the server sent, unlike a loser's stake, which
  // TraThuongCoGa negates itself.
  if (banker) banker->HieuUngTienThayDoi(kq.chuong_tra, false);
  for (const int32_t uid : kq.idthang) {
    NguoiChoi_BaCay_BaiCao* seat = Ghe(uid);
    if (!seat) continue;
    // Without a seated banker no chips come from him, but the winner still gets his own stack
    // back.
    if (banker) ChuongTraChip(ViTriGhe(banker->ViTriClient), ViTriGhe(seat->ViTriClient), true);
    BayChongChip(*seat, ViTriGhe(seat->ViTriClient));
    seat->ActiveBetPanel(false);
  }
  co_await Wait(1);
  for (size_t i = 0; i < kq.idthang.size() && i < kq.sogoldthang.size(); ++i) {
    if (auto* seat = Ghe(kq.idthang[i])) seat->HieuUngTienThayDoi(kq.sogoldthang[i], false);
  }
  co_await Wait(1);
  for (size_t i = 0; i < kq.idthang.size() && i < kq.dsgoldcuancthang.size(); ++i) {
    if (auto* seat = Ghe(kq.idthang[i])) {
      seat->ActiveBetPanel(false);
      seat->setDisplayBalance(kq.dsgoldcuancthang[i]);
    }
  }
  co_await Wait(1);
}

// Runs the Ba Cay pay-out as a fixed sequence. With a kitty winner and a paying banker the waits
// add up to 0.5 + 2 + 1.5 + 3 = 7 s; with neither they are 2 + 1.5 + 1 = 4.5 s. Seats are looked
// up afresh after the waits, since a player may leave in between. Stopping the routine early also
// skips the final clean-up.
Routine BanChoi_BaCay_BaiCao::TraThuongCoGa(KetQua kq) {
  // 1. The kitty's winner.
  if (kq.idnguoianga != -1) {
    if (NguoiChoi_BaCay_BaiCao* winner = Ghe(kq.idnguoianga)) {
      const Vec3 at = ViTriGhe(winner->ViTriClient);
      // A kitty that differs from the table's Bet plays the full break and flies to the winner.
      // One equal to Bet is simply hidden, and six loose chips fly instead.
      if (kq.sogoldncanga != Bet) {
        GaVoCanh();
        if (aniGopGa) {
          // The callback runs after the move, when the board may no longer exist, so it holds a
          // Ref and checks it instead of capturing the board directly.
          Ref<BanChoi_BaCay_BaiCao> self(*this);
          core::Tool_Effect::Move_ObNotFrom(*aniGopGa, {at.x, at.y - 50, 0}, 0.5f, [self] {
            if (BanChoi_BaCay_BaiCao* board = self.get()) board->ChayHieuUngAnGa();
          });
        }
      } else {
        Hien(aniGopGa, false);
        if (table::BanChoi_TongQuan* hud = HUD()) {
          hud->HienAnDealer(true);
          hud->DealerNgoiIm();
        }
        for (int i = 1; i <= 6 && ListChipCuoc; ++i) {
          Object* chip =
              core::Tool::TaoDoiTuong(kMauChip, ListChipCuoc.get(), {1, 1, 1}, {0, 180, 0});
          if (!chip) break;
          if (auto* sprite = chip->GetComponent<platform::ui::Sprite>()) {
            sprite->set_sprite_name(
                "Chip" + std::to_string(core::Tool::TuyChon(1, banker::kSoHinhChip + 1)));
          }
          // Both times grow with i, from 0.15 and 0.05 for the first chip to 0.9 and 0.3 for the
          // sixth, which spreads the chips into a trail.
          core::Tool_Effect::MoveThenDelete(*chip, {at.x, at.y - 30, 0},
                                            0.15f * static_cast<float>(i),
                                            0.05f * static_cast<float>(i));
        }
      }
    }
    co_await Wait(0.5);
  }
  // 2. Stake adjustments: a negative entry raises the stake by its size.
  for (size_t i = 0; i < kq.dsidnc.size() && i < kq.datlai.size(); ++i) {
    NguoiChoi_BaCay_BaiCao* seat = Ghe(kq.dsidnc[i]);
    const int64_t d = kq.datlai[i];
    if (!seat || d >= 0) continue;
    // Subtracting the negative entry raises the stake: 1000 with -500 gives 1000 - (-500) = 1500.
    // This must precede step 3, which shows each loser's stake as his loss.
    const std::optional<int64_t> raised = core::CheckedSub(seat->getBetRound(), d);
    if (!raised) {
      platform::LogWarning("BanChoi_BaCay_BaiCao", "stake adjustment " + std::to_string(d) +
                                                       " of " + std::to_string(kq.dsidnc[i]) +
                                                       " does not fit; the stake stays");
      continue;
    }
    DatCuocGhe(*seat, *raised, std::nullopt);
  }
  co_await Wait(2);
  // 3. The losers pay the banker.
  NguoiChoi_BaCay_BaiCao* banker = Ghe(kq.idchuong);
  // With no banker seated the losers' stacks stay where they are until KetThucTraThuong clears
  // them.
  if (banker) {
    const Vec3 at = ViTriGhe(banker->ViTriClient);
    for (const int32_t uid : kq.dsidthua) {
      NguoiChoi_BaCay_BaiCao* seat = Ghe(uid);
      if (!seat) continue;
      BayChongChip(*seat, at);
      seat->ActiveBetPanel(false);
      seat->HieuUngTienThayDoi(-seat->getBetRound(), false);
    }
  }
  co_await Wait(1.5);
  // 4. The banker pays the winners, or only gains.
  co_await ChuongTraThuong(kq);
  // 5. The end.
  KetThucTraThuong(kq);
}

// The Bai Cao pay-out has no kitty and no stake adjustments. Losing stacks go to the banker and
// drawn stacks back to their owners together, the refunds show 2 s later, and the banker's part
// follows. The waits total 6 s when the banker pays and 4 s when he only gains.
Routine BanChoi_BaCay_BaiCao::TraThuongCoHoa(KetQua kq) {
  co_await Wait(1);
  GhiMocThoiGian(true);
  NguoiChoi_BaCay_BaiCao* banker = Ghe(kq.idchuong);
  if (banker) {
    const Vec3 at = ViTriGhe(banker->ViTriClient);
    for (const int32_t uid : kq.dsidthua) {
      NguoiChoi_BaCay_BaiCao* seat = Ghe(uid);
      if (!seat) continue;
      BayChongChip(*seat, at);
      seat->ActiveBetPanel(false);
      seat->ThietLapTrangThaiNC(TrangThaiNguoiChoi::NgoiCho);
    }
  }
  for (const int32_t uid : kq.dsidhoa) {
    NguoiChoi_BaCay_BaiCao* seat = Ghe(uid);
    if (!seat) continue;
    BayChongChip(*seat, ViTriGhe(seat->ViTriClient));
    seat->ActiveBetPanel(false);
    seat->ThietLapTrangThaiNC(TrangThaiNguoiChoi::NgoiCho);
  }
  co_await Wait(2);
  for (size_t i = 0; i < kq.dsidhoa.size(); ++i) {
    // The refund is indexed without a check of its own, so both lists must keep the equal length
    // given to them when the result was read.
    if (auto* seat = Ghe(kq.dsidhoa[i])) seat->HieuUngTienThayDoi(kq.tienhoa[i], false);
  }
  co_await ChuongTraThuong(kq);
  KetThucTraThuong(kq);
}

// --- The summary ---

std::string BanChoi_BaCay_BaiCao::ChuTongKet(size_t line, int64_t value) {
  static constexpr std::array<std::array<const char*, 3>, 4> kChu{{
      {"Gà:", "Lãi gà:", "Lỗ gà:"},
      {"Cược thường:", "Lãi thường:", "Lỗ thường:"},
      {"Đè:", "Lãi đè:", "Lỗ đè:"},
      {"Tổng:", "Tổng lãi:", "Tổng lỗ:"},
  }};
  if (line >= kChu.size()) return "";
  return kChu[line][value == 0 ? 0 : value > 0 ? 1 : 2];
}

// The sign is written here and the amount formatted without it, inside a colour tag: white for
// zero, yellow for a gain, red for a loss.
std::string BanChoi_BaCay_BaiCao::TienTongKet(int64_t value) {
  if (value == 0) return " [FFFFFFFF]0[-]";
  if (value > 0) return " [FBD603FF]+" + core::Tool_Format::Format_TienChu(value) + "[-]";
  // The smallest 64-bit value has no positive counterpart, so negating it would overflow. It is
  // shown as the largest value instead, one unit short.
  const int64_t size = value == INT64_MIN ? INT64_MAX : -value;
  return "[FF0000FF]-" + core::Tool_Format::Format_TienChu(size) + "[-]";
}

void BanChoi_BaCay_BaiCao::DienDongTongKet(size_t line, int64_t value) {
  if (line >= lblTD.size()) return;
  if (lblTD[line]) {
    lblTD[line]->set_text(ChuTongKet(line, value));
    lblTD[line]->object().SetActive(true);
  }
  if (lbltienTK[line]) {
    lbltienTK[line]->set_text(TienTongKet(value));
    lbltienTK[line]->object().SetActive(true);
  }
}

// The lines are hidden one by one as well as the panel, so that when the panel opens again it is
// empty and HienTongKet can fill it step by step.
void BanChoi_BaCay_BaiCao::AnTongKet() {
  for (size_t i = 0; i < lbltienTK.size(); ++i) {
    Hien(lbltienTK[i], false);
    Hien(lblTD[i], false);
  }
  Hien(goTongKet, false);
}

void BanChoi_BaCay_BaiCao::KetThucVanDau(const table::OperationResponse& r) {
  constexpr HanhDong kEnd = HanhDong::KetThucVanDau;
  const ParameterTable& p = r.parameters;
  auto v = [&](KetThucVanDauBaCay k) {
    // A figure missing from the response counts as 0 and gets the neutral wording.
    return net::Doc<int64_t>(p, static_cast<uint8_t>(k), kEnd).value_or(0);
  };
  AnTongKet();
  StopRoutine(DangChayTongKet);
  DangChayTongKet =
      StartRoutine(HienTongKet(v(KetThucVanDauBaCay::TienGa), v(KetThucVanDauBaCay::TienCuoc),
                               v(KetThucVanDauBaCay::TienDe), v(KetThucVanDauBaCay::Tong)));
}

Routine BanChoi_BaCay_BaiCao::HienTongKet(int64_t ga, int64_t cuoc, int64_t de, int64_t tong) {
  Hien(goTongKet, true);
  co_await Wait(0.5);
  DienDongTongKet(0, ga);
  DienDongTongKet(1, cuoc);
  co_await Wait(2.5);
  DienDongTongKet(2, de);
  co_await Wait(1);
  DienDongTongKet(3, tong);
}

}  // namespace bacay
