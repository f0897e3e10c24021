/*
 * Draws one seat's thirteen cards, status labels and result plates from the data its caller passes
 * in. ThietLapDuLieu prepares the seat and, while DaChiaNhomLaBai is unset, has the flat
 * ListCardItems split into three widget groups. SetCards then fills those groups together with
 * matching card lists, while HieuUngHienBaiThu reveals widgets one by one through their flat
 * index. The comparison raises cards by 10 in depth, and AnHetBai and MoHetBai bring them down
 * again, so both rely on the resting depths of DoSauGoc. Helpers number the chi 0 to 2 from front
 * to back, though the member names count from 1.
 */
#include "games/maubinh/nguoi_choi_mau_binh.h"

#include <algorithm>

#include "core/session/user_infor.h"
#include "core/ui/hien.h"
#include "games/maubinh/mau_binh_enums.h"
#include "net/send_data.h"
#include "platform/engine/log.h"
#include "platform/localization/localization.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "table/card/item_la_bai.h"
#include "table/effects/hieu_ung_tra_tien.h"
#include "table/effects/quan_ly_hieu_ung.h"

namespace games::maubinh {

using platform::ui::Localization;
using table::Class_LaBai;
using table::ItemLaBai;
using Color = platform::engine::Color;
using core::TrangThaiNguoiChoi;

namespace {

constexpr Color kTrang{1, 1, 1, 1};
constexpr Color kDen{0, 0, 0, 1};

using core::Hien;

std::string Text(std::string_view key) { return Localization::Instance().Get(key); }

}  // namespace

// Chi 1 and chi 2 step 35 to the right per card and chi 3 steps 45, with the rows 65 apart and chi
// 3 at the bottom. The tables of four entries hold one place per side of the table and are indexed
// by ViTriClient.
NguoiChoi_MauBinh::NguoiChoi_MauBinh() {
  ViTriBaiChi1 = {Vec3{0, 130, 0}, {35, 130, 0}, {70, 130, 0}};
  ViTriBaiChi2 = {Vec3{0, 65, 0}, {35, 65, 0}, {70, 65, 0}, {105, 65, 0}, {140, 65, 0}};
  ViTriBaiChi3 = {Vec3{0, 0, 0}, {45, 0, 0}, {90, 0, 0}, {135, 0, 0}, {180, 0, 0}};
  ViTriKieuBai = {Vec3{195, -110, 0}, {195, -110, 0}, {-195, -141, 0}, {-195, -110, 0}};
  ViTriToiTrang = {Vec3{200, -105, 0}, {180, -65, 0}, {-180, -150, 0}, {-180, -105, 0}};
  ViTriTrangThaiXep = {Vec3{195, 25, 0}, {190, 25, 0}, {-220, 5, 0}, {-220, 25, 0}};
  // The top seat's hand name hangs at 40: at 50 it touched the lower edge of the seat's bottom
  // row.
  ViTriNenDiem = {Vec3{190, 65, 0}, {190, 65, 0}, {-210, 40, 0}, {-210, 65, 0}};
}

// A seat whose Uid is -1 does not count as the player's own, even when the session's Uid is -1
// too.
bool NguoiChoi_MauBinh::LaGheMinh() const {
  return Uid != -1 && Uid == core::UserInfor::getInst().Uid;
}

void NguoiChoi_MauBinh::PlayClip(const std::string& name) { clip = name; }
// Clears the clip only when it is the named one, so stopping kDangXep leaves a current kXepXong
// alone.
void NguoiChoi_MauBinh::StopClip(const std::string& name) {
  if (clip == name) clip.clear();
}

// Any chi other than 0 or 1 falls through to chi 3, so callers must pass 0..2. ListCards and ViTri
// choose in the same way.
std::vector<platform::engine::Ref<ItemLaBai>>& NguoiChoi_MauBinh::Items(int chi) {
  return chi == 0 ? ListItemsChi1 : chi == 1 ? ListItemsChi2 : ListItemsChi3;
}
NguoiChoi_MauBinh::Cards& NguoiChoi_MauBinh::ListCards(int chi) {
  return chi == 0 ? ListCardsChi1 : chi == 1 ? ListCardsChi2 : ListCardsChi3;
}
// Depth rises by one per place: chi 0 takes 3..5, chi 1 takes 4..8 and chi 2 takes 6..10. AnHetBai
// and MoHetBai treat anything above that maximum of 10 as raised, so a larger base here needs a
// new threshold there.
int NguoiChoi_MauBinh::DoSauGoc(int chi, int place) {
  return (chi == 0 ? 3 : chi == 1 ? 4 : 6) + place;
}
// The place is not checked: it must be below 3 for chi 0 and below 5 for the others. ChiaNhomLaBai
// keeps loops over the groups within that, as it puts at most 3, 5 and 5 widgets in them.
platform::engine::Vec3 NguoiChoi_MauBinh::ViTri(int chi, int place) const {
  const size_t i = static_cast<size_t>(place);
  return chi == 0 ? ViTriBaiChi1[i] : chi == 1 ? ViTriBaiChi2[i] : ViTriBaiChi3[i];
}

// The widget's reset leaves it at the template's full size: the seat's cards rest at kCoBai.
void NguoiChoi_MauBinh::ResetWidget(ItemLaBai& item) {
  item.ResetAll();
  item.object().set_local_scale(Vec3{1, 1, 1} * kCoBai);
  item.currentScale = item.object().local_scale();
}

// --- Set-up and state ---

void NguoiChoi_MauBinh::ThietLapDuLieu(int32_t uid, const std::string& name, int64_t gold,
                                       int64_t bet, TrangThaiNguoiChoi state,
                                       const std::string& avatar, int32_t item_id) {
  ListCardsChi1.clear();
  ListCardsChi2.clear();
  ListCardsChi3.clear();
  // ViTriClient is clamped before it indexes the four-entry tables: -1 would use the places of
  // side 0, and 7 those of side 3.
  const size_t side = static_cast<size_t>(std::clamp(ViTriClient, 0, 3));
  if (lblKieuBai) lblKieuBai->object().set_local_position(ViTriKieuBai[side]);
  if (lblToiTrang) lblToiTrang->object().set_local_position(ViTriToiTrang[side]);
  if (lblTrangThaiXep) lblTrangThaiXep->object().set_local_position(ViTriTrangThaiXep[side]);
  Hien(lblTrangThaiXep, false);
  // The total stands 50 above the outcome label, so side 0 puts it at (195, -60).
  if (goTongChiKQ) goTongChiKQ->set_local_position(ViTriKieuBai[side] + Vec3{0, 50, 0});
  Hien(goTongChiKQ, false);
  Hien(lblKieuBai, false);
  Hien(nendiem, false);
  if (nendiem && CardsArea) {
    nendiem->object().set_local_position(CardsArea->local_position() + Vec3{11, -60, 0});
  }
  Hien(slchi, false);
  NguoiChoi_Chinh::ThietLapDuLieu(uid, name, gold, bet, state, avatar, item_id);
  Hien(lblToiTrang, false);
  // The groups survive a change of player: a later call skips the split and leaves it to ResetAll
  // to hide the widgets.
  if (!DaChiaNhomLaBai) {
    ChiaNhomLaBai();
    DaChiaNhomLaBai = true;
  }
  ResetAll();
}

void NguoiChoi_MauBinh::ThietLapTrangThaiNC(TrangThaiNguoiChoi state) {
  NguoiChoi_Chinh::ThietLapTrangThaiNC(state);
}

// Fills the groups from the back: indexes 0..4 go to chi 3, 5..9 to chi 2 and 10..12 to chi 1.
// HienBaiThu repeats this mapping, so the two must change together.
void NguoiChoi_MauBinh::ChiaNhomLaBai() {
  ListItemsChi1.clear();
  ListItemsChi2.clear();
  ListItemsChi3.clear();
  for (size_t i = 0; i < ListCardItems.size() && i < kSoLaBai; ++i) {
    auto& item = ListCardItems[i];
    if (!item) continue;
    (i < 5 ? ListItemsChi3 : i < 10 ? ListItemsChi2 : ListItemsChi1).push_back(item);
    ResetWidget(*item);
    item->object().SetActive(false);
  }
}

// Hides the widgets through the flat list, so it works whether or not the groups are filled. The
// card lists keep their contents; emptying them is the work of DeleteCards.
void NguoiChoi_MauBinh::ResetAll() {
  Hien(lblTrangThaiXep, false);
  Hien(quanlyHieuUng, false);
  Hien(lblToiTrang, false);
  Hien(goTongChiKQ, false);
  Hien(lblKieuBai, false);
  Hien(nendiem, false);
  Hien(slchi, false);
  PlayClip(kXepXong);
  for (auto& item : ListCardItems) {
    if (!item) continue;
    item->object().SetActive(false);
    if (item->vienbai) item->vienbai->object().SetActive(false);
    // White removes the grey of AnHetBai and the tint SangQuanAt gives the aces, which would
    // otherwise carry over to the next hand.
    if (item->Background) item->Background->set_color(kTrang);
  }
}

void NguoiChoi_MauBinh::SetUserName(const std::string& name) {
  NguoiChoi_Chinh::SetUserName(name);
  Hien(lblTrangThaiXep, false);
}

void NguoiChoi_MauBinh::ThietLapTienHienThi(int64_t gold) {
  Gold = gold;
  ChayTienHienThi(gold);
}

// Both states share one label and differ in text and lower gradient colour, orange while arranging
// and green when done. Each call shows the label; ResetAll and SetUserName hide it.
void NguoiChoi_MauBinh::SetDangXepBai(bool arranging) {
  if (!lblTrangThaiXep) return;
  lblTrangThaiXep->set_text(arranging ? "ĐANG XẾP" : "XẾP XONG");
  lblTrangThaiXep->apply_gradient = true;
  lblTrangThaiXep->gradient_bottom = arranging ? Color{1, 0.4745098f, 0, 1} : Color{0, 1, 0, 1};
  lblTrangThaiXep->object().SetActive(true);
}

// Sends the listed chi, front first, and does nothing on another player's seat. The leading 0 is
// what the panel's GuiLaiBai sends as well, while GuiBaiXepXong sends 1.
void NguoiChoi_MauBinh::ClickXepLaiBai() {
  if (!LaGheMinh()) return;
  auto values = [](const Cards& cards) {
    std::vector<int32_t> out;
    for (const auto& c : cards) out.push_back(c.Value);
    return out;
  };
  net::SendData::XepBaiMauBinh(0, values(ListCardsChi1), values(ListCardsChi2),
                               values(ListCardsChi3));
}

// --- Cards ---

void NguoiChoi_MauBinh::SetCards(const std::vector<int32_t>& chi1, const std::vector<int32_t>& chi2,
                                 const std::vector<int32_t>& chi3, bool faceDown) {
  // The old hand goes first: a new chi shorter than the last would otherwise leave surplus widgets
  // on view, and the lists would grow with every call.
  DeleteCards();
  const std::vector<int32_t>* chis[3] = {&chi1, &chi2, &chi3};
  for (int chi = 0; chi < 3; ++chi) {
    auto& items = Items(chi);
    auto& cards = ListCards(chi);
    const auto& values = *chis[chi];
    if (values.size() > items.size()) {
      platform::LogOnce(platform::LogLevel::kWarning, "NguoiChoi_MauBinh", "long chi",
                        "a chi longer than its places: the extra cards are not shown");
    }
    // Stops at the shorter of numbers and widgets, so an empty chi leaves its row hidden and i
    // stays within the position and rotation tables.
    for (size_t i = 0; i < values.size() && i < items.size(); ++i) {
      const int32_t n = values[i];
      const bool known = n >= 0 && n <= 51;
      // An unknown number is not passed to the constructor: the card is built from 0 and its Value
      // overwritten. A 60 therefore shows the back, yet stays 60 in the list.
      Class_LaBai card(core::EnumGameId::GPoker, known ? n : 0, static_cast<int32_t>(i));
      if (!known) card.Value = n;
      cards.push_back(card);
      ItemLaBai* item = items[i].get();
      // The card is already listed here, so list index i still matches values[i] when the widget
      // is missing.
      if (!item) continue;
      ResetWidget(*item);
      item->HienThiBai(known ? card.SpriteName() : std::string(ItemLaBai::kBack),
                       known && !faceDown, nullptr, Vec3{});
      item->ThietLapDepth(DoSauGoc(chi, static_cast<int>(i)));
      item->object().set_local_position(ViTri(chi, static_cast<int>(i)));
      item->object().set_local_euler_angles(chi == 0 ? GocXoayChi1[i] : GocXoayChi23[i]);
      item->object().SetActive(true);
    }
  }
}

void NguoiChoi_MauBinh::DeleteCards() {
  DisableAllCard();
  ListCardsChi1.clear();
  ListCardsChi2.clear();
  ListCardsChi3.clear();
}

// Works on the groups, so it has no effect until ChiaNhomLaBai has filled them.
void NguoiChoi_MauBinh::DisableAllCard() {
  for (int chi = 0; chi < 3; ++chi) {
    for (auto& item : Items(chi)) Hien(item, false);
  }
}

void NguoiChoi_MauBinh::HieuUngHienBaiThu(int32_t i, float delay) {
  if (i < 0 || i >= kSoLaBai) {
    platform::LogOnce(platform::LogLevel::kWarning, "NguoiChoi_MauBinh", "card index",
                      "a dealt card index outside 0..12 is ignored");
    return;
  }
  // Each card runs its own routine, so calls with growing delays reveal the cards in turn.
  hien_bai_.push_back(StartRoutine(HienBaiThu(i, delay)));
  // At most 26 handles are kept: adding the 27th drops the oldest, so the list does not grow from
  // hand to hand.
  if (hien_bai_.size() > 2 * kSoLaBai) hien_bai_.erase(hien_bai_.begin());
}

platform::engine::Routine NguoiChoi_MauBinh::HienBaiThu(int32_t i, float delay) {
  co_await platform::engine::Wait(delay);
  // The widget is looked up after the wait rather than before it, because the list may have
  // changed meanwhile.
  if (static_cast<size_t>(i) >= ListCardItems.size() || !ListCardItems[static_cast<size_t>(i)]) {
    co_return;
  }
  ItemLaBai& item = *ListCardItems[static_cast<size_t>(i)];
  item.object().SetActive(true);
  const int chi = i < 5 ? 2 : i < 10 ? 1 : 0;
  // An i of 7 gives chi 1, place 2, at (70, 65), and an i of 11 gives chi 0, place 1, at (35,
  // 130).
  const int place = i < 5 ? i : i < 10 ? i - 5 : i - 10;
  item.object().set_local_position(ViTri(chi, place));
  item.object().set_local_euler_angles(chi == 0 ? GocXoayChi1[static_cast<size_t>(place)]
                                                : GocXoayChi23[static_cast<size_t>(place)]);
}

void NguoiChoi_MauBinh::SetLaiThuocTinh() {
  for (int chi = 0; chi < 3; ++chi) {
    for (auto& item : Items(chi)) {
      if (item) ResetWidget(*item);
    }
  }
  // Depth and place follow the reset, so the widgets end in their resting layout.
  SetLaiViTriVaDepth();
}

void NguoiChoi_MauBinh::SetLaiViTriVaDepth() {
  if (!DaChiaNhomLaBai) return;
  for (int chi = 0; chi < 3; ++chi) {
    auto& items = Items(chi);
    for (size_t i = 0; i < items.size(); ++i) {
      if (!items[i]) continue;
      items[i]->ThietLapDepth(DoSauGoc(chi, static_cast<int>(i)));
      items[i]->object().set_local_position(ViTri(chi, static_cast<int>(i)));
      items[i]->object().set_local_euler_angles(chi == 0 ? GocXoayChi1[i] : GocXoayChi23[i]);
    }
  }
}

void NguoiChoi_MauBinh::AnHetBai() {
  StopClip(kDangXep);
  for (int chi = 2; chi >= 0; --chi) {
    for (auto& item : Items(chi)) {
      if (!item) continue;
      item->object().set_local_scale({kCoBai, kCoBai, kCoBai});
      if (item->Background) {
        // A raised first card of chi 0 goes from 13 back to 3, while a card at 10 or below is left
        // alone, so repeated calls lower nothing further.
        if (item->Background->depth() > 10) item->ThietLapDepth(item->Background->depth() - 10);
        item->Background->set_color({0.37f, 0.37f, 0.37f, 1});
      }
    }
  }
}

// Unlike AnHetBai it also shows the widgets and paints them white. The result methods call it
// first, so the whole hand is on view beside the totals.
void NguoiChoi_MauBinh::MoHetBai() {
  StopClip(kDangXep);
  for (int chi = 2; chi >= 0; --chi) {
    for (auto& item : Items(chi)) {
      if (!item) continue;
      item->object().SetActive(true);
      item->object().set_local_scale({kCoBai, kCoBai, kCoBai});
      if (item->Background) {
        item->Background->set_color(kTrang);
        if (item->Background->depth() > 10) item->ThietLapDepth(item->Background->depth() - 10);
      }
    }
  }
}

// --- Labels and results ---

std::string NguoiChoi_MauBinh::ChuyenKieuThangThua(int kind) {
  // Sets the plate and its visibility here but returns the text, which the caller must write into
  // the label.
  if (!lblKieuBai) return "";
  const auto k = static_cast<KieuThangThuaMauBinh>(kind);
  std::string key;
  bool gold = false;
  switch (k) {
    case KieuThangThuaMauBinh::SapLang:
      key = "SapLang";
      gold = true;
      break;
    case KieuThangThuaMauBinh::SapBaChi:
      key = "SapBaChi";
      break;
    case KieuThangThuaMauBinh::Lung:
      key = "Lung";
      break;
    default:
      lblKieuBai->object().SetActive(false);
      return "";
  }
  lblKieuBai->set_color(gold ? kDen : kTrang);
  if (sprnenkieubai) sprnenkieubai->set_sprite_name(gold ? "nendiemvangksao" : "nendiemdenksao");
  lblKieuBai->object().SetActive(true);
  return Text(key);
}

void NguoiChoi_MauBinh::ThietLapLung() {
  const std::string text = ChuyenKieuThangThua(static_cast<int>(KieuThangThuaMauBinh::Lung));
  if (lblKieuBai) {
    lblKieuBai->set_text(text);
    lblKieuBai->object().SetActive(true);
  }
}

// The label is moved to `at` and stays there after being hidden; ThietLapDuLieu puts it back at
// its side's place.
void NguoiChoi_MauBinh::HienLung(Vec3 at) {
  if (!lblKieuBai) return;
  lblKieuBai->set_text(Text("Lung"));
  lblKieuBai->object().set_local_position(at);
  if (sprnenkieubai) sprnenkieubai->set_sprite_name("nendiemdenksao");
  lblKieuBai->object().SetActive(true);
}

// Zero takes the same branch as a negative total: 3 uses "slchicong" and "de-thuong", while 0 and
// -3 use "slchitru" and "bi-de".
void NguoiChoi_MauBinh::DatTongChi(int32_t total) {
  if (lblTongChiKQ) {
    lblTongChiKQ->set_text(Localization::Instance().Format(total > 0 ? "slchicong" : "slchitru",
                                                           {std::to_string(total)}));
  }
  if (goTongChiKQ) {
    if (auto* sprite = goTongChiKQ->GetComponent<platform::ui::Sprite>()) {
      sprite->set_sprite_name(total > 0 ? "de-thuong" : "bi-de");
    }
    goTongChiKQ->SetActive(true);
  }
}

void NguoiChoi_MauBinh::ThietLapKetQuaCuoi(int32_t total, int kind, int64_t gold) {
  MoHetBai();
  const std::string text = ChuyenKieuThangThua(kind);
  if (lblKieuBai) lblKieuBai->set_text(text);
  DatTongChi(total);
  if (hieuUngTraTien) {
    hieuUngTraTien->object().SetActive(true);
    hieuUngTraTien->RunEffect(gold, {0, 0, 0}, false);
  }
}

void NguoiChoi_MauBinh::SetToiTrang(int kind) {
  Hien(lblKieuBai, false);
  if (!lblToiTrang) return;
  // The label must be shown before parseToiTrang runs, since that hides it again for a kind
  // without a key. In the reverse order an empty label would stay on view.
  lblToiTrang->object().SetActive(true);
  lblToiTrang->set_text(parseToiTrang(kind));
}

std::string NguoiChoi_MauBinh::parseToiTrang(int kind) {
  const std::string key = KhoaToiTrang(kind);
  if (key.empty()) {
    Hien(lblToiTrang, false);
    return "";
  }
  return Text(key);
}

}  // namespace games::maubinh
