#include "lobby/profile/popup_ttcn_nguoi_choi.h"

#include <charconv>

#include "core/app_services.h"
#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "core/tool_format.h"
#include "core/ui/main_appilication.h"
#include "lobby/profile/profile_util.h"
#include "lobby/shell/lobby_util.h"
#include "lobby/shell/panel_controller.h"
#include "lobby/shell/ref_util.h"
#include "net/send_data.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/localization/localization.h"
#include "platform/services/sdk/device.h"
#include "platform/services/sdk/social_network.h"
#include "platform/ui/markup.h"

namespace lobby {
namespace {

using detail::ObjectOf;
using detail::SetActive;
using detail::SetText;

using core::KieuDangNhap;
using core::LopLuuTruChung;
using platform::ui::Localize;

constexpr std::string_view kTag = "Popup_TTCNNguoiChoi";
constexpr std::string_view kWhat = "own profile (31)";

// Keys of the own-profile reply (31) that this screen reads.
enum class ThamSoXemThongTinCaNhan : uint8_t {
  ID = 1,
  Username = 2,
  UrlAvar = 3,
  SoGold = 4,
  SoDienThoai = 6,
  GioiTinh = 7,
  NgaySinh = 8,
  LanDangNhapCuoi = 10,
  TenTaiKhoan = 12,
  Email = 13,
  Level = 15,
};

constexpr uint8_t K(ThamSoXemThongTinCaNhan key) { return static_cast<uint8_t>(key); }

void SetValue(const platform::engine::Ref<platform::ui::InputField>& input, std::string text) {
  if (input) input->set_value(std::move(text));
}

std::string ValueOf(const platform::engine::Ref<platform::ui::InputField>& input) {
  return input ? input->value() : std::string();
}

// A built-in avatar id "0".."8", or none.
std::optional<int> BuiltInId(std::string_view reference) {
  if (reference.empty() || reference.find("http") != std::string_view::npos) return std::nullopt;
  int id = -1;
  const auto [end, error] =
      std::from_chars(reference.data(), reference.data() + reference.size(), id);
  if (error != std::errc() || end != reference.data() + reference.size() || id < 0 || id > 8) {
    return std::nullopt;
  }
  return id;
}

bool SocialKind() {
  const KieuDangNhap kind = LopLuuTruChung::getInst().kieuDangNhap;
  return kind == KieuDangNhap::Facebook || kind == KieuDangNhap::Guest;
}

}  // namespace

void KetThucChonAnh() {
  if (auto* app = core::Main_Appilication::getInst()) app->pauseInitiative = false;
  auto& hooks = core::StartupHooks::Instance();
  const bool connected = hooks.game_server_connected && hooks.game_server_connected();
  if (!connected || !LopLuuTruChung::getInst().Logged) return;
  if (hooks.send_resume) {
    hooks.send_resume();
  } else {
    platform::LogWarning(kTag, "no resume request hook; MResume not sent");
  }
}

void Popup_TTCNNguoiChoi::OnEnable() {
  SetActive(panelThongTinCaNhan.get(), true);
  HienPanel(panelThongTInNguoiChoi.get());
  urlthayavar.clear();
  SetValue(inputMKCu, "");
  SetValue(inputMKMoi, "");
  SetValue(inputNhapLaiMK, "");
  if (SocialKind()) {
    SetActive(btnDoiTT.get(), false);
    if (btnDoiMK) btnDoiMK->set_local_position({0, -188, 0});
  }
}

void Popup_TTCNNguoiChoi::OnDisable() { world().resources().UnloadUnused(); }

void Popup_TTCNNguoiChoi::ThietLapThongTinNC(const net::OperationResponse& r) {
  const auto& p = r.parameters;
  using profile::Doc;
  const auto id = Doc<int64_t>(p, K(ThamSoXemThongTinCaNhan::ID), kWhat);
  if (!id) {
    // Not a profile: nothing to show, and the player goes on where they were.
    detail::HideLoading();
    return;
  }
  SetText(lblUIDTT, std::to_string(*id));
  if (auto name = Doc<std::string>(p, K(ThamSoXemThongTinCaNhan::Username), kWhat)) {
    SetText(lblTenHienThi,
            platform::ui::EscapeMarkup(core::Tool_Format::Format_UserName(*name, 20)));
  }
  if (auto gold = Doc<int64_t>(p, K(ThamSoXemThongTinCaNhan::SoGold), kWhat)) {
    SetText(lblSoGold, core::Tool_Format::Format_TienChu(*gold));
  }
  if (auto phone = Doc<std::string>(p, K(ThamSoXemThongTinCaNhan::SoDienThoai), kWhat)) {
    SetText(lblSDT,
            phone->empty() ? Localize("Chuacapnhatsdt") : platform::ui::EscapeMarkup(*phone));
    SetValue(inputSDT, *phone);
  }
  if (auto gender = Doc<int64_t>(p, K(ThamSoXemThongTinCaNhan::GioiTinh), kWhat)) {
    switch (*gender) {
      case 0:
        if (togNu) togNu->Set(true, false);
        if (togNam) togNam->Set(false, false);
        SetText(lblGioiTinh, Localize("gioitinhnu"));
        break;
      case 1:
        if (togNam) togNam->Set(true, false);
        if (togNu) togNu->Set(false, false);
        SetText(lblGioiTinh, Localize("gioitinhnam"));
        break;
      case 2:
        SetText(lblGioiTinh, Localize("Chuacapnhatgioitinh"));
        break;
      default:
        break;
    }
  }
  if (auto birthday = Doc<std::string>(p, K(ThamSoXemThongTinCaNhan::NgaySinh), kWhat)) {
    SetText(lblNgaySinh, platform::ui::EscapeMarkup(*birthday));
    // Filled, so that a details update sends the birthday the player has.
    SetValue(inputNgaySinh, *birthday);
  }
  if (auto last = Doc<std::string>(p, K(ThamSoXemThongTinCaNhan::LanDangNhapCuoi), kWhat)) {
    SetText(lblLanDNCuoi, platform::ui::EscapeMarkup(*last));
  }
  if (auto account = Doc<std::string>(p, K(ThamSoXemThongTinCaNhan::TenTaiKhoan), kWhat)) {
    SetText(
        lblTenDangNhap,
        "(" + platform::ui::EscapeMarkup(core::Tool_Format::Format_UserName(*account, 18)) + ")");
  }
  if (auto email = Doc<std::string>(p, K(ThamSoXemThongTinCaNhan::Email), kWhat)) {
    SetText(lblemail,
            email->empty() ? Localize("Chuacapnhatemail") : platform::ui::EscapeMarkup(*email));
    SetValue(inputEmail, *email);
  }
  if (auto level = Doc<int64_t>(p, K(ThamSoXemThongTinCaNhan::Level), kWhat)) {
    if (sprLevel) {
      sprLevel->set_sprite_name("LevelTB" + std::to_string(*level));
      sprLevel->MakePixelPerfect();
    }
  }

  detail::HideLoading();
  if (Panel_Controller* lobby = Panel_Controller::Instance()) {
    lobby->activePanelThongTinCaNhan(true);
  } else {
    object().SetActive(true);
  }
  HienPanel(panelThongTInNguoiChoi.get());
  if (auto avatar = Doc<std::string>(p, K(ThamSoXemThongTinCaNhan::UrlAvar), kWhat)) {
    // The session store keeps the reference and calls back ThietLapAnh once the picture is there.
    LopLuuTruChung::getInst().SetAva(*avatar);
  }
}

void Popup_TTCNNguoiChoi::ThietLapAnh(const std::optional<core::AvatarPicture>& picture) {
  if (!texAvatar || !picture) return;
  if (picture->built_in()) {
    texAvatar->SetPicture(picture->resource);
  } else if (picture->downloaded) {
    texAvatar->SetPicture(picture->downloaded);
  }
  texAvatar->object().SetActive(true);
}

void Popup_TTCNNguoiChoi::HienPanel(Object* panel) {
  for (Object* each : {panelThongTInNguoiChoi.get(), panelThayAvar.get(), panelThayDoiLyLich.get(),
                       PanelDoiMK.get()}) {
    SetActive(each, false);
  }
  SetActive(panel, true);
}

void Popup_TTCNNguoiChoi::ClickMoThongTinCaNhan() { HienPanel(panelThongTInNguoiChoi.get()); }

void Popup_TTCNNguoiChoi::ClickMoThayAvar() {
  HienPanel(panelThayAvar.get());
  LamMoAvatar(BuiltInId(core::UserInfor::getInst().LinkAnhDaiDien));
}

void Popup_TTCNNguoiChoi::ClickMoThayTen() { HienPanel(panelThayDoiLyLich.get()); }

void Popup_TTCNNguoiChoi::ClickMoDoiKhau() {
  if (LopLuuTruChung::getInst().kieuDangNhap == KieuDangNhap::Facebook) {
    detail::ToastText(Localize("bandangnhapfbkdoiduocmk"), 1);
    return;
  }
  HienPanel(PanelDoiMK.get());
}

void Popup_TTCNNguoiChoi::LamMoAvatar(std::optional<int> highlighted) {
  for (size_t i = 0; i < ListBtnAva.size(); ++i) {
    platform::ui::TweenAlpha* fade = ListBtnAva[i].get();
    if (!fade) continue;
    const bool back = highlighted && static_cast<size_t>(*highlighted) == i;
    fade->from = back ? 0.5f : 1.0f;
    fade->to = back ? 1.0f : 0.5f;
    fade->ResetToBeginning();
    fade->PlayForward();
  }
}

void Popup_TTCNNguoiChoi::ClickItemAvar(int index) {
  if (index < 0 || index > 8) return;
  urlthayavar = std::to_string(index);
  LamMoAvatar(index);
}

void Popup_TTCNNguoiChoi::ClickThayAvarta() {
  if (!urlthayavar.empty()) net::SendData::ThayAvarta(urlthayavar);
  urlthayavar.clear();
}

void Popup_TTCNNguoiChoi::clickBtnUpload() {
  net::SendData::MPause();
  // Leaving for the picker and coming back are not reported again.
  if (auto* app = core::Main_Appilication::getInst()) app->pauseInitiative = true;
  const auto& picker = core::AppServices::Instance().picture_picker;
  if (!picker) {
    platform::LogWarning(kTag, "no picture picker; the upload ends as cancelled");
    KetThucChonAnh();
    return;
  }
  Ref<Popup_TTCNNguoiChoi> self(this);
  picker->PickPicture([self](std::optional<platform::services::PickedPicture> picked) {
    if (!picked) {
      platform::LogInfo(kTag, "the picture pick was cancelled");
    } else if (!self) {
      platform::LogInfo(kTag, "a picture came after the profile closed; not sent");
    } else {
      self->GuiAnhChon(picked->picture, picked->path);
    }
    KetThucChonAnh();
  });
}

void Popup_TTCNNguoiChoi::GuiAnhChon(const platform::services::Picture& picture,
                                     std::string_view path) {
  auto png = platform::services::EncodePng(picture);
  if (!png) {
    platform::LogWarning(kTag, "the chosen picture " + std::string(path) + " cannot be encoded");
    detail::ToastText(Localize("CHONANHNHO"), 1);
    return;
  }
  if (png->size() > kMaxUploadBytes) {
    detail::ToastText(Localize("CHONANHNHO"), 1);
    return;
  }
  LopLuuTruChung& session = LopLuuTruChung::getInst();
  session.AnhUpload = *png;
  session.ThayAvar = true;
  net::SendData::MAvatar(std::move(*png));
}

uint8_t Popup_TTCNNguoiChoi::GioiTinhGui() const {
  if (togNam && togNam->value()) return 1;
  if (togNu && togNu->value()) return 0;
  return 2;
}

void Popup_TTCNNguoiChoi::ClickCapNhatThongTin() {
  const std::string phone = ValueOf(inputSDT);
  if (!phone.empty() && !core::Tool_Format::DinhDangSDT(phone)) return;
  const std::string email = ValueOf(inputEmail);
  if (!core::Tool_Format::IsEmail(email)) return;
  net::SendData::MCapNhatThongTin(GioiTinhGui(), ValueOf(inputNgaySinh), email, phone);
}

void Popup_TTCNNguoiChoi::clickThayDoiMK() {
  const std::string old_password = ValueOf(inputMKCu);
  const std::string new_password = ValueOf(inputMKMoi);
  if (auto failed =
          profile::KiemTraDoiMatKhau(old_password, new_password, ValueOf(inputNhapLaiMK))) {
    detail::ToastText(Localize(*failed), 1);
    return;
  }
  net::SendData::ThayDoiMK(old_password, new_password);
}

void Popup_TTCNNguoiChoi::ClickDongBo() {
  const auto& social = core::AppServices::Instance().social_network;
  if (!social) {
    platform::LogWarning(kTag, "no social network; the account cannot be linked");
    return;
  }
  if (social->IsLoggedIn()) {
    GuiTokenFacebook();
    return;
  }
  Ref<Popup_TTCNNguoiChoi> self(this);
  social->LogInWithReadPermissions({"public_profile", "email"},
                                   [self](const platform::services::SocialLoginResult&) {
                                     const auto& sdk = core::AppServices::Instance().social_network;
                                     // A refused sign-in does nothing.
                                     if (self && sdk && sdk->IsLoggedIn()) self->GuiTokenFacebook();
                                   });
}

void Popup_TTCNNguoiChoi::GuiTokenFacebook() {
  const auto& social = core::AppServices::Instance().social_network;
  auto token = social ? social->CurrentAccessToken() : std::nullopt;
  if (!token) {
    platform::LogWarning(kTag, "the social network gave no access token; nothing linked");
    return;
  }
  detail::AwaitReply(net::HanhDong::DongBoTaiKhoan);
  net::SendData::DongBoTaiKhoan(token->user_id, token->token);
}

void Popup_TTCNNguoiChoi::Close() { object().SetActive(false); }

}  // namespace lobby
