// The seat layouts of the betting tables: Poker with 9 and with 5 seats, Lieng with 9 (Poker's
// 9-seat rows with its own bet panels, bet chips and face-up rows), Xi To with 5.
#include <string>

#include "games/poker/shared/ban_choi_cuoc.h"
#include "platform/engine/log.h"

namespace games::poker {
namespace {

using V = Vec3;

template <size_t N>
std::vector<HangBoCucGhe> Rows(const std::array<V, N>& ghe, const std::array<V, N>& panel,
                               const std::array<bool, N>& lat, const std::array<V, N>& la_bai,
                               const std::array<V, N>& bo_bai, const std::array<V, N>& bai_nho,
                               const std::array<V, N>& vat_pham, const std::array<int32_t, N>& chat,
                               const std::array<V, N>& bai_mo) {
  std::vector<HangBoCucGhe> rows;
  for (size_t i = 0; i < N; ++i) {
    rows.push_back({ghe[i],
                    panel[i],
                    lat[i],
                    la_bai[i],
                    bo_bai[i],
                    bai_nho[i],
                    vat_pham[i],
                    chat[i],
                    bai_mo[i],
                    {}});
  }
  return rows;
}

constexpr std::array<V, 9> kGhe9{{{-65, -170},
                                  {-345, -185},
                                  {-560, -80},
                                  {-520, 100},
                                  {-270, 225},
                                  {270, 225},
                                  {520, 100},
                                  {560, -80},
                                  {345, -185}}};
constexpr std::array<bool, 9> kLat9{false, false, false, false, false, true, true, true, true};
// Beside the avatar (110 wide at 0.8), never on it: the second card lies 10 to the right.
constexpr std::array<V, 9> kLaBai9{{{110, 30},
                                    {65, 40},
                                    {65, 15},
                                    {65, 15},
                                    {65, 15},
                                    {-80, 15},
                                    {-80, 15},
                                    {-80, 15},
                                    {-80, 40}}};
constexpr std::array<V, 9> kBoBai9{{{0, 283},
                                    {230, 350},
                                    {460, 290},
                                    {445, 30},
                                    {205, -60},
                                    {-235, -60},
                                    {-470, 35},
                                    {-490, 280},
                                    {-260, 350}}};
constexpr std::array<V, 9> kBaiNho9{{{-40, 80},
                                     {-18, 100},
                                     {60, 90},
                                     {70, -55},
                                     {-60, -60},
                                     {-70, -20},
                                     {-80, -60},
                                     {-100, 75},
                                     {-120, 110}}};
constexpr std::array<V, 9> kVatPham9{
    {{-60, 5}, {-60, 5}, {-60, 5}, {-60, 5}, {-60, 5}, {60, 5}, {60, 5}, {60, 5}, {60, 5}}};
constexpr std::array<int32_t, 9> kChat9{0, 0, 1, 1, 1, 0, 0, 0, 1};
// The pots stand 15 above the places first drawn for them: their plates (20 below each pot)
// lay on the top edge of Poker's board cards.
constexpr std::array<V, 9> kPot9{{{0, 145},
                                  {-60, 180},
                                  {60, 180},
                                  {-120, 150},
                                  {120, 150},
                                  {-30, 205},
                                  {30, 205},
                                  {-90, 205},
                                  {90, 205}}};

BoCucBanCuoc Poker9() {
  BoCucBanCuoc b;
  b.ghe = Rows<9>(kGhe9,
                  {{{124, 104},
                    {129, 89},
                    {188, 51},
                    {155, -16},
                    {124, -55},
                    {-157, -49},
                    {-150, -18},
                    {-187, 43},
                    {-94, 94}}},
                  kLat9, kLaBai9, kBoBai9, kBaiNho9, kVatPham9, kChat9,
                  // The user's cards start clear of the avatar, the winner's glow round them
                  // included.
                  {{{125, 0},
                    {90, 10},
                    {110, 10},
                    {100, 20},
                    {95, 25},
                    {-125, 25},
                    {-130, 20},
                    {-120, 10},
                    {-140, 10}}});
  b.ViTriChipCuoc = {{11, -67},  {-263, -95}, {-422, -27}, {-415, 85}, {-195, 165},
                     {165, 175}, {420, 80},   {422, -41},  {300, -92}};
  b.ViTriPot.assign(kPot9.begin(), kPot9.end());
  // The second seat's button sits above the seat's plate, which draws over it.
  b.ViTriDealer = {{-52, -70}, {-320, -70}, {-465, -5},  {-425, 50}, {-270, 130},
                   {270, 130}, {430, 46},   {460, -110}, {345, -94}};
  return b;
}

BoCucBanCuoc Poker5() {
  BoCucBanCuoc b;
  b.ghe = Rows<5>({{{-65, -170}, {-530, -100}, {-510, 100}, {510, 100}, {530, -100}}},
                  {{{124, 104}, {191, 20}, {155, -46}, {-134, -38}, {-195, 30}}},
                  {false, false, false, true, true},
                  {{{65, 15}, {65, 15}, {65, 15}, {-65, 15}, {-65, 15}}},
                  {{{0, 283}, {460, 290}, {205, -60}, {-235, -60}, {-490, 280}}},
                  {{{-40, 80}, {60, 90}, {-60, -60}, {-70, -20}, {-100, 75}}},
                  {{{-60, 5}, {-60, 5}, {-60, 5}, {60, 5}, {60, 5}}}, {0, 1, 1, 0, 0},
                  {{{130, 5}, {90, 55}, {95, 45}, {-130, 45}, {-130, 55}}});
  b.ViTriChipCuoc = {{11, -70}, {-390, -81}, {-407, 54}, {428, 60}, {386, -74}};
  b.ViTriPot = {{0, 145}, {60, 180}, {120, 150}, {-30, 205}, {-90, 205}};  // as kPot9
  b.ViTriDealer = {{-65, -61}, {-402, -44}, {-402, 92}, {393, 99}, {393, -31}};
  return b;
}

BoCucBanCuoc Lieng9() {
  BoCucBanCuoc b;
  b.ghe = Rows<9>(kGhe9,
                  {{{90, 95},
                    {115, 86},
                    {165, 80},
                    {153, -25},
                    {135, -55},
                    {-134, -55},
                    {-167, -25},
                    {-165, 80},
                    {-78, 96}}},
                  kLat9, kLaBai9, kBoBai9, kBaiNho9, kVatPham9, kChat9,
                  {{{115, 0},
                    {90, 80},
                    {110, 20},
                    {110, 20},
                    {90, 20},
                    {-155, 20},
                    {-175, 20},
                    {-175, 20},
                    {-150, 80}}});
  // The bottom seat's chip stands at the left end of the user's bet panel, above the seat's
  // plate (a guest's long name reaches the plate's edge).
  b.ViTriChipCuoc = {{-35, -52}, {-285, -103}, {-447, -1}, {-421, 75}, {-190, 167},
                     {186, 169}, {402, 75},    {445, 0},   {319, -91}};
  b.ViTriPot.assign(kPot9.begin(), kPot9.end());
  return b;
}

BoCucBanCuoc XiTo5() {
  BoCucBanCuoc b;
  // The top seats stay below the table's corner controls.
  const V ghe[5] = {{0, -175}, {-480, -140}, {-400, 170}, {400, 170}, {480, -140}};
  const V panel[5] = {{150, 47}, {155, 30}, {20, -102}, {-27, -97}, {-155, 30}};
  const bool lat[5] = {false, false, false, true, true};
  // The top seats' cards lie on the table's side of the seat, clear of the user's row.
  const V nen[5] = {{0, 128}, {0, 130}, {250, -55}, {-250, -55}, {0, 130}};
  for (int i = 0; i < 5; ++i) {
    HangBoCucGhe row;
    row.ViTriGhe = ghe[i];
    row.ViTriPanelCuoc = panel[i];
    row.LatPanelCuoc = lat[i];
    row.ViTriNenKieuBai = nen[i];
    b.ghe.push_back(row);
  }
  // The top-left seat's chip sits 5 further left, off the first digit of its bet amount.
  b.ViTriChipCuoc = {{100, -135}, {-382, -111}, {-434, 64}, {427, 70}, {380, -110}};
  b.ViTriPot = {{0, 125}, {-60, 150}, {60, 150}, {-120, 130}, {120, 130}};
  b.ViTriChiaBai = {{50, -100}, {-345, -32}, {-115, 112}, {285, 112}, {340, -35}};
  return b;
}

}  // namespace

const BoCucBanCuoc& BoCucCho(core::EnumGameId game, int32_t max_player) {
  static const BoCucBanCuoc kPoker9 = Poker9(), kPoker5 = Poker5(), kLieng9 = Lieng9(),
                            kXiTo5 = XiTo5(), kNone;
  std::vector<const BoCucBanCuoc*> sizes;  // smallest first
  switch (game) {
    case core::EnumGameId::GPoker:
      sizes = {&kPoker5, &kPoker9};
      break;
    case core::EnumGameId::GLieng:
      sizes = {&kLieng9};
      break;
    case core::EnumGameId::GXiTo:
      sizes = {&kXiTo5};
      break;
    default:
      return kNone;
  }
  for (const BoCucBanCuoc* layout : sizes) {
    if (static_cast<int32_t>(layout->ghe.size()) >= max_player) return *layout;
  }
  platform::LogOnce(
      platform::LogLevel::kWarning, "BanChoi_Cuoc", "table above layout",
      "a table of " + std::to_string(max_player) + " seats has no layout; the largest is used");
  return *sizes.back();
}

}  // namespace games::poker
