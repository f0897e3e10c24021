// The Mau Binh seat during the comparison and the settlement: one chi lit at a time with its hand
// name and chi count, the totals after the comparison and after an instant win, the aces of the
// ace-chi table, and the sweep effects.
#include <algorithm>

#include "core/tool_format.h"
#include "games/maubinh/mau_binh_enums.h"
#include "games/maubinh/nguoi_choi_mau_binh.h"
#include "platform/localization/localization.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "table/card/item_la_bai.h"
#include "table/effects/quan_ly_hieu_ung.h"

namespace games::maubinh {

using platform::ui::Localization;

namespace {

constexpr platform::engine::Color kTrang{1, 1, 1, 1};
constexpr platform::engine::Color kDen{0, 0, 0, 1};
constexpr const char* kNenVang = "nendiemvangksao";
constexpr const char* kNenDen = "nendiemdenksao";

std::string Text(std::string_view key) { return Localization::Instance().Get(key); }

// A gold plate with black text, or a dark one with white text.
void DatNen(platform::ui::Label* label, platform::ui::Sprite* plate, bool gold) {
  if (label) label->set_color(gold ? kDen : kTrang);
  if (plate) plate->set_sprite_name(gold ? kNenVang : kNenDen);
}

}  // namespace

std::string NguoiChoi_MauBinh::parseResultToString(int code) {
  switch (static_cast<KieuBaiMauBinh>(code)) {
    case KieuBaiMauBinh::Lung:
      return Text("Lung");
    case KieuBaiMauBinh::MauThau:
      return Text("MauThau");
    case KieuBaiMauBinh::Doi:
      return Text("MOTDOI");
    case KieuBaiMauBinh::Thu:
      return Text("Thu");
    case KieuBaiMauBinh::Sam:
      return Text("Sam");
    case KieuBaiMauBinh::Sanh:
      return Text("SANH");
    case KieuBaiMauBinh::Thung:
      return Text("Thung");
    case KieuBaiMauBinh::CuLu:
      return Text("CULU");
    case KieuBaiMauBinh::TuQuy:
      return Text("TUQUY");
    case KieuBaiMauBinh::ThungPhaSanh:
      return Text("SANHDONGCHATMB");
    default:
      return Text("ThungPhaSanh");
  }
}

void NguoiChoi_MauBinh::MoChiTrongBoBai(int chi) {
  if (chi < 0 || chi > 2) return;
  auto& items = Items(chi);
  for (auto& item : items) {
    if (!item) continue;
    if (item->Background) item->Background->set_color(kTrang);
    item->MoBai(0.2f, 0);
    if (item->Background) item->ThietLapDepth(item->Background->depth() + 10);
    // Half as large again as at rest.
    item->PhongToTu(Vec3{1, 1, 1} * kCoBai, Vec3{1.5f, 1.5f, 1.5f} * kCoBai, 0.4f, {}, 0.2f);
  }
  if (slchi && !items.empty() && items.back() && items.front()) {
    // Past the chi's outer end, away from the avatar: a seat whose hand lies left of it (the top
    // and the right seats) takes the count left of the chi's first card.
    const Vec3 last = items.back()->object().position();
    if (last.x < object().position().x) {
      slchi->set_position(items.front()->object().position() + Vec3{-0.16f, 0.1f, 0});
    } else {
      slchi->set_position(last + Vec3{0.16f, 0.1f, 0});
    }
  }
}

void NguoiChoi_MauBinh::SetCardType(int chi, int code, int32_t delta, bool withoutCount) {
  if (lblDiem) lblDiem->set_text(parseResultToString(code));
  bool gold = false;
  if (withoutCount) {
    if (slchi) slchi->SetActive(false);
    gold = delta > 0;
  } else {
    if (slchi) slchi->SetActive(true);
    gold = delta >= 1;
    if (lblslChi) {
      lblslChi->set_text(
          gold ? "[2FB6EFFF]+" + std::to_string(delta) + " chi[-]"
               : Localization::Instance().Format("slchitru", {std::to_string(delta)}));
    }
  }
  DatNen(lblDiem.get(), nendiem.get(), gold);
  if (!nendiem) return;
  nendiem->object().SetActive(true);
  // Every chi's hand name stands where the first compared chi's does, beneath the seat's three
  // rows: one 65 higher per chi lay over the row compared before it, and the cards of the last
  // chi shown there went unread.
  if (chi < 0 || chi > 2) return;
  const Vec3 base = ViTriNenDiem[static_cast<size_t>(std::clamp(ViTriClient, 0, 3))];
  nendiem->object().set_local_position(base - Vec3{0, 130, 0});
}

std::string NguoiChoi_MauBinh::ChuyenKieuSoChi(int kind) {
  if (!lblKieuBai) return "";
  const auto k = static_cast<KieuThangThuaMauBinh>(kind);
  if (k != KieuThangThuaMauBinh::Lung && k != KieuThangThuaMauBinh::SapBaChi) {
    lblKieuBai->object().SetActive(false);
    return "";
  }
  DatNen(lblKieuBai.get(), sprnenkieubai.get(), false);
  lblKieuBai->object().SetActive(true);
  return Text(k == KieuThangThuaMauBinh::Lung ? "Lung" : "SapBaChi");
}

std::string NguoiChoi_MauBinh::ChuyenKieuSoChiToiTrang(int kind) {
  if (!lblKieuBai) return "";
  const bool lung = kind == static_cast<int>(KieuToiTrangMauBinh::Lung);
  const std::string key = lung ? std::string("Lung") : KhoaToiTrang(kind);
  if (key.empty()) {
    lblKieuBai->object().SetActive(false);
    return "";
  }
  DatNen(lblKieuBai.get(), sprnenkieubai.get(), !lung);
  lblKieuBai->object().SetActive(true);
  return Text(key);
}

void NguoiChoi_MauBinh::ThietLapKetQuaSauSoChi(int32_t total, int kind) {
  MoHetBai();
  const std::string text = ChuyenKieuSoChi(kind);
  if (lblKieuBai) lblKieuBai->set_text(text);
  DatTongChi(total);
}

void NguoiChoi_MauBinh::ThietLapKetQuaToiTrang(int32_t total, int kind) {
  MoHetBai();
  const std::string text = ChuyenKieuSoChiToiTrang(kind);
  if (lblKieuBai) lblKieuBai->set_text(text);
  DatTongChi(total);
}

void NguoiChoi_MauBinh::ThietLapTongChiAt(int32_t total) { DatTongChi(total); }

void NguoiChoi_MauBinh::SangQuanAt() {
  for (int chi = 2; chi >= 0; --chi) {
    for (auto& item : Items(chi)) {
      if (!item || item->BackgroundSpriteName.find("1_") == std::string::npos) continue;
      item->SangToiBai(true);
      if (item->Background) item->Background->set_color({0.54901963f, 1, 0.39215687f, 1});
    }
  }
}

void NguoiChoi_MauBinh::ChayHieuUngSapLang(bool win, int32_t factor) {
  if (quanlyHieuUng) {
    quanlyHieuUng->ChayHieuUng(win ? table::HieuUng::SapLang : table::HieuUng::SapLangThua);
  }
  const std::string text = core::Tool_Format::ChuyenMauChu(
      "x" + std::to_string(factor), win ? core::MauChu::Vang : core::MauChu::Den);
  if (win && lblHeSoSapLangThang) lblHeSoSapLangThang->set_text(text);
  if (!win && lblHeSoSapLangThua) lblHeSoSapLangThua->set_text(text);
}

}  // namespace games::maubinh
