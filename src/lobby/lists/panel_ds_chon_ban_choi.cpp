/*
 * Builds bet-level cards or table rows from a list reply and sends the join, refresh and play-now
 * requests behind their buttons. A reply enters at TaoDSBanChoi, which stores the table-creation
 * data, lets a bool in the reply choose one of two builders, and then brings the screen up. Both
 * builders clear their old rows, read parallel arrays by a shared index and skip entries with
 * gaps. Table rows are also held in listItemBan, which SapXep reorders in place. ClickTaoBan later
 * passes the stored creation data to the popup.
 */
#include "lobby/lists/panel_ds_chon_ban_choi.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "core/tool.h"
#include "core/tool_format.h"
#include "lobby/lists/list_navigation.h"
#include "lobby/lists/panel_tao_ban.h"
#include "lobby/shell/lobby_util.h"
#include "lobby/shell/ref_util.h"
#include "net/dispatch/lobby_replies.h"
#include "net/send_data.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/localization/localization.h"
#include "platform/ui/layout.h"
#include "platform/ui/panel.h"

namespace lobby {
namespace {

using detail::SetActive;

using platform::messaging::ParameterTable;
using platform::messaging::Value;
using platform::messaging::ValueType;

constexpr std::string_view kTag = "lists";

// Keys of the list reply (ThamSoDSMucCuoc_PhanHoi).
enum class ThamSoDSMucCuoc_PhanHoi : uint8_t {
  DanhSachMucCuoc = 1,
  TrangThaiPhong = 2,
  KieuDSMucCuoc = 3,
  DSIDBan = 4,
  DSSoNguoiTrongBan = 5,
  DSSoNguoiMax = 6,
  DSSoTienCan = 7,
  DSTrangThaiBan = 8,
  DSKhoaBan = 9,
  DSMucCuocTaoBan = 10,
  DSSoDuToiThieuTheoMucCuoc = 11,
  DSNguoiChoiMax = 12,
  CoNguoiChoi = 13,
};
using K = ThamSoDSMucCuoc_PhanHoi;
constexpr uint8_t Key(K k) { return static_cast<uint8_t>(k); }

// `what` is also the key given to LogOnce, so a reply with many bad rows does not fill the log
// with the same line.
void Skip(std::string_view what) {
  platform::LogOnce(platform::LogLevel::kWarning, kTag, what,
                    "list reply: " + std::string(what) + "; skipped");
}

// An array of any integer width, widened; nullopt when the key is absent or holds no integers.
std::optional<std::vector<int64_t>> Integers(const ParameterTable& p, K key) {
  const Value* v = p.Find(Key(key));
  if (!v) return std::nullopt;
  // Bytes are read as unsigned, so a byte of 200 becomes 200 and not a negative number.
  auto widen = [](const auto& a) { return std::vector<int64_t>(a.begin(), a.end()); };
  switch (v->type()) {
    case ValueType::kByteArray:
      return widen(*v->As<std::vector<uint8_t>>());
    case ValueType::kInt16Array:
      return widen(*v->As<std::vector<int16_t>>());
    case ValueType::kInt32Array:
      return widen(*v->As<std::vector<int32_t>>());
    case ValueType::kInt64Array:
      return *v->As<std::vector<int64_t>>();
    default:
      Skip("key " + std::to_string(Key(key)) + " is not an integer array");
      return std::nullopt;
  }
}

// For callers that treat an absent key, a wrong type and an empty array alike: all three give an
// empty vector.
std::vector<int64_t> Longs(const ParameterTable& p, K key) {
  return Integers(p, key).value_or(std::vector<int64_t>{});
}

// 32-bit entries; an entry outside that range reads as nullopt (the row using it is skipped).
std::vector<std::optional<int32_t>> Ints(const ParameterTable& p, K key) {
  std::vector<std::optional<int32_t>> out;
  for (int64_t v : Longs(p, key)) {
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
      // An empty slot is added instead of dropping the entry, since the arrays are matched by
      // index: {5, 3000000000, 7} becomes 5, empty, 7, and the 7 still belongs to row 2.
      out.emplace_back();
    } else {
      out.emplace_back(static_cast<int32_t>(v));
    }
  }
  return out;
}

std::vector<float> Floats(const ParameterTable& p, K key) {
  const Value* v = p.Find(Key(key));
  if (!v) return {};
  if (const auto* f = v->As<std::vector<float>>()) return *f;
  if (const auto* d = v->As<std::vector<double>>()) {
    // Doubles are narrowed to float, which is precise enough for a fill level.
    return std::vector<float>(d->begin(), d->end());
  }
  Skip("key " + std::to_string(Key(key)) + " is not a float array");
  return {};
}

std::vector<bool> Bools(const ParameterTable& p, K key) {
  const Value* v = p.Find(Key(key));
  if (!v) return {};
  if (const auto* b = v->As<std::vector<bool>>()) return *b;
  Skip("key " + std::to_string(Key(key)) + " is not a bool array");
  return {};
}

template <typename T>
std::optional<T> At(const std::vector<T>& a, size_t i) {
  if (i < a.size()) return a[i];
  return std::nullopt;
}
// Being a non-template, this overload wins for the vectors Ints returns. The template would give
// an optional inside an optional, and an empty slot would then test as present.
std::optional<int32_t> At(const std::vector<std::optional<int32_t>>& a, size_t i) {
  return i < a.size() ? a[i] : std::nullopt;
}

void SetGridEnabled(platform::engine::Object* o, bool on) {
  if (!o) return;
  if (auto* grid = o->GetComponent<platform::ui::Grid>()) {
    grid->set_enabled(on);
    // Lays the children out at once, so the caller need not wait for the grid's own update.
    if (on) grid->Reposition();
  }
}

}  // namespace

// ---- ItemMucCuoc ----

void ItemMucCuoc::SetNoiDung(int64_t bet, float fill, int32_t /*index*/, int64_t minimum_balance,
                             bool somebody_plays) {
  muccuoc = bet;
  if (sprCoNguoiChoi) sprCoNguoiChoi->set_sprite_name(somebody_plays ? "on" : "off");
  if (progress) progress->set_value(fill);
  if (sprgress) {
    // At exactly 0.3 or 0.7, and from 1 upwards, there is no colour and the sprite keeps the one
    // it has.
    if (auto colour = lists::MauThanhMucCuoc(fill)) sprgress->set_color(*colour);
  }
  if (lblBet) lblBet->set_text(core::Tool_Format::Format_TienChu2(bet));
  // Affordability is judged when the card is filled in, so a later change in the player's gold
  // shows only when the list is built again. The tint is only a look; nothing here turns the
  // button off.
  const auto look = lists::DuTienChoi(core::UserInfor::getInst().SoTien, minimum_balance)
                        ? lists::kMauTrang
                        : lists::kMauXam;
  if (lblBet) lblBet->set_color(look);
  if (sprBg) sprBg->set_color(look);
  if (sprCoNguoiChoi) sprCoNguoiChoi->set_color(look);
}

void ItemMucCuoc::ClickVaoBan() {
  detail::AwaitReply(net::HanhDong::VaoBan);
  // Names a bet level and no table, unlike Item_Board::ClickVaoBan, which asks for one table by
  // its id.
  net::SendData::MJoinBoard(core::LopLuuTruChung::getInst().GameIDCurrent, muccuoc);
}

// ---- Item_Board ----

void Item_Board::SetNoiDung(int32_t /*index*/, int32_t table_id, int64_t bet, int64_t required,
                            bool playing, int32_t max_players, int32_t players, bool /*locked*/) {
  const lists::SpriteSoNguoi sprite = lists::TenSpriteSoNguoi(max_players, players);
  songuoihienthi = sprite.shown;
  if (spSoNguoi) {
    spSoNguoi->set_sprite_name(sprite.name);
    // Must follow set_sprite_name, because the size is taken from the sprite now set.
    spSoNguoi->MakePixelPerfect();
  }
  // The raw values are kept next to their texts because sorting compares numbers, not formatted
  // labels. They are the same four that KhoaSapXepBan holds.
  tiencuocban = bet;
  tiencan = required;
  songuoidangchoi = players;
  trangthaiban = playing;
  if (lblTiencuoc) lblTiencuoc->set_text(core::Tool_Format::Format_TienChu(bet));
  if (lblTiencan) lblTiencan->set_text(core::Tool_Format::Format_TienChu(required));
  if (lblsong) lblsong->set_text(std::to_string(players) + "/" + std::to_string(max_players));
  if (lbltrangthai) {
    lbltrangthai->set_text(playing ? platform::ui::Localize("Dangchoi")
                                   : platform::ui::Localize("Dangcho"));
    lbltrangthai->set_color(playing ? lists::kMauVang : lists::kMauTrang);
  }
  idban = table_id;
  if (lblstt) lblstt->set_text(std::to_string(table_id));
}

void Item_Board::ClickVaoBan() {
  detail::AwaitReply(net::HanhDong::VaoBan);
  net::SendData::VaoBanTheoID(core::LopLuuTruChung::getInst().GameIDCurrent, idban, "");
}

// ---- Panel_DSChonBanChoi ----

void Panel_DSChonBanChoi::OnEnable() {
  ListNavigation::MenuLayout(false);
  SetActive(nennoti, false);
}

void Panel_DSChonBanChoi::OnDisable() {
  world().resources().UnloadUnused();
  // Leaving the panel drops every row; a panel going away with its scene has nothing to drop.
  if (gridMucCuoc) core::Tool::XoaDoiTuong(gridMucCuoc.get());
  if (gridListBan) core::Tool::XoaDoiTuong(gridListBan.get());
  // The rows were just destroyed, so their references go too; a sort click after this finds an
  // empty list and returns.
  listItemBan.clear();
}

void Panel_DSChonBanChoi::TaoDSBanChoi(const net::OperationResponse& r) {
  const ParameterTable& p = r.parameters;
  const auto kind = p.Get<bool>(Key(K::KieuDSMucCuoc));
  // Runs before the form is checked, so the creation data is stored even from a reply that is then
  // dropped for lacking key 3.
  DocDuLieuTaoBan(r);
  if (!kind) {
    Skip("key 3 (the form) missing or not a bool");
    // The early return has to end the loading display itself, or it would stay up after a bad
    // reply.
    detail::HideLoading();
    return;
  }
  // True means bet levels, false means tables. Only the area just filled is scrolled back to its
  // start.
  if (*kind) {
    TaoDSMucCuoc(r);
    DatLaiVungCuon(ListMucCuocArea.get());
  } else {
    TaoDSBan(r);
    DatLaiVungCuon(listBan.get());
  }
  if (lblTenGame) {
    lblTenGame->set_text(
        net::lobby_replies::TenGame(core::LopLuuTruChung::getInst().GameIDCurrent));
  }
  detail::HideLoading();
  ListNavigation::ShowMenu(true);
  ListNavigation::ShowBetList(true);
  ListNavigation::ShowGameList(false);
}

namespace {

void LogCut(std::string_view what, size_t left_out) {
  platform::LogWarning("Panel_DSChonBanChoi", "the list of " + std::string(what) +
                                                  " keeps its first rows; " +
                                                  std::to_string(left_out) + " left out");
}

}  // namespace

void Panel_DSChonBanChoi::TaoDSMucCuoc(const net::OperationResponse& r) {
  const ParameterTable& p = r.parameters;
  const std::vector<int64_t> bets = Longs(p, K::DanhSachMucCuoc);
  const std::vector<int64_t> balances = Longs(p, K::DSSoDuToiThieuTheoMucCuoc);
  const std::vector<bool> played = Bools(p, K::CoNguoiChoi);
  const std::vector<float> fills = Floats(p, K::TrangThaiPhong);
  SetActive(goDSMucCuoc, true);
  SetActive(goDSBan, false);
  // Old cards go before the empty check, so an empty reply cannot leave earlier ones behind the
  // "no table" label.
  if (gridMucCuoc) core::Tool::XoaDoiTuong(gridMucCuoc.get());
  if (bets.empty()) {
    SetActive(lblKCoBan, true);
  } else {
    SetActive(lblKCoBan, false);
    size_t built = 0;
    for (size_t i = 0; i < bets.size(); ++i) {
      // Counts cards built, not entries read, so skipped entries do not use up the limit. The
      // number logged covers all entries from `i` on.
      if (built == kMaxBetLevelRows) {
        LogCut("bet levels", bets.size() - i);
        break;
      }
      const auto fill = At(fills, i);
      const auto balance = At(balances, i);
      // Fill and minimum balance are required, while a missing "somebody plays" flag just reads as
      // false.
      if (!fill || !balance) {
        Skip("bet level without its fill or minimum balance");
        continue;
      }
      auto* row = core::Tool::TaoDoiTuong(ItemMucCuoc::kTemplate, gridMucCuoc.get(), {}, {});
      auto* item = row ? row->GetComponent<ItemMucCuoc>() : nullptr;
      if (!item) continue;
      item->SetNoiDung(bets[i], *fill, static_cast<int32_t>(i), *balance,
                       At(played, i).value_or(false));
      ++built;
    }
  }
  // Comes after the loop so that one layout pass places all the cards, which were created without
  // positions.
  SetGridEnabled(gridMucCuoc.get(), true);
}

void Panel_DSChonBanChoi::TaoDSBan(const net::OperationResponse& r) {
  const ParameterTable& p = r.parameters;
  SetActive(goDSBan, true);
  SetActive(goDSMucCuoc, false);
  // The rows get their positions by hand below, so the grid must be off before the first one is
  // created.
  SetGridEnabled(gridListBan.get(), false);
  listItemBan.clear();
  if (gridListBan) core::Tool::XoaDoiTuong(gridListBan.get());
  const auto ids = Ints(p, K::DSIDBan);
  const auto players = Ints(p, K::DSSoNguoiTrongBan);
  const auto maxima = Ints(p, K::DSSoNguoiMax);
  const std::vector<int64_t> required = Longs(p, K::DSSoTienCan);
  const std::vector<int64_t> bets = Longs(p, K::DanhSachMucCuoc);
  const std::vector<bool> playing = Bools(p, K::DSTrangThaiBan);
  const std::vector<bool> locked = Bools(p, K::DSKhoaBan);
  // Only placeholders for now: SapXep resizes the vector and fills it with the rows' real
  // positions before using it.
  viTriItemBan.assign(std::min(ids.size(), kMaxTableRows), {});
  // New rows arrive in the server's order, so the click counts and arrows of an earlier sort no
  // longer apply. This precedes the empty check so that an empty reply resets them too.
  DatLaiMuiTenSapXep();
  if (ids.empty()) {
    SetActive(lblKCoBan, true);
    return;
  }
  SetActive(lblKCoBan, false);
  float y = 0;
  for (size_t i = 0; i < ids.size(); ++i) {
    if (listItemBan.size() == kMaxTableRows) {
      LogCut("tables", ids.size() - i);
      break;
    }
    const auto id = At(ids, i);
    const auto bet = At(bets, i);
    const auto need = At(required, i);
    const auto busy = At(playing, i);
    const auto max = At(maxima, i);
    const auto seated = At(players, i);
    if (!id || !bet || !need || !busy || !max || !seated) {
      Skip("table without all of its entries");
      continue;
    }
    // A table needs at least one seat for its sprite name to make sense. More players than seats
    // is accepted and shows as full.
    if (*max <= 0 || *seated < 0) {
      Skip("table with a seat count below 1 or players below 0");
      continue;
    }
    auto* row =
        core::Tool::TaoDoiTuong(Item_Board::kTemplate, gridListBan.get(), {1, 1, 1}, {0, y, 0});
    auto* item = row ? row->GetComponent<Item_Board>() : nullptr;
    if (!item) continue;
    // Moves down only after a row exists, so skipped entries leave no gap: with steps of 60 the
    // rows lie at 0, -60, -120 and so on.
    y -= kRowStep;
    item->SetNoiDung(static_cast<int32_t>(i), *id, *bet, *need, *busy, *max, *seated,
                     At(locked, i).value_or(false));
    listItemBan.emplace_back(*item);
  }
}

void Panel_DSChonBanChoi::DocDuLieuTaoBan(const net::OperationResponse& r) {
  const ParameterTable& p = r.parameters;
  // Filled apart from the member and moved in at the end, so a reply with nothing useful leaves
  // the earlier data intact. The fallback to key 1 applies when key 10 is absent or not integers;
  // an array that is present but empty stays empty.
  DuLieuTaoBan data;
  // The creation levels are key 10; a reply without it offers the bet levels of key 1.
  data.muc_cuoc = Integers(p, K::DSMucCuocTaoBan).value_or(Longs(p, K::DanhSachMucCuoc));
  data.so_du_toi_thieu = Longs(p, K::DSSoDuToiThieuTheoMucCuoc);
  for (const auto& seats : Ints(p, K::DSNguoiChoiMax)) {
    // Seat counts out of range can simply be dropped, as this list is not matched by index with
    // the others.
    if (seats) data.so_nguoi.push_back(*seats);
  }
  if (data.muc_cuoc.empty() && data.so_nguoi.empty()) return;  // nothing to create with
  du_lieu_tao_ban_ = std::move(data);
}

void Panel_DSChonBanChoi::DatLaiVungCuon(platform::ui::ScrollView* area) {
  if (!area) return;
  // Scrolling moves the area and shifts its clip, so both are put back together before the view
  // resets; restoring just one would leave the content out of line with its window.
  area->object().set_local_position({0, 10, 0});
  if (auto* clip = area->GetComponent<platform::ui::Panel>()) clip->clip_offset = {0, 0};
  area->ResetPosition();
}

void Panel_DSChonBanChoi::DatLaiMuiTenSapXep() {
  // An even count means the next click sorts ascending, so zero makes the first click on any
  // column ascending.
  demSapXepTienCuoc = 0;
  demSapXepSoNguoi = 0;
  demSapXepTienCan = 0;
  demSapXepTrangThai = 0;
  for (const auto& arrow : sprTG) {
    if (arrow) arrow->object().set_local_euler_angles({0, 0, 0});
  }
}

void Panel_DSChonBanChoi::SapXep(lists::CotSapXep column, int32_t& counter) {
  // Rows destroyed since the build (the panel was left) take no part.
  std::erase_if(listItemBan, [](const Ref<Item_Board>& row) { return !row; });
  if (listItemBan.empty()) return;
  viTriItemBan.resize(listItemBan.size());
  for (size_t k = 0; k < listItemBan.size(); ++k) {
    // Records the positions from top to bottom before sorting. Rows A, B, C at 0, -60, -120 that
    // sort to C, A, B then get 0, -60, -120 in that new order, so the slots stay and only the rows
    // change places.
    viTriItemBan[k] = listItemBan[k]->object().local_position();
  }
  // Each column has its own counter, and clicking another column does not reset it: a column
  // clicked once before sorts descending the next time.
  const core::Dir dir = lists::HuongSapXep(counter);
  lists::SapXepBan(listItemBan, column, dir,
                   [](const Ref<Item_Board>& row) { return row->Khoa(); });
  if (const auto& arrow = sprTG[static_cast<size_t>(column)]) {
    arrow->object().set_local_euler_angles({0, 0, dir == core::Dir::ASCENDING ? 0.0f : 180.0f});
  }
  // The rows' order under their parent follows the display too, so that the first row found
  // there is the top one.
  for (size_t k = 0; k < listItemBan.size(); ++k) {
    listItemBan[k]->object().set_local_position(viTriItemBan[k]);
    listItemBan[k]->object().SetSiblingIndex(static_cast<int>(k));
  }
  // Advanced only after a sort took place; a click on an empty list returned earlier and does not
  // flip the direction.
  ++counter;
}

void Panel_DSChonBanChoi::RefreshBoard() {
  detail::AwaitReply(net::HanhDong::LayDSMucCuoc);
  // The game id is read at the moment of the click, so the request is for the game that is current
  // then.
  net::SendData::LayDSMucCuoc(core::LopLuuTruChung::getInst().GameIDCurrent);
}

void Panel_DSChonBanChoi::ClickChoiNgay() {
  detail::AwaitReply(net::HanhDong::ChoiNgay);
  net::SendData::ChoiNgay(core::LopLuuTruChung::getInst().GameIDCurrent);
}

void Panel_DSChonBanChoi::ClickTaoBan() {
  // The popup is opened first and filled afterwards. With no creation data stored it still opens,
  // but its content is left as it was.
  ListNavigation::ShowCreateTable(true);
  if (du_lieu_tao_ban_.muc_cuoc.empty() && du_lieu_tao_ban_.so_nguoi.empty()) return;
  // Null when the getter is not bound, in which case there is nothing to fill.
  if (Panel_TaoBan* popup = ListNavigation::CreateTablePanel()) {
    popup->SetContent(du_lieu_tao_ban_.muc_cuoc, du_lieu_tao_ban_.so_du_toi_thieu,
                      du_lieu_tao_ban_.so_nguoi);
  }
}

}  // namespace lobby
