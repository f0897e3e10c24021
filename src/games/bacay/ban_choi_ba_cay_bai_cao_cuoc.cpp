// The Ba Cay and Bai Cao stake controls: the slider recomputed every frame, the buttons, the
// stake request 48 with its reply and event, and every seat's chip stack.
#include <algorithm>

#include "core/session/user_infor.h"
#include "core/tool.h"
#include "core/tool_format.h"
#include "core/ui/sounds_manager.h"
#include "core/ui/tool_effect.h"
#include "games/bacay/ba_cay_enums.h"
#include "games/bacay/ban_choi_ba_cay_bai_cao.h"
#include "net/dispatch/reply_util.h"
#include "net/network_controller.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "table/ban_choi_tong_quan.h"

namespace bacay {

using core::TrangThaiNguoiChoi;
using core::UserInfor;
using net::HanhDong;
using platform::messaging::ParameterTable;
using Vec3 = platform::engine::Vec3;

namespace {
// An empty result means the value could not be had; callers decide whether that ends the handler,
// as for a stake's player, or only skips one step, as for the balance.
template <class T>
std::optional<T> Doc(const ParameterTable& p, uint8_t key, HanhDong tag) {
  return net::detail::Read<T>(p, key, static_cast<int32_t>(tag));
}
}  // namespace

void BanChoi_BaCay_BaiCao::HienThanhTruot(bool on) { HienWidget(BetSlider, on); }

bool BanChoi_BaCay_BaiCao::ThanhTruotMo() const {
  // An absent slider counts as closed, so clickBtnCuoc can reach its opening branch without one
  // and tests the pointer again before setting a value.
  return BetSlider && BetSlider->object().active_self();
}

// --- Every frame ---

void BanChoi_BaCay_BaiCao::Update() {
  CapNhatThanhTruot();
  // The wait is measured from MocThoiGianLamMoi and must be exceeded: with a mark of 100, time 105
  // still waits and 105.1 resets. The flag is cleared before the reset so that it runs once and
  // not on every later frame.
  if (ChoLamMoiBan && world().clock().time() - MocThoiGianLamMoi > 5) {
    ChoLamMoiBan = false;
    ResetBanChoi();
  }
}

void BanChoi_BaCay_BaiCao::CapNhatThanhTruot() {
  // Outside the waiting state, or before a button sets clicked, TienCuocChon keeps its last value,
  // and that is what clickCuoc would send.
  if (!clicked || UserInfor::getInst().trangThaiNguoiChoi != TrangThaiNguoiChoi::DangChoi) return;
  NguoiChoi_BaCay_BaiCao* mine = GheMinh();
  if (!mine || !BetSlider) return;
  const KetQuaThanhTruot r = TinhThanhTruot(BetSlider->value(), Bet, HeSoCuocToiDa, mine->Gold,
                                            mine->getBetRound(), kLuatBaCay);
  // Written only on a change, so an unchanged step count is not set again every frame.
  if (BetSlider->number_of_steps() != r.so_buoc) BetSlider->set_number_of_steps(r.so_buoc);
  TienCuocChon = r.tien_cuoc;
  if (lblBetValue) lblBetValue->set_text(core::Tool_Format::Format_TienChu(TienCuocChon));
  Hien(btnOkCuoc, true);
  // The limit is applied after the stake is worked out, so a value moved here enters the stake on
  // the next frame. The comparison avoids setting a value the slider already has.
  const float next = GioiHanThanhTruot(BetSlider->value(), HeSoCuocToiDa, kLuatBaCay);
  if (next != BetSlider->value()) BetSlider->set_value(next);
}

// --- Buttons ---

void BanChoi_BaCay_BaiCao::ClickCuocLai() {
  HienThanhTruot(true);
  HienPanelDatCuoc(true);
  HienThanhTruot(true);
  DatViTriNutTuGopGa(false);
  // This switches on the per-frame recomputation; showing the slider alone would leave the stake
  // and its label as they were.
  clicked = true;
  Hien(btnHuyCuoc, true);
  Hien(btnCuocLai, false);
}

void BanChoi_BaCay_BaiCao::clickBtnCuoc() {
  // Only a closed slider is opened and put at 0.01; one that is already open keeps the user's
  // choice.
  if (!ThanhTruotMo()) {
    HienThanhTruot(true);
    clicked = true;
    if (BetSlider) BetSlider->set_value(0.01f);
  }
  Hien(goDatCuoc, false);
  DatViTriNutTuGopGa(true);
}

void BanChoi_BaCay_BaiCao::clickAcceptSlider() {
  // The slider goes away without waiting for an answer. The user's own stake event, or refusal 1,
  // later resets the remaining controls through ResetDatCuoc.
  clickCuoc(0);
  HienThanhTruot(false);
}

void BanChoi_BaCay_BaiCao::ClickAllIn() {
  clickCuoc(0);
  HienThanhTruot(false);
}

// The share buttons are named for a fifth of the gold but send the slider's amount, as the
// confirm button would; no button is bound to them.
void BanChoi_BaCay_BaiCao::ClickCuoc1Phan5() {
  if (!GheMinh()) return;
  clickCuoc(GheMinh()->Gold / 5);
}
void BanChoi_BaCay_BaiCao::ClickCuoc2Phan5() {
  if (!GheMinh()) return;
  clickCuoc(GheMinh()->Gold * 2 / 5);
}
void BanChoi_BaCay_BaiCao::ClickCuoc3Phan5() {
  if (!GheMinh()) return;
  clickCuoc(GheMinh()->Gold / 5 * 3);
}
void BanChoi_BaCay_BaiCao::ClickCuoc4Phan5() {
  if (!GheMinh()) return;
  clickCuoc(GheMinh()->Gold / 5 * 4);
}

void BanChoi_BaCay_BaiCao::ClickHuyCuoc() {
  // The reset hides btnCuocLai, so the button has to be shown after it; the other order would
  // leave the user without it.
  ResetDatCuoc();
  Hien(btnCuocLai, true);
}

void BanChoi_BaCay_BaiCao::clickCuoc(int64_t /*unused*/) {
  ParameterTable t;
  // The casts choose the types stored in the table, a 32-bit integer for the action and a byte for
  // its kind, so dropping one changes the message.
  t.Set(static_cast<uint8_t>(ThamSoDatCuoc::HanhDong), static_cast<int32_t>(HanhDong::DatCuoc));
  t.Set(static_cast<uint8_t>(ThamSoDatCuoc::LoaiHanhDongCuoc),
        static_cast<uint8_t>(LoaiHanhDongBaCay::DatCuoc));
  t.Set(static_cast<uint8_t>(ThamSoDatCuoc::SoGold), TienCuocChon);
  net::NetworkController::SendMsg(static_cast<int32_t>(HanhDong::DatCuoc), std::move(t));
}

// --- Panel states ---

void BanChoi_BaCay_BaiCao::ResetDatCuoc() {
  // Ends with both the cancel and the stake-again buttons hidden; a caller that wants to offer
  // another stake shows btnCuocLai afterwards.
  Hien(goDatCuoc, false);
  DatViTriNutTuGopGa(true);
  clicked = false;
  HienThanhTruot(false);
  Hien(btnCuocLai, false);
  Hien(btnHuyCuoc, false);
}

void BanChoi_BaCay_BaiCao::HienPanelDatCuoc(bool show) {
  Hien(goDatCuoc, show);
  // One-sided on purpose of use: hiding the panel also hides the slider, but showing it leaves the
  // slider to the caller.
  if (!show) HienThanhTruot(false);
}

void BanChoi_BaCay_BaiCao::DatViTriNutTuGopGa(bool closed) {
  // An open stake panel moves the toggle 328 to the left, from -452 to -780; every path that
  // closes the panel has to move it back.
  if (togTuGopGa) togTuGopGa->set_local_position(closed ? Vec3{-452, 50, 0} : Vec3{-780, 50, 0});
}

void BanChoi_BaCay_BaiCao::AnNutHanhDong() {
  HienPanelDatCuoc(false);
  DatViTriNutTuGopGa(true);
  // Goes further than ResetDatCuoc by taking away the flip and squeeze buttons too, since it also
  // serves the user standing up.
  for (const Ref<Object>* o : {&btnCuocLai, &btnHuyCuoc, &btnLatBai, &btnNanBai}) Hien(*o, false);
  clicked = false;
}

// --- The stake reply and event ---

void BanChoi_BaCay_BaiCao::DatCuocResponse(const table::OperationResponse& r) {
  // Other codes stay silent because an accepted stake is shown by DatCuocEvent. Code 1 lets the
  // user choose again, while code 2 leaves the controls alone.
  switch (r.return_code) {
    case 2:
      core::Tool::ShowToast("Hết thời gian đặt cược", 1);
      break;
    case 1:
      core::Tool::ShowToast("Số Xu cược không phù hợp", 1);
      ResetDatCuoc();
      Hien(btnCuocLai, true);
      break;
    default:
      break;
  }
}

void BanChoi_BaCay_BaiCao::DatCuocGhe(NguoiChoi_BaCay_BaiCao& seat, int64_t stake,
                                      std::optional<int64_t> balance) {
  // The stake is the seat's new figure, not an addition: DatChipCuoc replaces the old stack as
  // well. For the user's seat, getBetRound also feeds the slider's computation.
  seat.setBetRound(stake);
  seat.setBetPanel(stake);
  seat.ActiveBetPanel(true);
  DatChipCuoc(seat.ViTriClient, stake);
  if (balance) seat.setDisplayBalance(*balance);
}

void BanChoi_BaCay_BaiCao::DatCuocEvent(const table::EventData& e) {
  constexpr HanhDong kBet = HanhDong::DatCuoc;
  const auto uid = Doc<int32_t>(e.parameters, Key(PhanHoiLuotChoiBaCay::IDNguoiVuaCuoc), kBet);
  const auto stake = Doc<int64_t>(e.parameters, Key(PhanHoiLuotChoiBaCay::SoGoldCuoc), kBet);
  if (!uid || !stake) return BoQua(kBet, "stake event without its player or amount");
  NguoiChoi_BaCay_BaiCao* seat = Ghe(*uid);
  if (seat) {
    DatCuocGhe(*seat, *stake,
               Doc<int64_t>(e.parameters, Key(PhanHoiLuotChoiBaCay::SoDuNgVuaCuoc), kBet));
  }
  // Reached even when no seat was found, so the user's controls still close after the stake.
  // Events of other players end here.
  if (*uid != UserInfor::getInst().Uid) return;
  // The kitty button appears once the user has staked, unless the seat's VatPham is already
  // showing; a seat without that part gets the button, a missing seat does not.
  if (LaBaCay()) Hien(btnGopGa, seat != nullptr && !(seat->VatPham && seat->VatPham->object().active_self()));
  ResetDatCuoc();
  Hien(btnCuocLai, true);
}

// --- Chip stacks ---

void BanChoi_BaCay_BaiCao::DatChipCuoc(int32_t client, int64_t amount) {
  // Being a valid seat is not enough, as the places exist only for the rows laid out: with
  // SoGheBoCuc at 5, client 5 is refused, and at 0 every client is.
  if (!CoGhe(client) || client >= SoGheBoCuc) {
    return BoQua(HanhDong::DatCuoc, "stake chips for a seat out of range");
  }
  ChipList& list = ChipCuocGhe[static_cast<size_t>(client)];
  // The chips are destroyed while the list still refers to them; emptying it first would leave the
  // old stack on the table.
  for (auto& chip : list) ClearBetChip(chip.get());
  list.clear();
  TaoChipCuoc(list, amount, ViTriNguoiChoi[static_cast<size_t>(client)],
              ViTriChipCuoc[static_cast<size_t>(client)]);
}

BanChoi_BaCay_BaiCao::ChipList& BanChoi_BaCay_BaiCao::TaoChipCuoc(ChipList& list, int64_t amount,
                                                                  Vec3 start, Vec3 stack) {
  const auto [lo, hi] = KhoangSoChipBaCay(amount);
  // The upper bound is passed as hi + 1 so that hi itself can be drawn, as with the picture number
  // below.
  const int count = core::Tool::TuyChon(lo, hi + 1);
  for (int k = 1; k <= count && ListChipCuoc; ++k) {
    Object* chip = core::Tool::TaoDoiTuong(kMauChip, ListChipCuoc.get(), {1, 1, 1}, start);
    if (!chip) break;
    if (auto* sprite = chip->GetComponent<platform::ui::Sprite>()) {
      sprite->set_sprite_name("Chip" + std::to_string(core::Tool::TuyChon(1, kSoHinhChip + 1)));
    }
    // Chips start 30 below the given point and pile up 5 apart, later ones taking longer: the
    // first lands at stack.y after 0.15, the third 10 higher after 0.45.
    core::Tool_Effect::Move_Ob(*chip, {start.x, start.y - 30, start.z},
                               {stack.x, stack.y + 5.f * static_cast<float>(k - 1), stack.z},
                               0.15f * static_cast<float>(k), nullptr);
    list.emplace_back(chip);
  }
  if (auto* sounds = core::Sounds_Manager::Instance()) core::Sounds_Manager::Play(sounds->cuoc);
  return list;
}

void BanChoi_BaCay_BaiCao::TraChip(const ChipList& chips, Vec3 target) {
  float k = 1;
  for (const auto& chip : chips) {
    // Chips already gone do not advance k, so the remaining ones keep an even rhythm: the first
    // live one gets times 0.15 and 0, the second 0.30 and 0.05. The list itself is not emptied
    // here.
    if (!chip) continue;
    core::Tool_Effect::MoveThenDelete(*chip, target, 0.15f * k, 0.05f * (k - 1));
    k += 1;
  }
}

void BanChoi_BaCay_BaiCao::ClearBetChip(Object* chip) {
  // Accepts null and a chip already destroyed, so a stack can be cleared after some of its chips
  // have gone.
  if (chip && !chip->destroyed()) chip->world().Destroy(chip);
}

void BanChoi_BaCay_BaiCao::XoaChipCuoc() {
  if (ListChipCuoc) core::Tool::XoaDoiTuong(ListChipCuoc.get());
  // The lists are emptied along with the chips' parent, so the next stack of each seat starts from
  // nothing.
  for (auto& list : ChipCuocGhe) list.clear();
}

}  // namespace bacay
