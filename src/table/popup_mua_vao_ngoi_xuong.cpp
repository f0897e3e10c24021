/*
 * Turns a slider position into a buy-in amount and sends it with the seat number. ThietLapNoiDung
 * stores the bet, the multiples and the seat; Update then polls the slider and keeps soTienMuaVao
 * and its label in step with it, so the minimum and maximum buttons only move the slider. The
 * confirm button sends the amount Update last worked out.
 */
#include "table/popup_mua_vao_ngoi_xuong.h"

#include <cmath>
#include <limits>

#include "core/tool_format.h"
#include "net/send_data.h"
#include "platform/engine/world.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/label.h"

namespace table {
namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

// An overflow means that neither factor is 0, so their signs alone tell which end of the range to
// return.
int64_t Nhan(int64_t a, int64_t b) {
  int64_t out = 0;
  if (__builtin_mul_overflow(a, b, &out)) return (a < 0) != (b < 0) ? kMin : kMax;
  return out;
}

// A float to a 64-bit integer, truncated toward zero and held inside the range.
int64_t Cat(float value) {
  if (std::isnan(value)) return 0;
  // This limit is the last float below 2^63; stopping here keeps the cast from meeting a value
  // int64_t cannot hold.
  if (value >= 9.2233715e18f) return kMax;
  if (value <= -9.2233715e18f) return kMin;
  return static_cast<int64_t>(value);
}

}  // namespace

// With a bet of 100, 249 becomes 299 and drops to 200, while 250 becomes 300 and stays.
int64_t Popup_MuaVaoNgoiXuong::LamTronTien(int64_t amount, int64_t bet) {
  if (bet < 1) return amount;
  const int64_t half = bet / 2;
  const int64_t raised = amount > kMax - half ? kMax : amount + half;
  return raised - raised % bet;
}

int64_t Popup_MuaVaoNgoiXuong::SoTienTheoThanhTruot(float v, int64_t bet, int32_t min_multiple,
                                                    int32_t max_multiple) {
  if (max_multiple < min_multiple) max_multiple = min_multiple;
  const int64_t lowest = Nhan(bet, min_multiple);
  if (v == 0) return lowest;
  // 0.52 leaves 0.02 and falls to 0.50; 0.54 leaves 0.04 and rises to 0.55. The float 0.05 lies
  // slightly above 0.05, so 0.5 leaves almost a whole step and is raised back to about 0.5.
  const float r = std::fmod(v, 0.05f);
  if (r != 0) {
    v -= r;
    if (r > 0.03f) v += 0.05f;
  }
  const int64_t span = Nhan(bet, static_cast<int64_t>(max_multiple) - min_multiple);
  // Bet 1000, multiples 20 and 100, v 0.5: 20000 + 0.5 * 80000 = 60000. A float error that
  // truncates to 59999 is repaired by the rounding to the bet.
  const int64_t amount = Cat(static_cast<float>(lowest) + v * static_cast<float>(span));
  return LamTronTien(amount, bet);
}

void Popup_MuaVaoNgoiXuong::ThietLapNoiDung(int64_t bet, int32_t min_multiple, int32_t max_multiple,
                                            int32_t seat) {
  if (max_multiple < min_multiple) max_multiple = min_multiple;
  tienCuocBan = bet;
  heSoToiThieu = min_multiple;
  heSoToiDa = max_multiple;
  viTriNgoi = seat;
  if (BetSlider) {
    // The cap keeps the difference, which can reach 2^32 - 1, inside an int.
    BetSlider->set_number_of_steps(static_cast<int>(
        std::min<int64_t>(static_cast<int64_t>(max_multiple) - min_multiple, 1 << 20)));
    BetSlider->set_value(0.5f);
  }
  if (lblminBet) lblminBet->set_text(core::Tool_Format::Format_TienChu(Nhan(bet, min_multiple)));
  if (lblmaxBet) lblmaxBet->set_text(core::Tool_Format::Format_TienChu(Nhan(bet, max_multiple)));
  object().SetActive(true);
  Update();
}

void Popup_MuaVaoNgoiXuong::Update() {
  const float v = BetSlider ? BetSlider->value() : 0.5f;
  soTienMuaVao = SoTienTheoThanhTruot(v, tienCuocBan, heSoToiThieu, heSoToiDa);
  if (labelMoney) labelMoney->set_text(core::Tool_Format::Format_TienChu(soTienMuaVao));
}

void Popup_MuaVaoNgoiXuong::clickToiThieu() {
  if (BetSlider) BetSlider->set_value(0);
}

void Popup_MuaVaoNgoiXuong::clickToiDa() {
  if (BetSlider) BetSlider->set_value(1);
}

void Popup_MuaVaoNgoiXuong::clickMuaVaoNgoiXuong() {
  // The popup waits for the seat reply, which closes it whatever the result.
  net::SendData::ChonViTriNgoi(soTienMuaVao, viTriNgoi);
}

void Popup_MuaVaoNgoiXuong::clickBtnCancel() { object().SetActive(false); }

}  // namespace table
