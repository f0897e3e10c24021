/*
 * Fills two lobby popups from server replies. The VIP panel is one object with two views, benefits
 * and rebate history: each reply handler fills its view, shows the panel, picks the view through
 * ChuyenTabVIP and calls HideLoading on every path. The level-up popup works in two steps:
 * SetContent writes the labels and keeps the reward in soXuThuong, and ClickNhanThuong later
 * passes that amount to the overlay or, without one, adds it to the balance itself.
 */
#include "lobby/profile/panel_ttvip.h"

#include <algorithm>

#include "core/checked_math.h"
#include "core/session/user_infor.h"
#include "core/tool.h"
#include "core/tool_format.h"
#include "lobby/profile/profile_util.h"
#include "lobby/shell/lobby_util.h"
#include "lobby/shell/panel_global_controller.h"
#include "lobby/shell/ref_util.h"
#include "net/send_data.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/localization/localization.h"
#include "platform/ui/markup.h"

namespace lobby {
namespace {

using detail::SetText;

using platform::ui::Localize;

constexpr std::string_view kTag = "Panel_TTVIP";

// Keys of the VIP reply (109) that the panel reads.
enum class ThamSoThongTinVIP : uint8_t {
  LoaiVIP = 1,
  SoTienDuocUng = 4,
  SoLanDoiTrongNgay = 6,
  PheVanChoi = 7,
};

// The honour reply's announcement kinds (206, key 1).
enum class KieuVinhDanh : uint8_t { DaiGia = 0, NoiTieng = 1, Level = 2 };

// Reply parameters are looked up by a one-byte key, and a scoped enum does not convert to one by
// itself.
constexpr uint8_t K(ThamSoThongTinVIP key) { return static_cast<uint8_t>(key); }

}  // namespace

// The class is read before any widget changes, so a reply without it leaves the panel as it was.
// The other three fields are optional, and one that cannot be read leaves its label with the text
// it had.
void Panel_TTVIP::ThietLapThongTinVIP(const net::OperationResponse& r) {
  using profile::Doc;
  constexpr std::string_view what = "VIP (109)";
  const auto& p = r.parameters;
  const auto kind = Doc<std::string>(p, K(ThamSoThongTinVIP::LoaiVIP), what);
  if (!kind) {
    // Without the class the benefits mean nothing: not shown.
    detail::HideLoading();
    return;
  }
  // The class name comes from the server, so it is escaped: characters that look like markup are
  // then shown as text and cannot restyle the label.
  SetText(lblLoaiVIP, profile::DongLoaiVIP(platform::ui::EscapeMarkup(*kind),
                                           platform::ui::EscapeMarkup(profile::TenCongGame())));
  if (auto advance = Doc<int64_t>(p, K(ThamSoThongTinVIP::SoTienDuocUng), what)) {
    SetText(lblUngXuMax, profile::DongUngXuMax(*advance));
  }
  if (auto per_day = Doc<int64_t>(p, K(ThamSoThongTinVIP::SoLanDoiTrongNgay), what)) {
    SetText(lblSoTheDoiMax, profile::DongSoTheDoiMax(*per_day));
  }
  if (auto rebate = profile::DocText(p, K(ThamSoThongTinVIP::PheVanChoi), what)) {
    SetText(lblHoanPhe, profile::DongHoanPhe(platform::ui::EscapeMarkup(*rebate)));
  }
  object().SetActive(true);
  ChuyenTabVIP(true);
  detail::HideLoading();
}

// Exactly one view is on after a call, and the title follows it. The history rows are not touched
// here; SetTTHoanPhe and ClickQuayLaiTT clear them.
void Panel_TTVIP::ChuyenTabVIP(bool benefits) {
  if (panelTTVIP) panelTTVIP->SetActive(benefits);
  if (panelHoanPhe) panelHoanPhe->SetActive(!benefits);
  SetText(lblTitle, benefits ? "QUYỀN LỢI VIP" : "LỊCH SỬ HOÀN PHẾ");
}

void Panel_TTVIP::ClickXemHoanPhe() {
  detail::AwaitReply(net::HanhDong::XemHoanPhe);
  net::SendData::XemHoanPhe();
}

void Panel_TTVIP::SetTTHoanPhe(const net::OperationResponse& r) {
  constexpr std::string_view what = "rebate history (175)";
  const auto& p = r.parameters;
  // The type is tested as well as the presence, before the view is switched, so an unreadable
  // reply keeps whatever view the player was on. An empty list passes and shows a history without
  // rows.
  const auto* texts_value = p.Find(1);
  if (!texts_value || !texts_value->As<std::vector<std::string>>()) {
    profile::KhongDoc(1, what);
    detail::HideLoading();
    return;
  }
  object().SetActive(true);
  ChuyenTabVIP(false);
  // Rows are placed by index from the same starting height, so those of an earlier reply have to
  // go first or the new ones would be drawn over them.
  if (ListHoanPhe) core::Tool::XoaDoiTuong(ListHoanPhe.get());
  const auto texts = p.GetArray<std::string>(1);
  const auto golds = profile::DocIntegers(p, 2, what);
  if (texts.size() != golds.size()) {
    platform::LogWarning(kTag, "rebate history: " + std::to_string(texts.size()) + " rows and " +
                                   std::to_string(golds.size()) + " amounts; showing the pairs");
  }
  // Only complete pairs become rows: with 5 texts and 3 amounts, three rows are shown and the last
  // two texts are dropped.
  const size_t rows = std::min(texts.size(), golds.size());
  for (size_t i = 0; i < rows && ListHoanPhe; ++i) {
    // Rows go downwards 40 units apart: row 0 at 83, row 1 at 43, row 2 at 3, row 3 at -37. The
    // height depends on the index alone, so a row that could not be created leaves a gap.
    const float y = 83.0f - 40.0f * static_cast<float>(i);
    auto* row = core::Tool::TaoDoiTuong(kRowTemplate, ListHoanPhe.get(), {1, 1, 1}, {-190, y, 0});
    if (!row) continue;
    if (auto* label = row->GetComponent<platform::ui::Label>()) {
      label->set_text(platform::ui::EscapeMarkup(texts[i]));
    }
    // The template keeps the text in the row's own label and the amount in its first child. A
    // change to the child order of the template would put the amount elsewhere.
    if (!row->children().empty()) {
      if (auto* gold = row->children().front()->GetComponent<platform::ui::Label>()) {
        gold->set_text(core::Tool_Format::Format_TienChu(golds[i]) + " Xu");
      }
    }
  }
  detail::HideLoading();
}

// Nothing is requested again: the benefit labels still hold what the last VIP reply wrote.
void Panel_TTVIP::ClickQuayLaiTT() {
  if (ListHoanPhe) core::Tool::XoaDoiTuong(ListHoanPhe.get());
  ChuyenTabVIP(true);
}

void Panel_TTVIP::ClickClose() { object().SetActive(false); }

void Panel_TTVIP::OnDisable() { world().resources().UnloadUnused(); }

// Kind and level are both read before the test, so a reply lacking both has both reported. On
// false no widget and no reward has been changed.
bool Panel_LevelUp::SetContent(const core::ServerReply& reply) {
  using profile::Doc;
  constexpr std::string_view what = "honour (206)";
  const auto kind = Doc<int64_t>(reply, 1, what);
  const auto level_read = Doc<int64_t>(reply, 2, what);
  if (!kind || !level_read) return false;
  const int64_t level = *level_read;
  // A missing or negative reward counts as 0. A value of -50 becomes 0, which hides the amount,
  // gives the button its confirm text and makes ClickNhanThuong stop after hiding the popup.
  soXuThuong = std::max<int64_t>(Doc<int64_t>(reply, 3, what).value_or(0), 0);
  const std::string name = Doc<std::string>(reply, 4, what).value_or("");

  SetText(lbltenlevel,
          platform::ui::LocalizeFormat("nangcapphuongtien", {platform::ui::EscapeMarkup(name)}));
  // Kept apart from the text choice below, where the last branch takes every remaining kind. An
  // unknown kind such as 7 therefore gets the level text but not the level-up heading.
  const bool level_up = kind == static_cast<int64_t>(KieuVinhDanh::Level);
  if (kind == static_cast<int64_t>(KieuVinhDanh::NoiTieng)) {
    SetText(lblLevel, Localize("vinhdanhnoitieng"));
  } else if (kind == static_cast<int64_t>(KieuVinhDanh::DaiGia)) {
    SetText(lblLevel, Localize("vinhdanhdaigia"));
  } else {
    SetText(lblLevel, platform::ui::LocalizeFormat("levelup", {std::to_string(level)}));
  }
  if (gohdlenlvel) gohdlenlvel->SetActive(level_up);
  // The name is built from the level, so level 12 uses "Level12". The sprite has to be set before
  // MakePixelPerfect, which takes the size from the current picture.
  if (sprPhuongTien) {
    sprPhuongTien->set_sprite_name("Level" + std::to_string(level));
    sprPhuongTien->MakePixelPerfect();
  }
  if (lblSoXu) {
    lblSoXu->object().SetActive(soXuThuong > 0);
    lblSoXu->set_text("+" + core::Tool_Format::Format_TienChu(soXuThuong) + " Xu");
  }
  SetText(lblNut, Localize(soXuThuong > 0 ? "Nhanthuong" : "xacnhan"));
  return true;
}

// The popup is hidden whether or not there is a reward. The balance is changed here only when
// there is no overlay; doing it in both cases would pay the reward twice.
void Panel_LevelUp::ClickNhanThuong() {
  object().SetActive(false);
  if (soXuThuong <= 0) return;
  if (auto* overlay = PanelGlobal_Controller::Instance()) {
    overlay->SetNhanThuongVinhDanh(soXuThuong);
  } else {
    platform::LogWarning("Panel_LevelUp", "no overlay; the honour reward is added at once");
    core::UserInfor& user = core::UserInfor::getInst();
    // The saturating sum stops at the largest balance the type can hold, where a plain one could
    // overflow.
    user.SoTien = core::SaturatingAdd(user.SoTien, soXuThuong);
  }
}

}  // namespace lobby
