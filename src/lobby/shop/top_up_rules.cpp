/*
 * Holds the card top-up's logic without any widget: it turns server data into texts, tiles and
 * gold amounts, checks a card's format, and builds and shows the result box. Most functions work
 * on their arguments alone. KetQuaNapThe only builds the box, while HienKetQuaNapThe calls it,
 * shows what it returns and lowers the loading indicator. Bad list entries are logged and left out
 * rather than failing the whole list.
 */
#include "lobby/shop/top_up_rules.h"

#include <limits>

#include "core/app_services.h"
#include "core/session/lop_luu_tru_chung.h"
#include "core/tool.h"
#include "core/tool_format.h"
#include "lobby/shell/lobby_util.h"
#include "lobby/shell/panel_controller.h"
#include "platform/engine/log.h"
#include "platform/localization/localization.h"
#include "platform/services/text.h"
#include "table/social/panel_info.h"

namespace lobby::topup {
namespace {

constexpr std::string_view kTag = "Panel_BuyCoinCard";
using platform::ui::Localize;
using platform::ui::LocalizeFormat;

}  // namespace

// Codes without a case of their own, such as 18 to 20, share the default key, so a new server code
// still gets a text. Code 8 gives "THEKHOA", 18 gives "CHUARONGUYENNHAN".
std::string_view KhoaLoiNapThe(std::int32_t code) {
  switch (code) {
    case 7:
      return "THESAI";
    case 8:
      return "THEKHOA";
    case 9:
      return "THEHETHAN";
    case 10:
      return "THEKTONTAI";
    case 11:
      return "MATHESAI";
    case 12:
      return "SAISOSERI";
    case 13:
      return "MATHESAIKKHOP";
    case 14:
      return "THEKHONGTONTAI";
    case 15:
      return "THEKSDDUOC";
    case 16:
      return "SOLANTHUVUOTQUA";
    case 17:
      return "TELCOLOI";
    case 21:
      return "KHOTROLOAICARD";
    default:
      return "CHUARONGUYENNHAN";
  }
}

std::string TenNhaMangNap(NhaMangNap nha_mang) {
  switch (nha_mang) {
    case NhaMangNap::VN:
      return "VinaPhone";
    case NhaMangNap::MB:
      return "Mobiphone";
    // VT and any value outside the enum both land here, unlike in KiemTraTheTheoNhaMang, where an
    // unknown operator is refused.
    default:
      return "Viettel";
  }
}

std::string LuuYMenhGia(std::int32_t phan_tram_tru_sai_the) {
  // Only an exact 0 is replaced by 30; a setting of 20 shows as 20%.
  const std::int32_t p = phan_tram_tru_sai_the == 0 ? 30 : phan_tram_tru_sai_the;
  return "LƯU Ý: nếu bạn chọn sai mệnh giá thẻ , bạn cũng sẽ bị trừ " + std::to_string(p) +
         "% giá trị thẻ.";
}

std::vector<MucThe> MucTheNap(const std::vector<core::CardConfig>& list) {
  std::vector<MucThe> out;
  for (const core::CardConfig& card : list) {
    // CardValue is wider than the request's field, so the range is tested before a tile exists. A
    // skipped card shifts the later ones: an index into the result is not an index into `list`.
    if (card.CardValue < std::numeric_limits<std::int32_t>::min() ||
        card.CardValue > std::numeric_limits<std::int32_t>::max()) {
      platform::LogWarning(kTag, "a card value of " + std::to_string(card.CardValue) +
                                     " does not fit the top-up request; no tile");
      continue;
    }
    out.push_back({card.CardValue, card.Gold});
  }
  return out;
}

std::vector<KhuyenMaiThe> GhepKhuyenMai(const std::vector<std::int32_t>& percents,
                                        const std::vector<std::string>& values) {
  if (percents.size() != values.size()) {
    platform::LogWarning(kTag, "card promotions without their partner entries are skipped");
  }
  std::vector<KhuyenMaiThe> out;
  // Stops at the shorter array, so three percentages with two values give at most two pairs.
  const size_t n = std::min(percents.size(), values.size());
  for (size_t k = 0; k < n; ++k) {
    std::int64_t value = 0;
    if (!platform::services::ParseInt64(values[k], value)) {
      platform::LogWarning(kTag, "a promoted card value that is not a number is skipped");
      continue;
    }
    // The percentage is taken at the same index k as the value, so a skipped value drops its own
    // percentage too and the later pairs stay matched.
    out.push_back({value, percents[k]});
  }
  return out;
}

std::int64_t VangKhuyenMai(std::int64_t gold, std::int32_t percent, std::int32_t first_percent) {
  // In 128 bits, so that no product overflows; C++ division truncates toward zero as wanted.
  const __int128 g = gold;
  // Both promotions apply to the base gold, not to each other, and each share is truncated by
  // itself. With 99 gold, 10 and 5 percent: 99 + 9 + 4 = 112, where a single 15 percent would give
  // 113.
  const __int128 shown = g + (g * percent) / 100 + (g * first_percent) / 100;
  if (shown > std::numeric_limits<std::int64_t>::max()) {
    return std::numeric_limits<std::int64_t>::max();
  }
  if (shown < std::numeric_limits<std::int64_t>::min()) {
    return std::numeric_limits<std::int64_t>::min();
  }
  return static_cast<std::int64_t>(shown);
}

bool KiemTraTheTheoNhaMang(NhaMangNap nha_mang, std::string_view code, std::string_view serial) {
  using F = core::Tool_Format;
  // In each pair the serial is checked only once the code has passed, so a card with both wrong
  // gets the code's toast alone.
  switch (nha_mang) {
    case NhaMangNap::VT:
      return F::KiemTraMaNapVt(code) && F::KiemTraSerriVt(serial);
    case NhaMangNap::VN:
      return F::KiemTraMaNapVN(code) && F::KiemTraSerriVN(serial);
    case NhaMangNap::MB:
      return F::KiemTraMaNapMB(code) && F::DinhDangSerriNT(serial);
    default:
      return false;
  }
}

std::optional<HopKetQuaNapThe> KetQuaNapThe(std::int32_t code, std::int64_t gold,
                                            std::int32_t spins, std::int32_t phan_tram_tru,
                                            bool pending) {
  if (code == 999) return std::nullopt;
  HopKetQuaNapThe out;
  core::MessageBoxRequest& box = out.box;
  box.title = Localize("thongbao");
  box.show_close = true;
  box.ok_label = Localize("thulai");
  box.cancel_label = Localize("dong");
  // Code 0 with `pending` set is not a success yet: it takes the other branch, keeps the retry
  // label and shows the waiting text instead of an error key.
  if (code == 0 && !pending) {
    out.success = true;
    box.text = LocalizeFormat("GDTHANHCONG", {core::Tool_Format::Format_TienChu(gold)});
    // Spins and the wrong-denomination cut are appended to the same text, each only when above
    // zero, so a plain top-up shows the gold sentence alone.
    if (spins > 0) {
      box.text += LocalizeFormat("GDTHANHCONGvqmm", {core::Tool_Format::Format_TienChu(spins)});
    }
    if (phan_tram_tru > 0) {
      box.text += LocalizeFormat("GDSAIMENHGIA", {std::to_string(phan_tram_tru)});
    }
    box.ok_label = Localize("xacnhan");
  } else {
    box.text = Localize(code == 0 ? "thongbaochonapthe" : KhoaLoiNapThe(code));
  }
  return out;
}

bool HienKetQuaNapThe(std::int32_t code, std::int64_t gold, std::int32_t spins,
                      std::int32_t phan_tram_tru, bool pending) {
  auto result = KetQuaNapThe(code, gold, spins, phan_tram_tru, pending);
  // Code 999 shows no box, but the loading indicator must still come down. The caller gets false
  // here too, so false does not always mean that a failure was shown.
  if (!result) {
    detail::HideLoading();
    return false;
  }
  if (result->success) core::Tool::LogEvent("NAPXU-S5");
  // Only the box is moved out; `success` stays readable for the lines below.
  detail::ShowBox(std::move(result->box));
  // A failure offers the support chat in place of Cancel.
  table::Panel_Info::SetMessenger(!result->success);
  detail::HideLoading();
  return result->success;
}

// The page is picked by the result of KiemTraDieuKien, and the link ending in 5 is handed over as
// the fallback.
void MoHoTroNapThe() {
  const std::string page = core::LopLuuTruChung::getInst().clientConfig.SupportPageId(
      Panel_Controller::KiemTraDieuKien());
  core::AppServices::OpenUrl(
      core::SupportChatLink(page, std::string(core::kMessengerLinkPrefix) + "5"));
}

}  // namespace lobby::topup
