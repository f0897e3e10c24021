#include "lobby/social/panel_friendlist.h"

#include "core/tool.h"
#include "core/tool_format.h"
#include "lobby/shell/lobby_util.h"
#include "lobby/shell/ref_util.h"
#include "net/send_data.h"
#include "net/tham_so.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/ui/markup.h"
#include "platform/ui/panel.h"

namespace lobby {
namespace {

using detail::SetActive;

constexpr std::string_view kTag = "Panel_Friendlist";
constexpr platform::ui::Color kBlack{0, 0, 0, 1};
constexpr platform::ui::Color kWhite{1, 1, 1, 1};

}  // namespace

void ItemFriend::SetContent(int32_t id, std::string_view name, bool,
                            std::string_view avatar_value) {
  maSo = id;
  avatar = avatar_value;
  if (lblUsernane) lblUsernane->set_text(social::TenNguoiChoi(name, 10));
}

void ItemFriend::OnClick() { net::SendData::XemThongTinBanBe(maSo); }

void ItemFriend::Update() {
  if (lblUsernane && togBB) lblUsernane->set_color(togBB->value() ? kBlack : kWhite);
}

void Panel_Friendlist::ThietLapDSBanBe(const net::OperationResponse& r) {
  detail::HideLoading();
  const auto& p = r.parameters;
  const auto ids = p.GetIntegers(1);
  if (!ids) platform::LogWarning(kTag, "friend reply: key 1 (ids) missing or not integers");
  const auto names = p.GetArray<std::string>(2);
  const auto avatars = p.GetArray<std::string>(3);
  const auto online = p.GetArray<bool>(4);
  const std::size_t n =
      ids ? social::SoDong("friend list", {ids->size(), names.size(), avatars.size()}) : 0;

  if (gridListBanBe) core::Tool::XoaDoiTuong(gridListBanBe.get());
  anhDanhSach_.Cancel();
  if (Listbanbe) {
    Listbanbe->ResetPosition();
    if (auto* clip = Listbanbe->object().GetComponent<platform::ui::Panel>()) {
      clip->clip_offset = {0, -8};
    }
    Listbanbe->object().set_local_position({0, 8, 0});
  }
  dsItemBanBe.clear();

  for (std::size_t i = 0; i < n && gridListBanBe; ++i) {
    auto* row_object = core::Tool::TaoDoiTuong(ItemFriend::kTemplate, gridListBanBe.get(),
                                               {1, 1, 1}, {0, -60.0f * static_cast<float>(i), 0});
    auto* row = row_object ? row_object->GetComponent<ItemFriend>() : nullptr;
    if (!row) continue;
    row->SetContent(static_cast<int32_t>((*ids)[i]), names[i], i < online.size() && online[i],
                    avatars[i]);
    anhDanhSach_.Them(row->anhavarta.get(), avatars[i]);
    dsItemBanBe.emplace_back(row);
  }
  SetActive(InforNC.get(), !dsItemBanBe.empty());
  SetActive(lblKhongCoBan.get(), dsItemBanBe.empty());

  for (std::size_t i = 0; i < dsItemBanBe.size(); ++i) {
    ItemFriend* row = dsItemBanBe[i].get();
    if (row->togBB) row->togBB->Set(i == 0, false);
  }
  if (!dsItemBanBe.empty()) dsItemBanBe.front()->OnClick();

  anhDanhSach_.Start();
  object().SetActive(true);
}

void Panel_Friendlist::LayThongTinChiTietBanBe(const net::OperationResponse& r) {
  using K = net::ThamSoPhanHoiTTBB;
  using net::KeyOf;
  const auto& p = r.parameters;
  const auto id = p.Get<int32_t>(KeyOf(K::ID));
  if (!id) {
    platform::LogWarning(kTag, "friend details: key 1 (id) missing or not an integer; skipped");
    detail::HideLoading();
    return;
  }
  SetActive(InforNC.get(), true);
  SetActive(lblKhongCoBan.get(), false);
  idNguoiChoi = *id;
  tenBanBeChon = p.Get<std::string>(KeyOf(K::Ten)).value_or("");
  if (lblUsername) lblUsername->set_text(social::TenNguoiChoi(tenBanBeChon, 18));
  if (lblUID) lblUID->set_text(std::to_string(idNguoiChoi));
  if (lblLua)
    lblLua->set_text(core::Tool_Format::Format_TienChu(p.GetOr<int64_t>(KeyOf(K::SoLua), 0)));
  if (lblSoVanChoi) {
    lblSoVanChoi->set_text(
        core::Tool_Format::Format_TienChu(p.GetOr<int64_t>(KeyOf(K::TongSoVanChoi), 0)));
  }
  if (lblTiLeThang) {
    lblTiLeThang->set_text(social::TiLeThang(p.GetOr<double>(KeyOf(K::TiLeThang), 0)));
  }
  if (lblNgayOnlGanNhat) {
    lblNgayOnlGanNhat->set_text(platform::ui::EscapeMarkup(p.GetOr(KeyOf(K::LanDangNhapCuoi), "")));
  }
  SetActive(anhavarta ? &anhavarta->object() : nullptr, true);
  platform::engine::Ref<platform::ui::Texture> picture = anhavarta;
  anhChiTiet_.Show(p.GetOr(KeyOf(K::UrlAva), ""),
                   [picture](const auto& shown) { social::HienAnh(picture.get(), shown); });
}

void Panel_Friendlist::XoaBan(int32_t friend_id) {
  for (auto it = dsItemBanBe.begin(); it != dsItemBanBe.end(); ++it) {
    ItemFriend* row = it->get();
    if (row && row->maSo == friend_id) {
      world().Destroy(&row->object());
      dsItemBanBe.erase(it);
      break;
    }
  }
  net::SendData::LayDSBanBe();
}

void Panel_Friendlist::ClickXoaBan() { net::SendData::HuyKetBan(idNguoiChoi); }

void Panel_Friendlist::Close() { object().SetActive(false); }

void Panel_Friendlist::OnDisable() {
  anhDanhSach_.Cancel();
  anhChiTiet_.Cancel();
  world().resources().UnloadUnused();
}

}  // namespace lobby
