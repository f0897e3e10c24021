// The banker tables' stake controls: the slider recomputed every frame, the buttons, the stake
// request 48 with its reply and event, every seat's chip stack, the table clock with its notice,
// and the reset 5 s after a pay-out.
#include "games/banker/ban_choi_co_cai.h"

#include "core/app_services.h"
#include "core/session/user_infor.h"
#include "core/tool.h"
#include "core/tool_format.h"
#include "core/ui/hien.h"
#include "core/ui/sounds_manager.h"
#include "core/ui/tool_effect.h"
#include "games/banker/ban_cai_doc.h"
#include "net/doc_khoa.h"
#include "net/network_controller.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/services/sdk/device.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/label.h"
#include "table/effects/dong_ho_dem_nguoc.h"

namespace banker {

using core::Hien;
using core::UserInfor;
using net::HanhDong;
using platform::messaging::ParameterTable;
using P = PhanHoiLuotChoiBaCay;

BanChoi_CoCai::BanChoi_CoCai(EnumGameId game, const LuatBanCai& luat)
    : BanChoi_Chung(game), luat_(luat) {}

void BanChoi_CoCai::Awake() {
  BanChoi_Chung::Awake();
  core::Sounds_Manager::Play(core::Sounds_Manager::Instance()
                                 ? core::Sounds_Manager::Instance()->vaothoatban
                                 : core::Sounds_Manager::OptionalClip{});
}

void BanChoi_CoCai::OnDisable() {
  // A hidden table screen is gone: the lobby builds a fresh one on the next entry.
  if (!object().destroyed() && !object().active_self()) world().Destroy(&object());
}

void BanChoi_CoCai::HienThanhTruot(bool on) { Hien(BetSlider, on); }

bool BanChoi_CoCai::ThanhTruotMo() const { return BetSlider && BetSlider->object().active_self(); }

// --- Every frame ---

void BanChoi_CoCai::Update() {
  CapNhatThanhTruot();
  // GhiMocThoiGian(true) starts this wait. The flag is dropped before the reset, so the reset runs
  // once per request and not on every later frame.
  if (ChoLamMoiBan && world().clock().time() - MocThoiGianLamMoi > 5) {
    ChoLamMoiBan = false;
    // The chips go first, then the seats.
    XoaChipCuoc();
    ResetBanChoi();
  }
}

// Turns the slider's position into the stake. It works only after a stake button has set `clicked`
// and while the user is playing; otherwise the last TienCuocChon stays.
void BanChoi_CoCai::CapNhatThanhTruot() {
  const UserInfor& user = UserInfor::getInst();
  if (!clicked || user.trangThaiNguoiChoi != TrangThaiNguoiChoi::DangChoi) return;
  NguoiChoi_CoCai* mine = GheCuoc(user.Uid);
  if (!mine || !BetSlider) return;
  const KetQuaThanhTruot r = TinhThanhTruot(BetSlider->value(), Bet, HeSoCuocToiDa, mine->Gold,
                                            mine->getBetRound(), *luat_.thanh_truot);
  // Step count and value are written back only when they differ, so an unchanged slider is not set
  // again every frame.
  if (BetSlider->number_of_steps() != r.so_buoc) BetSlider->set_number_of_steps(r.so_buoc);
  // This is the amount clickCuoc sends, so what the label shows and what goes out are the same
  // number.
  TienCuocChon = r.tien_cuoc;
  if (lblBetValue) lblBetValue->set_text(core::Tool_Format::Format_TienChu(TienCuocChon));
  Hien(btnOkCuoc, true);
  // The limit is applied after the stake was worked out; a value pulled back here counts in the
  // next frame's stake.
  const float next = GioiHanThanhTruot(BetSlider->value(), HeSoCuocToiDa, *luat_.thanh_truot);
  if (next != BetSlider->value()) BetSlider->set_value(next);
}

// Passing false calls off a waiting reset; passing true restarts the 5 s from now, even if one was
// already waiting.
void BanChoi_CoCai::GhiMocThoiGian(bool pending) {
  ChoLamMoiBan = pending;
  MocThoiGianLamMoi = static_cast<float>(world().clock().time());
}

// --- Buttons ---

void BanChoi_CoCai::ClickCuocLai() {
  HienThanhTruot(true);
  HienPanelDatCuoc(true);
  HienThanhTruot(true);
  KhiMoDatCuoc(true);
  clicked = true;
  Hien(btnHuyCuoc, true);
  Hien(btnCuocLai, false);
}

void BanChoi_CoCai::clickBtnCuoc() {
  if (!ThanhTruotMo()) {
    HienThanhTruot(true);
    clicked = true;
    // Only a slider that was closed starts near its low end; pressing the button with the slider
    // open keeps the stake already chosen.
    if (BetSlider) BetSlider->set_value(0.01f);
  }
  Hien(goDatCuoc, false);
  KhiMoDatCuoc(false);
}

void BanChoi_CoCai::clickAcceptSlider() {
  // The argument plays no part: clickCuoc sends TienCuocChon. The slider is hidden afterwards even
  // when that stake was too small to send.
  clickCuoc(0);
  HienThanhTruot(false);
}

void BanChoi_CoCai::CuocPhanNam(int64_t fifths) {
  if (NguoiChoi_CoCai* mine = GheCuoc(UserInfor::getInst().Uid)) {
    clickCuoc(mine->Gold / 5 * fifths);
  }
}

void BanChoi_CoCai::ClickHuyCuoc() {
  DongNutCuoc();
  Hien(btnCuocLai, true);
}

void BanChoi_CoCai::clickCuoc(int64_t /*unused*/) {
  // A purse below the table's bet leaves the slider nothing to stake: no stake of 0 or less goes
  // out; the user is told as the server tells a stake it does not take.
  if (TienCuocChon <= 0) {
    platform::LogInfo("BanChoi_CoCai", "stake " + std::to_string(TienCuocChon) + " not sent");
    core::Tool::ShowToast("Số Xu cược không phù hợp", 1);
    return;
  }
  ParameterTable t;
  // The action code travels twice, as key 0 of the table and as the message's own code below.
  t.Set(static_cast<uint8_t>(ThamSoDatCuoc::HanhDong), static_cast<int32_t>(HanhDong::DatCuoc));
  t.Set(static_cast<uint8_t>(ThamSoDatCuoc::LoaiHanhDongCuoc),
        static_cast<uint8_t>(LoaiHanhDongBaCay::DatCuoc));
  t.Set(static_cast<uint8_t>(ThamSoDatCuoc::SoGold), TienCuocChon);
  net::NetworkController::SendMsg(static_cast<int32_t>(HanhDong::DatCuoc), std::move(t));
}

void BanChoi_CoCai::HienPanelDatCuoc(bool show) {
  Hien(goDatCuoc, show);
  // Closing the panel takes the slider with it, while opening it leaves the slider to the caller,
  // as ClickCuocLai does.
  if (!show) HienThanhTruot(false);
}

// --- The stake reply and event ---

void BanChoi_CoCai::DatCuocResponse(const table::OperationResponse& r) {
  switch (r.return_code) {
    case 2:
      core::Tool::ShowToast("Hết thời gian đặt cược", 1);
      break;
    case 1:
      core::Tool::ShowToast("Số Xu cược không phù hợp", 1);
      DongNutCuoc();
      Hien(btnCuocLai, true);
      break;
    default:
      break;
  }
}

void BanChoi_CoCai::DatCuocGhe(NguoiChoi_CoCai& seat, int64_t stake,
                               std::optional<int64_t> balance) {
  seat.setBetRound(stake);
  seat.setBetPanel(stake);
  seat.ActiveBetPanel(true);
  DatChipCuoc(seat.ViTriClient, stake, NoiBayChip(seat));
  // A message without a balance leaves the shown one alone instead of setting it to 0.
  if (balance) seat.setDisplayBalance(*balance);
}

void BanChoi_CoCai::DatCuocEvent(const table::EventData& e) {
  constexpr HanhDong kBet = HanhDong::DatCuoc;
  const auto uid = net::Doc<int32_t>(e.parameters, P::IDNguoiVuaCuoc, kBet);
  const auto stake = net::Doc<int64_t>(e.parameters, P::SoGoldCuoc, kBet);
  if (!uid || !stake) return BoQua(kBet, "stake event without its player or amount");
  NguoiChoi_CoCai* seat = GheCuoc(*uid);
  // The balance is optional, unlike player and amount, and a player with no seat here is passed
  // over.
  if (seat) DatCuocGhe(*seat, *stake, net::Doc<int64_t>(e.parameters, P::SoDuNgVuaCuoc, kBet));
  if (*uid != UserInfor::getInst().Uid) return;
  // Reached only for the user's own stake, and also when his seat was not found, so SauCuocCuaToi
  // must accept a null seat.
  SauCuocCuaToi(seat);
  DongNutCuoc();
  Hien(btnCuocLai, true);
}

// --- Chip stacks ---

void BanChoi_CoCai::XoaChipGhe(int32_t client) {
  if (!CoGhe(client)) return;
  ChipList& list = ChipCuocGhe[static_cast<size_t>(client)];
  // The chip objects are destroyed before the list is emptied, since the list is how this seat's
  // chips are found.
  for (auto& chip : list) ClearBetChip(chip.get());
  list.clear();
}

void BanChoi_CoCai::DatChipCuoc(int32_t client, int64_t amount, Vec3 start) {
  if (!CoGhe(client)) return BoQua(HanhDong::DatCuoc, "stake chips for a seat out of range");
  // The old stack goes first, so the chips show the present stake and not a sum: 500 followed by
  // 800 leaves a stack of 800.
  XoaChipGhe(client);
  TaoChipCuoc(ChipCuocGhe[static_cast<size_t>(client)], amount, start,
              ViTriChipCuoc[static_cast<size_t>(client)]);
}

void BanChoi_CoCai::TraChip(const ChipList& chips, Vec3 target) {
  float k = 1;
  for (const auto& chip : chips) {
    if (!chip) continue;
    // The two times grow with each chip, 0.15 and 0, then 0.30 and 0.05, then 0.45 and 0.10, so
    // the stack leaves chip by chip. Empty entries take no step in this row, and the list itself
    // is left for the caller to clear.
    core::Tool_Effect::MoveThenDelete(*chip, target, 0.15f * k, 0.05f * (k - 1));
    k += 1;
  }
}

void BanChoi_CoCai::ClearBetChip(Object* chip) {
  if (chip && !chip->destroyed()) chip->world().Destroy(chip);
}

void BanChoi_CoCai::XoaChipCuoc() {
  if (ListChipCuoc) core::Tool::XoaDoiTuong(ListChipCuoc.get());
  // The seats' lists are emptied too, so that a later XoaChipGhe or TraChip does not work on chips
  // of the cleared round.
  for (auto& list : ChipCuocGhe) list.clear();
}

// --- The table clock ---

void BanChoi_CoCai::ChayDongHo(int32_t seconds) {
  table::DongHoDemNguoc* clock = DongHo();
  // With less than one second left, or no clock on the table, nothing starts.
  if (seconds < 1 || !clock) return;
  clock->object().set_local_position({0, 0, 0});
  clock->object().set_local_scale({1, 1, 1});
  clock->SetupThoiGian(static_cast<float>(seconds), false);
}

void BanChoi_CoCai::BatDauDemNguoc(int32_t seconds, const std::string& text) {
  // Checked here as well as in ChayDongHo, so a countdown that will not run does not put up its
  // notice either.
  if (seconds < 1) return;
  if (lblThongBao) {
    lblThongBao->set_text(text);
    lblThongBao->object().SetActive(true);
  }
  ChayDongHo(seconds);
}

void BanChoi_CoCai::Rung(int32_t uid) {
  const UserInfor& user = UserInfor::getInst();
  // Vibrates only for the user's own turn and with his setting on; a platform without a vibration
  // service is passed over below.
  if (uid != user.Uid || !user.Chedorung) return;
  if (auto& vibration = core::AppServices::Instance().vibration) vibration->Vibrate();
}

}  // namespace banker
