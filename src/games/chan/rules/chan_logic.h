#pragma once

// Client-side Chan move checks on lists of bare card values. Each check looks for one kind of
// rule violation and answers its Vietnamese message, or "" when the move is clean. The server
// decides legality and the table shows the server's refusals; these checks stand beside it for
// whoever wants to test a move on the client.
//
// Terms: two cards of the same rank share So; equal cards share So and Chat (a chan pair); a ca
// partner of x has x's So and another Chat (a ca pair). Counts are of cards. The checks keep
// nothing between calls; only the grouping (ListQuanAnCa, and the checks built on it) writes,
// the Xep marks of the cards it is given.

#include <span>
#include <string>
#include <vector>

#include "games/chan/rules/quan_bai.h"

namespace games::chan {

class ChanLogic {
 public:
  using Cards = std::span<const QuanBai>;

  bool QuanCa(const QuanBai& x, const QuanBai& y) const;
  bool QuanChan(const QuanBai& x, const QuanBai& y) const;
  // The cards of `list` equal to c, in list order.
  std::vector<QuanBai> QuanAnChan(Cards list, const QuanBai& c) const;
  // The ca partners of c in `list`, in list order.
  std::vector<QuanBai> QuanAnCa(Cards list, const QuanBai& c) const;
  // Groups the hand and answers "chan:ca:lone", the numbers of cards in chan pairs, in ca pairs
  // and left alone (three or more of one rank outside any pair count in none).
  std::string ListQuanAnCa(std::span<QuanBai> list) const;

  std::string BoChanAnChan(Cards a, Cards b, const QuanBai& c) const;
  std::string BoChanAnCa(Cards a, Cards b, const QuanBai& c) const;
  // The other check of the same name: x and y equal while `a` holds a chan of x.
  std::string BoChanAnCa(Cards a, const QuanBai& x, const QuanBai& y) const;
  std::string BoCaAnCa(Cards a, Cards b, const QuanBai& c) const;
  std::string BoChanDanhChan(Cards b, const QuanBai& c) const;
  std::string CoChanCauCa(Cards a, const QuanBai& x, const QuanBai& y) const;
  std::string DanhCaAnCa(std::span<QuanBai> a) const;
  // Answers as DanhCaAnCa; the card takes no part.
  std::string XeCaAnCa(std::span<QuanBai> a, const QuanBai& c) const;
  std::string AnCaChuyenCho(std::span<QuanBai> a) const;
  // y takes no part.
  std::string AnChonCa(Cards a, const QuanBai& x, const QuanBai& y) const;
  // y takes no part.
  std::string ChiuDuocLaiAnThuong(Cards a, const QuanBai& x, const QuanBai& y) const;
  std::string LuatTreoChanh(Cards a, const QuanBai& x, const QuanBai& y) const;

 private:
  struct Dem {
    std::size_t chan = 0;
    std::size_t ca = 0;
    std::size_t le = 0;
  };
  Dem DemNhom(std::span<QuanBai> list) const;
};

}  // namespace games::chan
