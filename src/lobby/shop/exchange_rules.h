#pragma once

// The reward-exchange shop's rules apart from its widgets, each a pure function: the JSON records
// of the card list, the winners, the history and a transaction's detail (read one record at a
// time, so one bad record costs only itself), operator names and sprites, the exchange result's
// text, the history status look, the detail's layout by card state, paging, and the masked code.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/enums.h"
#include "platform/engine/log.h"
#include "platform/engine/math.h"
#include "platform/services/json_record.h"

namespace lobby::exchange {

using platform::engine::Color;
using platform::engine::Vec3;

// ---- Records ----
// Operators are kept as read (a number): one outside MaDichVu still names "Viettel" in a detail.

struct ClassGiaDoiTheCao {  // a card for sale
  int32_t NhaMang = 0;
  int64_t SoTienDoi = 0;  // price in gold
  int64_t GiaTriThe = 0;  // card value in dong
  std::string ProDuctId;
  CASINO_JSON_FIELDS(ClassGiaDoiTheCao, NhaMang, SoTienDoi, GiaTriThe, ProDuctId)
};

struct NguoiNhanThuong {  // a recent winner
  std::string Tennguoichoi;
  std::string Tenvatpham;
  std::string Ngaynhanthuong;
  int64_t Giadoithuong = 0;
  CASINO_JSON_FIELDS(NguoiNhanThuong, Tennguoichoi, Tenvatpham, Ngaynhanthuong, Giadoithuong)
};

// The product tab's record; no request lists products, so nothing fills it yet.
struct ClassGiaDoiVatPham {
  std::string TenSanPham;
  int64_t SoTienDoi = 0;
  std::string UrlAnh;
  int32_t IDVatPham = 0;
  std::string UrlLinkChiTiet;
  CASINO_JSON_FIELDS(ClassGiaDoiVatPham, TenSanPham, SoTienDoi, UrlAnh, IDVatPham, UrlLinkChiTiet)
};

struct LichSuDoiThuong {  // a history row
  int64_t Magiaodich = 0;
  std::string Tenvatpham;
  std::string Thoigiandoi;
  std::string Thoigiannhan;
  int64_t Giadoithuong = 0;
  uint8_t Trangthai = 0;
  CASINO_JSON_FIELDS(LichSuDoiThuong, Magiaodich, Tenvatpham, Thoigiandoi, Thoigiannhan,
                     Giadoithuong, Trangthai)
};

enum class KieuDoiThuong : int32_t { TheCao = 0, SanPham = 1 };

struct ChiTietDoiThuong {  // a transaction's detail; Serialthe and Mathecao are never logged
  int64_t Menhgiathecao = 0;
  std::string Serialthe;
  std::string Mathecao;
  std::string Ngayhethan;
  std::string Vatpham;
  int32_t Nhamang = 0;
  std::string Anhvatpham;
  int32_t kieudoithuong = 0;
  CASINO_JSON_FIELDS(ChiTietDoiThuong, Menhgiathecao, Serialthe, Mathecao, Ngayhethan, Vatpham,
                     Nhamang, Anhvatpham, kieudoithuong)
};

enum class TrangThaiChiTietDoi : uint8_t { ChuaLayMaThe = 0, DaLayMaThe = 1, DaNapVaoGame = 2 };

// The most rows a list of the shop shows; the rest is logged and left.
inline constexpr std::size_t kMaxRows = 500;

// The records of a JSON array text, in order. A text that does not parse or is not an array gives
// none; a record of the wrong shape or with a value of the wrong type is skipped; each with a log
// line under `what`. JSON null is an empty list.
template <class T>
std::vector<T> DocDanhSach(std::string_view what, std::string_view text) {
  std::vector<T> out;
  auto doc = platform::services::JsonDocument::Parse(text);
  if (!doc) {
    platform::LogWarning("PanelShop", std::string(what) + " that does not parse; shown empty");
    return out;
  }
  const platform::services::JsonNode root = doc->root();
  using Kind = platform::services::JsonNode::Kind;
  if (root.kind() == Kind::kNull) return out;
  if (root.kind() != Kind::kArray) {
    platform::LogWarning("PanelShop", std::string(what) + " that is not a list; shown empty");
    return out;
  }
  for (size_t i = 0; i < root.size(); ++i) {
    auto record = platform::services::ReadJson<T>(root.Element(i));
    if (!record) {
      platform::LogWarning("PanelShop", std::string(what) + ": record " + std::to_string(i) +
                                            " skipped (" + record.error().ToString() + ")");
      continue;
    }
    if (out.size() == kMaxRows) {
      platform::LogWarning("PanelShop", std::string(what) + ": rows after the first " +
                                            std::to_string(kMaxRows) + " left out");
      break;
    }
    out.push_back(std::move(record.value()));
  }
  return out;
}

// A transaction's detail, or none when its text does not read (logged without the text or the
// values, which may hold a card's code).
std::optional<ChiTietDoiThuong> DocChiTiet(std::string_view text);

// ---- Operators ----

// "Viettel" for VTT and any other value, "Mobiphone" for VMS, "VinaPhone" for VNP.
std::string TenNhaMang(int32_t nha_mang);
// "vtt", "mbb", "vnn"; empty for any other value.
std::string_view SpriteNhaMang(int32_t nha_mang);
// The exchange operator, or none for a value outside the three.
std::optional<core::MaDichVu> NhaMangDoi(int32_t nha_mang);
// The top-up operator of a card by its operator's display name: "VinaPhone" is VN, "Mobiphone" MB,
// anything else VT.
core::NhaMangNap NhaMangNapTheoTen(std::string_view ten);

// ---- Exchange result ----

// The popup's text after reply 212 with status `status` (and key 2 `amount` when sent) for the
// card of `nha_mang`, `menh_gia` and `gia_doi`; none keeps the popup's text.
std::optional<std::string> ThongBaoDoiThe(uint8_t status, std::optional<int64_t> amount,
                                          int32_t nha_mang, int64_t menh_gia, int64_t gia_doi);

// ---- History ----

struct TrangThaiDong {
  std::string text;
  Color colour;
};
// The status label of a history row; none leaves the template's text and colour.
std::optional<TrangThaiDong> TrangThaiLichSu(uint8_t status);

// The page the next and previous buttons ask for, or none when there is no such page.
std::optional<int32_t> TrangTiep(int32_t trang_hien_tai, int32_t tong_so_trang);
std::optional<int32_t> TrangSau(int32_t trang_hien_tai);

// ---- Detail ----

// The extra percentage as its shortest text (10 as "10", 2.5 as "2.5").
std::string PhanTram(float phan_tram);

// What the detail shows of a phone card in one state. Positions are local to the detail popup.
struct BoCucThe {
  bool lay_ma = false;           // take-code button
  bool nap_chua_lay_ma = false;  // top up without taking the code
  bool nap = false;              // top up the taken card
  bool dong = false;             // close button
  Vec3 lay_ma_at;
  Vec3 nap_chua_lay_ma_at;
  Vec3 nap_at;
  Vec3 dong_at;
  std::optional<std::string> ghi_chu;  // lblPhanTramNap's text; none hides it
  std::string nut_phan_tram;           // lblPhanTramNapONut ("" leaves it)
  bool hien_ma = false;                // the code shows; otherwise it is masked
};
// None for a state outside the three (nothing more is shown).
std::optional<BoCucThe> BoCucTheoTrangThai(uint8_t state, float phan_tram);

inline constexpr Vec3 kNutGiua{0, -222, 0};
inline constexpr Vec3 kNutTrai{-123, -222, 0};
inline constexpr Vec3 kNutPhai{116, -222, 0};

// What the code label shows while the code is not taken.
inline constexpr std::string_view kMaAn = "************";

}  // namespace lobby::exchange
