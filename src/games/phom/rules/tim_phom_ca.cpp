#include "games/phom/rules/tim_phom_ca.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "games/phom/rules/kiem_tra.h"
#include "games/phom/rules/sap_xep.h"

namespace games::phom {
namespace {

int RankSum(const NhomBai& cards) {
  return std::accumulate(cards.begin(), cards.end(), 0,
                         [](int sum, const BC& card) { return sum + card.So; });
}

// A selection under construction: candidate positions and the cards they cover.
class Selection {
 public:
  bool Disjoint(const NhomBai& meld) const { return TimPhomCa::KhongTrungBai(meld, cards_); }
  void Add(int position, const NhomBai& meld) {
    melds_.push_back(position);
    cards_.insert(cards_.end(), meld.begin(), meld.end());
  }
  int soPhom() const { return static_cast<int>(melds_.size()); }
  int soBai() const { return static_cast<int>(cards_.size()); }
  // More melds, or as many melds and more cards.
  bool BeatsAsSelection(const Selection& best) const {
    return soPhom() > best.soPhom() || (soPhom() == best.soPhom() && soBai() > best.soBai());
  }
  CacPhom Build(const TimPhomCa::DanhSachPhom& candidates) const {
    CacPhom result;
    for (int position : melds_) result.themPhom(candidates[position]);
    return result;
  }

 private:
  std::vector<int> melds_;
  NhomBai cards_;
};

// The block of cards from position i on that share its rank, marked taken, when it holds at least
// `minimum` cards.
std::optional<NhomBai> TakeSameRankBlock(const NhomBai& cards, int i, int minimum,
                                         std::vector<bool>& taken) {
  const int n = static_cast<int>(cards.size());
  int k = 1;
  while (i + k < n && cards[i + k].So == cards[i].So) ++k;
  if (k < minimum) return std::nullopt;
  for (int j = i; j < i + k; ++j) taken[j] = true;
  return NhomBai(cards.begin() + i, cards.begin() + i + k);
}

}  // namespace

bool TimPhomCa::baiTrongPhom(const BC& card, const NhomBai& cards) {
  return std::any_of(cards.begin(), cards.end(),
                     [&](const BC& other) { return other.GiongNhau(card); });
}

bool TimPhomCa::KhongTrungBai(const NhomBai& a, const NhomBai& b) {
  return std::none_of(a.begin(), a.end(), [&](const BC& card) { return baiTrongPhom(card, b); });
}

void TimPhomCa::ThemCacPhomNhoTrongPhomNgang(DanhSachPhom& candidates, const NhomBai& group) {
  candidates.push_back(group);
  if (group.size() != 4) return;
  for (std::size_t left_out = 0; left_out < 4; ++left_out) {
    NhomBai three;
    for (std::size_t i = 0; i < 4; ++i)
      if (i != left_out) three.push_back(group[i]);
    candidates.push_back(std::move(three));
  }
}

void TimPhomCa::ThemCacPhomNhoTrongPhomDoc(DanhSachPhom& candidates, const NhomBai& run) {
  for (std::size_t start = 0; start + 3 <= run.size(); ++start)
    for (std::size_t end = start + 3; end <= run.size(); ++end)
      candidates.emplace_back(run.begin() + static_cast<std::ptrdiff_t>(start),
                              run.begin() + static_cast<std::ptrdiff_t>(end));
}

TimPhomCa::DanhSachPhom TimPhomCa::TimTatCaPhomCoTheCo(NhomBai& hand) {
  SapXep::SapXepTuNhoDenTo(hand);
  const int n = static_cast<int>(hand.size());
  std::vector<bool> taken(hand.size(), false);
  DanhSachPhom candidates;

  // Same-rank groups: each block of three or more equal ranks.
  for (int i = 0; i < n - 2; ++i) {
    if (taken[i]) continue;
    if (const auto group = TakeSameRankBlock(hand, i, 3, taken))
      ThemCacPhomNhoTrongPhomNgang(candidates, *group);
  }

  // Runs: from each card not yet in a run, the next ranks of its suit, as far as they go.
  std::fill(taken.begin(), taken.end(), false);
  for (int i = 0; i < n - 2; ++i) {
    if (taken[i]) continue;
    std::vector<int> run = {i};
    int wanted = hand[i].So + 1;
    for (int j = i + 1; j < n; ++j) {
      if (hand[j].So == wanted && hand[j].Chat == hand[i].Chat) {
        run.push_back(j);
        ++wanted;
      } else if (hand[j].So > wanted) {
        break;
      }
    }
    if (run.size() < 3) continue;
    NhomBai cards;
    for (int j : run) {
      taken[j] = true;
      cards.push_back(hand[j]);
    }
    ThemCacPhomNhoTrongPhomDoc(candidates, cards);
  }

  // Largest first by an exchange pass (its order decides ties below), then by rank sum.
  for (std::size_t i = 0; i < candidates.size(); ++i)
    for (std::size_t j = i + 1; j < candidates.size(); ++j)
      if (candidates[i].size() < candidates[j].size()) std::swap(candidates[i], candidates[j]);
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const NhomBai& a, const NhomBai& b) { return RankSum(a) > RankSum(b); });
  return candidates;
}

CacPhom TimPhomCa::TimPhom(NhomBai& hand, const NhomBai& eaten, bool /*flag*/) {
  const DanhSachPhom candidates = TimTatCaPhomCoTheCo(hand);
  const int hand_size = static_cast<int>(hand.size());
  const auto disjoint = [&](int a, int b) { return KhongTrungBai(candidates[a], candidates[b]); };

  // Each eaten card claims, in order, the candidates still unclaimed that hold it.
  std::vector<bool> claimed(candidates.size(), false);
  std::vector<std::vector<int>> groups;
  for (const BC& card : eaten) {
    auto& group = groups.emplace_back();
    for (std::size_t i = 0; i < candidates.size(); ++i) {
      if (!claimed[i] && baiTrongPhom(card, candidates[i])) {
        claimed[i] = true;
        group.push_back(static_cast<int>(i));
      }
    }
  }
  std::vector<int> rest;
  for (std::size_t i = 0; i < candidates.size(); ++i)
    if (!claimed[i]) rest.push_back(static_cast<int>(i));

  // Adds every candidate of `rest` but `skip` that fits; true as soon as one addition makes the
  // selection cover the hand.
  const auto fill_from_rest = [&](Selection& selection, int skip) {
    for (int c : rest) {
      if (c == skip || !selection.Disjoint(candidates[c])) continue;
      selection.Add(c, candidates[c]);
      if (selection.soBai() >= hand_size) return true;
    }
    return false;
  };

  if (eaten.empty()) {
    if (rest.empty()) return CacPhom();
    Selection best;
    best.Add(rest.front(), candidates[rest.front()]);
    for (int s : rest) {
      Selection selection;
      selection.Add(s, candidates[s]);
      if (fill_from_rest(selection, s)) return selection.Build(candidates);
      if (selection.soBai() > best.soBai()) best = selection;
    }
    return best.Build(candidates);
  }

  Selection best;
  if (eaten.size() == 1) {
    for (int a : groups[0]) {
      const int a_size = static_cast<int>(candidates[a].size());
      if (best.soBai() < a_size) {
        if (best.Disjoint(candidates[a])) {
          best.Add(a, candidates[a]);
        } else if (best.soPhom() <= 1) {
          best = Selection();
          best.Add(a, candidates[a]);
        }
      }
      for (int r : rest) {
        if (!disjoint(a, r)) continue;
        Selection selection;
        selection.Add(a, candidates[a]);
        selection.Add(r, candidates[r]);
        // Only the additions of this pass can end the search; a + r alone is compared.
        if (fill_from_rest(selection, r)) return selection.Build(candidates);
        if (selection.BeatsAsSelection(best)) best = selection;
      }
    }
    return best.Build(candidates);
  }

  // Two or more eaten cards: a meld of the first, one of the second, then the first fitting
  // meld of the third eaten card (or, with exactly two, of the rest).
  const std::vector<int>& third_pool = eaten.size() >= 3 ? groups[2] : rest;
  for (int a : groups[0]) {
    for (int b : groups[1]) {
      if (!disjoint(a, b)) continue;
      Selection selection;
      selection.Add(a, candidates[a]);
      selection.Add(b, candidates[b]);
      for (int c : third_pool) {
        if (disjoint(c, a) && disjoint(c, b)) {
          selection.Add(c, candidates[c]);
          return selection.Build(candidates);
        }
      }
      if (selection.BeatsAsSelection(best)) best = selection;
    }
  }
  return best.Build(candidates);
}

CacCa TimPhomCa::TimCa(const NhomBai& cards, bool flag) {
  const int n = static_cast<int>(cards.size());
  std::vector<bool> taken(cards.size(), false);
  CacCa result;

  // Same-rank partial melds: each block of two or more equal ranks.
  for (int i = 0; i < n - 1; ++i) {
    if (taken[i]) continue;
    auto group = TakeSameRankBlock(cards, i, 2, taken);
    if (!group) continue;
    if (flag && KiemTraCa::soCayCoTheAnCaNgang(*group) == 0) {
      taken[i] = taken[i + 1] = false;  // nothing can complete it: give its first two back
      continue;
    }
    result.caNgang.themBoBai(std::move(*group));
  }

  // Chains of one suit among the cards left, each rank 1 or 2 above the last one taken.
  for (int i = 0; i < n - 1; ++i) {
    if (taken[i]) continue;
    int last = cards[i].So;
    NhomBai chain;
    for (int j = i + 1; j < n; ++j) {
      if (taken[j] || (cards[j].So != last + 1 && cards[j].So != last + 2) ||
          cards[j].Chat != cards[i].Chat)
        continue;
      if (chain.empty()) {
        chain.push_back(cards[i]);
        taken[i] = true;
      }
      chain.push_back(cards[j]);
      taken[j] = true;
      last = cards[j].So;
    }
    if (chain.size() >= 2) result.caDoc.themBoBai(std::move(chain));
  }
  return result;
}

}  // namespace games::phom
