#pragma once

// The Chan card: a rank (So) and a suit (Chat), sent by the server as short texts. Two value
// types hold one: QuanBai, a bare value for views and checks, and LaBaiChan, a card in play that
// also records the pool position of the widget showing it, whether the user picked it, a
// grouping mark and a rule code. They share the value fields and the three text forms:
//
//   wire form         "7-2"     So number, hyphen, Chat number   toQuanBai / FromString
//   three-field form  "7-2-0"   ... hyphen, IsCuaChi             FromStringEvent
//   display form      "Bat-Sach" member names                   ToString
//
// The display form is the card's key on the client: lists match cards by it and the card
// pictures are named by it. Numbers inside the byte but outside an enumeration are kept as they
// are and print as their decimal number ("9-Sach").
//
// A text that does not parse gives no card (std::nullopt); callers skip such a card.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace games::chan {

enum class So : std::uint8_t {
  ChiChi = 0,
  Nhi = 1,
  Tam = 2,
  Tu = 3,
  Ngu = 4,
  Luc = 5,
  That = 6,
  Bat = 7,
  Cuu = 8,
};

enum class Chat : std::uint8_t {
  VanVuong = 0,
  VanCheo = 1,
  Sach = 2,
  Khong = 3,
};

// A play-rule violation; the member names are also the keys of the refusal texts.
enum class LuatDanhBai : std::uint8_t {
  Khong = 0,
  AnTreoTranh = 1,
  ChiuDuocLaiAnThuong = 2,
  AnChonCa = 3,
  AnCaChuyenCho = 4,
  CoChanCauCa = 5,
  BoChanAnChan = 6,
  BoChanAnCa = 7,
  BoCaAnCa = 8,
  BoChanDanhChan = 9,
  DanhCaAnCa = 10,
  XeCaAnCa = 11,
  DanhMotQuanRoiAnDungQuanDo = 12,
  DanhDoiChanDi = 13,
  AnMotConRoiDanhDungConDo = 14,
  AnCaRoiLaiAnChanCungHang = 15,
  DanhCaRoiLaiAnCa = 16,
  AnCaDanhConCungHang = 17,
  AnLao = 18,
  ULao = 19,
  ChoChiRong = 20,
  AnXongThiBiBao = 21,
  ChuaChonQuanBaiDanh = 22,
};

// Member names; a value outside the enumeration gives its decimal number.
std::string TenSo(So so);
std::string TenChat(Chat chat);
std::string TenLuat(LuatDanhBai luat);

// Red: Chi chi of any suit, and Bat or Cuu of VanVuong or Sach. Every other card is black.
bool LaBaiDo(So so, Chat chat);

// "So-Chat" by number and by name.
std::string DangTruyen(So so, Chat chat);
std::string DangHienThi(So so, Chat chat);

// The fields of a wire or three-field text, or nullopt when it does not parse: the first two
// fields must be decimal numbers 0..255 (leading zeros and spaces around allowed); with `third`, a
// third field must follow and be a decimal 32-bit number. Fields past those read are ignored.
struct TruongBai {
  So so;
  Chat chat;
  std::int32_t cua_chi = 1;
};
std::optional<TruongBai> DocTruongBai(std::string_view text, bool third);

class QuanBai {
 public:
  So SoQuanBai;
  Chat ChatQuanBai;
  bool DoHayDen;
  bool Xep = false;
  std::int32_t IsCuaChi = 1;

  QuanBai(So so, Chat chat) : QuanBai(so, chat, LaBaiDo(so, chat)) {}
  QuanBai(So so, Chat chat, bool red) : QuanBai(so, chat, red, 1) {}
  QuanBai(So so, Chat chat, bool red, std::int32_t cua_chi)
      : SoQuanBai(so), ChatQuanBai(chat), DoHayDen(red), IsCuaChi(cua_chi) {}

  static std::optional<QuanBai> FromString(std::string_view text);
  static std::optional<QuanBai> FromStringEvent(std::string_view text);

  std::string toQuanBai() const { return DangTruyen(SoQuanBai, ChatQuanBai); }
  std::string ToString() const { return DangHienThi(SoQuanBai, ChatQuanBai); }
  // 0 when rank and suit are equal, else 1: an equality test, not an order.
  int CompareTo(const QuanBai& other) const { return *this == other ? 0 : 1; }
  bool operator==(const QuanBai& other) const {
    return SoQuanBai == other.SoQuanBai && ChatQuanBai == other.ChatQuanBai;
  }
};

class LaBaiChan {
 public:
  So SoQuanBai;
  Chat ChatQuanBai;
  bool DoHayDen;
  bool Xep = false;
  std::int32_t IsCuaChi = 1;
  std::int32_t Index = 0;  // the pool position of the widget that shows the card
  bool Selected = false;
  LuatDanhBai LuatAnCa = LuatDanhBai::Khong;

  LaBaiChan(So so, Chat chat) : LaBaiChan(so, chat, LaBaiDo(so, chat), 1, 0) {}
  LaBaiChan(So so, Chat chat, bool red, std::int32_t index) : LaBaiChan(so, chat, red, 1, index) {}
  LaBaiChan(So so, Chat chat, bool red, std::int32_t cua_chi, std::int32_t index)
      : SoQuanBai(so), ChatQuanBai(chat), DoHayDen(red), IsCuaChi(cua_chi), Index(index) {}

  static std::optional<LaBaiChan> FromString(std::string_view text, std::int32_t index);
  static std::optional<LaBaiChan> FromStringEvent(std::string_view text, std::int32_t index);

  std::string toQuanBai() const { return DangTruyen(SoQuanBai, ChatQuanBai); }
  std::string ToString() const { return DangHienThi(SoQuanBai, ChatQuanBai); }
  int CompareTo(const LaBaiChan& other) const { return *this == other ? 0 : 1; }
  bool operator==(const LaBaiChan& other) const {
    return SoQuanBai == other.SoQuanBai && ChatQuanBai == other.ChatQuanBai;
  }
};

}  // namespace games::chan
