/*
 * Carries sign-in values, server replies and button presses into the session and out to the
 * screens. Profile values are written to UserInfor, while sending, scene changes and avatar
 * display go through SessionHooks. A new configuration passes through the cache, then the parser,
 * then the hooks that apply it again. Dialog methods only put up a message box; the work happens
 * later in the button methods, which the box's callbacks reach through getInst().
 */
#include "core/session/lop_luu_tru_chung.h"

#include <algorithm>

#include "core/app_context.h"
#include "core/app_services.h"
#include "core/call_hook.h"
#include "core/config/config_cache.h"
#include "core/session/loading_waits.h"
#include "core/session/reply_keys.h"
#include "core/session/user_infor.h"
#include "core/session_hooks.h"
#include "core/tool.h"
#include "core/ui_hooks.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/localization/localization.h"
#include "platform/services/json_record.h"
#include "platform/services/storage/preferences.h"

namespace core {
namespace {

constexpr std::string_view kTag = "LopLuuTruChung";
// The tag of the join reply (HanhDong::VaoBan), which ends the wait of a join by id.
constexpr std::int32_t kJoinReplyTag = 9;
using platform::ui::Localize;

// An enumeration array with byte values; a key whose values do not fit is dropped (absent) with a
// log line, so that the parallel arrays never shift against each other.
template <typename E>
std::optional<std::vector<E>> ByteEnumArray(const ServerReply& reply, std::uint8_t key) {
  // An absent key is normal and gives none without a log line; a key that is there with another
  // type is logged.
  auto values = reply.GetIntegers(key);
  if (!values) {
    if (reply.Has(key)) {
      platform::LogWarning(kTag, "game list key " + std::to_string(key) + " is no integer array");
    }
    return std::nullopt;
  }
  std::vector<E> out;
  out.reserve(values->size());
  for (std::int64_t v : *values) {
    // With the values 3, 300, 5 the whole key goes: leaving out only the 300 would move the 5 from
    // index 2 to index 1, beside another game's entry. A value in range is cast without a check
    // that the enumeration names it.
    if (v < 0 || v > 255) {
      platform::LogWarning(kTag, "game list key " + std::to_string(key) + " holds " +
                                     std::to_string(v) + "; key dropped");
      return std::nullopt;
    }
    out.push_back(static_cast<E>(v));
  }
  return out;
}

}  // namespace

LopLuuTruChung::LopLuuTruChung() {
  for (std::size_t i = 0; i < EMOTICON_SHORTCUT.size(); ++i) {
    // The number is one above the index: index 0 holds ":VIP1:" and index 23 holds ":VIP24:".
    EMOTICON_SHORTCUT[i] = ":VIP" + std::to_string(i + 1) + ":";
  }
}

LopLuuTruChung& LopLuuTruChung::getInst() { return AppContext::Current().Get<LopLuuTruChung>(); }

// The whole text must equal a shortcut, letter case included: ":VIP3:" matches, while ":vip3:",
// ":VIP25:" and ":VIP3: hi" do not.
bool LopLuuTruChung::IsEmoticonShortcut(std::string_view text) const {
  return std::find(EMOTICON_SHORTCUT.begin(), EMOTICON_SHORTCUT.end(), text) !=
         EMOTICON_SHORTCUT.end();
}

// Purchared_Type keeps its last value. PendingPurchases::ShowInSession calls this before it fills
// in the oldest purchase, so KeyIAP and GiaoDichIAP, which it does not set, stay empty.
void LopLuuTruChung::XoaThanhToanIAP() {
  ThanhToanIAP = false;
  TenItemIAP.clear();
  StringIAP.clear();
  KeyIAP.clear();
  GiaoDichIAP.clear();
  IDThanhToan = -1;
}

void LopLuuTruChung::SetThongTinNC(std::int32_t uid, std::string ten_hien_thi, std::int64_t so_tien,
                                   std::string cap_do, std::string chuc_vu_cap_do,
                                   std::int32_t diem, std::int32_t diem_cap_hien_tai,
                                   std::int32_t diem_len_cap, std::string link_anh_dai_dien,
                                   std::string email, std::int32_t gioi_tinh, bool am_thanh,
                                   bool che_do_rung, std::int32_t qua_tang, std::string guid,
                                   bool nhac_nen, bool nhan_moi_choi, bool nhan_add_friend,
                                   bool tu_dong_san_sang, bool tu_dong_mua_vao_nx,
                                   bool bat_tat_tai_xiu) {
  // The values are matched by position alone. Several neighbours share a type, such as the three
  // point counts and the run of flags at the end, so two swapped arguments would still compile.
  UserInfor::getInst().ThietLap(
      uid, std::move(ten_hien_thi), so_tien, std::move(cap_do), std::move(chuc_vu_cap_do), diem,
      diem_cap_hien_tai, diem_len_cap, std::move(link_anh_dai_dien), std::move(email), gioi_tinh,
      am_thanh, che_do_rung, qua_tang, std::move(guid), nhac_nen, nhan_moi_choi, nhan_add_friend,
      tu_dong_san_sang, tu_dong_mua_vao_nx, bat_tat_tai_xiu);
}

void LopLuuTruChung::GuiDangKyNoti() {
  CallHook(kTag, SessionHooks::Instance().send_push_registration, "send_push_registration",
           TokenThongBao);
}

// Only records the bonus for later display or handling; the balance in UserInfor is not touched.
// An amount of 0 raises the flag too.
void LopLuuTruChung::ThuongDangNhap(std::int64_t amount) {
  SotienthuongDangNhap = amount;
  thuongDangNhap = true;
}

// The amount is the new balance, not a difference: with 500 held, a call with 200 leaves 200.
void LopLuuTruChung::ThayDoiTienNc(std::int64_t gold) { UserInfor::getInst().SoTien = gold; }

void LopLuuTruChung::XoaConfigDaLuu() {
  // Only the stored copy goes; the clientConfig in use stays as it is for the rest of the run.
  ConfigCache::Current().Clear();
  const auto& preferences = AppServices::Instance().preferences;
  // The preference is written only when a version is there, so clearing twice costs one write.
  if (preferences && !preferences->GetString(kVersionConfigKey, "").empty()) {
    preferences->SetString(kVersionConfigKey, "");
  }
}

void LopLuuTruChung::ConfigGameClient(std::string_view version, std::string_view text, bool) {
  if (text.empty()) return;
  ConfigCache::Current().Store(version, text);
  const auto& preferences = AppServices::Instance().preferences;
  if (preferences) {
    preferences->SetString(kVersionConfigKey, version);
  } else {
    // The configuration still takes effect for this run.
    platform::LogWarning(kTag, "no preferences; the configuration version is not kept");
  }
  // Reset before parsing, so that a text that fails leaves the defaults and not the previous
  // configuration.
  clientConfig = ClientConfig{};
  auto parsed = platform::services::ReadJson<ClientConfig>(text);
  if (!parsed) {
    platform::LogWarning(kTag, "client configuration version " + std::string(version) +
                                   " unreadable (" + parsed.error().ToString() +
                                   "); the whole configuration will be asked for again");
    // Replaces the version stored a few lines above. Left in place, it would vouch for a cached
    // text that cannot be read.
    if (preferences) preferences->SetString(kVersionConfigKey, "0");
    return;
  }
  clientConfig = std::move(parsed).value();
  auto& hooks = SessionHooks::Instance();
  // The hooks run after clientConfig is replaced, so whatever they read from it is the new
  // configuration. A failed parse returns earlier and does not reach them.
  CallHook(kTag, hooks.reapply_login_config, "reapply_login_config");
  CallHook(kTag, hooks.reapply_overlay_config, "reapply_overlay_config");
}

void LopLuuTruChung::SetAva(std::string_view link) {
  // The reference is set before Show, because a built-in picture is reported at once, perhaps
  // before Show returns.
  UserInfor::getInst().LinkAnhDaiDien = link;
  // Capturing this is sound because the loader is a member: destroying the store destroys the
  // loader, which cancels the download.
  avatar_loader_.Show(
      link, [this](const std::optional<AvatarPicture>& picture) { SetAnhDaiDien(picture); });
}

// Leaves LinkAnhDaiDien alone and does not cancel a download that SetAva started.
void LopLuuTruChung::OnTaiAnhXong(std::optional<platform::services::Picture> picture) {
  SetAnhDaiDien(DownloadedAvatar(std::move(picture)));
}

void LopLuuTruChung::SetAnhDaiDien(std::optional<AvatarPicture> picture) {
  auto& user = UserInfor::getInst();
  user.AnhDaiDien = std::move(picture);
  // Passes the stored picture, since the parameter has been moved from.
  CapNhatAnhDaiDien(user.AnhDaiDien);
}

// Only tells the screens; unlike SetAnhDaiDien it does not keep the picture in UserInfor.
void LopLuuTruChung::CapNhatAnhDaiDien(const std::optional<AvatarPicture>& picture) {
  CallHook(kTag, SessionHooks::Instance().show_avatar, "show_avatar", picture);
}

void LopLuuTruChung::onFastJoinBoard(std::int32_t state, EnumGameId game, std::int32_t table_id) {
  auto& hooks = SessionHooks::Instance();
  switch (state) {
    case 0:  // TimThayBan: the join's reply (VaoBan, 9) ends the wait
      // The wait is opened before the join is sent. If sending fails at once, the failure path
      // then finds a wait to end; opened afterwards, the wait would have no reply coming and the
      // indicator would stay up.
      LoadingWaits::Instance().AwaitReply(WaitChannel::kGame, kJoinReplyTag);
      CallHook(kTag, hooks.send_join_by_id, "send_join_by_id", game, table_id, std::string());
      break;
    case 1:  // KhongTimThayBan
      // Ends held waits as well as reply waits, so the indicator is down before the toast shows.
      LoadingWaits::Instance().EndAll("no table found");
      Tool::ShowToast(Localize("TXT_KHONG_TIM_THAY_BAN"), 1);
      break;
    default:
      break;
  }
}

void LopLuuTruChung::SetDSGame(const ServerReply& reply) {
  using K = ThamSoLayDSGame;
  // Built apart and moved in whole at the end, so a key missing from this reply falls back to its
  // default and does not keep the previous reply's values. The lengths of the arrays are not
  // compared here, so one may be shorter than another.
  ClassLuuDSGame list;
  list.ListIDGame = ByteEnumArray<EnumGameId>(reply, KeyOf(K::DSIDGame));
  list.ListTrangThaiGame = ByteEnumArray<TrangThaiGame>(reply, KeyOf(K::DSTrangThaiGame));
  if (auto urls = reply.Get<std::vector<std::string>>(KeyOf(K::DSURL)))
    list.ListURL = std::move(*urls);
  if (auto news = reply.Get<std::vector<bool>>(KeyOf(K::DSTrangThaiMoi)))
    list.TrangThaiMoi = std::move(*news);
  DSGameData = std::move(list);
}

void LopLuuTruChung::ThayDoiThongTinTKSaiPham(const ServerReply& reply) {
  using K = ThamSoThayDoiThongTinTKSaiPham;
  auto& user = UserInfor::getInst();
  const auto id = reply.Get<std::int32_t>(KeyOf(K::ID));
  // A notice without an id, or for another player, is dropped without a log line.
  if (!id || *id != user.Uid) return;
  const auto kind = reply.Get<std::uint8_t>(KeyOf(K::LoaiSaiPham));
  if (!kind) {
    platform::LogWarning(kTag, "violation notice without its kind");
    return;
  }
  switch (static_cast<LoaiSaiPham>(*kind)) {
    case LoaiSaiPham::TenTKViPham:
      // Without a new name the old one stays, but the player still sees the toast.
      if (auto name = reply.Get<std::string>(KeyOf(K::TenNCThayDoi))) {
        user.TenHienThi = std::move(*name);
      } else {
        platform::LogWarning(kTag, "name violation without the new name");
      }
      Tool::ShowToast(Localize("TenSaiPham"), 1);
      break;
    case LoaiSaiPham::AnhDaiDienViPham:
      Tool::ShowToast(Localize("AvaSaiPham"), 1);
      if (auto avatar = reply.Get<std::string>(KeyOf(K::AvaThayDoi))) {
        user.LinkAnhDaiDien = std::move(*avatar);
      } else {
        platform::LogWarning(kTag, "avatar violation without the new avatar");
      }
      break;
    case LoaiSaiPham::SpamTinNhan:
      Tool::ShowToast(Localize("SpamTinNhan"), 1);
      break;
    case LoaiSaiPham::CamChat:
      Tool::ShowToast(Localize("BiCamChat"), 1);
      break;
    default:
      // An unknown kind changes nothing and shows no toast; the log gives its number.
      platform::LogWarning(kTag, "unknown violation kind " + std::to_string(*kind));
      break;
  }
}

void LopLuuTruChung::ThoatGame() {
  // The two actions follow the order of the two button texts: HUYBO has none (nullptr) and
  // thoatgame quits. The callbacks capture nothing and ask getInst() when pressed, so they hold no
  // pointer to the store while the box is open.
  ShowMessageBox(kTag, MakeMessageBox(Localize("hoithoatgame"), "THOATGAME", "HUYBO", "thoatgame",
                                      true, nullptr, [] { LopLuuTruChung::getInst().DongGame(); }));
}

void LopLuuTruChung::KetNoiLaiThatBai() {
  // Both buttons act here: the first quits the game, the second goes back to the sign-in scene.
  ShowMessageBox(kTag, MakeMessageBox(
                           Localize("ketnoilaithatbai"), "nhacnho", "thoatgame",
                           "quaylaimhdangnhap", false, [] { LopLuuTruChung::getInst().DongGame(); },
                           [] { LopLuuTruChung::getInst().QuayLaiManHinhDangNhap(); }));
}

void LopLuuTruChung::SaiTenTKMK() {
  // Only quenmk has an action, the support contact; nhaplai is given none.
  ShowMessageBox(
      kTag, MakeMessageBox(Localize("taikhoanhoacmkkdunglienhemes"), "thongbao", "quenmk",
                           "nhaplai", true, [] { LopLuuTruChung::getInst().LienHeQuenMatKhau(); }));
}

void LopLuuTruChung::ThongBaoBaoTriServer() {
  ShowMessageBox(
      kTag, MakeMessageBox(Localize("servarbaotritungay"), "thongbao", "Donglai", "Xacnhan", true));
}

void LopLuuTruChung::CoNguoiChoiChuaSanSang() {
  // The start request is sent only from the second button, so cancelling leaves the table as it
  // is.
  ShowMessageBox(
      kTag, MakeMessageBox(Localize("CoNguoiChoiChuaSanSang"), "nhacnho", "HUYBO", "Xacnhan", true,
                           nullptr, [] { LopLuuTruChung::getInst().XacNhanBatDauGame(); }));
}

void LopLuuTruChung::ThongBaoUpdate(std::string message, std::string link) {
  // Kept in a member because the link is needed only when capnhat is pressed. A later call
  // replaces it, and the button then opens the newer link.
  linkCapNhat = std::move(link);
  ShowMessageBox(kTag, MakeMessageBox(
                           std::move(message), "batbuocupdate", "thoatgame", "capnhat", true,
                           [] { LopLuuTruChung::getInst().DongGame(); },
                           [] { LopLuuTruChung::getInst().XacNhanUpdate(); }));
}

void LopLuuTruChung::ThongBaoServerChoUser(std::string message) {
  // The message is shown as it came, without a Localize lookup, and neither button has an action.
  ShowMessageBox(kTag, MakeMessageBox(std::move(message), "thongbao", "donglai", "Xacnhan", true));
}

void LopLuuTruChung::QuayLaiManHinhDangNhap() {
  auto& hooks = SessionHooks::Instance();
  CallHook(kTag, hooks.change_scene, "change_scene", std::string("Scene_Login"));
  CallHook(kTag, hooks.stop_music, "stop_music");
  // Cleared last, so Logged is still true while the two hooks run.
  Logged = false;
}

void LopLuuTruChung::DongGame() {
  if (auto* world = platform::engine::World::CurrentOrNull()) {
    world->application().Quit();
  } else {
    platform::LogWarning(kTag, "no world to quit");
  }
}

// Opens the link of the latest ThongBaoUpdate; it is empty when there has been none.
void LopLuuTruChung::XacNhanUpdate() { AppServices::OpenUrl(linkCapNhat); }

void LopLuuTruChung::XacNhanBatDauGame() {
  CallHook(kTag, SessionHooks::Instance().send_start_game, "send_start_game", true);
}

void LopLuuTruChung::LienHeQuenMatKhau() {
  // The pause is sent before the page opens, since opening it may take the player out of the app.
  // ClickHotLine opens the same chat without a pause.
  CallHook(kTag, SessionHooks::Instance().send_pause, "send_pause");
  OpenSupportChat();
}

void LopLuuTruChung::ClickHotLine() { OpenSupportChat(); }

void LopLuuTruChung::OpenSupportChat() {
  auto& hooks = SessionHooks::Instance();
  // An unset condition counts as not pro. The page id comes from clientConfig, which holds
  // defaults until a configuration has been read.
  const bool pro = hooks.support_pro_condition && hooks.support_pro_condition();
  // These two buttons have no fixed page: an empty id is used as it comes.
  AppServices::OpenUrl(SupportChatLink(clientConfig.SupportPageId(pro), ""));
}

}  // namespace core
