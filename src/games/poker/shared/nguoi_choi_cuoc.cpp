/*
 * Runs one betting seat's display: layout, avatar tint, name or action text, bet panel, face-up
 * cards, small face-down cards and win amount. BoTriCoBan stores the row's card places, and the
 * small-card methods later move between them, so layout has to come before any of those moves.
 * TaoLaBai likewise has to fill ListCardItems before HienMat can show a card. The win label takes
 * its text first and its animation second. Parts of the template may be absent, and the methods
 * test for that, because the games do not share one set of parts.
 */
#include "games/poker/shared/nguoi_choi_cuoc.h"

#include <algorithm>

#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "core/ui/hien.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/tween/tweens.h"
#include "platform/ui/label.h"
#include "platform/ui/markup.h"
#include "platform/ui/sprite.h"
#include "table/ban_choi_chung.h"
#include "table/ban_choi_tong_quan.h"
#include "table/card/class_la_bai.h"
#include "table/card/item_la_bai.h"
#include "table/chips/bang_tien_cuoc.h"
#include "table/effects/quan_ly_hieu_ung.h"
#include "table/popup_mua_vao_ngoi_xuong.h"
#include "table/sanh.h"

namespace games::poker {

using core::Hien;
using core::TrangThaiNguoiChoi;
using core::UserInfor;

namespace {}  // namespace

// Both bounds are inclusive and the shift points toward the table's middle: a seat at 600 gets
// -30, one at -540 gets 30, one at 539 gets 0.
float NguoiChoi_Cuoc::DoLechTheoX(float x) {
  if (x <= -540) return 30;
  if (x >= 540) return -30;
  return 0;
}

// An empty seat holds -1, so that value is ruled out first; otherwise it would match a session
// whose own Uid is -1.
bool NguoiChoi_Cuoc::LaGheMinh() const { return Uid != -1 && Uid == UserInfor::getInst().Uid; }

void NguoiChoi_Cuoc::ThietLapDuLieu(int32_t uid, const std::string& name, int64_t gold, int64_t bet,
                                    TrangThaiNguoiChoi state, const std::string& avatar,
                                    int32_t item_id) {
  ListCards.clear();
  NguoiChoi_Chinh::ThietLapDuLieu(uid, name, gold, bet, state, avatar, item_id);
}

// States other than DangChoi and NgoiCho leave the tint to the layout step. The level badge is
// tested after the base call because that call may empty Uid.
void NguoiChoi_Cuoc::ThietLapTrangThaiNC(TrangThaiNguoiChoi state) {
  // The base seat empties the uid for the empty states; the layout follows the new occupant.
  NguoiChoi_Chinh::trangThaiNguoiChoi = state;
  BoCucMinhHayKhac(false);
  if (state == TrangThaiNguoiChoi::DangChoi) MauAvatar(false);
  if (state == TrangThaiNguoiChoi::NgoiCho) MauAvatar(true);
  NguoiChoi_Chinh::ThietLapTrangThaiNC(state);
  // An empty seat shows no level badge.
  if (VatPham) VatPham->object().SetActive(Uid != -1);
}

// The user's own seat is put back to full size explicitly, since the same seat object may have
// been shrunk for another player before. On other seats ava_scale applies to the avatar only; the
// info group is fixed at 0.9, and both are raised by 7.6.
void NguoiChoi_Cuoc::TyLeNhom(float ava_scale) {
  if (LaGheMinh()) {
    for (auto* group : {&ScaleAva, &ScaleTT}) {
      if (*group) {
        (*group)->set_local_scale({1, 1, 1});
        (*group)->set_local_position({0, 0, 0});
      }
    }
    return;
  }
  if (ScaleAva) {
    ScaleAva->set_local_scale({ava_scale, ava_scale, 0});
    ScaleAva->set_local_position({0, 7.6f, 0});
  }
  if (ScaleTT) {
    ScaleTT->set_local_scale({0.9f, 0.9f, 0});
    ScaleTT->set_local_position({0, 7.6f, 0});
  }
}

// Stores the places before using them: labai is moved to the new ViTriLaBai, not the previous
// row's. The bet panel is only hidden here, its amount is not reset. ViTriNenKieuBai is not read,
// so a game that needs it takes it from the row itself.
void NguoiChoi_Cuoc::BoTriCoBan(const HangBoCucGhe& r) {
  ViTriBaiMo = r.ViTriBaiMo;
  AnNhanThang();
  ViTriLaBai = r.ViTriLaBai;
  ViTriBoBai = r.ViTriBoBai;
  ViTriBaiNho = r.ViTriBaiNho;
  if (BetPanel) BetPanel->init(r.ViTriPanelCuoc, r.LatPanelCuoc);
  HienBangCuoc(false);
  if (labai) labai->set_local_position(ViTriLaBai);
  MauAvatar(false);
  if (labai) labai->SetActive(false);
  object().set_local_position(r.ViTriGhe);
  if (VatPham) VatPham->object().set_local_position(r.ViTriVatPham);
  PanelChatIndex = r.ChiSoKhungChat;
  ListCards.clear();
}

// Items start inactive and wait for HienMat. They hang under CardsArea when the game asks for it
// and the area exists, otherwise under the seat itself.
void NguoiChoi_Cuoc::TaoLaBai() {
  if (DaTaoLaBai) return;
  ListCardItems.clear();
  Object* parent = LaBaiTrongCardsArea() && CardsArea ? CardsArea.get() : &object();
  for (int i = 0; i < SoLaBai(); ++i) {
    table::ItemLaBai* item =
        table::TaoLaBaiTuMau(world(), parent, "NguoiChoi_Cuoc", "a betting seat");
    // Stops at the first item that cannot be made; the list may then be shorter than SoLaBai(),
    // which HienMat covers by checking the index against the list's size.
    if (!item) break;
    item->object().set_name("Card" + std::to_string(i));
    item->ResetAll();
    item->object().SetActive(false);
    ListCardItems.emplace_back(item);
  }
  DaTaoLaBai = true;
}

void NguoiChoi_Cuoc::MauAvatar(bool gray) {
  if (Avatar) Avatar->set_color(gray ? kXam : kTrang);
}

// Shortens before escaping, so the cut cannot fall inside an escape sequence and the length limit
// counts the name's own characters.
void NguoiChoi_Cuoc::TenHienThi_(const std::string& name) {
  if (!lblName) return;
  lblName->set_text(
      platform::ui::EscapeMarkup(core::Tool_Format::FormatTenTrongBan(name, kDoDaiTen)));
  lblName->set_color(kTrang);
}

// Overwrites the name on the same label, in yellow; TenHienThi_ has to be called again to bring
// the name back in white.
void NguoiChoi_Cuoc::TrangThaiChu(const std::string& text) {
  if (!lblName) return;
  lblName->set_text(platform::ui::EscapeMarkup(text));
  lblName->set_color(kVang);
}

void NguoiChoi_Cuoc::DatBangCuoc(int64_t amount) {
  if (BetPanel) BetPanel->SetBet(amount);
}

void NguoiChoi_Cuoc::HienBangCuoc(bool show) {
  if (BetPanel) BetPanel->Active(show);
}

void NguoiChoi_Cuoc::XoaCuocBang() {
  if (BetPanel) BetPanel->Reset();
}

void NguoiChoi_Cuoc::onEnd() {
  HienBangCuoc(false);
  XoaCuocBang();
}

void NguoiChoi_Cuoc::XoaBai() {
  for (auto& item : ListCardItems) {
    if (item) item->object().SetActive(false);
  }
  ListCards.clear();
}

// An index without an item returns before anything is recorded. A hidden card (-1) shows the back
// but is still appended to ListCards, so the list counts it too. ListCards grows by one per call
// until XoaBai or a new layout clears it. A negative depth leaves the item's depth alone.
void NguoiChoi_Cuoc::HienMat(size_t i, int32_t card, Vec3 at, float scale, int depth) {
  if (i >= ListCardItems.size() || !ListCardItems[i]) return;
  const table::Class_LaBai value(GameId, card, static_cast<int32_t>(i));
  ListCards.push_back(value);
  table::ItemLaBai& item = *ListCardItems[i];
  item.ResetAll();
  item.HienThiBai(card < 0 ? "Back" : value.SpriteName(), card >= 0, nullptr, at);
  item.object().set_local_position(at);
  item.object().set_local_scale({scale, scale, scale});
  if (depth >= 0) item.ThietLapDepth(depth);
}

// Zero or less blanks the label, so a seat that won nothing never shows "+0".
void NguoiChoi_Cuoc::ThietLapNhanThang(int64_t amount, core::MauChu colour) {
  if (!lblWinMoney) return;
  if (amount <= 0) {
    lblWinMoney->set_text("");
    return;
  }
  lblWinMoney->set_text(
      core::Tool_Format::ChuyenMauChu("+" + core::Tool_Format::Format_TienChu(amount), colour));
}

// Expects the text from ThietLapNhanThang. The label rises and grows during the first second,
// stays until second 3, fades until second 4 and is then hidden. Alpha is set back to 1 because an
// earlier fade may have left it lower. The callback holds a Ref and tests it, as the seat may be
// gone by then.
void NguoiChoi_Cuoc::HieuUngThangChung() {
  if (!lblWinMoney) return;
  Object& label = lblWinMoney->object();
  auto& tweens = platform::tween::Tweens::Of(label);
  // Only one hide is pending: the earlier rise and fade go first.
  tweens.KillAll(label);
  label.SetActive(true);
  lblWinMoney->SetAlpha(1);
  const DuongNhanThang path = DuongBayNhanThang();
  tweens.MoveLocal(label, path.from, path.to, 1.0);
  tweens.Scale(label, {0, 0, 0}, {1, 1, 1}, 1.0);
  platform::engine::Ref<NguoiChoi_Cuoc> self(this);
  platform::tween::TweenOptions fade;
  fade.delay = 3;
  fade.on_complete = [self] {
    if (self) self->AnNhanThang();
  };
  tweens.Fade(label, 1, 0, 1.0, fade);
}

void NguoiChoi_Cuoc::AnNhanThang() { Hien(lblWinMoney, false); }

void NguoiChoi_Cuoc::ThietLapTien(int64_t amount) { SetGold(amount); }

// Undoes what MoBaiNho did to the first two images: place, sprite and scale. Only the first
// image's visibility is set; the second keeps its own.
void NguoiChoi_Cuoc::BaiNhoMot(bool show) {
  if (labai) labai->set_local_position(ViTriLaBai);
  const Vec3 home[2] = {{0, 0, 0}, {10, 0, 0}};
  for (int i = 0; i < 2; ++i) {
    auto& card = BaiNho[static_cast<size_t>(i)];
    if (!card) continue;
    card->object().set_local_position(home[i]);
    card->set_sprite_name("Back");
    card->object().set_local_scale({1, 1, 1});
  }
  Hien(labai, show);
  Hien(BaiNho[0], show);
}

void NguoiChoi_Cuoc::BaiNhoThu(int index, bool show) {
  if (index >= 0 && index < static_cast<int>(BaiNho.size())) {
    Hien(BaiNho[static_cast<size_t>(index)], show);
  }
}

// BaiNhoMot handles the group and image 0, so the last loop starts at 1.
void NguoiChoi_Cuoc::TatCaBaiNho(bool show) {
  if (labai) labai->set_local_position(ViTriLaBai);
  for (int i = 0; i < SoBaiNho(); ++i) {
    if (auto& card = BaiNho[static_cast<size_t>(i)]) card->set_sprite_name("Back");
  }
  BaiNhoMot(show);
  for (int i = 1; i < SoBaiNho(); ++i) BaiNhoThu(i, show);
}

// The small cards slide to the fold place in 0.4 seconds, then AnBaiNho hides them and brings the
// group home for the next hand. The fold mark stays visible after that.
void NguoiChoi_Cuoc::BoBaiChung() {
  Hien(sprBoBai, true);
  TatCaBaiNho(true);
  if (!labai) return;
  platform::engine::Ref<NguoiChoi_Cuoc> self(this);
  platform::tween::TweenOptions options;
  options.on_complete = [self] {
    if (self) self->AnBaiNho();
  };
  platform::tween::Tweens::Of(*labai).MoveLocal(*labai, ViTriLaBai, ViTriBoBai, 0.4, options);
}

void NguoiChoi_Cuoc::AnBaiNho() {
  for (int i = 0; i < SoBaiNho(); ++i) BaiNhoThu(i, false);
  if (labai) {
    labai->set_local_position(ViTriLaBai);
    labai->SetActive(false);
  }
}

// Opens the first two images, the second 30 to the right of the first. A card that is -1 or
// missing from the span keeps its current sprite but is still shown and moved: {12, -1} turns the
// first and leaves the second as it was.
void NguoiChoi_Cuoc::MoBaiNho(std::span<const int32_t> cards, float scale) {
  Hien(labai, true);
  const Vec3 to[2] = {ViTriBaiNho, ViTriBaiNho + Vec3{30, 0, 0}};
  for (size_t i = 0; i < 2; ++i) {
    auto& card = BaiNho[i];
    if (!card) continue;
    card->object().set_local_scale({scale, scale, scale});
    if (i < cards.size() && cards[i] >= 0) {
      card->set_sprite_name(table::Class_LaBai(GameId, cards[i], 0).SpriteName());
    }
    card->object().SetActive(true);
    platform::tween::Tweens::Of(card->object()).MoveLocal(card->object(), to[i], 0.4);
  }
}

// The stake comes from the HUD when there is one, then from the board, else 0; without a buy-in
// config both limits are 0. The seat's client place is converted because the popup is given the
// server's position.
void NguoiChoi_Cuoc::ClickMuaVaoNX() {
  table::ISanh* lobby = table::Sanh();
  if (!lobby) return;
  table::Popup_MuaVaoNgoiXuong* popup = lobby->SetBangMuaVaoNgoiXuong();
  if (!popup) return;
  const auto& config = CauHinhMuaVao();
  const int32_t min = config ? config->HeSoMuaVaoToiThieu : 0;
  const int32_t max = config ? config->HeSoMuaVaoToiDa : 0;
  table::BanChoi_TongQuan* hud = lobby->banChoi_TongQuan();
  const int64_t bet = hud ? hud->Bet : (banChoi ? banChoi->Bet : 0);
  popup->ThietLapNoiDung(bet, min, max, calcServerPosition(ViTriClient));
}

}  // namespace games::poker
