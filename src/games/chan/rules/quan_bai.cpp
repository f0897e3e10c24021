/*
 * Turns Chan cards into text and text back into cards. Printing goes through the name tables or
 * the plain enum numbers. Parsing runs through DocTruongBai, which splits at the hyphens and hands
 * its fields to DocSo, and the four factories build a QuanBai or a LaBaiChan from the result.
 * Colour is not part of the text, so LaBaiDo works it out from rank and suit. Failure travels back
 * as std::nullopt at each step, and nothing here keeps state between calls.
 */
#include "games/chan/rules/quan_bai.h"

#include <array>
#include <limits>

namespace games::chan {
namespace {

// The index is the enumerator's number, here and in the two tables below: entry 7 is "Bat" because
// So::Bat is 7. Reordering a table without its enum would give cards a wrong display text.
constexpr std::array<std::string_view, 9> kTenSo = {"ChiChi", "Nhi",  "Tam", "Tu", "Ngu",
                                                    "Luc",    "That", "Bat", "Cuu"};
constexpr std::array<std::string_view, 4> kTenChat = {"VanVuong", "VanCheo", "Sach", "Khong"};
constexpr std::array<std::string_view, 23> kTenLuat = {"Khong",
                                                       "AnTreoTranh",
                                                       "ChiuDuocLaiAnThuong",
                                                       "AnChonCa",
                                                       "AnCaChuyenCho",
                                                       "CoChanCauCa",
                                                       "BoChanAnChan",
                                                       "BoChanAnCa",
                                                       "BoCaAnCa",
                                                       "BoChanDanhChan",
                                                       "DanhCaAnCa",
                                                       "XeCaAnCa",
                                                       "DanhMotQuanRoiAnDungQuanDo",
                                                       "DanhDoiChanDi",
                                                       "AnMotConRoiDanhDungConDo",
                                                       "AnCaRoiLaiAnChanCungHang",
                                                       "DanhCaRoiLaiAnCa",
                                                       "AnCaDanhConCungHang",
                                                       "AnLao",
                                                       "ULao",
                                                       "ChoChiRong",
                                                       "AnXongThiBiBao",
                                                       "ChuaChonQuanBaiDanh"};

template <std::size_t N>
std::string Ten(const std::array<std::string_view, N>& names, std::uint8_t value) {
  // With the nine rank names, 8 gives "Cuu" and 9 falls through to the text "9".
  if (value < N) return std::string(names[value]);
  return std::to_string(value);
}

// A field of decimal digits within [0, max], spaces around it allowed (lists from the server may
// put one after their commas); nullopt for an empty field, any other character or a number past
// max.
std::optional<std::int64_t> DocSo(std::string_view field, std::int64_t max) {
  while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
  while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
  if (field.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (char ch : field) {
    if (ch < '0' || ch > '9') return std::nullopt;
    value = value * 10 + (ch - '0');
    // Tested after each digit, so value stays at most max * 10 + 9 and a long row of digits cannot
    // overflow: with max 255, "2560" already fails at 256.
    if (value > max) return std::nullopt;
  }
  return value;
}

}  // namespace

std::string TenSo(So so) { return Ten(kTenSo, static_cast<std::uint8_t>(so)); }
std::string TenChat(Chat chat) { return Ten(kTenChat, static_cast<std::uint8_t>(chat)); }
std::string TenLuat(LuatDanhBai luat) { return Ten(kTenLuat, static_cast<std::uint8_t>(luat)); }

bool LaBaiDo(So so, Chat chat) {
  // Tested first because the suit does not matter for this rank. For Bat and Cuu it does: a Bat of
  // VanCheo is black.
  if (so == So::ChiChi) return true;
  return (so == So::Bat || so == So::Cuu) && (chat == Chat::VanVuong || chat == Chat::Sach);
}

std::string DangTruyen(So so, Chat chat) {
  return std::to_string(static_cast<int>(so)) + "-" + std::to_string(static_cast<int>(chat));
}

std::string DangHienThi(So so, Chat chat) { return TenSo(so) + "-" + TenChat(chat); }

std::optional<TruongBai> DocTruongBai(std::string_view text, bool third) {
  // Split at "-": a text with fewer fields than wanted fails ("7" has one, "7-" two).
  std::array<std::string_view, 3> fields;
  const std::size_t wanted = third ? 3 : 2;
  std::size_t count = 0;
  for (std::size_t start = 0; count < wanted && start <= text.size(); ++count) {
    const std::size_t dash = text.find('-', start);
    const std::size_t end = dash == std::string_view::npos ? text.size() : dash;
    fields[count] = text.substr(start, end - start);
    // Steps over the hyphen. After the last field start is size + 1, which ends the loop: "7-2"
    // with three fields wanted has starts 0, 2 and 4, so count stops at 2 and the text fails.
    start = end + 1;
  }
  if (count < wanted) return std::nullopt;
  auto so = DocSo(fields[0], 255);
  auto chat = DocSo(fields[1], 255);
  if (!so || !chat) return std::nullopt;
  // The casts accept numbers without an enumerator, and cua_chi keeps its default of 1 unless a
  // third field is read.
  TruongBai out{static_cast<So>(*so), static_cast<Chat>(*chat)};
  if (third) {
    auto cua_chi = DocSo(fields[2], std::numeric_limits<std::int32_t>::max());
    if (!cua_chi) return std::nullopt;
    out.cua_chi = static_cast<std::int32_t>(*cua_chi);
  }
  return out;
}

std::optional<QuanBai> QuanBai::FromString(std::string_view text) {
  auto f = DocTruongBai(text, false);
  if (!f) return std::nullopt;
  return QuanBai(f->so, f->chat);
}

std::optional<QuanBai> QuanBai::FromStringEvent(std::string_view text) {
  auto f = DocTruongBai(text, true);
  if (!f) return std::nullopt;
  // The constructor that takes the third field does not work out the colour, so it is passed in.
  return QuanBai(f->so, f->chat, LaBaiDo(f->so, f->chat), f->cua_chi);
}

// The index comes from the caller, not from the text, and is stored unchanged.
std::optional<LaBaiChan> LaBaiChan::FromString(std::string_view text, std::int32_t index) {
  auto f = DocTruongBai(text, false);
  if (!f) return std::nullopt;
  return LaBaiChan(f->so, f->chat, LaBaiDo(f->so, f->chat), index);
}

std::optional<LaBaiChan> LaBaiChan::FromStringEvent(std::string_view text, std::int32_t index) {
  auto f = DocTruongBai(text, true);
  if (!f) return std::nullopt;
  return LaBaiChan(f->so, f->chat, LaBaiDo(f->so, f->chat), f->cua_chi, index);
}

}  // namespace games::chan
