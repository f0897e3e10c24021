/*
 * Drives the table HUD: tables push their state in through the setters, the buttons send requests
 * out through net::SendData or the lobby, and Update polls the connection state. Entering a table
 * goes through ThayDoiThongTinBan, which fills the labels, resets the dealer for the game and only
 * then activates the HUD. The dealer poses all go through PlayDealer, which changes the figure but
 * not its visibility. The current game, the measured delay and the joining flag are shared with
 * other code through core::LopLuuTruChung.
 */
#include "table/ban_choi_tong_quan.h"

#include "core/call_hook.h"
#include "core/session/loading_waits.h"
#include "core/session/lop_luu_tru_chung.h"
#include "core/tool.h"
#include "core/tool_format.h"
#include "core/ui/sounds_manager.h"
#include "net/send_data.h"
#include "platform/engine/world.h"
#include "platform/localization/localization.h"
#include "platform/ui/anim/animation.h"
#include "platform/ui/controls/text_list.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "table/card/class_thiet_lap_game.h"
#include "table/sanh.h"

namespace table {
namespace {

using core::EnumGameId;
using platform::engine::Color;
using platform::engine::Vec3;

constexpr Color kXanh{0, 1, 0, 1};
constexpr Color kVang{1, 0.9215686f, 0.0156863f, 1};
constexpr Color kDo{1, 0, 0, 1};

// A game missing from this list falls to the default and gets the background without a dealer, so
// a new dealer game has to be added here.
bool CoDealer(EnumGameId game) {
  switch (game) {
    case EnumGameId::GPoker:
    case EnumGameId::GXocDia:
    case EnumGameId::GBauCua:
    case EnumGameId::GTaiXiu:
    case EnumGameId::GLieng:
    case EnumGameId::GXiTo:
    case EnumGameId::GXiDach:
    case EnumGameId::GBaCay:
    case EnumGameId::GBaiCao:
    case EnumGameId::GKenXiDach:
    case EnumGameId::GKenXocDia:
    case EnumGameId::GBaccarat:
      return true;
    default:
      return false;
  }
}

}  // namespace

void BanChoi_TongQuan::Hien(const Ref<Object>& object, bool on) {
  if (object) object->SetActive(on);
}

// An empty `visible` changes the text and leaves the label shown or hidden as it was.
void BanChoi_TongQuan::ThongBaoVanMoi(std::string_view text, std::optional<bool> visible) {
  if (!lblthongbaovanmoi) return;
  lblthongbaovanmoi->set_text(std::string(text));
  if (visible) lblthongbaovanmoi->object().SetActive(*visible);
}

void BanChoi_TongQuan::ThayDoiThongTinBan(EnumGameId game, int32_t, int64_t bet, int64_t) {
  if (lblIDBan) lblIDBan->set_text(Class_ThietLapGame::GameName(game));
  if (lblTienCuoc) {
    lblTienCuoc->set_text(
        platform::ui::LocalizeFormat("tiencuocban", {core::Tool_Format::Format_TienChu(bet)}));
  }
  // Keeps the raw amount, since the label holds only formatted text.
  Bet = bet;
  core::LopLuuTruChung::getInst().GameIDCurrent = game;
  ThietLapDealer(game);
  object().SetActive(true);
  core::LoadingWaits::Instance().EndAll("the table shows");
  if (lblchatnho) lblchatnho->set_text("");
}

void BanChoi_TongQuan::CapNhatViTriThongTinBan(bool seated) {
  // The block shares its row with btnDungLen, which the layout puts at x 125; 190 clears that
  // button, and 105 takes its place when it is hidden.
  if (diChuyenTTBan)
    diChuyenTTBan->set_local_position(seated ? Vec3{190, -32, 0} : Vec3{105, -32, 0});
}

void BanChoi_TongQuan::SetDangXemVisible(bool visible) { Hien(lblDangXem, visible); }
void BanChoi_TongQuan::SetDungLenVisible(bool visible) { Hien(btnDungLen, visible); }

void BanChoi_TongQuan::ThietLapNDDemNguocVanMoi(bool on) { ThongBaoVanMoi(kVanMoi5Giay, on); }

// Update calls this with the stored delay, so a value passed from elsewhere lasts only until the
// next update. The thresholds are tested from the highest down: 1200 fails 1500, passes 1000 and
// gives a 0.6 yellow bar, while 299 passes none and keeps the full green one.
void BanChoi_TongQuan::ThietLapVachSong(int32_t ms) {
  Hien(goMatMang, false);
  float fill = 1;
  Color tint = kXanh;
  // -1 is tested apart because it would otherwise fall below every threshold and show as the best
  // connection.
  if (ms == -1) {
    fill = 0.4f;
    tint = kDo;
    Hien(goMatMang, true);
  } else if (ms >= 1500) {
    fill = 0.4f;
    tint = kDo;
  } else if (ms >= 1000) {
    fill = 0.6f;
    tint = kVang;
  } else if (ms >= 300) {
    fill = 0.86f;
    tint = kVang;
  }
  if (sprVachSong) {
    sprVachSong->set_fill_amount(fill);
    sprVachSong->set_color(tint);
  }
}

void BanChoi_TongQuan::HienAnDealer(bool on) {
  if (dealerAni) dealerAni->object().SetActive(on);
}

// Without `order` the figure keeps its last sorting order: after ChayHieuUngXocDiaTo sets 308,
// dealing cards still draws at 308 until DealerNgoiIm puts back 5.
void BanChoi_TongQuan::PlayDealer(Vec3 at, const char* animation, std::optional<int> order) {
  if (!dealerAni) return;
  dealerAni->object().set_local_position(at);
  dealerAni->animation_name = animation;
  dealerAni->loop = true;
  if (order) dealerAni->sorting_order = *order;
  dealerAni->ClearState();
  dealerAni->Initialize(true);
}

void BanChoi_TongQuan::DealerNgoiIm() { PlayDealer({0, 273, 0}, "dealer ngoi ban", 5); }
void BanChoi_TongQuan::ChayHieuUngChiaBai() {
  PlayDealer({0, 273, 0}, "dealer chia bai", std::nullopt);
}
void BanChoi_TongQuan::ChayHieuUngXocDia() {
  PlayDealer({0, 273, 0}, "dealer xoc dia", std::nullopt);
  Invoke("TiengXocDia", 1, [this] { TiengXocDia(); });
}
void BanChoi_TongQuan::ChayHieuUngXocDiaTo() {
  PlayDealer({0, 242, 0}, "dealer xoc dia", 308);
  // Half the delay used by ChayHieuUngXocDia, for the same animation.
  Invoke("TiengXocDia", 0.5, [this] { TiengXocDia(); });
}

void BanChoi_TongQuan::TiengXocDia() {
  if (auto* sounds = core::Sounds_Manager::Instance()) core::Sounds_Manager::Play(sounds->XocDia);
}

void BanChoi_TongQuan::ThietLapDealer(EnumGameId game) {
  // The HUD is reused from table to table, so everything first returns to the state without a
  // dealer: idle pose, default position and order, figure hidden, chat group shown. The branches
  // below then apply only what differs for this game.
  DealerNgoiIm();
  HienAnDealer(false);
  if (backgroundTrai) backgroundTrai->SetPicture(textureKhongCoDealer);
  Hien(movechat, true);
  if (CoDealer(game)) {
    HienAnDealer(true);
    if (backgroundTrai) backgroundTrai->SetPicture(textureCoDealer);
  } else if (game == EnumGameId::GChan) {
    Hien(movechat, false);
  }
}

void BanChoi_TongQuan::OnEnable() {
  // The chat starts empty at every table.
  MoChatKhiHien();
}

void BanChoi_TongQuan::OnDisable() {
  // Leaving the table screen: thrown items and quick-chat rows go, and table messages are dropped
  // until the next join has been applied.
  core::Tool::XoaDoiTuong(GiftsArea.get());
  core::Tool::XoaDoiTuong(ListChatText.get());
  core::LopLuuTruChung::getInst().ChuaDuocVaoBan = true;
}

void BanChoi_TongQuan::Update() { ThietLapVachSong(core::LopLuuTruChung::getInst().DoManhMang); }

void BanChoi_TongQuan::ClickStartGame() { net::SendData::BDGame(false); }
void BanChoi_TongQuan::ClickSanSang() { net::SendData::SanSang(); }
void BanChoi_TongQuan::ClickThoatBan() {
  // The leave is answered by its reply or by the user's leave event; a server that answers
  // neither is told to the player.
  if (ISanh* lobby = Sanh()) lobby->ChoTraLoi(net::HanhDong::ThoatBanChoi);
  // Sent after the lobby has begun waiting, so the wait is in place before any answer; without a
  // lobby the request still goes out.
  net::SendData::MThoatBanChoi();
}
void BanChoi_TongQuan::ClickHuyDKThoat() { net::SendData::HuyDKThoatBanChoi(); }
void BanChoi_TongQuan::ClickDungLen() { net::SendData::MDungLen(); }

void BanChoi_TongQuan::ClickThietLap() {
  if (ISanh* lobby = Sanh()) lobby->HienAnBangThietLap(true);
}

void BanChoi_TongQuan::ClickNap() {
  if (ISanh* lobby = Sanh()) lobby->HienAnCuaHang(true);
}

void BanChoi_TongQuan::ClickChupAnh() {
  if (auto* sounds = core::Sounds_Manager::Instance()) core::Sounds_Manager::Play(sounds->ChupAnh);
}

}  // namespace table
