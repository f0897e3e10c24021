/*
 * Turns raw numbers and JSON text of the exchange shop into values that a screen can show, or into
 * none where there is nothing to show. The functions keep no state between calls, so they can be
 * called in any order; beyond the localized texts and a log line for an unreadable detail they
 * touch nothing outside. The caller decides what none means for its own widgets.
 */
#include "lobby/shop/exchange_rules.h"

#include "core/checked_math.h"
#include "core/tool_format.h"
#include "platform/localization/localization.h"
#include "platform/services/text.h"

namespace lobby::exchange {

using core::Tool_Format;
using platform::ui::LocalizeFormat;

std::optional<ChiTietDoiThuong> DocChiTiet(std::string_view text) {
  auto doc = platform::services::JsonDocument::Parse(text);
  if (!doc) {
    // The parser's message quotes the text it read: only say that it did not parse.
    platform::LogWarning("PanelShop", "transaction detail that does not parse; skipped");
    return std::nullopt;
  }
  auto detail = platform::services::ReadJson<ChiTietDoiThuong>(doc->root());
  if (!detail) {
    // Only the path of the bad field is logged. The value itself stays out because the record
    // carries the card's serial and code.
    platform::LogWarning(
        "PanelShop", "transaction detail with a bad value at " + detail.error().path + "; skipped");
    return std::nullopt;
  }
  return std::move(detail.value());
}

std::string TenNhaMang(int32_t nha_mang) {
  switch (nha_mang) {
    case static_cast<int32_t>(core::MaDichVu::VMS):
      return "Mobiphone";
    case static_cast<int32_t>(core::MaDichVu::VNP):
      return "VinaPhone";
    default:
      return "Viettel";
  }
}

std::string_view SpriteNhaMang(int32_t nha_mang) {
  switch (nha_mang) {
    case static_cast<int32_t>(core::MaDichVu::VTT):
      return "vtt";
    case static_cast<int32_t>(core::MaDichVu::VMS):
      return "mbb";
    case static_cast<int32_t>(core::MaDichVu::VNP):
      return "vnn";
    default:
      return {};
  }
}

std::optional<core::MaDichVu> NhaMangDoi(int32_t nha_mang) {
  // The range is checked before the cast, so a negative number or one above VNP never turns into
  // an enum value that callers would have to handle.
  if (nha_mang < 0 || nha_mang > static_cast<int32_t>(core::MaDichVu::VNP)) return std::nullopt;
  return static_cast<core::MaDichVu>(nha_mang);
}

core::NhaMangNap NhaMangNapTheoTen(std::string_view ten) {
  if (ten == "VinaPhone") return core::NhaMangNap::VN;
  if (ten == "Mobiphone") return core::NhaMangNap::MB;
  return core::NhaMangNap::VT;
}

std::optional<std::string> ThongBaoDoiThe(uint8_t status, std::optional<int64_t> amount,
                                          int32_t nha_mang, int64_t menh_gia, int64_t gia_doi) {
  const std::string n = TenNhaMang(nha_mang);
  const std::string v = Tool_Format::Format_TienPhay(menh_gia);
  const std::string p = Tool_Format::Format_TienChu(gia_doi);
  switch (status) {
    case 0:
      return LocalizeFormat("doithethanhcong", {n, v, p});
    case 1:
      return LocalizeFormat("doithechoduyet", {n, v, p});
    case 2:
      // The price and the shortfall are the server's: a total that does not fit in 64 bits
      // is not shown, and the shorter text says the gold is short.
      if (const auto total =
              amount && *amount > 0 ? core::CheckedAdd(gia_doi, *amount) : std::nullopt) {
        // With a price of 100000 and an amount of 20000 the total is 120000, and the text takes
        // the total, the price and the amount in that order.
        return LocalizeFormat("doithekdutien2", {Tool_Format::Format_TienChu(*total), p,
                                                 Tool_Format::Format_TienChu(*amount)});
      }
      // A missing, zero or negative amount ends up here too, as does a sum that overflows. This
      // text takes the operator, the card value and the price instead.
      return LocalizeFormat("doithekdutien", {n, v, p});
    case 3:
      return LocalizeFormat("doithektontai", {n, v});
    case 4:
      return LocalizeFormat("VuotQuaSLDoithe", {n, v});
    default:
      return std::nullopt;
  }
}

std::optional<TrangThaiDong> TrangThaiLichSu(uint8_t status) {
  switch (status) {
    case 0:
      return TrangThaiDong{platform::ui::Localize("ThanhCong"), {0, 1, 0, 1}};
    case 1:
      return TrangThaiDong{platform::ui::Localize("KhongThanhCong"), {1, 0, 0, 1}};
    case 2:
      return TrangThaiDong{platform::ui::Localize("choduyet"), {1, 0.553f, 0.569f, 1}};
    case 3:
      return TrangThaiDong{"Đã Nạp Game", {1, 0, 1, 1}};
    case 4:
      return TrangThaiDong{"Đã Lấy Mã", {1, 235.0f / 255, 4.0f / 255, 1}};
    default:
      return std::nullopt;
  }
}

std::optional<int32_t> TrangTiep(int32_t trang_hien_tai, int32_t tong_so_trang) {
  // Pages count from 0: of 5 pages, page 3 leads to 4 and page 4 has no next. A total of 0 gives
  // none as well, since 0 >= -1.
  if (trang_hien_tai >= tong_so_trang - 1) return std::nullopt;
  return trang_hien_tai + 1;
}

std::optional<int32_t> TrangSau(int32_t trang_hien_tai) {
  // Page 1 leads back to 0, and page 0 has no previous page.
  if (trang_hien_tai < 1) return std::nullopt;
  return trang_hien_tai - 1;
}

std::string PhanTram(float phan_tram) { return platform::services::FormatShortest(phan_tram); }

std::optional<BoCucThe> BoCucTheoTrangThai(uint8_t state, float phan_tram) {
  BoCucThe look;
  // The enum has a fixed uint8_t base, so casting any byte to it is valid. The switch has no
  // default: a state outside the three falls through to the none at the end.
  switch (static_cast<TrangThaiChiTietDoi>(state)) {
    case TrangThaiChiTietDoi::DaNapVaoGame:
      look.dong = true;
      look.dong_at = kNutGiua;
      look.ghi_chu = "Thẻ đã được nạp vào game!";
      look.hien_ma = true;
      return look;
    case TrangThaiChiTietDoi::DaLayMaThe:
      look.nap = true;
      look.nap_at = kNutPhai;
      look.dong = true;
      look.dong_at = kNutTrai;
      look.hien_ma = true;
      return look;
    // hien_ma keeps its false default in this state, so the code stays masked until it is taken.
    // Both buttons use the outer positions and there is no close button.
    case TrangThaiChiTietDoi::ChuaLayMaThe: {
      // One text serves the note and the button, so the two cannot differ: 2.5 gives "2.5% giá trị
      // thẻ" in the note and "+2.5%" on the button.
      const std::string x = PhanTram(phan_tram);
      look.lay_ma = true;
      look.lay_ma_at = kNutTrai;
      look.nap_chua_lay_ma = true;
      look.nap_chua_lay_ma_at = kNutPhai;
      look.ghi_chu = "*Nạp lại thẻ vào game nhận thêm " + x + "% giá trị thẻ.";
      look.nut_phan_tram = "+" + x + "%";
      return look;
    }
  }
  return std::nullopt;
}

}  // namespace lobby::exchange
