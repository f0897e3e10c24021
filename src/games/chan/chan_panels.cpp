// The dealer draw's piles, the view that raises them, the stock view, the kitty view and the
// settings popup of the Chan table.
#include "games/chan/chan_panels.h"

#include <charconv>
#include <limits>

#include "core/checked_math.h"
#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "core/ui/hien.h"
#include "games/chan/ban_choi_chan_moi.h"
#include "games/chan/chan_doc.h"
#include "net/send_data.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "table/sanh.h"

namespace games::chan {

using core::Hien;
using net::HanhDong;
using platform::engine::Object;
using platform::engine::Vec3;
using platform::messaging::ParameterTable;

namespace {

constexpr std::string_view kTag = "Chan";

void DatChu(const platform::engine::Ref<platform::ui::Label>& label, const std::string& text) {
  if (label) label->set_text(text);
}

// A missing toggle reads as off, so DongY then sends the value it pairs with off: 1 for the two
// kitty counts, 0 for the other options.
bool Bat(const platform::engine::Ref<platform::ui::Toggle>& toggle) {
  return toggle && toggle->value();
}

// Sets a pair of exclusive toggles: `first` on when `first_on`, the other the reverse. The one
// going off goes first, so a group never has both on for a moment.
void DatCap(const platform::engine::Ref<platform::ui::Toggle>& first,
            const platform::engine::Ref<platform::ui::Toggle>& second, bool first_on) {
  const auto& off = first_on ? second : first;
  const auto& on = first_on ? first : second;
  if (off) off->Set(false, false);
  if (on) on->Set(true, false);
}

void DatBat(const platform::engine::Ref<platform::ui::Toggle>& toggle, bool on) {
  if (toggle) toggle->Set(on, false);
}

}  // namespace

// --- BocCai ---

std::optional<int32_t> BocCai::SoCoc() const {
  // from_chars takes neither leading spaces nor a plus sign, and the end-pointer test turns down
  // trailing text: "2" gives 2, while "2a", " 2" and an empty name give nullopt. A minus sign does
  // parse, so callers that need a range check it themselves, as OnClick does.
  const std::string& name = object().name();
  int32_t n = 0;
  auto [ptr, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
  if (ec != std::errc{} || ptr != name.data() + name.size()) {
    platform::LogOnce(platform::LogLevel::kError, kTag, "pile name",
                      "a dealer-draw pile is not named by a number");
    return std::nullopt;
  }
  return n;
}

// Two gates must be open: the session's DuocBocCai flag, shared by the piles, and this pile's own
// ChoPhepBoc. A bad name or a number that does not fit the message's single byte returns before
// ChoPhepBoc is touched, so such a click uses nothing up.
void BocCai::OnClick() {
  if (!core::LopLuuTruChung::getInst().DuocBocCai || !ChoPhepBoc) return;
  const auto n = SoCoc();
  if (!n || *n < 0 || *n > 255) return;
  // Closed before the send, so a second click on this pile cannot send its number again. Nothing
  // in this class opens it again.
  ChoPhepBoc = false;
  net::SendData::HoanThanhBocCai(static_cast<uint8_t>(*n));
}

// Starts a chain in which each step begins the next when its tween ends: the card flies,
// CapNhapLaBaiBocCai leaves the copy, LatCocBai turns the group, XoeCocBai fans the piles out. A
// step that lacks its tweener goes straight to the next, so the chain still reaches the table.
void BocCai::ThucHienPlay(std::string_view card, int32_t seat_position) {
  QuanBaiCai = QuanBai::FromString(card);
  if (!QuanBaiCai) {
    platform::LogOnce(platform::LogLevel::kWarning, kTag, "dealer card",
                      "the dealer-draw card does not parse; its back is shown");
  }
  // Kept one-based, because both the turn and the anchor sum start from it: seat 0 is stored as 1.
  ViTriNguoiBatDau = seat_position + 1;
  // A deal that comes before the piles showed raises them now, so the fan-out can run.
  Object* group = object().parent();
  if (Object* root = group ? group->parent() : nullptr) {
    if (auto* view = root->GetComponent<HienThiBaiChonLoc>(); view && !view->DaHien()) {
      // The delayed call is dropped first; left pending, it would still ask the table for the
      // drawer's announcement after the card is already out.
      view->CancelInvoke("HienBaiChonLoc");
      view->HienCocBai();
    }
  }
  platform::ui::TweenPosition* tween =
      baiBocCai ? baiBocCai->object().GetComponent<platform::ui::TweenPosition>() : nullptr;
  if (!tween) {
    // With no card sprite or no tweener there is no flight, so the landing step runs at once.
    CapNhapLaBaiBocCai();
    return;
  }
  tween->ResetToBeginning();
  tween->to = object().local_position();
  tween->duration = kThoiGianBay;
  baiBocCai->set_sprite_name(QuanBaiCai ? QuanBaiCai->ToString() : "Back");
  baiBocCai->object().SetActive(true);
  // The callback holds a handle and looks it up when it runs, so a pile destroyed during the
  // flight ends the chain quietly instead of being called through a dangling pointer.
  Ref<BocCai> self(*this);
  tween->AddOnFinished(
      [self] {
        if (BocCai* b = self.get()) b->CapNhapLaBaiBocCai();
      },
      true);
  tween->PlayForward();
}

void BocCai::CapNhapLaBaiBocCai() {
  if (baiBocCai) {
    // The copy lies as the pile lies: no turn of its own.
    Object& copy = object().AddChild("QuanBaiCai");
    auto& sprite = copy.AddComponent<platform::ui::Sprite>();
    sprite.set_sprite_name(baiBocCai->sprite_name());
    sprite.set_width(baiBocCai->width());
    sprite.set_height(baiBocCai->height());
    sprite.set_depth(baiBocCai->depth());
    baiBocCai->object().SetActive(false);
  }
  LatCocBai(ViTriNguoiBatDau);
}

// Turns the whole group, so the piles keep their places relative to each other. `position` is the
// one-based seat that ThucHienPlay stored: for position 1 and pile 0 the target is (1 - 0) * 90 -
// 45 = 45 degrees about z. Without a pile number or a group tweener the turn is left out and the
// fan-out starts at once.
void BocCai::LatCocBai(int32_t position) {
  const auto pile = SoCoc();
  Object* group = object().parent();
  auto* turn = group ? group->GetComponent<platform::ui::TweenRotation>() : nullptr;
  if (!pile || !turn) {
    XoeCocBai();
    return;
  }
  turn->ResetToBeginning();
  turn->to = {0, 0, GocXoay(position, *pile)};
  turn->duration = kThoiGianXoay;
  Ref<BocCai> self(*this);
  turn->AddOnFinished(
      [self] {
        if (BocCai* b = self.get()) b->XoeCocBai();
      },
      true);
  turn->PlayForward();
}

// Wraps the sum into 1 to 4 with a single correction, which is enough while k lies between -4 and
// 7. For i = 0, first 1, pile 3: k = -2, n = -1, and adding 4 gives 3. For i = 3, first 4, pile 0:
// k = 7, n = 8, and taking off 4 gives 4. With i equal to the pile number, n is simply
// first_plus_one, so the chosen pile goes to the first player when child order follows pile
// numbers.
int32_t BocCai::NeoCho(int32_t i, int32_t first_plus_one, int32_t pile) {
  const int32_t k = i + first_plus_one - pile;
  int32_t n = k + 1;
  if (k < 0) {
    n += 4;
  } else if (n > 4) {
    n -= 4;
  }
  return n;
}

void BocCai::XoeCocBai() {
  Object* group = object().parent();
  // A pile with no readable number counts as pile 1, so the fan-out can still work out its
  // anchors.
  const int32_t pile = SoCoc().value_or(1);
  BanChoiChanMoi* table = banChoi.get();
  std::vector<platform::ui::TweenPosition*> fans;
  if (group) {
    const auto children = group->children();
    for (size_t i = 0; i < children.size() && i < 4; ++i) {
      Object* child = children[i];
      const int32_t n = NeoCho(static_cast<int32_t>(i), ViTriNguoiBatDau, pile);
      Object* anchor = table ? table->object().FindInChildren("v" + std::to_string(n)) : nullptr;
      auto* tween = child->GetComponent<platform::ui::TweenPosition>();
      if (!anchor || !tween) {
        // A pile with nowhere to go, or no tweener to take it there, is hidden rather than left
        // lying in the middle.
        child->SetActive(false);
        continue;
      }
      tween->ResetToBeginning();
      // The anchors hang under the table and the piles under the turned group, so their local
      // positions do not compare; both ends are given in world space. `from` has to be read here,
      // after the turn, or the pile would jump back to where it lay before.
      tween->world_space = true;
      tween->from = child->position();
      tween->to = anchor->position();
      tween->duration = kThoiGianXoe;
      fans.push_back(tween);
    }
  }
  if (fans.empty()) {
    // Nothing can fan out: the table hears of every pile at once, so the deal still ends.
    platform::LogOnce(platform::LogLevel::kWarning, kTag, "no anchors",
                      "no dealer-draw pile finds its seat anchor; the deal ends at once");
    // Four calls stand in for the four landings that would otherwise have reported.
    for (int i = 0; i < 4; ++i) XoeBaiThanhCong();
    return;
  }
  Ref<BocCai> self(*this);
  // Playback starts only after the whole list is built, so the empty case above is settled before
  // any pile moves. The callbacks all report through this one pile, whichever of the four has
  // landed.
  for (auto* tween : fans) {
    tween->AddOnFinished(
        [self] {
          if (BocCai* b = self.get()) b->XoeBaiThanhCong();
        },
        true);
    tween->PlayForward();
  }
}

void BocCai::XoeBaiThanhCong() {
  if (BanChoiChanMoi* table = banChoi.get()) table->KetThucXoebai();
}

// --- HienThiBaiChonLoc ---

void HienThiBaiChonLoc::OnEnable() {
  if (da_hien_) return;
  Ref<HienThiBaiChonLoc> self(*this);
  // BocCai::ThucHienPlay cancels this call by its name, so the two strings must stay the same.
  Invoke("HienBaiChonLoc", kTre, [self] {
    if (HienThiBaiChonLoc* v = self.get()) v->HienBaiChonLoc();
  });
}

void HienThiBaiChonLoc::HienCocBai() {
  Hien(panelLeft, false);
  Hien(panelRight, false);
  Hien(cocBai, true);
  da_hien_ = true;
}

void HienThiBaiChonLoc::HienBaiChonLoc() {
  HienCocBai();
  if (BanChoiChanMoi* table = banChoi.get()) table->HienThiChonLoc();
}

// --- Panel_XemNoc ---

void Panel_XemNoc::XoaLuoi() {
  for (const auto* grid : {&grid_tren, &grid_duoi}) {
    if (!*grid) continue;
    const auto children = (*grid)->object().children();
    for (Object* child : children) world().Destroy(child);
  }
}

// Closing through Tat or hiding the view in another way both empty the grids here, so no old cards
// are left for the next opening.
void Panel_XemNoc::OnDisable() { XoaLuoi(); }

void Panel_XemNoc::Tat() { object().SetActive(false); }

// Missing or empty text leaves the view just as it is, closed or open with its present cards.
// Otherwise the grids are emptied first, so a second reply replaces the cards instead of adding to
// them.
void Panel_XemNoc::HienThiBaiNoc(const std::optional<std::string>& cards) {
  if (!cards || cards->empty()) return;
  // An empty name marks a template that cannot be loaded; the loop then makes no cards, but the
  // view still opens.
  MauQuanBai = world().resources().HasTemplate(kMauQuanBai) ? kMauQuanBai : std::string{};
  XoaLuoi();
  const std::vector<std::string> entries = TachDauPhay(*cards);
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].empty()) continue;
    const auto card = QuanBai::FromString(entries[i]);
    if (!card) {
      platform::LogOnce(platform::LogLevel::kWarning, kTag, "stock card",
                        "a stock card does not parse; it is skipped");
      continue;
    }
    // The split goes by the entry's place in the text, not by the number of cards made: entries 0
    // to 11 go up and 12 onwards down. A blank or unreadable entry still uses up its place, so the
    // upper grid can end with fewer than 12 cards.
    const auto& grid = i < static_cast<size_t>(kSoTren) ? grid_tren : grid_duoi;
    if (!grid || MauQuanBai.empty()) continue;
    Object* made = world().Instantiate(MauQuanBai, &grid->object());
    auto* sprite = made ? made->GetComponent<platform::ui::Sprite>() : nullptr;
    if (!sprite) continue;
    sprite->set_width(55);
    sprite->set_height(203);
    sprite->set_sprite_name(card->ToString());
  }
  // The grids are laid out once, after the last card is in, rather than for each card.
  if (grid_tren) grid_tren->Reposition();
  if (grid_duoi) grid_duoi->Reposition();
  object().SetActive(true);
}

// --- PanelXemGa ---

void PanelXemGa::XemCuocGaDiem(const net::OperationResponse& r) {
  constexpr auto kTagGa = static_cast<int32_t>(HanhDong::XemGaDiem);
  using G = net::ThamSoCaiDatBanChoiChan;
  auto so = [&r](G key, int32_t fallback) {
    return net::detail::ReadNumberInt(r.parameters, static_cast<uint8_t>(key), kTagGa)
        .value_or(fallback);
  };
  // A number missing from the reply falls back to the plain rule: one kitty for the counts, 0 for
  // the either-or options.
  const int32_t chi = so(G::SoGaChiBachThu, 1);
  const int32_t bach_thu_chi = so(G::SoGaBachThuChi, 1);
  DatChu(sogachibachthu, std::to_string(chi) + " Gà");
  DatChu(bachdinhhaybachdinhtom,
         so(G::BachDinhHoacBachDinhTom, 0) != 0 ? "Bạch định tôm" : "Bạch định");
  DatChu(tamdohaytamdoleo, so(G::TamDoHoacTamDoLeo, 0) != 0 ? "Tám đỏ lèo" : "Tám đỏ");
  // A value of 1 blanks both the caption and its amount; any other value shows the pair, with the
  // amount fixed at "1 Gà".
  DatChu(lblGabachthuchi, bach_thu_chi == 1 ? "" : "Bạch thủ chi");
  DatChu(sogabachthuchi, bach_thu_chi == 1 ? "" : "1 Gà");
  object().SetActive(true);
}

void PanelXemGa::Tat() { object().SetActive(false); }

// --- ThietLapBanChoiChan ---

void ThietLapBanChoiChan::ThayDoi(const net::OperationResponse& r) {
  constexpr auto kTagTL = static_cast<int32_t>(HanhDong::XemThietLap);
  using G = net::ThamSoCaiDatBanChoiChan;
  const ParameterTable& p = r.parameters;
  auto text = [&p](G key) {
    return net::detail::ReadText(p, static_cast<uint8_t>(key), kTagTL).value_or("");
  };
  auto number = [&p](G key, int32_t fallback) {
    return net::detail::ReadNumberInt(p, static_cast<uint8_t>(key), kTagTL).value_or(fallback);
  };
  DatBat(tog_chung, true);
  DatBat(tog_luatga, false);
  // Only the exact text "0" turns this off; a reply without the field reads as empty text and
  // turns it on.
  DatBat(tog_luatNangCao, text(G::LuatNangCao) != "0");
  const std::string bach_thu_chi = text(G::SoGaBachThuChi);
  // Set one by one rather than through DatCap, because a text that is neither "1" nor "2" leaves
  // both toggles off.
  DatBat(tog_bachthuchi_coga, bach_thu_chi == "2");
  DatBat(tog_bachthuchi_kga, bach_thu_chi == "1");
  DatCap(tog_chibachthu1ga, tog_chibachthu2ga, number(G::SoGaChiBachThu, 1) == 1);
  DatCap(tog_bachdinh, tog_bachdinhtom, number(G::BachDinhHoacBachDinhTom, 0) == 0);
  DatCap(tog_tamdo, tog_tamdoleo, number(G::TamDoHoacTamDoLeo, 0) == 0);
  DatBat(tog_luat41, number(G::Luat41, 0) != 0);
  // Without a table both limits become 0, since ten times 0 is still 0. A base bet of 100 gives
  // limits of 100 and 1000.
  SoTienToiThieu = banChoi ? banChoi->TienCuocCoSo : 0;
  // Ten bets of the server's table bet, or the end of the range when they do not fit.
  SoTienToiDa = core::CheckedMul(SoTienToiThieu, 10).value_or(std::numeric_limits<int64_t>::max());
  object().SetActive(true);
}

// Ownership is checked at the moment of pressing OK, not when the popup opened. Both outcomes
// close the popup; only the owner's sends anything.
void ThietLapBanChoiChan::DongY() {
  if (!core::UserInfor::getInst().LaChuBan) {
    if (table::ISanh* lobby = table::Sanh()) lobby->HienThongBaoXoXuong("Bạn không phải chủ bàn");
    BoQua();
    return;
  }
  using G = net::ThamSoCaiDatBanChoiChan;
  ParameterTable t;
  auto put = [&t](G key, platform::messaging::Value v) {
    t.Set(static_cast<uint8_t>(key), std::move(v));
  };
  put(G::HanhDong, static_cast<int32_t>(HanhDong::CaiDatBanChoiChan));
  put(G::CuocGa, false);
  put(G::MatKhau, std::string{});
  // The explicit int32_t makes each option travel as a number rather than a bool. The codes match
  // what ThayDoi reads back: a kitty count is 1 or 2, an either-or option 0 for the first choice
  // and 1 for the second.
  put(G::Luat41, int32_t{Bat(tog_luat41) ? 1 : 0});
  put(G::LuatNangCao, int32_t{Bat(tog_luatNangCao) ? 1 : 0});
  put(G::SoGaBachThuChi, int32_t{Bat(tog_bachthuchi_coga) ? 2 : 1});
  put(G::SoGaChiBachThu, int32_t{Bat(tog_chibachthu2ga) ? 2 : 1});
  put(G::BachDinhHoacBachDinhTom, int32_t{Bat(tog_bachdinhtom) ? 1 : 0});
  put(G::TamDoHoacTamDoLeo, int32_t{Bat(tog_tamdoleo) ? 1 : 0});
  put(G::NguoiThayDoi, core::UserInfor::getInst().Uid);
  net::SendData::CaiDatBanChoiChan(std::move(t));
  BoQua();
}

void ThietLapBanChoiChan::BoQua() { object().SetActive(false); }

void ThietLapBanChoiChan::Init(int64_t, int64_t, int64_t, int32_t luat41, int32_t nang_cao) {
  DatBat(tog_luat41, luat41 != 1);
  DatBat(tog_luatNangCao, nang_cao != 1);
  object().SetActive(true);
}

}  // namespace games::chan
