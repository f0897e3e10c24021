/*
 * Shows one player's profile from a server reply and offers friend actions on that player. Only
 * the id is required: it is kept in idNguoiChoiXem, which the friend buttons send. The avatar
 * arrives separately through anh_, and hiding the popup cancels that download.
 */
#include "lobby/profile/popup_thong_tin_ca_nhan.h"

#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "core/tool_format.h"
#include "lobby/profile/profile_util.h"
#include "lobby/shell/lobby_util.h"
#include "lobby/shell/ref_util.h"
#include "lobby/social/social_util.h"
#include "net/send_data.h"
#include "platform/engine/world.h"

namespace lobby {
namespace {

using detail::SetText;

constexpr std::string_view kWhat = "player profile (32)";

// Keys of another player's profile reply (32) that this screen reads.
enum class ThamSoXemThongNguoiChoiCungBan : uint8_t {
  IDNC = 1,
  UrlAvarta = 2,
  Ten = 3,
  Gold = 4,
  Level = 5,
  SoVanThang = 6,
  SoVanThua = 7,
  TenCapDo = 8,
};

constexpr uint8_t K(ThamSoXemThongNguoiChoiCungBan key) { return static_cast<uint8_t>(key); }

}  // namespace

// Each field after the id is optional, and one that cannot be read leaves its widget as it was.
void Popup_ThongTinCaNhan::ThietLapThongTin(const net::OperationResponse& r) {
  using profile::Doc;
  const auto& p = r.parameters;
  const auto id = Doc<int32_t>(p, K(ThamSoXemThongNguoiChoiCungBan::IDNC), kWhat);
  if (!id) {
    // Without the player there is nothing to show or to befriend.
    Close();
    detail::HideLoading();
    return;
  }
  idNguoiChoiXem = *id;
  SetText(lblUID, "ID: " + std::to_string(*id));
  if (auto name = Doc<std::string>(p, K(ThamSoXemThongNguoiChoiCungBan::Ten), kWhat)) {
    SetText(lblUsername, social::TenNguoiChoi(*name, 20));
  }
  if (auto gold = Doc<int64_t>(p, K(ThamSoXemThongNguoiChoiCungBan::Gold), kWhat)) {
    SetText(lblGold, core::Tool_Format::Format_TienChu(*gold));
  }
  if (auto level = Doc<int64_t>(p, K(ThamSoXemThongNguoiChoiCungBan::Level), kWhat)) {
    if (sprLevel) {
      // Level 12 selects "LevelTB12". The size is fitted afterwards because it depends on the
      // sprite just chosen.
      sprLevel->set_sprite_name("LevelTB" + std::to_string(*level));
      sprLevel->MakePixelPerfect();
    }
  }
  if (auto wins = Doc<int64_t>(p, K(ThamSoXemThongNguoiChoiCungBan::SoVanThang), kWhat)) {
    SetText(lblSoVanThang, core::Tool_Format::Format_TienChu(*wins));
  }
  if (auto losses = Doc<int64_t>(p, K(ThamSoXemThongNguoiChoiCungBan::SoVanThua), kWhat)) {
    SetText(lblSoVanThua, core::Tool_Format::Format_TienChu(*losses));
  }
  if (auto title = Doc<std::string>(p, K(ThamSoXemThongNguoiChoiCungBan::TenCapDo), kWhat)) {
    SetText(lblPhuongTien, social::TenNguoiChoi(*title, 40));
  }
  ThietLapAvatar(p.GetOr(K(ThamSoXemThongNguoiChoiCungBan::UrlAvarta), ""));

  // The popup also serves the player's own profile: when the id equals the session's Uid, the
  // title changes and the avatar edit button appears.
  const bool own = id && *id == core::UserInfor::getInst().Uid;
  if (btnSuaAva) btnSuaAva->SetActive(own);
  SetText(lblTieude, own ? "THÔNG TIN CÁ NHÂN" : "THÔNG TIN NGƯỜI CHƠI");
  object().SetActive(true);
  detail::HideLoading();
}

void Popup_ThongTinCaNhan::ThietLapAvatar(std::string_view reference) {
  if (!anhavarta) return;
  anhavarta->object().SetActive(true);
  // The callback keeps a Ref to the texture and not this, since a picture may arrive when the
  // popup is no longer there.
  Ref<platform::ui::Texture> picture = anhavarta;
  // A newer reply's avatar replaces the download of an older one.
  anh_.Show(reference, [picture](const auto& shown) { social::HienAnh(picture.get(), shown); });
}

// idNguoiChoiXem is the id of the last accepted reply, so this must not be reachable before one
// has been shown. The session's IDPlayerClicked goes back to -1 so that the finished choice is not
// carried on.
void Popup_ThongTinCaNhan::KetBan() {
  net::SendData::GuiLoiMoiKetBan(idNguoiChoiXem);
  Close();
  core::LopLuuTruChung::getInst().IDPlayerClicked = -1;
}

void Popup_ThongTinCaNhan::HuyKetBan() {
  net::SendData::HuyKetBan(idNguoiChoiXem);
  Close();
  core::LopLuuTruChung::getInst().IDPlayerClicked = -1;
}

// The request names no player, which fits a button shown only on the player's own profile.
void Popup_ThongTinCaNhan::ClickEditAva() {
  Close();
  detail::AwaitReply(net::HanhDong::XemThongTinCaNhan);
  net::SendData::XemThongTinCaNhan();
}

void Popup_ThongTinCaNhan::Close() { object().SetActive(false); }

void Popup_ThongTinCaNhan::OnDisable() {
  // The download is stopped first, so no late picture is put on a hidden popup while unused
  // resources are being released.
  anh_.Cancel();
  world().resources().UnloadUnused();
}

}  // namespace lobby
