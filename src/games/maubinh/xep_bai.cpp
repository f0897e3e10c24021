/*
 * Turns three chi into one result record: TinhXepBai finds each chi's type, compares chi 2 with
 * chi 3 by evaluator value and chi 1 with chi 2 by type, then derives labels and highlights from
 * the outcome. Evaluator values fall as strength grows while PokerCardType numbers rise, so the
 * two comparisons point in opposite directions. SapXepLaiBo stands apart and only orders the cards
 * of a single chi. No state is kept between calls.
 */
#include "games/maubinh/xep_bai.h"

#include <algorithm>

#include "core/tool.h"
#include "games/maubinh/rules/luat_mau_binh.h"
#include "games/maubinh/rules/mau_binh_card.h"
#include "games/maubinh/rules/mau_binh_rule.h"

namespace games::maubinh {

using table::SoBai;
using T = PokerCardType;

namespace {

// The size check keeps the fixed indexes in range. The 0 given for any other size lies outside
// 1..7462, so neither LaSanhThuong nor LaThungPhaSanh takes it for a straight.
int Eval(const Cards& chi) {
  if (chi.size() != 5) return 0;
  std::array<MauBinhCard, 5> cards{MauBinhCard(chi[0].Value, 0), MauBinhCard(chi[1].Value, 1),
                                   MauBinhCard(chi[2].Value, 2), MauBinhCard(chi[3].Value, 3),
                                   MauBinhCard(chi[4].Value, 4)};
  return MauBinhRule::Inst().Eval5Hand(cards);
}

// Two to king 1..12, the ace 13.
int GiaTri(const table::Class_LaBai& c) {
  return c.Rank == SoBai::ACE ? 13 : static_cast<int>(c.Rank);
}

bool LaSanhThuong(int e) { return e >= 1600 && e <= 1609; }
bool LaThungPhaSanh(int e) { return e >= 1 && e <= 10; }

bool LaSanh(T t) {
  return t == T::STRAIGHT || t == T::STRAIGHT_2 || t == T::STRAIGHT_FLUSH ||
         t == T::STRAIGHT_FLUSH_SMALL || t == T::STRAIGHT_FLUSH_BIG;
}
bool LaThung(T t) {
  return t == T::FLUSH || t == T::STRAIGHT_FLUSH || t == T::STRAIGHT_FLUSH_SMALL ||
         t == T::STRAIGHT_FLUSH_BIG;
}

void DescendingByValue(Cards& cards) {
  core::Tool::SapXep(
      cards, [](const table::Class_LaBai& c) { return c.Value; }, core::Dir::DECENDING);
}

// Middle against back: the evaluator decides (lower is stronger).
DanhDau TheoGiaTri(int e2, int e3) { return e2 < e3 ? DanhDau::LungCuoi : DanhDau::TrongThuTu; }

// The ace rule replaces the evaluator only when both chi are plain straights or both are straight
// flushes. Chi 3 with ace to five (1609) behind chi 2 with nine to king (1601) is mis-set by
// value, yet a3 without a2 makes it in order. With an ace in both, the king tells ten-to-ace from
// ace-to-five.
DanhDau LuatAt(const KetQuaXepBai& k) {
  const bool mot_dai =
      (LaSanhThuong(k.e2) && LaSanhThuong(k.e3)) || (LaThungPhaSanh(k.e2) && LaThungPhaSanh(k.e3));
  if (!mot_dai) return TheoGiaTri(k.e2, k.e3);
  const Cards& t2 = k.bai_kieu[1];
  const Cards& t3 = k.bai_kieu[2];
  const bool a2 = CoQuanBai(t2, SoBai::ACE), a3 = CoQuanBai(t3, SoBai::ACE);
  if (a3 && a2) {
    const bool k2 = CoQuanBai(t2, SoBai::KING), k3 = CoQuanBai(t3, SoBai::KING);
    if (k3 && !k2) return DanhDau::TrongThuTu;
    if (!k3 && k2) return DanhDau::LungCuoi;
    return TheoGiaTri(k.e2, k.e3);
  }
  if (a3) return DanhDau::TrongThuTu;
  if (a2) return DanhDau::LungCuoi;
  return TheoGiaTri(k.e2, k.e3);
}

}  // namespace

bool CoQuanBai(const Cards& cards, SoBai rank) {
  return std::any_of(cards.begin(), cards.end(), [rank](const auto& c) { return c.Rank == rank; });
}

bool Chi1CungChat(const Cards& chi1) {
  if (chi1.size() != 3) return false;
  return chi1[0].Suit == chi1[1].Suit && chi1[1].Suit == chi1[2].Suit;
}

bool HaiChiThung(T t2, T t3) {
  return LaThung(t2) && LaThung(t3) && static_cast<int>(t3) >= static_cast<int>(t2);
}

// The first cards of the two type lists decide if their ranks differ: a pair of nines (8) beats a
// pair of eights (7). Otherwise the whole chi are compared from the top, up to the shorter one. A
// full tie gives true, so it does not count as mis-set. chi2 and chi1 are copies, so sorting them
// leaves the caller's order alone.
bool SoSanhCungKieu(const Cards& t2, const Cards& t1, Cards chi2, Cards chi1) {
  if (!t2.empty() && !t1.empty()) {
    const int a = GiaTri(t2.front()), b = GiaTri(t1.front());
    if (a != b) return a > b;
  }
  DescendingByValue(chi2);
  DescendingByValue(chi1);
  for (size_t i = 0; i < chi1.size() && i < chi2.size(); ++i) {
    const int a = GiaTri(chi2[i]), b = GiaTri(chi1[i]);
    if (a != b) return a > b;
  }
  return true;
}

KetQuaXepBai TinhXepBai(const std::array<Cards, 3>& chi, bool chi_at) {
  KetQuaXepBai k;
  for (size_t i = 0; i < 3; ++i) {
    k.kieu[i] = LuatMauBinh::LayLaBaiTotNhat(chi[i]).Type;
    k.bai_kieu[i] = LuatMauBinh::getCardsByType(k.kieu[i], chi[i]).value_or(Cards{});
  }
  k.e2 = Eval(chi[1]);
  k.e3 = Eval(chi[2]);
  k.danh_dau = chi_at ? LuatAt(k) : TheoGiaTri(k.e2, k.e3);
  // The front is tested only when chi 2 and 3 are in order, so LungCuoi takes precedence if both
  // faults exist. A pair in front (2) against a high card in the middle (1) gives LungDau.
  if (k.danh_dau == DanhDau::TrongThuTu) {
    const int t1 = static_cast<int>(k.kieu[0]), t2 = static_cast<int>(k.kieu[1]);
    if (t2 < t1) {
      k.danh_dau = DanhDau::LungDau;
    } else if (t2 == t1 && !SoSanhCungKieu(k.bai_kieu[1], k.bai_kieu[0], chi[1], chi[0])) {
      k.danh_dau = DanhDau::LungDau;
    }
  }
  k.lung = k.danh_dau != DanhDau::TrongThuTu;
  // This label goes by evaluator value, so straight flushes do not count, and it is set even when
  // the arrangement is mis-set. ba_sanh below goes by type, which admits straight flushes, and
  // needs lung to be false.
  if (LaSanhThuong(k.e2) && LaSanhThuong(k.e3) && LuatMauBinh::SanhBaLa(chi[0])) {
    k.nhan_chi1 = NhanChi1::BaSanh;
  }
  if (chi_at) {
    k.ba_sanh = !k.lung && LuatMauBinh::SanhBaLa(chi[0]) && LaSanh(k.kieu[1]) && LaSanh(k.kieu[2]);
    k.ba_thung = !k.lung && Chi1CungChat(chi[0]) && HaiChiThung(k.kieu[1], k.kieu[2]);
  }
  if (Chi1CungChat(chi[0]) && HaiChiThung(k.kieu[1], k.kieu[2])) k.nhan_chi1 = NhanChi1::BaThung;
  if (!k.lung) {
    // Chi 2 and 3 qualify from STRAIGHT (5) upwards. The front qualifies with THREE_OF_KIND (4) or
    // with a label, so nhan_chi1 must be final by now.
    k.hieu_ung[2] = static_cast<int>(k.kieu[2]) > static_cast<int>(T::THREE_OF_KIND);
    k.hieu_ung[1] = static_cast<int>(k.kieu[1]) > static_cast<int>(T::THREE_OF_KIND);
    k.hieu_ung[0] = k.nhan_chi1 != NhanChi1::KhongCo ||
                    static_cast<int>(k.kieu[0]) > static_cast<int>(T::TWO_PAIR);
  }
  return k;
}

std::vector<int32_t> SapXepLaiBo(Cards cards) {
  std::vector<int32_t> out;
  auto all = [&out](const Cards& list) {
    for (const auto& c : list) out.push_back(c.Value);
  };
  auto remove = [](Cards& from, const Cards& taken) {
    for (const auto& t : taken) {
      auto it = std::find_if(from.begin(), from.end(),
                             [&t](const auto& c) { return c.Value == t.Value; });
      if (it != from.end()) from.erase(it);
    }
  };
  if (cards.size() == 3 && LuatMauBinh::SanhBaLa(cards)) {
    LuatMauBinh::sortCards(cards, core::Dir::ASCENDING);
    all(cards);
    return out;
  }
  const T type = LuatMauBinh::LayLaBaiTotNhat(cards).Type;
  if (LaSanh(type)) {
    LuatMauBinh::sortCards(cards, core::Dir::ASCENDING);
    all(cards);
  } else if (type == T::FLUSH) {
    LuatMauBinh::sortCards(cards, core::Dir::DECENDING);
    all(cards);
  } else {
    // A full house leads with its three of a kind whatever the ranks: 7 7 7 K K goes out as the
    // sevens, then the kings.
    Cards head = LuatMauBinh::getCardsByType(type == T::FULL_HOUSE ? T::THREE_OF_KIND : type, cards)
                     .value_or(Cards{});
    if (type != T::FULL_HOUSE) LuatMauBinh::sortCards(head, core::Dir::DECENDING);
    all(head);
    // Taking the head out by card number keeps a card from being sent twice.
    remove(cards, head);
    LuatMauBinh::sortCards(cards, core::Dir::DECENDING);
    all(cards);
  }
  return out;
}

}  // namespace games::maubinh
