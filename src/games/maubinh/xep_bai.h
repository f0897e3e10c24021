#pragma once

// What the arranging panel shows of an arrangement, apart from its widgets: each chi's type and
// the cards that make it, whether the arrangement is mis-set and which marking shows, the front's
// special label (three straights or three flushes), which chi qualify for their highlight, and the
// sending order of a chi. The server judges every result; this only drives labels and warnings.

#include <array>
#include <optional>
#include <vector>

#include "games/maubinh/rules/poker_value.h"
#include "table/card/class_la_bai.h"

namespace games::maubinh {

using Cards = std::vector<table::Class_LaBai>;

// Which marking the panel shows.
enum class DanhDau {
  TrongThuTu,  // in order
  LungCuoi,    // chi 2 stronger than chi 3: chi 3 tinted, checks of chi 2 and 3 false
  LungDau,     // chi 1 stronger than chi 2: chi 2 tinted, checks of chi 1 and 2 false
};

// The front's own label when the three chi make a set.
enum class NhanChi1 { KhongCo, BaSanh, BaThung };

struct KetQuaXepBai {
  std::array<PokerCardType, 3> kieu{};
  std::array<Cards, 3> bai_kieu;  // the cards that make each chi's type
  int e2 = 0, e3 = 0;             // the evaluator values of chi 2 and chi 3 (lower is stronger)
  DanhDau danh_dau = DanhDau::TrongThuTu;
  bool lung = false;
  NhanChi1 nhan_chi1 = NhanChi1::KhongCo;
  std::array<bool, 3> hieu_ung{};  // the chi qualifies for its highlight (only when not lung)
  // Ace-chi only: the arrangement makes three straights or three flushes by itself.
  bool ba_sanh = false, ba_thung = false;
};

// The recompute of one arrangement (chi 1 of 3 cards, chi 2 and 3 of 5). `chi_at` applies the
// ace-chi rule between chi 2 and chi 3: among straights (or straight flushes) the ten-to-ace is
// highest, the ace-to-five second.
KetQuaXepBai TinhXepBai(const std::array<Cards, 3>& chi, bool chi_at);

// Chi 2 is at least as strong as chi 1 of the same type (ace high).
bool SoSanhCungKieu(const Cards& t2, const Cards& t1, Cards chi2, Cards chi1);
// The three front cards are of one suit.
bool Chi1CungChat(const Cards& chi1);
// The two back chi make three flushes with a one-suit front: both of a flush type, chi 3's type
// not below chi 2's.
bool HaiChiThung(PokerCardType t2, PokerCardType t3);
// Some card of the list has rank `rank`.
bool CoQuanBai(const Cards& cards, table::SoBai rank);
// The card numbers of one chi in sending order.
std::vector<int32_t> SapXepLaiBo(Cards cards);

}  // namespace games::maubinh
