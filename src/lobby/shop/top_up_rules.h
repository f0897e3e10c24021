#pragma once

// The card top-up's rules apart from its widgets: the operators' display names, the notes, the
// denominations a request can carry, the promotion arithmetic, the format checks by operator and
// the result box that the top-up panel and the lobby controller both show.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/client_config.h"
#include "core/enums.h"
#include "core/ui_hooks.h"

namespace lobby::topup {

using core::NhaMangNap;

// "Viettel", "VinaPhone", "Mobiphone" (the names the exchange shows for the same operators).
std::string TenNhaMangNap(NhaMangNap nha_mang);

// The note under the denominations: the server's wrong-denomination percentage, 30 when it is 0.
std::string LuuYMenhGia(std::int32_t phan_tram_tru_sai_the);

// A denomination as a tile shows it.
struct MucThe {
  std::int64_t value = 0;  // the card's face value
  std::int64_t gold = 0;   // gold before promotions
};
// The denominations of a card list in order; a value the request's 32 bits cannot carry gets no
// tile (logged).
std::vector<MucThe> MucTheNap(const std::vector<core::CardConfig>& list);

// A promoted card value with its percentage.
struct KhuyenMaiThe {
  std::int64_t value = 0;
  std::int32_t percent = 0;
};
// Pairs the promotion reply's arrays in order: only entries with a partner, and values that are
// decimal numbers; the rest is skipped with a log line.
std::vector<KhuyenMaiThe> GhepKhuyenMai(const std::vector<std::int32_t>& percents,
                                        const std::vector<std::string>& values);

// gold + gold × percent / 100 + gold × first / 100, each product in 64 bits and each division
// truncated toward zero; a result past the 64-bit range stops at its end.
std::int64_t VangKhuyenMai(std::int64_t gold, std::int32_t percent, std::int32_t first_percent);

// The card code and serial checks of the operator, each showing its own toast when it fails.
// False for an operator the form does not offer.
bool KiemTraTheTheoNhaMang(NhaMangNap nha_mang, std::string_view code, std::string_view serial);

// The localization key of a failed top-up's result code ("CHUARONGUYENNHAN" for unknown codes).
std::string_view KhoaLoiNapThe(std::int32_t code);

// The result box of a card top-up reply; nullopt for code 999 (nothing is shown).
struct HopKetQuaNapThe {
  core::MessageBoxRequest box;
  bool success = false;  // a plain success (code 0, nothing pending)
};
std::optional<HopKetQuaNapThe> KetQuaNapThe(std::int32_t code, std::int64_t gold,
                                            std::int32_t spins, std::int32_t phan_tram_tru,
                                            bool pending);
// Shows that box (the support button in place of Cancel on a failure) and lowers the loading
// indicator; true on a plain success.
bool HienKetQuaNapThe(std::int32_t code, std::int64_t gold, std::int32_t spins,
                      std::int32_t phan_tram_tru, bool pending);

// The support chat for top-ups: the configured support page, else thread 5.
void MoHoTroNapThe();

}  // namespace lobby::topup
