/*
 * Builds the layout tables of the games once and serves them through bounds-checked lookups. The
 * first accessor that calls Get() runs the fill steps in order: seat positions, then the seat
 * parts derived from them, then per-game values, then localized names. After that the tables are
 * constant, so accessors hand out spans and references into them without copying. Names pass
 * through the installed text lookup during the build, which is why SetTextLookup has to run before
 * any table is read. The card sprite parts and card steps are constants outside the tables and do
 * not trigger the build.
 */
#include "table/card/class_thiet_lap_game.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <utility>
#include <vector>

namespace table {
namespace {

using core::EnumGameId;
using Vec3 = platform::engine::Vec3;
using Row = std::vector<Vec3>;

// There is one slot per enum name, and a slot is found by the numeric value of the game id. The
// fill functions index without a range check, so the ids they use must stay below this count;
// lookups from outside go through Find, which does check.
constexpr std::size_t kGames = core::EnumNames<EnumGameId>::kNames.size();

template <typename T>
using ByGame = std::array<T, kGames>;

// A negative id would become a very large index here, so the single upper-bound test in Find
// rejects it as well.
constexpr std::size_t At(EnumGameId game) { return static_cast<std::size_t>(game); }

// A slot that no fill step writes keeps its default: an empty row, an empty string, 0 or
// std::nullopt. Those defaults are what the accessors return for a game without a row, so adding a
// game needs entries just for the tables it uses.
struct Tables {
  ByGame<Row> vi_tri_player;
  ByGame<Row> vi_tri_bai_danh;
  ByGame<Row> vi_tri_vat_pham;
  ByGame<Row> vi_tri_remain_card;
  ByGame<Row> list_card_positions;
  ByGame<Row> list_card_positions3;
  ByGame<std::vector<std::int32_t>> panel_chat_indexs;
  ByGame<std::vector<std::int32_t>> client_positions;
  ByGame<std::string> game_name;
  ByGame<std::string> player_uis;
  // The braces zero the integers; without them the slots that no fill step writes would hold
  // indeterminate values, whereas the vectors, strings and optionals start out empty by
  // themselves.
  ByGame<std::int32_t> num_cards_per_player{};
  ByGame<std::optional<Vec3>> user_info_scale_when_playing;
  ByGame<std::optional<Vec3>> mine_player_position_when_playing;
  ByGame<std::optional<Vec3>> mine_player_card_position_when_playing;
  std::array<std::string, 8> tlmn_card_type_names;
};

// A function-local static exists from the first call on, so the lookup can be installed even while
// other static objects are still being initialized.
Class_ThietLapGame::TextLookup& Lookup() {
  static Class_ThietLapGame::TextLookup lookup;
  return lookup;
}

// The flag lives outside the tables so that Built() and SetTextLookup can ask whether they exist
// without calling Get(), which would build them.
std::atomic<bool>& BuiltFlag() {
  static std::atomic<bool> built{false};
  return built;
}

// An empty std::function must not be called, since that throws, so without a lookup the key itself
// becomes the text.
std::string Text(std::string_view key) {
  const auto& lookup = Lookup();
  return lookup ? lookup(key) : std::string(key);
}

// Seat positions, every row given.
void FillSeats(Tables& t) {
  // The order inside a row is the client seat index, and the other seat-indexed rows follow it. In
  // the four-seat Tien Len row, index 0 is at the bottom, 1 on the right, 2 at the top and 3 on
  // the left. The length of the row is also the seat count that BoCucGhe::SoViTri reports, so
  // adding or removing an entry changes the number of seats.
  auto& p = t.vi_tri_player;
  const Row tlmn = {{0, -250}, {500, 35}, {40, 230}, {-500, 35}};
  // This row is shared by four games, and the nine-entry card rows written out in FillSeatParts
  // rely on its length.
  const Row poker = {{0, -180},   {-245, -180}, {475, -120},  {460, 140}, {220, 230},
                     {-220, 230}, {-460, 140},  {-475, -120}, {245, -180}};
  const Row xoc_dia = {{-250, -260}, {-490, -110}, {-530, 40}, {-465, 175}, {-215, 256},
                       {260, 256},   {465, 175},   {530, 40},  {490, -110}};
  const Row mau_binh = {{-155, -220}, {-540, 0}, {120, 205}, {540, 0}};
  p[At(EnumGameId::GTLMN)] = tlmn;
  p[At(EnumGameId::GPoker)] = poker;
  p[At(EnumGameId::GXocDia)] = xoc_dia;
  p[At(EnumGameId::GBauCua)] = {{-250, -260}, {-473, -88}, {-513, 62}, {-448, 197}, {-215, 256},
                                {260, 256},   {448, 197},  {513, 62},  {473, -88}};
  p[At(EnumGameId::GTaiXiu)] = {{-266, -272}, {-500, -130}, {-500, 25}, {-500, 180}, {-240, 250},
                                {240, 250},   {500, 180},   {500, 25},  {500, -130}};
  p[At(EnumGameId::GLieng)] = poker;
  p[At(EnumGameId::GMauBinh)] = mau_binh;
  p[At(EnumGameId::GSam)] = tlmn;
  p[At(EnumGameId::GXiTo)] = {{0, -180}, {-395, -145}, {-220, 230}, {220, 230}, {395, -145}};
  p[At(EnumGameId::GTongItLaban)] = {{0, -220}, {510, 30}, {0, 280}, {-510, 30}};
  p[At(EnumGameId::GPusoyDos)] = {{0, -230}, {450, -125}, {450, 125},
                                  {0, 260},  {-450, 125}, {-450, -125}};
  p[At(EnumGameId::GTongItan)] = {{0, -250}, {480, 65}, {-480, 65}, {-510, 30}};
  p[At(EnumGameId::GPhom)] = {{0, -195}, {510, 40}, {0, 230}, {-510, 40}};
  p[At(EnumGameId::GXiDach)] = {{-120, -180}, {-470, -170}, {-190, 230}, {190, 230}, {470, -170}};
  p[At(EnumGameId::GChan)] = {{0, -222}, {540, 30}, {0, 240}, {-540, 30}};
  p[At(EnumGameId::GBaCay)] = poker;
  p[At(EnumGameId::GBaiCao)] = poker;
  p[At(EnumGameId::GKenXiDach)] = {
      {-120, -180}, {-470, -170}, {-190, 240}, {190, 240}, {470, -170}};
  p[At(EnumGameId::GKenXocDia)] = xoc_dia;
  p[At(EnumGameId::GMauBinhChiAt)] = mau_binh;
  p[At(EnumGameId::GOanTuTi)] = {{0, -200}, {-500, -50}, {-240, 215}, {240, 215}, {500, -50}};
  p[At(EnumGameId::GBaccarat)] = {{-250, -260}, {-490, -110}, {-490, 150},
                                  {-260, 256},  {260, 256},   {500, 20}};
}

// Builds a seat-indexed row from the game's seat positions, one entry per seat.
template <typename T, typename Fn>
std::vector<T> PerSeat(const Row& seats, Fn fn) {
  // T cannot be deduced from the arguments, so callers name it. The result has the length and
  // order of the seats, which keeps a derived row aligned with the seat row by construction; a row
  // written out by hand has to keep that match itself.
  std::vector<T> row;
  row.reserve(seats.size());
  for (std::size_t i = 0; i < seats.size(); ++i) row.push_back(fn(seats[i], i));
  return row;
}

// The rows of the parts of a seat view. Tien Len, Sam and the rows given for other games are
// written out; the rest follow the Tien Len layout by the side of the table the seat sits on
// (seats on the right keep their badge, cards and bubble towards the middle).
void FillSeatParts(Tables& t) {
  // This list names the same games that get a row in FillSeats. A game with seats that is left out
  // here would still be found by BoCucGhe::ViTri, but with a zero badge position, chat bubble 0
  // and no optional parts.
  const std::array kAllSeated = {
      EnumGameId::GTLMN,        EnumGameId::GPoker,        EnumGameId::GXocDia,
      EnumGameId::GBauCua,      EnumGameId::GTaiXiu,       EnumGameId::GLieng,
      EnumGameId::GMauBinh,     EnumGameId::GSam,          EnumGameId::GXiTo,
      EnumGameId::GTongItLaban, EnumGameId::GPusoyDos,     EnumGameId::GTongItan,
      EnumGameId::GPhom,        EnumGameId::GXiDach,       EnumGameId::GChan,
      EnumGameId::GBaCay,       EnumGameId::GBaiCao,       EnumGameId::GKenXiDach,
      EnumGameId::GKenXocDia,   EnumGameId::GMauBinhChiAt, EnumGameId::GOanTuTi,
      EnumGameId::GBaccarat};
  // Returns true when the game is in the given list, meaning that its seats do not carry the part;
  // the row then stays empty and the part reads as none.
  auto lacks = [](EnumGameId g, std::initializer_list<EnumGameId> without) {
    for (EnumGameId w : without) {
      if (w == g) return true;
    }
    return false;
  };
  // This loop gives each game a derived row first, and the assignments after it replace whole rows
  // for particular games. The order matters: run later, the loop would overwrite the written-out
  // rows.
  for (EnumGameId g : kAllSeated) {
    const Row& seats = t.vi_tri_player[At(g)];
    // The sign of x picks the side, and x = 0 counts as right. The Tien Len seat at x = -500 gets
    // {60, 20}, while those at 0, 40 and 500 get {-60, 20}.
    t.vi_tri_vat_pham[At(g)] = PerSeat<Vec3>(seats, [](Vec3 s, std::size_t) {
      return s.x < 0 ? Vec3{60, 20} : Vec3{-60, 20};
    });
    // Index 0 is handled before the side test because its cards have their own place wherever the
    // seat sits. The threshold is 100 rather than 0 so that a top seat slightly right of centre,
    // such as Tien Len's at x = 40, still lays its cards to the right.
    t.list_card_positions[At(g)] = PerSeat<Vec3>(seats, [](Vec3 s, std::size_t i) {
      if (i == 0) return Vec3{150, -30};
      return s.x > 100 ? Vec3{-105, -25} : Vec3{105, -25};
    });
    // Seats on the left use bubble 1. On the centre line y decides: a bottom seat at {0, -250}
    // gets 1, a top seat at {0, 280} gets 0.
    t.panel_chat_indexs[At(g)] = PerSeat<std::int32_t>(
        seats, [](Vec3 s, std::size_t) { return (s.x < 0 || (s.x == 0 && s.y < 0)) ? 1 : 0; });
    if (!lacks(g, {EnumGameId::GLieng, EnumGameId::GMauBinh, EnumGameId::GMauBinhChiAt,
                   EnumGameId::GBaCay, EnumGameId::GBaiCao})) {
      // The default for played cards is a copy of the seat positions themselves, not an offset
      // from the seat. Phom, Chan, Tien Len and Sam replace it below, and Phom and Chan use values
      // local to the seat, so the meaning of this row depends on the game.
      t.vi_tri_bai_danh[At(g)] = seats;
    }
    if (!lacks(g, {EnumGameId::GMauBinh, EnumGameId::GMauBinhChiAt, EnumGameId::GXiDach,
                   EnumGameId::GKenXiDach})) {
      // The offset points towards the middle of the table, with x = 0 treated as the right side,
      // the same split as for the badge.
      t.vi_tri_remain_card[At(g)] = PerSeat<Vec3>(seats, [](Vec3 s, std::size_t) {
        return s.x < 0 ? Vec3{120, 0} : Vec3{-120, 0};
      });
    }
    if (!lacks(g, {EnumGameId::GTongItLaban, EnumGameId::GPusoyDos, EnumGameId::GLieng,
                   EnumGameId::GMauBinh, EnumGameId::GMauBinhChiAt, EnumGameId::GBaCay,
                   EnumGameId::GBaiCao})) {
      // Three zones are used besides index 0: right beyond 100, left beyond -100, and the band
      // between them, limits included. Tien Len's seats at x = 500, 40 and -500 give {-290, -35},
      // {130, -60} and {220, -35}.
      t.list_card_positions3[At(g)] = PerSeat<Vec3>(seats, [](Vec3 s, std::size_t i) {
        if (i == 0) return Vec3{325, 120};
        if (s.x > 100) return Vec3{-290, -35};
        if (s.x < -100) return Vec3{220, -35};
        return Vec3{130, -60};
      });
    }
  }

  // Phom's played cards sit beside each seat, towards the middle of the table; the rows a hand
  // ends with keep clear of them. The top seat's melds (right-aligned, growing downward) and its
  // cards left stand in one row beside its avatar, above the discards; the right seat's melds go
  // below it, at the screen's right edge, right of a full hand's last card, and its cards left
  // above it; the left seat's cards left go above it and its melds between its
  // avatar and the discards.
  t.vi_tri_bai_danh[At(EnumGameId::GPhom)] = {{190, 165}, {-450, 110}, {-310, -135}, {320, -135}};
  // These two rows replace the derived ones for all four Phom seats, in the order user, right,
  // top, left. They were placed to fit together with the discard row above, so moving one anchor
  // means checking the other two rows for overlap.
  t.list_card_positions3[At(EnumGameId::GPhom)] = {{325, 120}, {91, -240}, {300, 28}, {108, 24}};
  t.vi_tri_remain_card[At(EnumGameId::GPhom)] = {{120, 0}, {-5, 165}, {-120, 24}, {0, 170}};
  // Chan's discard anchors, local to each seat: the user's row starts right of its avatar, the side
  // seats' rows towards the middle, the top seat's left of it.
  t.vi_tri_bai_danh[At(EnumGameId::GChan)] = {{300, 10}, {-280, 40}, {-110, 0}, {280, 40}};

  // Tien Len and Sam, written out.
  for (EnumGameId g : {EnumGameId::GTLMN, EnumGameId::GSam}) {
    // Four of these five rows equal what the loop derives from the seat positions; the played-card
    // row differs, as {510, 30} against the seat at {500, 35} shows. Being written out, they do
    // not follow when the seats in FillSeats are moved.
    t.vi_tri_remain_card[At(g)] = {{-120, 0}, {-120, 0}, {-120, 0}, {120, 0}};
    t.list_card_positions[At(g)] = {{150, -30}, {-105, -25}, {105, -25}, {105, -25}};
    t.vi_tri_bai_danh[At(g)] = {{0, -230}, {510, 30}, {0, 280}, {-510, 30}};
    t.list_card_positions3[At(g)] = {{325, 120}, {-290, -35}, {130, -60}, {220, -35}};
    t.panel_chat_indexs[At(g)] = {1, 0, 0, 1};
  }
  t.vi_tri_vat_pham[At(EnumGameId::GTLMN)] = {{-60, 20}, {-60, 20}, {-60, 20}, {60, 20}};
  // Sam's index 0 has its badge at {60, 20}, where the side rule would give {-60, 20} for x = 0;
  // the other three entries match the rule.
  t.vi_tri_vat_pham[At(EnumGameId::GSam)] = {{60, 20}, {-60, 20}, {-60, 20}, {60, 20}};

  // Rows given for other games.
  // Xi Dach: the user's row right of the picture; the bottom seats' rows above them and the top
  // seats' below, each towards the middle (a longer hand grows to the left of this place).
  t.list_card_positions[At(EnumGameId::GKenXiDach)] = {
      {150, -30}, {-20, 130}, {-20, -150}, {-20, -150}, {-20, 130}};
  // The parentheses select the constructor that makes nine equal entries, one per seat of the
  // nine-seat row. A shorter row would leave the last seats without a card position.
  t.list_card_positions[At(EnumGameId::GPoker)] = Row(9, Vec3{0, 0});
  for (EnumGameId g : {EnumGameId::GLieng, EnumGameId::GBaCay, EnumGameId::GBaiCao}) {
    t.list_card_positions[At(g)] = Row(9, Vec3{-10, 70});
  }
  // There are five entries for five seats, mirrored about the centre line: indexes 1 and 4 share a
  // place, and 2 and 3 differ in the sign of x.
  t.list_card_positions[At(EnumGameId::GXiTo)] = {
      {0, 180}, {0, 135}, {190, -80}, {-190, -80}, {0, 135}};
  for (EnumGameId g : {EnumGameId::GMauBinh, EnumGameId::GMauBinhChiAt}) {
    // The sides are the reverse of the derived ones: the seats at x = -155 and -540 would get 60
    // from the rule and have -60 here, so the badge sits on the outer side.
    t.vi_tri_vat_pham[At(g)] = {{-60, 20}, {-60, 20}, {60, 20}, {60, 20}};
    // The top and the right seat lay their three chi out to their left, where their labels and
    // plates stand, so the hand never covers the avatar; every hand stands clear above its
    // outcome and total plates, and the top seat's back chi clear of the screen's top edge.
    t.list_card_positions[At(g)] = {{150, 0}, {105, 5}, {-300, -31}, {-300, 5}};
  }
}

void FillPerGame(Tables& t) {
  using G = EnumGameId;
  const Vec3 kOne{1, 1, 1};
  // The five games that have seats but are not listed here, such as Xoc Dia and Baccarat, keep
  // std::nullopt for both position and scale. That differs from a stored {0, 0}, which Pusoy Dos
  // has and which is a real position.
  const std::pair<G, Vec3> mine[] = {
      {G::GTLMN, {-550, -170}},         {G::GPoker, {-65, -170}},   {G::GLieng, {-75, -170}},
      {G::GMauBinh, {-155, -220}},      {G::GSam, {-550, -170}},    {G::GXiTo, {0, -180}},
      {G::GTongItLaban, {-360, -250}},  {G::GPusoyDos, {0, 0}},     {G::GTongItan, {-560, -250}},
      {G::GPhom, {-540, -180}},         {G::GXiDach, {-120, -180}}, {G::GChan, {0, -222}},
      {G::GBaCay, {-75, -170}},         {G::GBaiCao, {-75, -170}},  {G::GKenXiDach, {-120, -180}},
      {G::GMauBinhChiAt, {-155, -220}}, {G::GOanTuTi, {0, -200}}};
  for (const auto& [g, pos] : mine) {
    t.mine_player_position_when_playing[At(g)] = pos;
    t.user_info_scale_when_playing[At(g)] = kOne;
  }
  // This is a separate and shorter list, so a game can have a seat position for play and still
  // return std::nullopt for the card position. A caller has to test each optional on its own.
  for (const auto& [g, pos] : std::initializer_list<std::pair<G, Vec3>>{{G::GTLMN, {150, 0}},
                                                                        {G::GSam, {150, 0}},
                                                                        {G::GTongItan, {150, 30}},
                                                                        {G::GPhom, {150, 0}},
                                                                        {G::GOanTuTi, {150, 0}}}) {
    t.mine_player_card_position_when_playing[At(g)] = pos;
  }
  for (const auto& [g, n] : std::initializer_list<std::pair<G, std::int32_t>>{{G::GTLMN, 13},
                                                                              {G::GPoker, 2},
                                                                              {G::GSam, 10},
                                                                              {G::GTongItLaban, 10},
                                                                              {G::GPusoyDos, 3},
                                                                              {G::GTongItan, 26},
                                                                              {G::GPhom, 26},
                                                                              {G::GXiDach, 5},
                                                                              {G::GChan, 35},
                                                                              {G::GBaCay, 3},
                                                                              {G::GBaiCao, 3},
                                                                              {G::GKenXiDach, 5}}) {
    // The value is a count of widgets, not of cards dealt. A game missing from the list keeps the
    // 0 set by the array's initializer.
    t.num_cards_per_player[At(g)] = n;
  }
  for (G g : {G::GTLMN, G::GSam, G::GTongItLaban, G::GTongItan, G::GPhom, G::GChan}) {
    // Index 0 maps to itself and the two middle indexes swap, so applying this row twice gives the
    // original index back.
    t.client_positions[At(g)] = {0, 2, 1, 3};
  }
  // This row has five entries while the game's seat row has nine, so an index has to be checked
  // against the size of this span, not against the seat count.
  t.client_positions[At(G::GPoker)] = {0, 2, 3, 1, 4};
  t.client_positions[At(G::GPusoyDos)] = {0, 3, 2, 4, 1, 5};

  for (const auto& [g, name] :
       std::initializer_list<std::pair<G, const char*>>{{G::GTLMN, "TLMN_Player"},
                                                        {G::GPoker, "Poker_Player"},
                                                        {G::GXocDia, "TaiXocBau_Player"},
                                                        {G::GBauCua, "TaiXocBau_Player"},
                                                        {G::GTaiXiu, "TaiXocBau_Player"},
                                                        {G::GKenXocDia, "TaiXocBau_Player"},
                                                        {G::GBaccarat, "TaiXocBau_Player"},
                                                        {G::GLieng, "Lieng_Player"},
                                                        {G::GMauBinh, "MauBinh_Player"},
                                                        {G::GMauBinhChiAt, "MauBinh_Player"},
                                                        {G::GSam, "Sam_Player"},
                                                        {G::GXiTo, "XiTo_Player"},
                                                        {G::GTongItan, "TongItanPlayer"},
                                                        {G::GPhom, "Phom_Player"},
                                                        {G::GXiDach, "XiDach_Player"},
                                                        {G::GKenXiDach, "XiDach_Player"},
                                                        {G::GChan, "Chan_Player"},
                                                        {G::GBaCay, "BaCay_BaiCao_Player"},
                                                        {G::GBaiCao, "BaCay_BaiCao_Player"},
                                                        {G::GOanTuTi, "OanTuTi_Player"}}) {
    // Several games share a template, so the name does not identify the game. A seated game that
    // is not in the list, for example GPusoyDos, keeps an empty name.
    t.player_uis[At(g)] = name;
  }
}

// The names are looked up now, so they stay in the language active at this moment.
void FillTexts(Tables& t) {
  using G = EnumGameId;
  // The localization key is the enumerator's own name, so renaming an enumerator changes the key
  // that is looked up. The list also covers games without a seat row, such as GLoTo, so a
  // non-empty name does not mean that the game has a table layout.
  for (G g :
       {G::GTLMN,        G::GPoker,   G::GXocDia,      G::GBauCua,   G::GTaiXiu,   G::GLoTo,
        G::GLieng,       G::GMauBinh, G::GSam,         G::GVQMM,     G::GXiTo,     G::GSlotMachine,
        G::GLaBaiMayMan, G::GXeng,    G::GTongItLaban, G::GPusoyDos, G::GTongItan, G::GJackPot,
        G::GVeCao,       G::GPhom,    G::GXiDach,      G::GChan,     G::GBaCay,    G::GBaiCao,
        G::GKenXocDia,   G::GOanTuTi, G::GBaccarat}) {
    t.game_name[At(g)] = Text(core::ToString(g));
  }
  // Two games borrow the name of their plain variant.
  t.game_name[At(G::GKenXiDach)] = Text("GXiDach");
  t.game_name[At(G::GMauBinhChiAt)] = Text("GMauBinh");

  // The enum value is used directly as an index into an array of eight without a check, so these
  // three kinds must stay below 8. The other slots keep an empty string, which means that there is
  // nothing to announce.
  auto kind = [](KieuBaiDanh k) { return static_cast<std::size_t>(k); };
  t.tlmn_card_type_names[kind(KieuBaiDanh::TuQuy)] = Text("TLMNTUQUY");
  t.tlmn_card_type_names[kind(KieuBaiDanh::BaDoiThong)] = Text("TLMNBADOITHONG");
  t.tlmn_card_type_names[kind(KieuBaiDanh::BonDoiThong)] = Text("TLMNBONDOITHONG");
}

const Tables& Get() {
  // Initialization of a function-local static runs once, and other threads that arrive meanwhile
  // wait for it. The text lookup is called inside this initializer, so it must not call an
  // accessor that comes back to Get(): re-entering the initialization is undefined behaviour.
  static const Tables tables = [] {
    Tables t;
    FillSeats(t);
    // This step reads the rows that FillSeats has just written; run before it, each derived row
    // would come out empty.
    FillSeatParts(t);
    FillPerGame(t);
    FillTexts(t);
    // The flag is set after the names are taken, so true means that a newly installed lookup could
    // no longer change them.
    BuiltFlag().store(true);
    return t;
  }();
  return tables;
}

template <typename T>
const T* Find(const ByGame<T>& table, EnumGameId game) {
  // This is the range check shared by the per-game lookups. The pointer refers into the static
  // tables, and null stands for an id outside the enum's count.
  const std::size_t i = At(game);
  return i < kGames ? &table[i] : nullptr;
}

template <typename T>
std::span<const T> RowOf(const ByGame<std::vector<T>>& table, EnumGameId game) {
  // The span borrows the vector inside the static tables, which is not modified after the build,
  // so callers may keep it while the program runs but must not expect a copy of their own.
  const auto* row = Find(table, game);
  return row ? std::span<const T>(*row) : std::span<const T>();
}

template <typename T>
std::optional<T> ValueOf(const ByGame<std::optional<T>>& table, EnumGameId game) {
  const auto* value = Find(table, game);
  // An id out of range and a slot left unset both come back as std::nullopt, so a caller cannot
  // tell them apart.
  return value ? *value : std::nullopt;
}

const std::string& TextOf(const ByGame<std::string>& table, EnumGameId game) {
  // The function returns a reference, so the empty fallback has to be an object that outlives the
  // call.
  static const std::string kEmpty;
  const auto* text = Find(table, game);
  return text ? *text : kEmpty;
}

// The order must follow SoBai, because the enum value is the index: TEN = 9 picks "10" and KING =
// 12 picks "k". The suits below follow ChatBai in the same way, with DIAMOND = 2 picking "ro" and
// HEART = 3 picking "co".
constexpr std::array<std::string_view, 13> kRankSprites = {"1", "2", "3",  "4", "5", "6", "7",
                                                           "8", "9", "10", "j", "q", "k"};
constexpr std::array<std::string_view, 4> kSuitSprites = {"bich", "chuon", "ro", "co"};

}  // namespace

void Class_ThietLapGame::SetTextLookup(TextLookup lookup) {
  // Before the build a later call replaces an earlier lookup; after it the call returns without
  // storing anything.
  if (BuiltFlag().load()) return;
  Lookup() = std::move(lookup);
}

bool Class_ThietLapGame::Built() { return BuiltFlag().load(); }

std::span<const Vec3> Class_ThietLapGame::ViTriPlayer(EnumGameId game) {
  return RowOf(Get().vi_tri_player, game);
}
std::span<const Vec3> Class_ThietLapGame::ViTriBaiDanh(EnumGameId game) {
  return RowOf(Get().vi_tri_bai_danh, game);
}
std::span<const Vec3> Class_ThietLapGame::ViTriVatPham(EnumGameId game) {
  return RowOf(Get().vi_tri_vat_pham, game);
}
std::span<const Vec3> Class_ThietLapGame::ViTriRemainCard(EnumGameId game) {
  return RowOf(Get().vi_tri_remain_card, game);
}
std::span<const Vec3> Class_ThietLapGame::ListCardPositions(EnumGameId game) {
  return RowOf(Get().list_card_positions, game);
}
std::span<const Vec3> Class_ThietLapGame::ListCardPositions3(EnumGameId game) {
  return RowOf(Get().list_card_positions3, game);
}
std::span<const std::int32_t> Class_ThietLapGame::PanelChatIndexs(EnumGameId game) {
  return RowOf(Get().panel_chat_indexs, game);
}
std::span<const std::int32_t> Class_ThietLapGame::ClientPositions(EnumGameId game) {
  return RowOf(Get().client_positions, game);
}

const std::string& Class_ThietLapGame::GameName(EnumGameId game) {
  return TextOf(Get().game_name, game);
}
const std::string& Class_ThietLapGame::PlayerUIs(EnumGameId game) {
  return TextOf(Get().player_uis, game);
}
std::int32_t Class_ThietLapGame::NumCardsPerPlayer(EnumGameId game) {
  const auto* n = Find(Get().num_cards_per_player, game);
  return n ? *n : 0;
}
std::optional<Vec3> Class_ThietLapGame::UserInfoScaleWhenPlaying(EnumGameId game) {
  return ValueOf(Get().user_info_scale_when_playing, game);
}
std::optional<Vec3> Class_ThietLapGame::MinePlayerPositionWhenPlaying(EnumGameId game) {
  return ValueOf(Get().mine_player_position_when_playing, game);
}
std::optional<Vec3> Class_ThietLapGame::MinePlayerCardPositionWhenPlaying(EnumGameId game) {
  return ValueOf(Get().mine_player_card_position_when_playing, game);
}

std::string_view Class_ThietLapGame::CardRankSprites(SoBai rank) {
  const auto i = static_cast<std::int32_t>(rank);
  // The index stays signed for the lower test because decoding can produce a negative rank: card
  // number 0 in Pusoy Dos gives -1, which must yield empty text instead of reading before the
  // array.
  return i >= 0 && i < static_cast<std::int32_t>(kRankSprites.size()) ? kRankSprites[i]
                                                                      : std::string_view();
}
std::string_view Class_ThietLapGame::CardSuitSprites(ChatBai suit) {
  const auto i = static_cast<std::int32_t>(suit);
  return i >= 0 && i < static_cast<std::int32_t>(kSuitSprites.size()) ? kSuitSprites[i]
                                                                      : std::string_view();
}

const std::string& Class_ThietLapGame::TlmnCardTypeNames(KieuBaiDanh kind) {
  static const std::string kEmpty;
  const auto& names = Get().tlmn_card_type_names;
  const auto i = static_cast<std::size_t>(kind);
  // The conversion to an unsigned index lets one comparison cover both ends of the range.
  return i < names.size() ? names[i] : kEmpty;
}

Class_ThietLapGame::Vec3 Class_ThietLapGame::CardOnHandOffset() { return {0.22f, 0, 0}; }
Class_ThietLapGame::Vec3 Class_ThietLapGame::CardOnHandOffset2() { return {0.17f, 0, 0}; }
Class_ThietLapGame::Vec3 Class_ThietLapGame::CardOnHandOffsetFor(float aspect_ratio) {
  // A 4:3 screen (about 1.33) gets the 0.17 step and a 16:9 screen (about 1.78) gets 0.22; exactly
  // 1.7f takes the wider one. For 13 cards, twelve steps span 2.04 or 2.64 units.
  return aspect_ratio < 1.7f ? CardOnHandOffset2() : CardOnHandOffset();
}
Class_ThietLapGame::Vec3 Class_ThietLapGame::CardOnBoardOffset() { return {0.08f, 0, 0}; }
Class_ThietLapGame::Vec3 Class_ThietLapGame::CardOnBoardOffsetYNho() { return {0, 0.13f, 0}; }

}  // namespace table
