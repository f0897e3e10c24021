#include "lobby/social/panel_ds_xep_hang.h"

#include "core/session/lop_luu_tru_chung.h"
#include "core/tool.h"
#include "core/tool_format.h"
#include "lobby/shell/lobby_util.h"
#include "lobby/shell/panel_controller.h"
#include "lobby/shell/ref_util.h"
#include "net/connection_hooks.h"
#include "net/send_data.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/localization/localization.h"
#include "platform/ui/layout.h"

namespace lobby {
namespace {

using detail::ObjectOf;
using detail::SetActive;

constexpr std::string_view kTag = "Panel_DSXepHang";

// The loading indicator with its "loading data" line, for a request about to be sent.
void ChoDuLieu(net::HanhDong reply) {
  detail::AwaitReply(reply);
  const auto& hooks = net::ConnectionHooks::Current();
  if (hooks.loading_status_visible) hooks.loading_status_visible(true);
  if (hooks.loading_status_text) hooks.loading_status_text(platform::ui::Localize("dangtaidulieu"));
}

}  // namespace

// --- Ranking rows ---

void ItemXepHang::SetContent(int place, std::string_view avatar, std::string_view name,
                             int64_t amount) {
  if (place >= 1 && place <= 3) {
    if (sprXepHangTo) {
      sprXepHangTo->set_sprite_name("cuptx" + std::to_string(place));
      sprXepHangTo->MakePixelPerfect();
    }
    SetActive(ObjectOf(sprXepHangTo), true);
    SetActive(sprXepHangNho.get(), false);
  } else {
    if (lblXepHang) lblXepHang->set_text(std::to_string(place));
    SetActive(ObjectOf(sprXepHangTo), false);
    SetActive(sprXepHangNho.get(), true);
  }
  linkAnh = avatar;
  if (lblUsername) lblUsername->set_text(social::TenNguoiChoi(name, 11));
  if (lblthanhtich) lblthanhtich->set_text(core::Tool_Format::Format_TienChu(amount));
}

// --- Ranking popup ---

void Panel_DSXepHang::OnEnable() {
  const auto& config = core::LopLuuTruChung::getInst().clientConfig;
  const bool tabs = config.BatTatConfig && config.BatTatConfig->BatTatDoiThuong;
  SetActive(ObjectOf(toggleDaiGia), tabs);
  SetActive(ObjectOf(toggDoi), tabs);
}

void Panel_DSXepHang::OnDisable() {
  anhDanhSach_.Cancel();
  world().resources().UnloadUnused();
}

void Panel_DSXepHang::ClickLayDSDoiThuong() {
  kieuXh_ = KieuXepHang::Doi;
  LayDSXepHang();
}

void Panel_DSXepHang::ClickLayDSDaiGia() {
  kieuXh_ = KieuXepHang::TienGold;
  LayDSXepHang();
}

void Panel_DSXepHang::LayDSXepHang() {
  ChoDuLieu(net::HanhDong::XemXepHang);
  net::SendData::XemXepHang(static_cast<uint8_t>(kieuXh_));
}

void Panel_DSXepHang::clickBack() { object().SetActive(false); }

void Panel_DSXepHang::ThietLapDSXepHang(const net::OperationResponse& r) {
  if (toggDoi) toggDoi->Set(kieuXh_ == KieuXepHang::Doi, false);
  if (toggleDaiGia) toggleDaiGia->Set(kieuXh_ == KieuXepHang::TienGold, false);
  const auto& p = r.parameters;
  const auto names = p.GetArray<std::string>(3);
  const auto avatars = p.GetArray<std::string>(2);
  const auto amounts = p.GetIntegers(4).value_or(std::vector<int64_t>{});
  if (!p.Has(3)) platform::LogWarning(kTag, "ranking reply without key 3 (names)");
  const std::size_t n = social::SoDong("ranking", {names.size(), avatars.size(), amounts.size()});
  if (gridLSTop) core::Tool::XoaDoiTuong(gridLSTop.get());
  anhDanhSach_.Cancel();
  for (std::size_t i = 0; i < n && gridLSTop; ++i) {
    auto* row_object =
        core::Tool::TaoDoiTuong(ItemXepHang::kTemplate, gridLSTop.get(), {1, 1, 1}, {});
    auto* row = row_object ? row_object->GetComponent<ItemXepHang>() : nullptr;
    if (!row) continue;
    anhDanhSach_.Them(row->anhavatar.get(), avatars[i]);
    row->SetContent(static_cast<int>(i) + 1, avatars[i], names[i], amounts[i]);
  }
  if (ListContent) ListContent->ResetPosition();
  if (gridLSTop) {
    if (auto* grid = gridLSTop->GetComponent<platform::ui::Grid>()) {
      grid->set_enabled(true);
      grid->Reposition();
    }
  }
  anhDanhSach_.Start();
  object().SetActive(true);
  detail::HideLoading();
}

void OpenGoldRanking(Panel_Controller& lobby) {
  if (auto* list = dynamic_cast<Panel_DSXepHang*>(lobby.SetBangDSXepHang())) {
    list->set_KieuXh(KieuXepHang::TienGold);
  }
}

// --- Top player's details ---

void Panel_ThongTinTop::LayThongTinTop(const net::OperationResponse& r) {
  const auto& p = r.parameters;
  const auto id = p.Get<int32_t>(1);
  if (!id) {
    platform::LogWarning("Panel_ThongTinTop", "details without key 1 (the id); skipped");
    detail::HideLoading();
    // Nothing to show: the popup built for this reply goes again.
    if (idNguoiChoi == 0) object().SetActive(false);
    return;
  }
  idNguoiChoi = *id;
  const int32_t level = p.GetOr<int32_t>(4, 0);
  if (lblPhuongTien)
    lblPhuongTien->set_text(platform::ui::Localize("Level" + std::to_string(level)));
  if (lblUsername) lblUsername->set_text(social::TenNguoiChoi(p.GetOr(2, ""), 18));
  if (lblUID) lblUID->set_text("UID: " + std::to_string(idNguoiChoi));
  if (lblLua) lblLua->set_text(core::Tool_Format::Format_TienChu(p.GetOr<int64_t>(3, 0)));
  if (sprLevel) {
    sprLevel->set_sprite_name("LevelTB" + std::to_string(level));
    sprLevel->MakePixelPerfect();
  }
  platform::engine::Ref<platform::ui::Texture> picture = anhavarta;
  anh_.Show(p.GetOr(5, ""),
            [picture](const auto& shown) { social::HienAnh(picture.get(), shown); });
  detail::HideLoading();
}

void Panel_ThongTinTop::Close() { object().SetActive(false); }

void Panel_ThongTinTop::OnDisable() {
  anh_.Cancel();
  world().resources().UnloadUnused();
}

// --- Top players ---

void ItemTop::SetContent(int32_t id, int32_t level, std::string_view avatar, std::string_view name,
                         int64_t gold) {
  uidTop = id;
  if (sprLevel) {
    sprLevel->set_sprite_name("Level" + std::to_string(level));
    sprLevel->MakePixelPerfect();
    sprLevel->object().set_local_scale({0.3f, 0.3f, 0.3f});
  }
  linkAnh = avatar;
  if (lblUsername) lblUsername->set_text(social::TenNguoiChoi(name, 11));
  if (gold < 1) {
    SetActive(ObjectOf(lblsoxu), false);
    // The name takes the row's middle line, in the column the gold would have shared.
    if (lblUsername) {
      platform::engine::Object& label = lblUsername->object();
      label.set_local_position({label.local_position().x, 0, 0});
    }
  } else if (lblsoxu) {
    lblsoxu->object().SetActive(true);
    lblsoxu->set_text(core::Tool_Format::Format_TienChu(gold));
  }
}

void ItemTop::OnClick() {
  detail::AwaitReply(net::HanhDong::XemThongTinTop);
  net::SendData::XemThongTinTop(uidTop);
}

void PanelTopNguoiChoi::OnEnable() {
  const auto& stored = core::LopLuuTruChung::getInst().responseDSTop;
  if (!stored) return;
  net::OperationResponse response;
  response.operation_code = 200;
  response.parameters = *stored;
  SetDSTop(response);
}

void PanelTopNguoiChoi::OnDisable() { anhDanhSach_.Cancel(); }

void PanelTopNguoiChoi::SetDSTop(const net::OperationResponse& r) {
  const auto& p = r.parameters;
  if (gridTop) core::Tool::XoaDoiTuong(gridTop.get());
  anhDanhSach_.Cancel();
  if (!gridTop) return;
  std::size_t place = 0;
  // The richest (keys 1 to 4 and their gold, key 9), then the best known (keys 5 to 8).
  auto add = [&](uint8_t first, std::optional<uint8_t> gold_key, std::string_view what) {
    const auto ids = p.GetIntegers(first).value_or(std::vector<int64_t>{});
    const auto names = p.GetArray<std::string>(first + 1);
    const auto avatars = p.GetArray<std::string>(first + 2);
    const auto levels = p.GetIntegers(first + 3).value_or(std::vector<int64_t>{});
    const auto gold = gold_key ? p.GetIntegers(*gold_key).value_or(std::vector<int64_t>{})
                               : std::vector<int64_t>{};
    std::initializer_list<std::size_t> four = {ids.size(), names.size(), avatars.size(),
                                               levels.size()};
    std::initializer_list<std::size_t> five = {ids.size(), names.size(), avatars.size(),
                                               levels.size(), gold.size()};
    const std::size_t n = social::SoDong(what, gold_key ? five : four);
    for (std::size_t i = 0; i < n; ++i, ++place) {
      auto* row_object = core::Tool::TaoDoiTuong(ItemTop::kTemplate, gridTop.get(), {1, 1, 1}, {});
      auto* row = row_object ? row_object->GetComponent<ItemTop>() : nullptr;
      if (!row) continue;
      row->SetContent(static_cast<int32_t>(ids[i]), static_cast<int32_t>(levels[i]), avatars[i],
                      names[i], gold_key ? gold[i] : 0);
      anhDanhSach_.Them(row->anhavatar.get(), avatars[i]);
    }
  };
  add(1, uint8_t{9}, "top list (richest)");
  add(5, std::nullopt, "top list (best known)");
  if (auto* grid = gridTop->GetComponent<platform::ui::Grid>()) grid->Reposition();
  anhDanhSach_.Start();
}

// --- Player item ---

void ItemVatPhamNguoiChoi::ClickVatPham() {
  if (!sprite) return;
  if (const auto number = social::SoVatPham(sprite->sprite_name())) {
    net::SendData::ThayVatPhamTrongBan(*number);
  }
}

}  // namespace lobby
