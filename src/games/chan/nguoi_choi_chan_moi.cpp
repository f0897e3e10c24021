/*
 * Keeps the cards of one seat and lays them out with a fixed pool of card widgets,
 * ListCardChanItems. Server text is parsed into LaBaiChan values, whose Index names a widget of
 * the pool; the hand is then fanned out by XepBai, while the discards and the paired cards each
 * keep a card list and a widget list and are placed by their own layout method. Those two rows
 * draw widgets in turn through CardsUsedCount, which goes back to zero only when a new hand starts
 * or the seat gets a new player. Unreadable cards and a spent pool are logged and skipped, so bad
 * server text shortens a row instead of stopping the table.
 */
#include "games/chan/nguoi_choi_chan_moi.h"

#include <algorithm>
#include <cmath>

#include "core/session/user_infor.h"
#include "core/ui/main_appilication.h"
#include "core/ui/sounds_manager.h"
#include "games/chan/rules/danh_sach_bai.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget.h"
#include "table/card/class_thiet_lap_game.h"
#include "table/effects/fill_timer.h"
#include "table/effects/hieu_ung_tra_tien.h"
#include "table/effects/quan_ly_hieu_ung.h"

namespace games::chan {
namespace {

using platform::engine::Vec3;

constexpr std::string_view kTag = "NguoiChoiChanMoi";
// How far a side seat's or the top seat's discard anchor moves per card, in widget units.
constexpr float kBuocNeo = 35;

void DatDoSau(platform::ui::Widget* widget, int depth) {
  if (widget) widget->set_depth(depth);
}

void DatDoSau(const platform::engine::Ref<platform::engine::Object>& object, int depth) {
  if (!object) return;
  if (auto* w = object->GetComponent<platform::ui::Widget>()) w->set_depth(depth);
}

// Compares each axis within 0.001, because a position that has been through a tween or a parent
// transform seldom comes back bit for bit.
bool GanBang(Vec3 a, Vec3 b) {
  constexpr float kEps = 1e-3f;
  return std::fabs(a.x - b.x) < kEps && std::fabs(a.y - b.y) < kEps && std::fabs(a.z - b.z) < kEps;
}

// "True" or "False" without regard to case; anything else, or a flag missing, reads as true.
bool DocCoDanh(std::span<const std::string> flags, std::size_t i) {
  auto lower = [](std::string s) {
    // tolower is undefined for negative values other than EOF, so each byte passes through
    // unsigned char first.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
  };
  if (i < flags.size()) {
    const std::string flag = lower(flags[i]);
    if (flag == "true") return true;
    if (flag == "false") return false;
  }
  platform::LogOnce(platform::LogLevel::kWarning, kTag, "discard flag",
                    "a restored discard has no readable discarded flag; it is drawn as discarded");
  return true;
}

}  // namespace

void NguoiChoiChanMoi::Awake() {
  NguoiChoi_Chinh::Awake();
  const auto* app = core::Main_Appilication::getInst();
  // With no application object the camera size counts as 0, which picks the narrower 0.1 spacing.
  KhoangCachNgang = KhoangCachNgangCho(app ? app->sizeCamera : 0);
}

Vec3 NguoiChoiChanMoi::KhoangCachNgangCho(float size_camera) {
  return size_camera >= 1.7f ? Vec3{0.12f, 0, 0} : Vec3{0.1f, 0, 0};
}

// A Uid of -1 never counts as the user's seat, even if the session's own Uid is also -1.
bool NguoiChoiChanMoi::LaGheMinh() const {
  return Uid != -1 && Uid == core::UserInfor::getInst().Uid;
}

// The base class fills the seat first; sizes, depths and the card reset follow for the new player.
// The user's own seat is drawn from depth 40 and the others from 3, with a wider frame of 200
// against 140.
void NguoiChoiChanMoi::ThietLapDuLieu(int32_t uid, const std::string& name, int64_t gold,
                                      int64_t bet, table::TrangThaiNguoiChoi state,
                                      const std::string& avatar, int32_t item_id) {
  NguoiChoi_Chinh::ThietLapDuLieu(uid, name, gold, bet, state, avatar, item_id);
  CardsUsedCount = 0;
  const bool mine = uid == core::UserInfor::getInst().Uid;
  SetDepthNguoiChoi(mine ? 40 : 3);
  if (vientien) vientien->set_width(mine ? 200 : 140);
  BatDauVanMoi();
}

// The offsets fix the stacking inside a seat: avatar lowest, then its frame, then names and icons,
// with the ban mark and the timer far above. Base 3 puts the avatar at 7, the ban mark at 203 and
// the timer's background at 204; base 40 gives 44, 240 and 241. Keep the order when changing a
// number.
void NguoiChoiChanMoi::SetDepthNguoiChoi(int32_t base) {
  DatDoSau(Avatar.get(), base + 4);
  DatDoSau(vienava.get(), base + 5);
  DatDoSau(VatPham.get(), base + 6);
  DatDoSau(vientien.get(), base + 6);
  DatDoSau(lblName.get(), base + 7);
  DatDoSau(lblBalance.get(), base + 7);
  DatDoSau(iconReady, base + 7);
  DatDoSau(iconOwner, base + 7);
  DatDoSau(iconbannc.get(), base + 200);
  if (FillTimer) DatDoSau(FillTimer->bg.get(), base + 201);
}

// Empties both table rows and hides the whole pool, so widgets can be handed out from index 0
// again. The hand list is not cleared here; ThietLapBai does that when it reads the next hand.
void NguoiChoiChanMoi::BatDauVanMoi() {
  LaBaiChon.reset();
  CardsUsedCount = 0;
  ListBaiDanhItems.clear();
  ListBaiDanh.clear();
  ListBaiAnItems.clear();
  ListBaiAn.clear();
  BanNguoiChoi(false);
  AnBaiHetNguoiChoi();
  if (quanlyHieuUng) quanlyHieuUng->object().SetActive(false);
}

void NguoiChoiChanMoi::AnBaiHetNguoiChoi() {
  for (const auto& item : ListCardChanItems) {
    if (!item) continue;
    item->hide();
    // ThietLapBaiDaDanh may have set this to false on a widget; putting it back keeps that mark
    // from passing to the next card drawn with the same widget.
    item->LaLaDanh = true;
  }
}

void NguoiChoiChanMoi::BanNguoiChoi(bool banned) {
  da_bi_ban = banned;
  if (iconbannc) iconbannc->object().SetActive(banned);
}

// Gives null for an index outside the pool and also for a slot whose widget is gone, so callers
// need just one test.
ChanCardItem* NguoiChoiChanMoi::ItemAt(int32_t index) const {
  if (index < 0 || index >= static_cast<int32_t>(ListCardChanItems.size())) return nullptr;
  return ListCardChanItems[static_cast<std::size_t>(index)].get();
}

// Hands out the widget at CardsUsedCount and moves the count on. The count stays put on failure,
// so a spent pool gives null on every later call until it is reset.
ChanCardItem* NguoiChoiChanMoi::LayItemMoi() {
  ChanCardItem* item = ItemAt(CardsUsedCount);
  if (!item) {
    platform::LogOnce(platform::LogLevel::kWarning, kTag, "pool spent",
                      "the seat's card pool is spent; the card is skipped");
    return nullptr;
  }
  ++CardsUsedCount;
  return item;
}

// `index` becomes the card's Index, the pool slot of its widget. Callers that only compare cards
// pass 0 and must not use that Index to find a widget.
std::optional<LaBaiChan> NguoiChoiChanMoi::DocLaBai(std::string_view wire, int32_t index) {
  auto card = LaBaiChan::FromString(wire, index);
  if (!card) {
    platform::LogOnce(platform::LogLevel::kWarning, kTag, "bad card",
                      "a card text from the server does not parse; the card is skipped");
  }
  return card;
}

// Centres the hand in a table of fixed places, one table for odd sizes and one for even. Five
// cards give h = 2 and places 7 to 11 around the middle place 9; four cards give places 8 to 11,
// two on each side of the gap between 9 and 10. Twenty cards start exactly at place 0.
Vec3 NguoiChoiChanMoi::ViTriXoe(std::size_t i, std::size_t n) {
  const std::ptrdiff_t h = static_cast<std::ptrdiff_t>(n / 2);
  const bool odd = n % 2 == 1;
  const std::ptrdiff_t size = odd ? std::ssize(ViTriXoeLe) : std::ssize(ViTriXoeChan);
  std::ptrdiff_t at = static_cast<std::ptrdiff_t>(i) + (odd ? 9 : 10) - h;
  if (at < 0 || at >= size) {
    platform::LogOnce(platform::LogLevel::kWarning, kTag, "long hand",
                      "a hand of more than 20 cards: the cards past the fan's ends take its ends");
    at = std::clamp<std::ptrdiff_t>(at, 0, size - 1);
  }
  return odd ? ViTriXoeLe[static_cast<std::size_t>(at)]
             : ViTriXoeChan[static_cast<std::size_t>(at)];
}

void NguoiChoiChanMoi::XepBai(float duration) {
  if (ListLaBaiTay.empty()) return;
  // Grouping changes the order of the cards but each keeps its Index, so the widget is found
  // through card.Index while place, depth and angle come from the new position i.
  ListLaBaiTay = XepTheoNhom<LaBaiChan>(ListLaBaiTay);
  const std::size_t n = ListLaBaiTay.size();
  const float h = static_cast<float>(n / 2);
  for (std::size_t i = 0; i < n; ++i) {
    LaBaiChan& card = ListLaBaiTay[i];
    card.Selected = false;
    ChanCardItem* item = ItemAt(card.Index);
    if (!item) {
      platform::LogOnce(platform::LogLevel::kWarning, kTag, "hand widget",
                        "a hand card names no widget of the pool; it is not laid out");
      continue;
    }
    // Later cards lie above earlier ones, so each overlaps its left neighbour.
    item->SetDepth(static_cast<int>(i));
    item->object().SetActive(true);
    const float fi = static_cast<float>(i);
    // Counter-clockwise is positive: the first card leans furthest left.
    const float angle =
        n % 2 == 1 ? kGocQuat * h - kGocQuat * fi : kGocQuat * h - kGocQuat / 2 - kGocQuat * fi;
    item->DatQuat(ViTriXoe(i, n), {0, 0, angle}, duration);
  }
}

// At most one card stays chosen: picking a new one first puts the others down, and tapping the
// chosen card again puts it down and clears LaBaiChon. The sound plays before the lookup, so an
// index not in the hand still makes it.
void NguoiChoiChanMoi::onSelectCards(int32_t index) {
  if (auto* sounds = core::Sounds_Manager::Instance()) {
    core::Sounds_Manager::Play(sounds->ChonBai, 1, 1);
  }
  auto it = std::find_if(ListLaBaiTay.begin(), ListLaBaiTay.end(),
                         [index](const LaBaiChan& c) { return c.Index == index; });
  if (it == ListLaBaiTay.end()) return;
  const std::size_t at = static_cast<std::size_t>(it - ListLaBaiTay.begin());
  std::optional<LaBaiChan> remembered;
  if (!ListLaBaiTay[at].Selected) {
    // This changes flags only, never the order or size of the hand, so `at` still names the same
    // card afterwards.
    BoChonTatCa();
    remembered = ListLaBaiTay[at];
  }
  LaBaiChan& card = ListLaBaiTay[at];
  card.Selected = !card.Selected;
  if (ChanCardItem* item = ItemAt(index)) item->onSelectCard(card.Selected);
  // `remembered` was copied while the card was still unselected; it is brought up to date so that
  // LaBaiChon agrees with the card in the hand.
  if (remembered) remembered->Selected = card.Selected;
  LaBaiChon = card.Selected ? remembered : std::nullopt;
}

void NguoiChoiChanMoi::BoChonTatCa() {
  for (LaBaiChan& card : ListLaBaiTay) {
    card.Selected = false;
    ChanCardItem* item = ItemAt(card.Index);
    // A widget already resting at kTamQuat is down, so it is not told to go down again.
    if (item && !GanBang(item->object().local_position(), ChanCardItem::kTamQuat)) {
      item->onSelectCard(false);
    }
  }
  LaBaiChon.reset();
}

// Places all the discards again from the full list, so it can be called after any change to it. A
// seat number outside 0 to 3 is drawn as the nearest valid seat.
void NguoiChoiChanMoi::SapXepLaiBaiDanh() {
  const int n = static_cast<int>(ListBaiDanhItems.size());
  const int seat = std::clamp(ViTriClient, 0, 3);
  const auto anchors = table::Class_ThietLapGame::ViTriBaiDanh(core::EnumGameId::GChan);
  if (ViTriBaiDanh && static_cast<std::size_t>(seat) < anchors.size()) {
    // Starting from the fixed anchor each time, rather than from where the anchor now stands,
    // keeps the shift from adding up over repeated calls. With two cards, seat 1 moves it by 35 *
    // 2 = 70 units to the right and seat 3 by 70 to the left; seat 2 moves it only past twelve
    // cards, so 15 cards give 105.
    const Vec3 l = anchors[static_cast<std::size_t>(seat)];
    const Vec3 step{kBuocNeo, 0, 0};
    switch (seat) {
      case 1:
        ViTriBaiDanh->set_local_position(n >= 4 ? l : l + step * static_cast<float>(4 - n));
        break;
      case 2:
        ViTriBaiDanh->set_local_position(n <= 12 ? l : l + step * static_cast<float>(n - 12));
        break;
      case 3:
        ViTriBaiDanh->set_local_position(n >= 4 ? l : l - step * static_cast<float>(4 - n));
        break;
      default:
        break;  // the user's anchor stays where it is
    }
  }
  depthladanh = seat == 1 || seat == 3 ? 50 : 10;
  // Read after the shift above, because the card targets are world positions measured from the
  // moved anchor.
  const Vec3 a = ViTriBaiDanh ? ViTriBaiDanh->position() : Vec3{};
  const Vec3 s = KhoangCachNgang;
  const Vec3 v = KhoangCachDoc;
  for (int i = 0; i < n; ++i) {
    ChanCardItem* item = ListBaiDanhItems[static_cast<std::size_t>(i)].get();
    if (!item) continue;
    // Eight cards fill the first row and the rest go one KhoangCachDoc lower.
    const bool upper = n <= 8 || i <= 7;
    Vec3 target;
    switch (seat) {
      case 1:
        // Side seats count down towards the anchor, so the newest card of a row lies nearest to
        // it. With ten cards at seat 1, cards 0 to 7 stand 8 down to 1 steps away, and cards 8 and
        // 9 stand 2 and 1 steps away in the lower row.
        target = upper ? a + s * static_cast<float>(n <= 8 ? n - i : 8 - i)
                       : a + s * static_cast<float>(n - i) - v;
        break;
      case 2:
        target = a - s * static_cast<float>(i);
        break;
      case 3:
        target = upper ? a - s * static_cast<float>(n <= 8 ? n - i : 8 - i)
                       : a - s * static_cast<float>(n - i) - v;
        break;
      default:
        target = upper ? a + s * static_cast<float>(i) : a + s * static_cast<float>(i - 8) - v;
        break;
    }
    item->SetLeoGiua(true);
    item->SetSangBai(item->LaLaDanh);
    item->object().set_euler_angles({});
    item->onMoveCard(item->object().position(), target, 0.25f, nullptr, true);
    item->SetDepth(depthladanh + i);
  }
}

// Two neighbouring entries form one column: the even one above, the odd one below it. Entry 5 at
// seat 0 goes to column 5 / 2 = 2, so two steps to the left and one row down, at depth 3 + 5 = 8.
// Columns grow to the left for seats 0 and 1 and to the right for seats 2 and 3.
void NguoiChoiChanMoi::SapXepLaiBaiAn() {
  const int seat = std::clamp(ViTriClient, 0, 3);
  const Vec3 b = CardsArea ? CardsArea->position() : Vec3{};
  const float side = seat <= 1 ? -1.0f : 1.0f;
  depthlaan = seat == 0 || seat == 2 ? 3 : 20;
  for (std::size_t i = 0; i < ListBaiAnItems.size(); ++i) {
    ChanCardItem* item = ListBaiAnItems[i].get();
    if (!item) continue;
    const bool lower = i % 2 == 1;  // the player's own card of the pair
    Vec3 target = b + KhoangCachNgang * (side * static_cast<float>(i / 2));
    if (lower) target = target - KhoangCachDoc;
    item->SetSangBai(lower);
    item->SetLeoGiua(true);
    item->object().set_euler_angles({});
    item->onMoveCard(item->object().position(), target, 0.25f, nullptr, true);
    item->SetDepth(depthlaan + static_cast<int>(i));
  }
}

// Rebuilds the row from the server's lists, for instance in the state a running hand has reached.
// ListBaiDanh and ListBaiDanhItems grow together, so one index serves both.
void NguoiChoiChanMoi::ThietLapBaiDaDanh(std::span<const std::string> cards,
                                         std::span<const std::string> flags) {
  ListBaiDanh.clear();
  ListBaiDanhItems.clear();
  for (std::size_t i = 0; i < cards.size(); ++i) {
    // Parsed before a widget is taken: the card gets the index LayItemMoi is about to hand out,
    // and a card that does not parse uses up no widget.
    auto card = DocLaBai(cards[i], CardsUsedCount);
    if (!card) continue;
    ChanCardItem* item = LayItemMoi();
    if (!item) break;
    item->ThietLap();
    item->show(card->ToString(), nullptr);
    // The flag is looked up by the card's place in the server's list, not in the finished row, so
    // a skipped card does not shift the flags of those after it.
    item->LaLaDanh = DocCoDanh(flags, i);
    ListBaiDanh.push_back(*card);
    ListBaiDanhItems.emplace_back(item);
  }
  SapXepLaiBaiDanh();
}

// Order matters here, since SapXepLaiBaiAn takes pairs by position: the upper card of each pair
// must come right before the lower one.
void NguoiChoiChanMoi::ThietLapBaiDaAn(std::span<const std::string> cards) {
  ListBaiAn.clear();
  ListBaiAnItems.clear();
  for (const std::string& wire : cards) {
    auto card = DocLaBai(wire, CardsUsedCount);
    if (!card) continue;
    ChanCardItem* item = LayItemMoi();
    if (!item) break;
    item->ThietLap();
    item->show(card->ToString(), nullptr);
    ListBaiAn.push_back(*card);
    ListBaiAnItems.emplace_back(item);
  }
  SapXepLaiBaiAn();
}

void NguoiChoiChanMoi::CapNhatMauBoBai() {
  for (LaBaiChan& card : ListLaBaiTay) {
    if (ChanCardItem* item = ItemAt(card.Index)) item->ResetMau();
    card.LuatAnCa = LuatDanhBai::Khong;
  }
}

// Only the widgets are hidden; the card lists stay as they are, so lookups still find the cards.
void NguoiChoiChanMoi::AnHienBaiTayAnDanh() {
  for (const LaBaiChan& card : ListLaBaiTay) {
    if (ChanCardItem* item = ItemAt(card.Index)) item->hide();
  }
  for (const Items* row : {&ListBaiDanhItems, &ListBaiAnItems}) {
    for (const auto& item : *row) {
      if (item) item->hide();
    }
  }
}

// Answers only for the newest discard: an older equal card, an empty row or unreadable text gives
// null and nothing is zoomed.
ChanCardItem* NguoiChoiChanMoi::HienThiLaBaiVuaDanh(std::string_view wire) {
  auto card = DocLaBai(wire, 0);
  if (!card || ListBaiDanh.empty() || ListBaiDanhItems.empty()) return nullptr;
  if (!CungLa(ListBaiDanh.back(), *card)) return nullptr;
  ChanCardItem* item = ListBaiDanhItems.back().get();
  if (item) item->onZoomIn(0, {1.2f, 1.2f, 1.2f});
  return item;
}

std::optional<LaBaiChan> NguoiChoiChanMoi::LaBaiVuaDanh(std::string_view wire) const {
  auto card = DocLaBai(wire, 0);
  if (!card) return std::nullopt;
  // Searches with the parsed card's own text instead of the raw wire text, and returns the stored
  // card, whose Index names its real widget, unlike the 0 used for parsing.
  auto at = TimLaCuoi<LaBaiChan>(ListBaiDanh, card->ToString());
  if (!at) return std::nullopt;
  return ListBaiDanh[*at];
}

// Collects every hand card with this display text, since the hand may hold several copies. The
// pointers still belong to the pool, and a card without a widget is left out.
std::vector<ChanCardItem*> NguoiChoiChanMoi::ListBaiChiu(std::string_view display) const {
  std::vector<ChanCardItem*> out;
  for (const LaBaiChan& card : ListLaBaiTay) {
    if (card.ToString() != display) continue;
    if (ChanCardItem* item = ItemAt(card.Index)) out.push_back(item);
  }
  return out;
}

void NguoiChoiChanMoi::HieuUngThangThua(int64_t amount, bool /*win*/) {
  if (!hieuUngTraTien) return;
  hieuUngTraTien->object().SetActive(true);
  hieuUngTraTien->RunEffect(amount, {}, false);
}

// Replaces the hand without laying it out; XepBai does the fan. Empty text just clears the hand.
void NguoiChoiChanMoi::ThietLapBai(std::string_view cards, bool visible) {
  ListLaBaiTay.clear();
  for (std::size_t start = 0; !cards.empty() && start <= cards.size();) {
    const std::size_t comma = cards.find(',', start);
    const std::size_t end = comma == std::string_view::npos ? cards.size() : comma;
    const std::string_view wire = cards.substr(start, end - start);
    // Moving past the comma ends the loop after the last entry, when start becomes size + 1. A
    // trailing comma gives one more, empty entry.
    start = end + 1;
    // Counts accepted cards, not entries, so the widgets in use have no gaps: if the second of
    // three entries does not parse, the third takes index 1.
    const auto index = static_cast<int32_t>(ListLaBaiTay.size());
    auto card = DocLaBai(wire, index);
    if (!card) continue;
    ChanCardItem* item = ItemAt(index);
    if (!item) {
      platform::LogOnce(platform::LogLevel::kWarning, kTag, "pool spent",
                        "the seat's card pool is spent; the card is skipped");
      break;
    }
    ListLaBaiTay.push_back(*card);
    item->ThietLap();
    item->object().SetActive(visible);
  }
}

// The pointer leads into ListLaBaiTay itself, so changes reach the hand, but it must not be kept
// across XepBai or ThietLapBai, which replace the list's contents.
LaBaiChan* NguoiChoiChanMoi::getQuanBaiToList(std::string_view display) {
  auto at = TimLaDau<LaBaiChan>(ListLaBaiTay, display);
  return at ? &ListLaBaiTay[*at] : nullptr;
}

}  // namespace games::chan
