// The Ba Cay and Bai Cao table: its life, the seats with their two layouts, the banker's seat,
// the reset between rounds, and the join with the restored round.
#include "games/bacay/ban_choi_ba_cay_bai_cao.h"

#include <algorithm>

#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "core/tool_format.h"
#include "core/ui/hien.h"
#include "games/bacay/ba_cay_enums.h"
#include "net/doc_khoa.h"
#include "net/send_data.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/label.h"
#include "table/ban_choi_tong_quan.h"
#include "table/effects/dong_ho_dem_nguoc.h"

namespace bacay {

using core::EnumGameId;
using core::Hien;
using core::UserInfor;
using net::HanhDong;
using platform::messaging::ParameterTable;
using K = ThamSoBanChoiBaCay;
using Vec3 = platform::engine::Vec3;

namespace {

// One seat's row of the layout: seat, stake panel, right-aligned label, card backs, item, chat
// bubble variant, opened cards, chip stack.
struct HangGhe {
  Vec3 nguoi, panel;
  bool phai;
  Vec3 la_bai, vat_pham;
  int32_t chat;
  // The chip place stays with the board in ViTriChipCuoc, while the other values are handed to the
  // seat by ThietLap.
  Vec3 diem, chip;
};

// The two seats of each side stand 185 apart, a frame's height and a margin: closer, the lower
// one's name plate lies on the upper one's balance. The card backs of the seats at the right fan
// out left of the avatar, clear of it, as those at the left fan out right of it.
constexpr std::array<HangGhe, 9> kChinGhe{{
    {{-65, -170}, {105, 95}, true, {110, 30}, {-60, 20}, 0, {115, 0}, {110, -58}},
    {{-345, -185}, {125, 5}, false, {35, 40}, {-60, 20}, 0, {60, 150}, {-268, -185}},
    {{-560, -50}, {120, -55}, false, {50, 15}, {-60, 20}, 1, {110, 20}, {-490, -110}},
    {{-560, 135}, {120, -55}, false, {50, 15}, {-60, 20}, 1, {110, 20}, {-490, 75}},
    {{-270, 225}, {110, -55}, true, {50, 15}, {-60, 20}, 1, {90, 20}, {-110, 165}},
    {{270, 225}, {-135, -55}, true, {-110, 15}, {60, 20}, 0, {-155, 20}, {185, 165}},
    {{560, 135}, {-140, -55}, true, {-110, 15}, {60, 20}, 0, {-175, 20}, {470, 75}},
    {{560, -50}, {-140, -55}, true, {-110, 15}, {60, 20}, 0, {-175, 20}, {470, -110}},
    {{340, -185}, {-125, 5}, true, {45, 40}, {-60, 20}, 1, {-140, 150}, {273, -185}},
}};

// The row number is the client seat index in both tables. Index 4, where XepChoChuong puts the
// banker, is at the right edge here but at the upper left in the nine-seat table, so reordering
// rows moves the banker's place.
constexpr std::array<HangGhe, 5> kNamGhe{{
    {{-65, -170}, {90, 95}, true, {110, 30}, {-60, 20}, 0, {115, 0}, {110, -58}},
    {{-560, 0}, {120, -55}, true, {50, 15}, {-60, 20}, 1, {110, 10}, {-390, -60}},
    {{-270, 225}, {110, -55}, true, {50, 15}, {-60, 20}, 1, {110, 10}, {-110, 170}},
    {{270, 225}, {-135, -55}, true, {-50, 15}, {60, 20}, 0, {-155, 10}, {185, 170}},
    {{560, 0}, {-140, -55}, true, {-50, 15}, {60, 20}, 0, {-175, 10}, {470, -60}},
}};

}  // namespace

// The board starts as Ba Cay; Awake changes GameId when the lobby opened Bai Cao.
BanChoi_BaCay_BaiCao::BanChoi_BaCay_BaiCao()
    : BanChoi_CoCai(EnumGameId::GBaCay, {.thanh_truot = &banker::kLuatBaCay,
                                         .giu_moi_choi_cuoi = true,
                                         .an_thong_bao_khi_dung_len = true}) {}

NguoiChoi_BaCay_BaiCao* BanChoi_BaCay_BaiCao::GheMinh() const {
  return Ghe(UserInfor::getInst().Uid);
}

// Gives null for an index outside listPlayer, for an empty entry and for a seat of another type,
// so callers test the result.
NguoiChoi_BaCay_BaiCao* BanChoi_BaCay_BaiCao::TimNguoiChoiTheoViTri(int32_t client) const {
  if (client < 0 || static_cast<size_t>(client) >= listPlayer.size()) return nullptr;
  return dynamic_cast<NguoiChoi_BaCay_BaiCao*>(listPlayer[static_cast<size_t>(client)].get());
}

void BanChoi_BaCay_BaiCao::Awake() {
  // One board serves both games; the lobby records which one it opens.
  if (core::LopLuuTruChung::getInst().GameIDCurrent == EnumGameId::GBaiCao) {
    GameId = EnumGameId::GBaiCao;
  }
  // The base Awake runs after the choice above, so it already sees the final GameId.
  BanChoi_CoCai::Awake();
}

void BanChoi_BaCay_BaiCao::Start() {
  if (BetSlider) BetSlider->set_number_of_steps(banker::kSoBuocBanDau);
}

void BanChoi_BaCay_BaiCao::OnEnable() {
  HienPanelDatCuoc(false);
  DatViTriNutTuGopGa(true);
  clicked = false;
  HienThanhTruot(false);
  Hien(ListChipCuoc, true);
  SoLaDaMo = 0;
  // Sent last, when the bet panel, the slider and the card counter already stand at their starting
  // values.
  net::SendData::DaVaoBan();
}

void BanChoi_BaCay_BaiCao::OnDisable() {
  // The deal, payout and summary routines are stopped before the base clears the visit, so none of
  // them goes on over a cleared table.
  StopRoutine(DangChayChiaBai);
  StopRoutine(DangChayTraThuong);
  StopRoutine(DangChayTongKet);
  // A hidden table screen is gone: nothing of a visit survives to the next.
  BanChoi_CoCai::OnDisable();
}

// --- Seats ---

void BanChoi_BaCay_BaiCao::TaoViTriNguoiChoi(int32_t seat_count) {
  // The base call comes first because ThietLapViTriBan places the seats it finds in listPlayer.
  BanChoi_Chung::TaoViTriNguoiChoi(seat_count);
  ThietLapViTriBan();
}

void BanChoi_BaCay_BaiCao::ThietLapViTriBan() {
  // Up to five players sit at the five-seat table, six to nine at the nine-seat one.
  const bool nine = MaxPlayer > 5;
  const HangGhe* rows = nine ? kChinGhe.data() : kNamGhe.data();
  SoGheBoCuc = nine ? 9 : 5;
  // A count outside the range is only logged and still gets a layout: 0 takes the five-seat rows,
  // a number that is too large the nine-seat rows.
  if (MaxPlayer < 1 || MaxPlayer > kSoGheToiDa) {
    platform::LogOnce(platform::LogLevel::kWarning, "BanChoi_BaCay_BaiCao", "seat count",
                      "seat count " + std::to_string(MaxPlayer) + " has no layout of its own");
  }
  // Only this array is cleared. After a change from nine seats to five, entries 5 to 8 of the
  // other arrays still hold the old rows, so they must be read with an index below SoGheBoCuc.
  ViTriNguoiChoi = {};
  for (int32_t i = 0; i < SoGheBoCuc; ++i) {
    const HangGhe& r = rows[i];
    ViTriNguoiChoi[i] = r.nguoi;
    ViTriPanelCuoc[i] = r.panel;
    CanPhaiNhanCuoc[i] = r.phai;
    ViTriLaBai[i] = r.la_bai;
    ViTriVatPhamGhe[i] = r.vat_pham;
    ChiSoPanelChat[i] = r.chat;
    ViTriDiem[i] = r.diem;
    ViTriChipCuoc[i] = r.chip;
  }
  // Seats beyond the layout's rows are left unplaced, and rows without a seat are skipped.
  const size_t n = std::min<size_t>(listPlayer.size(), static_cast<size_t>(SoGheBoCuc));
  for (size_t j = 0; j < n; ++j) {
    if (auto* seat = TimNguoiChoiTheoViTri(static_cast<int32_t>(j))) {
      seat->ThietLap(ViTriNguoiChoi[j], ViTriPanelCuoc[j], CanPhaiNhanCuoc[j], ViTriLaBai[j],
                     ViTriVatPhamGhe[j], ChiSoPanelChat[j], ViTriDiem[j]);
    }
  }
  XoaChipCuoc();
  // One empty chip list for each seat in use: a MaxPlayer of 7 gives seven, 12 is held to 9 and a
  // negative count gives none.
  ChipCuocGhe.assign(static_cast<size_t>(std::clamp(MaxPlayer, 0, SoGheBoCuc)), {});
}

// Brings the banker to seat kGheChuong by exchanging the players' data; the seat objects and their
// places on screen do not move. If player 12 is banker at index 2 and player 7 sits at index 4,
// then 12 ends at 4 and 7 at 2. A seat pointer taken before the call may therefore show another
// player afterwards, so look seats up again with Ghe.
void BanChoi_BaCay_BaiCao::XepChoChuong(int32_t banker) {
  const int32_t me = UserInfor::getInst().Uid;
  // The user keeps his own seat even as banker; only the mark moves to it.
  if (banker == me) {
    for (auto* seat : CacGhe()) seat->SetOwner(false);
    if (auto* mine = GheMinh()) mine->SetOwner(true);
    return;
  }
  NguoiChoi_BaCay_BaiCao* s = Ghe(banker);
  // With no seat found for the banker, the marks stay as they were.
  if (!s) return;
  NguoiChoi_BaCay_BaiCao* b = TimNguoiChoiTheoViTri(kGheChuong);
  auto mark_only = [&] {
    for (auto* seat : CacGhe()) seat->SetOwner(false);
    s->SetOwner(true);
  };
  // Without a seat at client index 4 (a small table) the banker keeps his own seat.
  if (!b || s == b || s == TimNguoiChoiTheoViTri(kGheChuong + 1)) {
    if (!b)
      platform::LogOnce(platform::LogLevel::kInfo, "BanChoi_BaCay_BaiCao", "no banker seat",
                        "no seat at client index 4: the banker stays where he sits");
    // Also the path for a banker who already sits at kGheChuong or at the index after it: his data
    // stays and only the mark changes.
    mark_only();
    return;
  }
  struct Nguoi {
    int32_t uid;
    std::string ten;
    int64_t gold, bet;
    TrangThaiNguoiChoi state;
    std::string avatar;
    int32_t item;
  };
  auto take = [&](const NguoiChoi_BaCay_BaiCao& seat) {
    return Nguoi{seat.Uid,    seat.TenHienThi, seat.Gold, seat.Bet, seat.trangThaiNguoiChoi,
                 seat.Avarta, seat.idVatPham};
  };
  auto put = [](NguoiChoi_BaCay_BaiCao& seat, const Nguoi& n) {
    seat.ThietLapDuLieu(n.uid, n.ten, n.gold, n.bet, n.state, n.avatar, n.item);
  };
  const Nguoi banker_data = take(*s);
  // A Uid of -1 marks an empty seat, so the banker moves in and the seat he leaves is emptied,
  // with no second player to exchange.
  if (b->Uid == -1) {
    put(*b, banker_data);
    for (auto* seat : CacGhe()) seat->SetOwner(false);
    b->SetOwner(true);
    s->ThietLapDuLieu(-1, "", 0, Bet, TrangThaiNguoiChoi::TrongKhong, "", 0);
    s->ThietLapTrangThaiNC(TrangThaiNguoiChoi::TrongKhong);
    return;
  }
  // Both players are copied before either seat is written. Reading this one after the first put
  // would leave the banker in both seats.
  const Nguoi other = take(*b);
  put(*b, banker_data);
  put(*s, other);
  for (auto* seat : CacGhe()) seat->SetOwner(false);
  b->SetOwner(true);
}

// --- Between rounds ---

void BanChoi_BaCay_BaiCao::ResetBanChoi() {
  // JoinBoardResponse runs this reset too, so whatever a join restores has to be set after it.
  XoaChipCuoc();
  AnTongKet();
  Hien(aniGopGa, false);
  if (table::BanChoi_TongQuan* hud = HUD()) {
    // The dealer and the kitty figure take turns: KhoiPhucVan hides the dealer when it shows a
    // kitty, and this brings the dealer back.
    hud->HienAnDealer(true);
    hud->DealerNgoiIm();
  }
  Hien(togTuGopGa, false);
  Hien(goLatBai, false);
  Hien(btnGopGa, false);
  for (auto* seat : CacGhe()) {
    seat->resetSumBet();
    seat->resetBetRound();
    seat->AnHienBetPanel(false);
    seat->ThietLapGopGa(false);
    seat->active2Card(false);
    seat->removeCard();
    seat->ResetAll();
  }
}

// --- Joining ---

void BanChoi_BaCay_BaiCao::JoinBoardResponse(const table::OperationResponse& r) {
  // The gate opens on every path, whatever the reply holds.
  const MoCongVaoBan mo_cong;
  constexpr HanhDong kJoin = HanhDong::VaoBan;
  const ParameterTable& p = r.parameters;

  if (dongHoDemNguoc) dongHoDemNguoc->DungDongHo();
  Hien(lblThongBao, false);
  DungGa();
  table::BanChoi_TongQuan* hud = HUD();
  if (hud) {
    hud->ThietLapNDDemNguocVanMoi(false);
    Hien(hud->btnDungLen, false);
    hud->CapNhatViTriThongTinBan(false);
  }
  HienPanelDatCuoc(false);
  DatViTriNutTuGopGa(true);
  for (const Ref<Object>* o :
       {&goLatBai, &btnLatBai, &btnNanBai, &aniGopGa, &btnGopGa, &btnCuocLai, &btnHuyCuoc}) {
    Hien(*o, false);
  }
  clicked = false;
  HienThanhTruot(false);
  Hien(ListChipCuoc, true);

  BanChoi_Chung::JoinBoardResponse(r);

  // Has to come before KhoiPhucVan, since it removes the cards, bets and kitty that the restore
  // puts on the table.
  ResetBanChoi();
  if (aniGopGa) aniGopGa->set_local_position({0, 180, 0});
  ThietLapViTriBan();

  const auto status = p.Get<uint8_t>(Key(K::TrangThaiBanChoi));
  if (hud) {
    Hien(hud->btnReady, false);
    Hien(hud->btnStart, false);
  }
  // A missing banker id is stored as -1.
  IdChuong = net::Doc<int32_t>(p, K::IDChuong, kJoin).value_or(-1);
  HeSoCuocToiDa = net::Doc<int32_t>(p, K::HeSoTangCuocToiDa, kJoin).value_or(0);
  DatGheTrongKhiVao();
  // The banker is placed before the round is restored. XepChoChuong carries over only a seat's
  // player data, so cards shown earlier would stay behind on the old seat.
  XepChoChuong(IdChuong);
  // A round is restored only when the state key is present and 0; a missing key leaves the freshly
  // reset table.
  if (status && *status == 0) KhoiPhucVan(p);
}

// Rebuilds a running round from the join reply: first the kitty, the bets and the user's own hand,
// whatever the phase, then the clock and controls by the phase in key 25. Phase 0 shows the closed
// cards, 1 opens the betting, 2 adds nothing, and other values lead to the result. It relies on
// the reset table and the final seating that JoinBoardResponse has prepared.
void BanChoi_BaCay_BaiCao::KhoiPhucVan(const ParameterTable& p) {
  constexpr HanhDong kJoin = HanhDong::VaoBan;
  const UserInfor& user = UserInfor::getInst();
  const bool in_list = std::find(ListUid.begin(), ListUid.end(), user.Uid) != ListUid.end();
  const bool playing = user.trangThaiNguoiChoi == TrangThaiNguoiChoi::DangChoi;
  const auto vong = net::Doc<uint8_t>(p, K::VongChoi, kJoin);

  if (LaBaCay()) {
    const int64_t kitty = net::Doc<int64_t>(p, K::SoGoldTrongGa, kJoin).value_or(0);
    if (kitty > 0) {
      if (lblTienGa) lblTienGa->set_text(core::Tool_Format::Format_TienPhay(kitty));
      Hien(aniGopGa, true);
      if (table::BanChoi_TongQuan* hud = HUD()) hud->HienAnDealer(false);
    }
    const std::vector<int64_t> paid = net::DocMang(p, K::DSIDGopGa, kJoin);
    const bool user_paid = std::find(paid.begin(), paid.end(), int64_t{user.Uid}) != paid.end();
    // Paying is offered only in phase 1, to a listed user who is playing and whose id is not among
    // those who paid. A missing phase also rules it out.
    const bool can_pay = vong && *vong == 1 && in_list && playing && !user_paid;
    Hien(btnGopGa, can_pay);
    Hien(togTuGopGa, can_pay);
  }

  // Row i pairs a player with his stake. Ids 11, 12, 13 with amounts 500 and 0 give two rows: 11
  // gets his bet, 12 has his panel hidden and 13 is dropped.
  const MangSongSong bets =
      DocMangSongSong(p, {Key(K::DSIDNCDaDatCuoc), Key(K::SoGoldNCDat)}, kJoin);
  for (size_t i = 0; i < bets.hang; ++i) {
    NguoiChoi_BaCay_BaiCao* seat = Ghe(bets.Uid(0, i));
    if (!seat) continue;
    const int64_t bet = bets.cot[1][i];
    if (bet <= 0) {
      seat->ActiveBetPanel(false);
      continue;
    }
    DatCuocGhe(*seat, bet, std::nullopt);
  }

  DiemNCChinh = net::Doc<int32_t>(p, K::TongDiemCuaNCChinh, kJoin).value_or(0);
  const std::vector<int32_t> players = Uids(net::DocMang(p, K::DSIDNguoiChoi, kJoin));
  const bool user_listed = std::find(players.begin(), players.end(), user.Uid) != players.end();
  const std::vector<int32_t> own_cards = LaBai(net::DocMang(p, K::MangBaiDuocChia, kJoin));
  NguoiChoi_BaCay_BaiCao* mine = GheMinh();
  // A first card of -1 stands for a hand that is not to be shown. The test for an empty list must
  // stay in front, as it guards the index.
  if (!own_cards.empty() && own_cards[0] != -1 && user_listed && mine &&
      mine->trangThaiNguoiChoi == TrangThaiNguoiChoi::DangChoi) {
    mine->setCards(own_cards, true);
    // The same number from the reply is read in two ways: as points in Ba Cay, as the kind of hand
    // in Bai Cao.
    if (LaBaCay()) {
      mine->SetDiemLatBaiBaCay(DiemNCChinh);
    } else {
      mine->SetKieuBaiBaiCao(DiemNCChinh);
    }
  }
  // The kitty, bets and own cards restored above stay; only the clock, controls and result are
  // left out.
  if (!vong) return BoQua(kJoin, "key 25 missing: no round phase restored");
  const int32_t seconds = net::Doc<int32_t>(p, K::TurnTime, kJoin).value_or(0);
  switch (*vong) {
    case 0:
      BatDauDemNguoc(seconds, "Bắt đầu lật bài");
      ResetDatCuoc();
      // The other players still in the round get three card backs. The user is skipped because his
      // hand was handled above.
      for (const int32_t uid : players) {
        NguoiChoi_BaCay_BaiCao* seat = Ghe(uid);
        if (!seat || uid == user.Uid || seat->trangThaiNguoiChoi != TrangThaiNguoiChoi::DangChoi) {
          continue;
        }
        seat->ActiveBaiNho1(true);
        seat->ActiveBaiNho2(true);
        seat->ActiveBaiNho3(true);
      }
      break;
    case 1:
      BatDauDemNguoc(seconds, "Bắt đầu đặt cược");
      // The banker does not bet, so he gets the same closed controls as someone who is only
      // watching. The flag clicked is true only while the panel is open.
      if (in_list && playing && user.Uid != IdChuong) {
        HienPanelDatCuoc(true);
        DatViTriNutTuGopGa(false);
        clicked = true;
      } else {
        DatViTriNutTuGopGa(true);
        HienPanelDatCuoc(false);
        clicked = false;
      }
      break;
    case 2:
      break;
    default:
      // A time of 0 or a missing one starts no clock, but the result is still shown.
      if (seconds > 0) BatDauDemNguoc(seconds, "Đếm ngược lật bài");
      Hien(btnGopGa, false);
      HienPanelDatCuoc(false);
      Hien(togTuGopGa, false);
      KhoiPhucKetQua(p);
      break;
  }
}

// Shows the end of a round to someone who joins during it. The hands and the summary are for Ba
// Cay only; the money changes at the end are shown in both games.
void BanChoi_BaCay_BaiCao::KhoiPhucKetQua(const ParameterTable& p) {
  constexpr HanhDong kJoin = HanhDong::VaoBan;
  const int32_t me = UserInfor::getInst().Uid;
  const std::vector<int32_t> ids = Uids(net::DocMang(p, K::DSIDNguoiChoi, kJoin));
  auto arr = [&](K k) { return net::DocMang(p, k, kJoin); };
  const std::vector<int64_t> points = arr(K::TongDiemTatCaNC);
  const std::vector<int64_t> changes = arr(K::SoGoldThangThua);
  if (LaBaCay()) {
    const auto cards = DocBaiNguoiChoi(p, Key(K::MangLaBaiNguoiChoi), kJoin);
    // Only the first card of the first hand is tested, and -1 there means that no hand is open.
    // Each test guards the index in the next one.
    if (cards && !cards->empty() && !(*cards)[0].empty() && (*cards)[0][0] != -1) {
      HienBaiTatCa(ids, *cards, points, arr(K::DSKQBaCay), arr(K::DSHeSo));
      // Someone who did not play sees the hands but not the summary.
      if (std::find(ids.begin(), ids.end(), me) != ids.end()) {
        Hien(goTongKet, true);
        // The order matters, as the position here is the line number given to DienDongTongKet. A
        // missing amount is filled in as 0.
        const K lines[] = {K::TienGaTongKet, K::TienCuocTongKet, K::TienDeTongKet, K::TongTienKQ};
        for (size_t i = 0; i < 4; ++i) {
          DienDongTongKet(i, net::Doc<int64_t>(p, lines[i], kJoin).value_or(0));
        }
      }
    }
  }
  // With 4 players and 3 changes the first three seats show theirs and the shortfall is logged;
  // surplus changes are ignored without a log.
  const size_t n = std::min(ids.size(), changes.size());
  if (n != ids.size()) BoQua(kJoin, "money changes shorter than the players: whole entries only");
  for (size_t i = 0; i < n; ++i) {
    if (NguoiChoi_BaCay_BaiCao* seat = Ghe(ids[i])) seat->HieuUngTienThayDoi(changes[i], false);
  }
}

}  // namespace bacay
