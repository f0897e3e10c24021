// The end of a betting hand at a showdown: the last action, the cards shown with their hand names,
// the chips swept into the pots, then one result per winner (marks, sounds and pot shares). Sizes
// from the server are checked: what does not fit is cut or skipped with a log line.
#include <algorithm>

#include "core/result_records.h"
#include "core/session/user_infor.h"
#include "core/tool_format.h"
#include "core/ui/sounds_manager.h"
#include "games/poker/lieng/ban_choi_lieng.h"
#include "games/poker/poker/ban_choi_poker.h"
#include "games/poker/shared/cuoc_util.h"
#include "games/poker/shared/tham_so_cuoc.h"
#include "net/command_codes.h"
#include "net/dispatch/reply_util.h"
#include "net/doc_khoa.h"
#include "platform/localization/localization.h"
#include "platform/services/json_record.h"
#include "platform/ui/label.h"
#include "table/card/item_la_bai.h"
#include "table/effects/hieu_ung.h"
#include "table/effects/quan_ly_hieu_ung.h"

namespace games::poker {

using core::TrangThaiNguoiChoi;
using core::UserInfor;
using K46 = PhanHoiKetThucGame;
using K29 = PhanHoiTinhKQPoker;
using Ma = LoaiHanhDongCuocPoker;

namespace {

// Passed to the reads of the hand-end message, so that a skipped step is logged under the message
// it came from.
constexpr int32_t kTag46 = static_cast<int32_t>(net::HanhDong::KetThucVanDau);
constexpr int32_t kTag29 = static_cast<int32_t>(net::HanhDong::TinhKetQua);

}  // namespace

// The list is searched by the pot number stored in each entry, not by position, because erasing
// one pot moves the later ones up. A pot that is not on the table is ignored, so a repeated call
// does no harm. The plate is cleared through the entry's own pointer, so that has to happen before
// the entry is erased.
void BanChoi_Cuoc::XoaPotNgay(int32_t pot) {
  auto& pots = chip.DanhSachPot;
  auto it = std::find_if(pots.begin(), pots.end(), [pot](const auto& e) { return e.first == pot; });
  if (it == pots.end()) return;
  table::BoChipCuoc::ClearBetChip(it->second.get());
  pots.erase(it);
}

namespace {

bool Co(const std::vector<int32_t>& v, int32_t x) {
  return std::find(v.begin(), v.end(), x) != v.end();
}

}  // namespace

// The server's number is the index into the table, so the order of the keys must not change: 0
// gives BAICAO, 4 gives SANH, 8 gives SANHDONGCHAT. Anything outside 0 to 8 falls back to
// SANHCHUA, including the -1 that XuLyKetQua passes when the result carries no hand number.
std::string LayTenKieuBai(int32_t hand) {
  static constexpr const char* kTen[] = {"BAICAO", "MOTDOI", "HAIDOI", "BaLa",        "SANH",
                                         "DONGCHAT", "CULU", "TUQUY",  "SANHDONGCHAT"};
  const bool known = hand >= 0 && hand < static_cast<int32_t>(std::size(kTen));
  return platform::ui::Localize(known ? kTen[hand] : "SANHCHUA");
}

std::string LayTenKieuBaiLieng(int32_t kind) { return NguoiChoi_Lieng::ParseKieuBai(kind); }

// The win sound when the user won or watches, the lose sound otherwise.
void BanChoi_Cuoc::AmThangThua(int32_t winner) {
  auto* sounds = core::Sounds_Manager::Instance();
  if (!sounds) return;
  // A ViTriServer of -1 means the user has no seat, so a watcher hears the win sound whoever wins.
  const bool win = winner == UserInfor::getInst().Uid || UserInfor::getInst().ViTriServer == -1;
  if (GameId == core::EnumGameId::GLieng) {
    core::Sounds_Manager::Play(win ? sounds->Thang : sounds->Thua);
  } else {
    core::Sounds_Manager::Play(win ? sounds->PlayRandom("Thang", 9) : sounds->PlayRandom("Thua", 4));
  }
}

// Whether the user waits for the next hand or only watches depends on ListUid alone. The seat's
// own status is set separately in XuLyKetThucVan.
void BanChoi_Cuoc::TrangThaiNguoiDungSauVan() {
  UserInfor::getInst().trangThaiNguoiChoi = Co(ListUid, UserInfor::getInst().Uid)
                                                ? TrangThaiNguoiChoi::NgoiCho
                                                : TrangThaiNguoiChoi::DungXem;
}

// The order of the steps matters: the last bet is played out first, then the cards are shown while
// the seats still count as playing, then the chips are swept and the seats set to waiting, and
// last the pots take the server's amounts.
void BanChoi_Cuoc::XuLyKetThucVan(const table::EventData& e) {
  const auto& p = e.parameters;
  const bool lieng = GameId == core::EnumGameId::GLieng;
  chip.TienCacPot.clear();
  Status = table::TrangThaiBanChoi::ChuaChoi;
  AnThanhHanhDong();
  HienAnTuDong(false);

  const auto last = net::detail::ReadNumberInt(p, KhoaSo(K46::IDNguoiCuocCuoi), kTag46);
  const auto action = net::detail::ReadNumberInt(p, KhoaSo(K46::HanhDongCuoc), kTag46);
  // Both the uid and the action must be present and the uid must have a seat. Otherwise the last
  // action is left out and the rest of the hand end still runs.
  if (NguoiChoi_Cuoc* seat = last ? Ghe(*last) : nullptr; seat && action) {
    seat->KetThucLuot();
    const auto amount = net::detail::ReadNumberLong(p, KhoaSo(K46::TienChipNguoiVuaCuoc), kTag46);
    if (*action == static_cast<int32_t>(Ma::Fold)) {
      Am(&core::Sounds_Manager::BoLuot);
      // Taking the folder out of play here keeps his cards hidden: LatBaiNguoiChoi shows only
      // seats that are still DangChoi. The sweep further down passes him over for the same reason,
      // so his chips go to the pot in this branch.
      seat->ThietLapTrangThaiNC(TrangThaiNguoiChoi::NgoiCho);
      seat->MauAvatar(true);
      if (!seat->TenHienThi.empty()) seat->TenHienThi_(seat->TenHienThi);
      if (lieng) seat->TrangThaiChu(platform::ui::Localize("BOBAI"));
      chip.GomChipGheVaoPot(seat->ViTriClient, lieng ? 0.1f : 0.15f);
      seat->HienBangCuoc(false);
      BoBaiGhe(*seat);
    } else if (*action >= static_cast<int32_t>(Ma::Check) &&
               *action <= static_cast<int32_t>(Ma::AllIn)) {
      HienHanhDong(*seat, *action, true);
      // Within this range only a call or an all-in lays its amount on the seat here, and only when
      // the amount could be read. The sweep below then collects it with the seat's other chips.
      if ((*action == static_cast<int32_t>(Ma::Call) || *action == static_cast<int32_t>(Ma::AllIn)) &&
          amount) {
        DatChipGhe(seat->ViTriClient, *amount);
      }
    } else if (lieng) {
      seat->TrangThaiChu("");
    }
    if (auto gold = net::detail::ReadNumberLong(p, KhoaSo(K46::SoDuNguoiVuaCuoc), kTag46)) {
      seat->ThietLapTien(*gold);
    }
    seat->HienBangCuoc(false);
  }

  const std::vector<int32_t> shown = SoNguyen(p, KhoaSo(K46::ID), kTag46);
  // Has is asked first because the key may be absent. The list is then empty, and LatBaiNguoiChoi
  // checks each index against its size before using it.
  const std::vector<int32_t> hands =
      p.Has(KhoaSo(K46::HandResult)) ? SoNguyen(p, KhoaSo(K46::HandResult), kTag46)
                                     : std::vector<int32_t>{};
  // Must come before the loop that sets every occupied seat to NgoiCho, since both games' versions
  // skip a seat that is not DangChoi.
  LatBaiNguoiChoi(p, shown, hands, kTag46);
  TruocDonBaiKetThuc(p);

  for (int32_t uid : shown) {
    NguoiChoi_Cuoc* seat = Ghe(uid);
    if (!seat) continue;
    if (!seat->TenHienThi.empty()) seat->TenHienThi_(seat->TenHienThi);
    seat->HienBangCuoc(false);
    seat->TatCaBaiNho(false);
    seat->KetThucLuot();
    seat->onEnd();
  }
  for (NguoiChoi_Cuoc* seat : CacGhe()) {
    if (seat->Uid == -1) continue;
    // The status is tested before it is reset at the end of the same pass. A seat without chips
    // makes no sweep and no sound.
    if (seat->trangThaiNguoiChoi == TrangThaiNguoiChoi::DangChoi &&
        chip.SoChipGhe(seat->ViTriClient) > 0) {
      chip.GomChipGheVaoPot(seat->ViTriClient, 0.1f);
      Am(&core::Sounds_Manager::cuoc);
    }
    seat->HienBangCuoc(false);
    seat->ThietLapTrangThaiNC(TrangThaiNguoiChoi::NgoiCho);
  }
  // Comes after the sweeps, so the pots end on the server's split rather than on what the seats'
  // chips added up to. Without the key they stay as the sweeps left them.
  if (auto pots = net::detail::ReadIntegers(p, KhoaSo(K46::TienTrongMoiPot), kTag46)) {
    CapNhatPot(*pots);
  }
  TrangThaiNguoiDungSauVan();
}

void BanChoi_Cuoc::XuLyKetQua(const table::EventData& e) {
  const auto& p = e.parameters;
  // A deal still running would go on handing out cards over the result.
  StopRoutine(ChiaBaiDangChay);
  TruocKetQua();
  HienAnTuDong(false);
  const auto winner = net::detail::ReadNumberInt(p, KhoaSo(K29::ID), kTag29);
  // Without a winner there is nothing to mark or pay, but the result still goes on show, as it
  // does at the normal end.
  if (!winner) {
    DatHienKetQua(true);
    return;
  }
  const int32_t hand = net::detail::ReadNumberInt(p, KhoaSo(K29::HandResult), kTag29).value_or(-1);
  // The winning five cards come with Poker's results only; Lieng and Xi To send no such key.
  const std::vector<int32_t> five = GameId == core::EnumGameId::GPoker
                                        ? SoNguyen(p, KhoaSo(K29::Mang5BaiWin), kTag29)
                                        : std::vector<int32_t>{};
  HienThangThua(*winner, hand, five);
  NguoiChoi_Cuoc* seat = Ghe(*winner);
  // The winner may have no seat any more. The board marks and the removal of pots still happen
  // then, while the balance, the won amount and the chip flight are left out.
  if (seat) {
    if (auto gold = net::detail::ReadNumberLong(p, KhoaSo(K29::TongChipNC), kTag29)) {
      seat->ThietLapTien(*gold);
    }
    if (auto won = net::detail::ReadNumberLong(p, KhoaSo(K29::ChipThang), kTag29)) {
      seat->ThietLapNhanThang(*won, core::MauChu::Vang);
    }
    seat->HieuUngThangChung();
  }
  const std::vector<int32_t> pots = SoNguyen(p, KhoaSo(K29::MangViTriPotWin), kTag29);
  const std::vector<int32_t> sharers = SoNguyen(p, KhoaSo(K29::SoNguoiAnPot), kTag29);
  if (pots.size() != sharers.size()) {
    net::detail::Skipped(kTag29, "pots and their winner counts of unequal length");
  }
  // The two lists are paired by index. With pots {0, 1, 2} and counts {1, 2}, n is 2: pot 0 has a
  // single winner, pot 1 is shared by two, and pot 2 is left alone.
  const size_t n = std::min(pots.size(), sharers.size());
  // A pot this winner takes alone loses its plate at once; a shared one keeps it for the others.
  for (size_t i = 0; i < n; ++i) {
    if (sharers[i] == 1) XoaPotNgay(pots[i]);
  }
  if (seat) {
    for (size_t i = 0; i < n; ++i) chip.TraChipPot(seat->ViTriClient, pots[i], sharers[i]);
  }
  DatHienKetQua(true);
}

// --- Poker ---

void BanChoi_Poker::LatBaiNguoiChoi(const platform::messaging::ParameterTable& p,
                                    const std::vector<int32_t>& shown,
                                    const std::vector<int32_t>& hands, int32_t tag) {
  const std::vector<int32_t> cards = SoNguyen(p, KhoaSo(K46::BaiTatCaNguoiChoi), tag);
  // Counts the cards handed out, not the players, so it is not 2 * i. If the second of three shown
  // players is not playing, the first takes cards 0 and 1 and the third takes cards 2 and 3.
  size_t at = 0;
  bool short_logged = false;
  for (size_t i = 0; i < shown.size(); ++i) {
    NguoiChoi_Poker* seat = GhePoker(shown[i]);
    if (!seat || seat->trangThaiNguoiChoi != TrangThaiNguoiChoi::DangChoi) continue;
    // A player gets a full pair or nothing. With five cards, the third player fails the test (4 +
    // 2 > 5) and only has the bet panel hidden. The flag keeps this to one log line per message.
    if (at + 2 > cards.size()) {
      if (!short_logged) net::detail::Skipped(tag, "shown cards run out before the players");
      short_logged = true;
      seat->HienAnBangTienCuoc(false);
      continue;
    }
    const std::span<const int32_t> two(cards.data() + at, 2);
    at += 2;
    // The user's pair has already been stepped over, which keeps the next player's cards in place.
    // Only the hand name is shown for the user, taken by the player's index and not by the card
    // position.
    if (seat->Uid == UserInfor::getInst().Uid) {
      if (i < hands.size()) HienKieuBai(LayTenKieuBai(hands[i]));
    } else {
      seat->ThietLapMangBai(two);
    }
    seat->HienAnBangTienCuoc(false);
  }
}

void BanChoi_Poker::TruocDonBaiKetThuc(const platform::messaging::ParameterTable& p) {
  const auto more = net::Doc<bool>(p, K46::LayThemCardBoard, net::HanhDong::KetThucVanDau);
  // A missing key and a false one both leave the board as it is. When true, the board is hidden
  // and then laid out again from the message's list.
  if (!more || !*more) return;
  const std::vector<int32_t> board = SoNguyen(p, KhoaSo(K46::CardBoard), kTag46);
  AnBaiTrenBan();
  HienBaiTrenBan(board);
}

void BanChoi_Poker::HienKieuBai(const std::string& text) {
  HienAnKieuBai(true);
  if (lblKQ) lblKQ->set_text(text);
}

void BanChoi_Poker::onHandRank(const table::OperationResponse& r) {
  if (auto hand = net::detail::ReadNumberInt(r.parameters, 1,
                                             static_cast<int32_t>(net::HanhDong::HandRankHienTai))) {
    HienKieuBai(LayTenKieuBai(*hand));
  }
}

void BanChoi_Poker::TruocKetQua() { HienAnDealer(false); }

void BanChoi_Poker::HienThangThua(int32_t winner, int32_t hand, const std::vector<int32_t>& five) {
  // Every seat is wiped first because results arrive one per winner: the marks of an earlier
  // winner go, and only the latest one stays marked.
  for (NguoiChoi_Cuoc* base : CacGhe()) {
    auto* seat = dynamic_cast<NguoiChoi_Poker*>(base);
    if (!seat) continue;
    seat->ActiveMaskAva(true);
    seat->HienAn_Borderwin(false);
    seat->HienAn_ImgHandRank(false);
    seat->Active2Bai(false);
    for (auto& card : seat->ListCardItems) {
      if (card) card->ChuyenMauNenBai(false);
    }
  }
  for (size_t i = 0; i < BoardCardItems.size(); ++i) {
    if (!BoardCardItems[i]) continue;
    BoardCardItems[i]->ChuyenMauNenBai(false);
    // Board slots and card values are paired by index, and -1 marks a slot without a card, which
    // must never match. With five containing 30 and a board of {12, 30, -1}, only the second slot
    // lights up.
    if (i < MangBaiTrenBan.size() && MangBaiTrenBan[i] != -1 && Co(five, MangBaiTrenBan[i])) {
      BoardCardItems[i]->ChuyenMauNenBai(true);
      BoardCardItems[i]->SangToiBai(true);
    }
  }
  NguoiChoi_Poker* seat = GhePoker(winner);
  if (!seat) return;
  seat->ActiveMaskAva(false);
  if (!seat->TenHienThi.empty()) seat->ThietLapTenHienThi(seat->TenHienThi);
  const std::string name = LayTenKieuBai(hand);
  if (seat->quanlyHieuUng) seat->quanlyHieuUng->ChayHieuUng(table::HieuUng::Thang);
  HienAnThang(true, true, name);
  AmThangThua(winner);
  seat->HienAn_Borderwin(true);
  for (size_t i = 0; i < seat->ListCardItems.size() && i < seat->ListCards.size(); ++i) {
    auto& card = seat->ListCardItems[i];
    // A card that is not on show keeps the plain look from the wipe above, even if it is among the
    // winning five.
    if (!card || !card->object().active_self()) continue;
    card->ChuyenMauNenBai(false);
    if (Co(five, seat->ListCards[i].Value)) {
      card->ChuyenMauNenBai(true);
      card->SangToiBai(true);
    }
  }
}

// --- Lieng ---

void BanChoi_Lieng::LatBaiNguoiChoi(const platform::messaging::ParameterTable& p,
                                    const std::vector<int32_t>& shown,
                                    const std::vector<int32_t>& hands, int32_t tag) {
  const auto text = net::detail::Read<std::string>(p, KhoaSo(K46::BaiTatCaNguoiChoi), tag);
  // Without the text, or when it does not decode, no seat changes here and the caller goes on with
  // the sweep.
  if (!text) return;
  auto rows = platform::services::ReadJson<core::DsLaBaiNguoiChoi>(*text);
  if (!rows) {
    net::detail::Skipped(tag, "card rows that do not decode: " + rows.error().ToString());
    return;
  }
  const auto& cards = rows.value().LaBaiNguoiChoi;
  if (cards.size() < shown.size()) net::detail::Skipped(tag, "fewer card rows than players");
  // Row i belongs to shown[i], so a skipped player does not shift the cards of those after him.
  for (size_t i = 0; i < shown.size() && i < cards.size(); ++i) {
    NguoiChoi_Lieng* seat = GheLieng(shown[i]);
    if (!seat || seat->trangThaiNguoiChoi != TrangThaiNguoiChoi::DangChoi) continue;
    // A row that is empty or starts with -1 holds no cards to show. The empty test must come
    // first, since the second one reads the row's first element.
    if (cards[i].empty() || cards[i][0] == -1) continue;
    seat->SetCards(cards[i]);
    if (i < hands.size()) seat->SetTypeCard(hands[i]);
    seat->ActiveNenBetPanel(false);
  }
}

// The hand number and the five cards go unused: the hand type was put on the seat by
// LatBaiNguoiChoi, and all of the winner's cards light up.
void BanChoi_Lieng::HienThangThua(int32_t winner, int32_t, const std::vector<int32_t>&) {
  for (NguoiChoi_Cuoc* base : CacGhe()) {
    auto* seat = dynamic_cast<NguoiChoi_Lieng*>(base);
    if (!seat) continue;
    seat->ActiveMask(true);
    seat->HienAn_Borderwin(false);
    seat->ACtive_ImgHandRank(false);
    seat->Active2LaBai(false);
    for (auto& card : seat->ListCardItems) {
      if (card) card->SangToiBai(false);
    }
  }
  NguoiChoi_Lieng* seat = GheLieng(winner);
  if (!seat) return;
  seat->ActiveMask(false);
  if (!seat->TenHienThi.empty()) seat->SetUserName(seat->TenHienThi);
  AmThangThua(winner);
  // The loop above hid this picture on every seat, so it is turned on again for the winner alone.
  seat->ACtive_ImgHandRank(true);
  seat->HienAn_Borderwin(true);
  for (auto& card : seat->ListCardItems) {
    if (card) card->SangToiBai(true);
  }
}

}  // namespace games::poker
