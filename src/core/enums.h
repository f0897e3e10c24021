#pragma once

// The enumerations that the session store, the player record and the configuration records carry.
// They sit in core (below net) because those records hold them; net, lobby and the tables use them
// from here. Wire values travel as the underlying type.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace core {

// The game identifiers; keys the boards, the layout tables and the game list.
enum class EnumGameId : std::uint8_t {
  Lobby = 0,
  GTLMN = 1,
  GPoker = 2,
  GXocDia = 3,
  GBauCua = 4,
  GTaiXiu = 5,
  GLoTo = 6,
  GLieng = 7,
  GMauBinh = 8,
  GSam = 9,
  GVQMM = 10,
  GXiTo = 11,
  GSlotMachine = 12,
  GLaBaiMayMan = 13,
  GXeng = 14,
  GTongItLaban = 15,
  GPusoyDos = 16,
  GTongItan = 17,
  GJackPot = 18,
  GVeCao = 19,
  GPhom = 20,
  GXiDach = 21,
  GChan = 22,
  GBaCay = 23,
  GBaiCao = 24,
  GTaiXiuMoi = 25,
  GKenXiDach = 26,
  GKenXocDia = 27,
  GMauBinhChiAt = 28,
  GOanTuTi = 29,
  GSlotBauCua = 30,
  GSlotThanTai = 31,
  GSlotHoaQua = 32,
  GSlotTamQuoc = 33,
  GSlotTayDuKy = 34,
  GSlotFarm = 35,
  GSlotEgypt = 36,
  GSlotWestern = 37,
  GSlotWildAnimal = 38,
  GBaccarat = 39,
};

// How the player signed in.
enum class KieuDangNhap : std::uint8_t { TaiKhoan = 0, Facebook = 1, Guest = 2 };

// Operating-system code sent with requests.
enum class HeDieuHanh : std::uint8_t { Android = 0, IOS = 1, WinPhone = 2, PC = 3 };

// The player's state at a table (shared with the table framework).
enum class TrangThaiNguoiChoi : std::uint8_t {
  DungXem = 0,
  NgoiCho = 1,
  DangChoi = 2,
  MoiChoi = 3,
  SanSang = 4,
  TrongKhong = 5,
};

// State of a game in the game list.
enum class TrangThaiGame : std::uint8_t { Mo = 0, BaoTri = 1 };

// Spots of the dice and bet tables.
enum class Cua : std::uint8_t {
  Tham = 0,
  Trang = 1,
  Xiu = 2,
  Tai = 3,
  Chan = 4,
  Le = 5,
  BonTrang = 6,
  BonTham = 7,
  BaTrang = 8,
  BaTham = 9,
  HaiTrangTham = 10,
  CaiCanCua = 11,
  Bau = 12,
  Cua = 13,
  Tom = 14,
  Ca = 15,
  Ga = 16,
  Huou = 17,
  XapDoi = 18,
  XapBa = 19,
};

enum class CuaBaccarat : std::uint8_t {
  Banker = 0,
  Player = 1,
  Tie = 2,
  BankerPair = 3,
  PlayerPair = 4,
};

// The shared dice game's phase and result.
enum class TrangThaiTaiXiu : std::int32_t { DatCua = 0, CaiCanCua = 1, TinhKetQua = 2 };
enum class CuaTaiXiu : std::int32_t { None = 0, Tai = 1, Xiu = 2 };

// The store purchase kind.
enum class PurchaseType : std::int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };

// Top-up operators and reward-exchange operators (the same three, numbered differently).
enum class NhaMangNap : std::uint8_t { VT = 0, VN = 1, MB = 2, GA = 3, VC = 4, ZG = 5 };
enum class MaDichVu : std::uint8_t { VTT = 0, VMS = 1, VNP = 2 };

// Kinds of the account-violation notice.
enum class LoaiSaiPham : std::uint8_t {
  TenTKViPham = 0,
  AnhDaiDienViPham = 1,
  SpamTinNhan = 2,
  CamChat = 3,
};

// Member names, indexed by value (every enumeration above numbers its members from 0 without
// gaps). Analytics parameters and JSON texts use them.
template <typename E>
struct EnumNames;

template <>
struct EnumNames<EnumGameId> {
  static constexpr std::array<std::string_view, 40> kNames = {
      "Lobby",        "GTLMN",        "GPoker",       "GXocDia",         "GBauCua",
      "GTaiXiu",      "GLoTo",        "GLieng",       "GMauBinh",        "GSam",
      "GVQMM",        "GXiTo",        "GSlotMachine", "GLaBaiMayMan",    "GXeng",
      "GTongItLaban", "GPusoyDos",    "GTongItan",    "GJackPot",        "GVeCao",
      "GPhom",        "GXiDach",      "GChan",        "GBaCay",          "GBaiCao",
      "GTaiXiuMoi",   "GKenXiDach",   "GKenXocDia",   "GMauBinhChiAt",   "GOanTuTi",
      "GSlotBauCua",  "GSlotThanTai", "GSlotHoaQua",  "GSlotTamQuoc",    "GSlotTayDuKy",
      "GSlotFarm",    "GSlotEgypt",   "GSlotWestern", "GSlotWildAnimal", "GBaccarat"};
};
template <>
struct EnumNames<KieuDangNhap> {
  static constexpr std::array<std::string_view, 3> kNames = {"TaiKhoan", "Facebook", "Guest"};
};
template <>
struct EnumNames<HeDieuHanh> {
  static constexpr std::array<std::string_view, 4> kNames = {"Android", "IOS", "WinPhone", "PC"};
};
template <>
struct EnumNames<TrangThaiNguoiChoi> {
  static constexpr std::array<std::string_view, 6> kNames = {"DungXem", "NgoiCho", "DangChoi",
                                                             "MoiChoi", "SanSang", "TrongKhong"};
};
template <>
struct EnumNames<TrangThaiGame> {
  static constexpr std::array<std::string_view, 2> kNames = {"Mo", "BaoTri"};
};
template <>
struct EnumNames<Cua> {
  static constexpr std::array<std::string_view, 20> kNames = {
      "Tham",    "Trang",   "Xiu",    "Tai",          "Chan",      "Le",   "BonTrang",
      "BonTham", "BaTrang", "BaTham", "HaiTrangTham", "CaiCanCua", "Bau",  "Cua",
      "Tom",     "Ca",      "Ga",     "Huou",         "XapDoi",    "XapBa"};
};
template <>
struct EnumNames<CuaBaccarat> {
  static constexpr std::array<std::string_view, 5> kNames = {"Banker", "Player", "Tie",
                                                             "BankerPair", "PlayerPair"};
};
template <>
struct EnumNames<TrangThaiTaiXiu> {
  static constexpr std::array<std::string_view, 3> kNames = {"DatCua", "CaiCanCua", "TinhKetQua"};
};
template <>
struct EnumNames<CuaTaiXiu> {
  static constexpr std::array<std::string_view, 3> kNames = {"None", "Tai", "Xiu"};
};
template <>
struct EnumNames<PurchaseType> {
  static constexpr std::array<std::string_view, 3> kNames = {"Consumable", "NonConsumable",
                                                             "Subscription"};
};
template <>
struct EnumNames<NhaMangNap> {
  static constexpr std::array<std::string_view, 6> kNames = {"VT", "VN", "MB", "GA", "VC", "ZG"};
};
template <>
struct EnumNames<MaDichVu> {
  static constexpr std::array<std::string_view, 3> kNames = {"VTT", "VMS", "VNP"};
};
template <>
struct EnumNames<LoaiSaiPham> {
  static constexpr std::array<std::string_view, 4> kNames = {"TenTKViPham", "AnhDaiDienViPham",
                                                             "SpamTinNhan", "CamChat"};
};

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires {
  EnumNames<E>::kNames;
};

// The member name; the number as text is not needed by callers, so a value outside the members
// gives an empty text.
template <NamedEnum E>
constexpr std::string_view ToString(E value) {
  const auto index = static_cast<std::int64_t>(value);
  const auto& names = EnumNames<E>::kNames;
  if (index < 0 || index >= static_cast<std::int64_t>(names.size())) return {};
  return names[static_cast<std::size_t>(index)];
}

// The member with that exact name.
template <NamedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
  const auto& names = EnumNames<E>::kNames;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<E>(i);
  }
  return std::nullopt;
}

// The member with that value, when it is one.
template <NamedEnum E>
constexpr std::optional<E> EnumFromValue(std::int64_t value) {
  if (value < 0 || value >= static_cast<std::int64_t>(EnumNames<E>::kNames.size())) {
    return std::nullopt;
  }
  return static_cast<E>(value);
}

// (member name, value) pairs; the JSON record reader finds this by argument-dependent lookup, so
// JSON texts may give these enumerations by member name as well as by number.
template <NamedEnum E>
constexpr auto JsonEnumNames(E) {
  constexpr auto& names = EnumNames<E>::kNames;
  std::array<std::pair<std::string_view, E>, names.size()> pairs{};
  for (std::size_t i = 0; i < names.size(); ++i) pairs[i] = {names[i], static_cast<E>(i)};
  return pairs;
}

template <typename E>
constexpr std::underlying_type_t<E> ToUnderlying(E value) {
  return static_cast<std::underlying_type_t<E>>(value);
}

}  // namespace core
