#pragma once

// The value enumerations that requests carry. Each travels as its underlying type: the byte-based
// ones as one byte, the 32-bit ones as a 32-bit integer.
//
// The game ids, sign-in kinds, operating systems, bet spots, Tai Xiu sides, operators and the
// store purchase kind live in core (the session store and the records hold them); they are named
// here too so that request code reads `net::EnumGameId` like the rest of the protocol.

#include <array>
#include <cstdint>
#include <string_view>

#include "core/enums.h"

namespace net {

using core::Cua;           // bet spots of the dice tables, byte
using core::CuaBaccarat;   // Baccarat spots, byte
using core::CuaTaiXiu;     // Tai Xiu sides, 32-bit
using core::EnumGameId;    // game ids, byte
using core::HeDieuHanh;    // operating system, byte
using core::KieuDangNhap;  // sign-in kind, byte
using core::MaDichVu;      // reward-exchange operators, byte
using core::NhaMangNap;    // top-up operators, byte
using core::PurchaseType;  // store purchase kind, 32-bit

// Rock-paper-scissors choices.
enum class KieuCuocOanTuTi : int32_t { None = 0, Keo = 1, Bua = 2, La = 3 };

// Which events list to show.
enum class KieuXemThongBaoSK : uint8_t { All = 0, CaNhan = 1, QuaTang = 2 };

// Kinds of rewarded advert.
enum class LoaiQuangCao : uint8_t { XuMienPhi = 0, X2VQMM = 1, VQMMMienPhi = 2 };

}  // namespace net

template <>
struct core::EnumNames<net::KieuCuocOanTuTi> {
  static constexpr std::array<std::string_view, 4> kNames = {"None", "Keo", "Bua", "La"};
};
template <>
struct core::EnumNames<net::KieuXemThongBaoSK> {
  static constexpr std::array<std::string_view, 3> kNames = {"All", "CaNhan", "QuaTang"};
};
template <>
struct core::EnumNames<net::LoaiQuangCao> {
  static constexpr std::array<std::string_view, 3> kNames = {"XuMienPhi", "X2VQMM", "VQMMMienPhi"};
};
