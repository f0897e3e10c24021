/*
 * Tests Chan moves by counting, in lists of cards, those equal to a given card or sharing only its
 * rank. The checks on single cards go through QuanAnChan and QuanAnCa, while those on a whole hand
 * go through DemNhom, which regroups the hand on each call.
 */
#include "games/chan/rules/chan_logic.h"

#include "games/chan/rules/danh_sach_bai.h"

namespace games::chan {

bool ChanLogic::QuanCa(const QuanBai& x, const QuanBai& y) const {
  return x.SoQuanBai == y.SoQuanBai;
}

bool ChanLogic::QuanChan(const QuanBai& x, const QuanBai& y) const { return x == y; }

std::vector<QuanBai> ChanLogic::QuanAnChan(Cards list, const QuanBai& c) const {
  std::vector<QuanBai> out;
  for (const QuanBai& x : list) {
    // A copy of c that is itself in `list` counts too, so the checks' "size() >= 2" means two
    // equal cards within the list.
    if (QuanChan(x, c)) out.push_back(x);
  }
  return out;
}

std::vector<QuanBai> ChanLogic::QuanAnCa(Cards list, const QuanBai& c) const {
  std::vector<QuanBai> out;
  for (const QuanBai& x : list) {
    // The suit test keeps cards equal to c out, so a chan pair of c adds nothing here.
    if (QuanCa(x, c) && x.ChatQuanBai != c.ChatQuanBai) out.push_back(x);
  }
  return out;
}

ChanLogic::Dem ChanLogic::DemNhom(std::span<QuanBai> list) const {
  // PhanNhom rewrites the Xep marks, hence the mutable span. Groups of three or more are not
  // counted: two equal cards, a ca pair, three suits of one rank and one lone card give "2:2:1"
  // for eight cards.
  NhomBai n = PhanNhom(list);
  return {n.chan.size(), n.ca.size(), n.le.size()};
}

std::string ChanLogic::ListQuanAnCa(std::span<QuanBai> list) const {
  Dem d = DemNhom(list);
  return std::to_string(d.chan) + ":" + std::to_string(d.ca) + ":" + std::to_string(d.le);
}

std::string ChanLogic::BoChanAnChan(Cards a, Cards b, const QuanBai& c) const {
  return QuanAnChan(a, c).size() >= 2 && QuanAnChan(b, c).size() >= 2 ? "Bỏ chắn ăn chắn" : "";
}

std::string ChanLogic::BoChanAnCa(Cards a, Cards b, const QuanBai& c) const {
  return QuanAnCa(a, c).size() >= 2 && QuanAnChan(b, c).size() >= 2 ? "Bỏ chắn ăn cạ" : "";
}

std::string ChanLogic::BoChanAnCa(Cards a, const QuanBai& x, const QuanBai& y) const {
  return QuanChan(x, y) && QuanAnChan(a, x).size() >= 2 ? "Có chắn ăn chắn" : "";
}

std::string ChanLogic::BoCaAnCa(Cards a, Cards b, const QuanBai& c) const {
  return QuanAnCa(a, c).size() >= 2 && QuanAnCa(b, c).size() >= 2 ? "Bỏ cạ ăn cạ" : "";
}

std::string ChanLogic::BoChanDanhChan(Cards b, const QuanBai& c) const {
  return QuanAnChan(b, c).size() >= 2 ? "Bỏ chắn đánh chắn" : "";
}

std::string ChanLogic::CoChanCauCa(Cards a, const QuanBai& x, const QuanBai& y) const {
  return QuanCa(x, y) && QuanAnCa(a, x).size() >= 2 ? "Bỏ cạ ăn chắn" : "";
}

std::string ChanLogic::DanhCaAnCa(std::span<QuanBai> a) const {
  // Cards are counted, not pairs, so a single ca pair already reaches 2.
  return DemNhom(a).ca >= 2 ? "Đánh cạ ăn cạ" : "";
}

std::string ChanLogic::XeCaAnCa(std::span<QuanBai> a, const QuanBai&) const {
  return DanhCaAnCa(a);
}

std::string ChanLogic::AnCaChuyenCho(std::span<QuanBai> a) const {
  // The trailing space is part of the text as the table shows it.
  return DemNhom(a).le == 1 ? "Ăn cạ chuyển chờ " : "";
}

std::string ChanLogic::AnChonCa(Cards a, const QuanBai& x, const QuanBai&) const {
  return QuanAnCa(a, x).size() >= 2 ? "Lỗi chọn cạ ăn cạ" : "";
}

std::string ChanLogic::ChiuDuocLaiAnThuong(Cards a, const QuanBai& x, const QuanBai&) const {
  // Exactly three: two or four equal cards give no message.
  return QuanAnChan(a, x).size() == 3 ? "Lỗi ăn chíu" : "";
}

std::string ChanLogic::LuatTreoChanh(Cards a, const QuanBai& x, const QuanBai& y) const {
  // One card can meet both conditions: if x and y share a rank but not a suit, a copy of x in `a`
  // is also a ca partner of y.
  return QuanCa(x, y) && !QuanAnChan(a, x).empty() && !QuanAnCa(a, y).empty()
             ? "Đã bị lỗi treo tranh"
             : "";
}

}  // namespace games::chan
