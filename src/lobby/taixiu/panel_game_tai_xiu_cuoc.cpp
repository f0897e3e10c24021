// The dice panel's bets (side, chips, double, clear, confirm and the server's reply), everyone's
// bets thrown as chips, the balancing refund, the end of betting with its result sequence, and
// the win or loss. The history and ranking lists are in panel_game_tai_xiu_ls_xh.cpp.
#include <algorithm>
#include <optional>

#include "core/checked_math.h"
#include "core/enums.h"
#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "core/tool.h"
#include "core/tool_format.h"
#include "core/ui/sounds_manager.h"
#include "core/ui/tool_effect.h"
#include "lobby/shell/panel_controller.h"
#include "lobby/taixiu/panel_game_tai_xiu.h"
#include "lobby/taixiu/tai_xiu_doc.h"
#include "net/send_data.h"
#include "platform/engine/world.h"
#include "platform/localization/localization.h"
#include "platform/ui/anim/animation.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "table/ban_choi_tong_quan.h"
#include "table/card/class_thiet_lap_game.h"
#include "table/chips/chip_prefabs_layout.h"

namespace lobby {

using core::Tool_Format;
using core::TrangThaiTaiXiu;
using core::UserInfor;
using net::HanhDong;
using namespace taixiu;

namespace {

// The keys of a bet's reply and event, and of the end of betting.
using KDat = net::ThamSoDatCuaTaiXiu;
using KKet = net::ThamSoKetThucVanTaiXiu;

// Takes a pointer to the clip member instead of the clip, so the clip is read only once the sound
// manager is known to exist. Without a manager the call is silent.
void Phat(core::Sounds_Manager::OptionalClip core::Sounds_Manager::*clip) {
  if (auto* sounds = core::Sounds_Manager::Instance()) core::Sounds_Manager::Play(sounds->*clip);
}

// Moves a shown chip to `to` in 0.5 s and hides it there.
void Bay(platform::engine::Object* chip, platform::engine::Vec3 to) {
  // Hidden chips are skipped: the pools keep their objects after a flight, so a list can hold
  // chips that are not on the table.
  if (chip && chip->active_self()) core::Tool_Effect::MovethemDisable(*chip, to, 0.5f);
}

// Meant for a playing side: Tai gives Xiu, and everything else, None included, gives Tai.
CuaTaiXiu CuaKia(CuaTaiXiu side) {
  return side == CuaTaiXiu::Tai ? CuaTaiXiu::Xiu : CuaTaiXiu::Tai;
}

}  // namespace

// --- Choosing and building a bet ---

void Panel_GameTaiXiu::ChonCua(CuaTaiXiu side) {
  // A second bet on the side already backed passes both checks; only the opposite side is refused.
  // CuaDaDat is None before the first accepted bet, which matches neither side.
  if (!DuocDatCuoc) return;
  if (CuaDaDat == CuaKia(side)) {
    ThongBaoNhanh(side == CuaTaiXiu::Tai ? "Bạn đã đặt cửa Xỉu, không thể đặt tiếp cho cửa Tài!"
                                         : "Bạn đã đặt cửa Tài, không thể đặt tiếp cho cửa Xỉu!",
                  kThoiGianThongBao);
    return;
  }
  CuaDangChon = side;
  HienHangDatCuoc(true);
  Hien(vienChonCuaTai, side == CuaTaiXiu::Tai);
  Hien(vienChonCuaXiu, side == CuaTaiXiu::Xiu);
}

// The stake changes only on success. With 5,000 pending, a 10,000 chip and 12,000 gold, the wanted
// 15,000 is refused and 5,000 stays pending; with 15,000 gold it is accepted.
bool Panel_GameTaiXiu::TangCuocTam(int64_t add) {
  // A stake past the largest amount is past any gold too.
  const std::optional<int64_t> want = core::CheckedAdd(TienCuocTam, add);
  if (!want || UserInfor::getInst().SoTien < *want) {
    ThongBaoNhanh("Bạn không đủ tiền để tăng cược!", kThoiGianThongBao);
    return false;
  }
  TienCuocTam = *want;
  HienTienCuocTam();
  return true;
}

void Panel_GameTaiXiu::ClickMucCuoc(size_t i) {
  // A button without a value, or with one of 0 or less, is hidden.
  if (i >= DsMucCuoc.size() || DsMucCuoc[i] <= 0) return;
  if (!TangCuocTam(DsMucCuoc[i])) return;
  HienTienCuocTam();
  Hien(muitenxacnhan, true);
}

// Doubling is adding the stake to itself, so it goes through the same gold check. A pending 20,000
// needs 40,000 gold, and an empty stake stays at 0.
void Panel_GameTaiXiu::Clickx2() { TangCuocTam(TienCuocTam); }

void Panel_GameTaiXiu::ClickXoa() {
  TienCuocTam = 0;
  HienTienCuocTam();
  Hien(muitenxacnhan, false);
}

void Panel_GameTaiXiu::ClickXacNhan() {
  // The closing flag is read and cleared in one step, before any of the returns below, so a
  // refused confirmation cannot leave it set for the next ordinary one.
  const bool closing = std::exchange(dang_dong_, false);
  if (TienCuocTam < SoGoldToiThieu) {
    const std::string text =
        "Bạn phải đặt tối thiểu " + Tool_Format::Format_TienPhay(SoGoldToiThieu) + " Xu";
    // From the closing dialog the panel hides at once: the app-wide toast is the one seen.
    if (closing) {
      core::Tool::ShowToast(text, kThoiGianThongBao);
    } else {
      ThongBaoNhanh(text, kThoiGianThongBao);
    }
    return;
  }
  if (!LaCuaChoi(CuaDangChon)) return;  // the confirm button shows only once a side is chosen
  // The server's minimum may be 0 or less: a stake is never.
  if (TienCuocTam <= 0) return;
  // This only sends the request. CuaDaDat and SoGoldDaDat are filled in by the reply handler, from
  // the side and amount the server reports back.
  net::SendData::DatCuocTaiXiuMoi(CuaDangChon, TienCuocTam);
}

// --- The server's answers to a bet ---

void Panel_GameTaiXiu::DatCuocTaiXiuMoi(const OperationResponse& r) {
  constexpr HanhDong kTag = HanhDong::DatCuocTaiXiuMoi;
  const auto& p = r.parameters;
  Hien(muitenxacnhan, false);
  // A reply without a readable code becomes -1 and lands in the default branch, so it is treated
  // as a refusal, not as an accepted bet.
  const int64_t code = Doc<int64_t>(p, KDat::TrangThaiDatCua, kTag).value_or(-1);
  // Shared by the refusals that also throw away the stake being built. The chosen side is left
  // alone, so the player can build a new amount for it.
  auto refuse = [this](const std::string& text) {
    ThongBaoNhanh(text, kThoiGianThongBao);
    TienCuocTam = 0;
    HienTienCuocTam();
  };
  switch (code) {
    case 0: {
      const auto side = DocCuaKey(p, KDat::CuaDat, kTag);
      // The pending stake and the chip row are cleared before the side is checked, so even an
      // accepted reply without a usable side closes the bet being built.
      TienCuocTam = 0;
      HienTienCuocTam();
      HienHangDatCuoc(false);
      if (!side || !LaCuaChoi(*side)) {
        BoQua(kTag, "an accepted bet without its side");
        return;
      }
      CuaDaDat = *side;
      // The amount is assigned, not added: what the server sends replaces the previous figure and
      // is what the player's own label shows.
      SoGoldDaDat = Doc<int64_t>(p, KDat::SoGoldDat, kTag).value_or(0);
      const bool tai = *side == CuaTaiXiu::Tai;
      const auto& own = tai ? lblSoTienDatTai : lblSoTienDatXiu;
      Chu(own, Tool_Format::Format_TienPhay(SoGoldDaDat));
      Hien(own, true);
      Hien(tai ? lblSoTienDatXiu : lblSoTienDatTai, false);
      Hien(vienChonCuaTai, tai);
      Hien(vienChonCuaXiu, !tai);
      break;
    }
    case 1:
      refuse(platform::ui::Localize("sotiendattaixiukphuhop"));
      break;
    case 3:
      // Betting time is over, so this branch closes betting as well as hiding the row: with
      // DuocDatCuoc false, ChonCua ignores further taps. It does not go through refuse, so the
      // pending amount is kept.
      ThongBaoNhanh(platform::ui::Localize("hetthoigiandattien"), kThoiGianThongBao);
      HienHangDatCuoc(false);
      DuocDatCuoc = false;
      break;
    case 4:
      refuse("Không được phép đặt 2 Cửa!");
      break;
    case 5: {
      const auto game = core::LopLuuTruChung::getInst().GameIDCurrent;
      Panel_Controller* lobby = Panel_Controller::Instance();
      table::BanChoi_TongQuan* hud = lobby ? lobby->banChoi_TongQuan() : nullptr;
      // The message names the current game only when the player is outside the lobby and the table
      // HUD is really visible; otherwise the general maintenance text is used.
      if (game != core::EnumGameId::Lobby && hud && hud->object().active_in_hierarchy()) {
        refuse("Hiện tại game " + table::Class_ThietLapGame::GameName(game) +
               " đang bảo trì tài xỉu!");
      } else {
        refuse("Hiện tại đang bảo trì tài xỉu! Bạn vui lòng đặt cược sau.");
      }
      break;
    }
    case 6:
      refuse("Bạn đang làm cái không thể chơi Tài xỉu vào lúc này!");
      break;
    default:
      refuse(platform::ui::Localize("kphaithoigiandatcuoc"));
      HienHangDatCuoc(false);
      break;
  }
}

void Panel_GameTaiXiu::DatCuocTaiXiuMoi(const EventData& e) {
  constexpr HanhDong kTag = HanhDong::DatCuocTaiXiuMoi;
  const auto& p = e.parameters;
  const auto side = DocCuaKey(p, KDat::CuaDat, kTag);
  if (!side) return;
  const int64_t total = Doc<int64_t>(p, KDat::SoGoldTongCuaDat, kTag).value_or(0);
  const int64_t people = Doc<int64_t>(p, KDat::SoNguoiDatCua, kTag).value_or(0);
  const bool tai = *side == CuaTaiXiu::Tai;
  Chu(tai ? lblGoldNCDatTai : lblGoldNCDatXiu, Tool_Format::Format_TienPhay(total));
  Chu(tai ? lblSoNgDatTai : lblSoNgDatXiu, Tool_Format::Format_TienPhay(people));
  const int32_t bettor = Doc<int32_t>(p, KDat::IDDatCua, kTag).value_or(-1);
  // An event with no bettor only refreshes the labels. It returns before CapNhatTongCua, so the
  // remembered total stays as it was and a later event that names a bettor can still count as a
  // change.
  if (bettor == -1) return;
  // A chip is thrown only when the side's total moved. If two events both report 500,000 for Tai,
  // the second updates the labels but throws nothing.
  const bool changed = LaCuaChoi(*side) && CapNhatTongCua(*side, total);
  if (!changed) return;
  const Vec3 from = bettor == UserInfor::getInst().Uid ? kViTriMinh : ViTriNguoiChoiCua(*side);
  NemChipVaoCua(*side, from, 0.5f);
}

// --- Chips ---

table::ChipCuaDat* Panel_GameTaiXiu::ChipCua(CuaTaiXiu side) {
  if (side == CuaTaiXiu::Tai) return &ChipTai;
  if (side == CuaTaiXiu::Xiu) return &ChipXiu;
  // None has no pool, so callers that may pass it must test the result.
  return nullptr;
}

int32_t Panel_GameTaiXiu::SoLuotCuocTheoCua(CuaTaiXiu side) {
  const table::ChipCuaDat* chips = ChipCua(side);
  return chips ? chips->DemChip : 0;
}

int32_t Panel_GameTaiXiu::LaySoChipCua(CuaTaiXiu side) {
  const table::ChipCuaDat* chips = ChipCua(side);
  // The counter can run past the limit, so it is capped here: 63 throws with SoChipMax at 50 count
  // as 50. SoLuotCuocTheoCua gives the uncapped 63.
  return chips ? std::min(SoChipMax, chips->DemChip) : 0;
}

platform::engine::Vec3 Panel_GameTaiXiu::ViTriNguoiChoiCua(CuaTaiXiu side) {
  if (side == CuaTaiXiu::Tai) return kViTriTai;
  if (side == CuaTaiXiu::Xiu) return kViTriXiu;
  return kViTriMinh;
}

bool Panel_GameTaiXiu::CapNhatTongCua(CuaTaiXiu side, int64_t total) {
  int64_t* last = side == CuaTaiXiu::Tai   ? &TongCuaTaiTruoc
                  : side == CuaTaiXiu::Xiu ? &TongCuaXiuTruoc
                                           : nullptr;
  // Reports whether the total differs from the last one stored for this side, and stores it if so.
  // A side without a stored total always answers false.
  if (!last || *last == total) return false;
  *last = total;
  return true;
}

void Panel_GameTaiXiu::NemChipVaoCua(CuaTaiXiu side, Vec3 start, float seconds) {
  Phat(&core::Sounds_Manager::cuoc);
  table::ChipCuaDat* chips = ChipCua(side);
  if (!chips) return;
  // The limit is copied into the pool at each throw, so a change to SoChipMax takes effect from
  // the next chip.
  chips->GioiHan = SoChipMax;
  // The chip's face does not depend on the amount bet; a chip stands for one throw, not for a
  // value.
  const std::string sprite = "Chip" + std::to_string(core::Tool::TuyChon(1, 13));
  chips->DatChip(goListChipCuoc.get(), sprite, start, seconds);
}

// --- Balancing refund and the round's win or loss ---

void Panel_GameTaiXiu::SetSoGoldThayDoiTaiXiu(TrangThaiTaiXiu state, int64_t gold) {
  if (state == TrangThaiTaiXiu::CaiCanCua) {
    if (gold <= 0) return;
    Chu(lblGoldThayDoi,
        Tool_Format::ChuyenMauChu("+" + Tool_Format::Format_TienChu(gold), core::MauChu::Xanh));
    ThoiGianBayTien = 3;
    ChayTienHienThi();
    // Only the label of the side the player backed shows the reduced stake; SoGoldDaDat itself is
    // not changed here.
    if (auto left = TienSauHoanTra(SoGoldDaDat, gold)) {
      if (CuaDaDat == CuaTaiXiu::Tai) Chu(lblSoTienDatTai, Tool_Format::Format_TienChu(*left));
      if (CuaDaDat == CuaTaiXiu::Xiu) Chu(lblSoTienDatXiu, Tool_Format::Format_TienChu(*left));
    }
    return;
  }
  if (state != TrangThaiTaiXiu::TinhKetQua || gold == 0) return;
  // The sign is written by hand and the amount formatted from its magnitude, so a loss does not
  // get a second minus. Zero has already returned above.
  const std::string text = (gold > 0 ? "+" : "-") + Tool_Format::Format_TienChu(DoLon(gold));
  Chu(lblGoldThayDoi,
      Tool_Format::ChuyenMauChu(text, gold > 0 ? core::MauChu::Vang : core::MauChu::Den));
  ThoiGianBayTien = 7;
  // After the result sequence has played.
  CancelInvoke("ChayTienHienThi");
  // The call fires 7 seconds later, when the panel may be gone, so the callback tests this handle
  // before using it.
  Ref<Panel_GameTaiXiu> self(this);
  Invoke("ChayTienHienThi", 7, [self] {
    if (self) self->ChayTienHienThi();
  });
}

void Panel_GameTaiXiu::ChayTienHienThi() {
  // While the panel is hidden the flight is skipped, but the callers have already set the label's
  // text.
  if (!IsActive() || !lblGoldThayDoi) return;
  Object& label = lblGoldThayDoi->object();
  label.SetActive(true);
  Ref<Panel_GameTaiXiu> self(this);
  // The label climbs 240 units in ThoiGianBayTien seconds, so callers must set that field first: 3
  // seconds for a refund is 80 units a second, 7 for a result about 34. It is hidden on arrival.
  core::Tool_Effect::Move_Ob(label, {0, -300, 0}, {0, -60, 0}, ThoiGianBayTien, [self] {
    if (self) self->AnTienThayDoi();
  });
}

void Panel_GameTaiXiu::AnTienThayDoi() { Hien(lblGoldThayDoi, false); }

// --- End of betting and the result ---

void Panel_GameTaiXiu::HienXucXac(const std::vector<int64_t>& dice, int32_t tag) {
  // Too few dice are reported but not fatal. With only 4 and 5 received, the total shows 9 and the
  // third die keeps its previous picture.
  if (dice.size() < xx.size()) {
    net::detail::Skipped(tag, "fewer than three dice");
  }
  int64_t sum = 0;
  for (size_t i = 0; i < std::min(dice.size(), xx.size()); ++i) {
    // Each die is bounded before adding, so a wild value from the server cannot overflow the sum;
    // the sprite name still uses the value as received.
    sum += std::clamp<int64_t>(dice[i], -1000, 1000);
    if (xx[i]) xx[i]->set_sprite_name("xucxac" + std::to_string(dice[i]));
  }
  Chu(lblTongDiemKQ, std::to_string(sum));
}

void Panel_GameTaiXiu::KetThucDatCuocTaiXiu(const EventData& e) {
  constexpr HanhDong kTag = HanhDong::KetThucDatCuocTaiXiu;
  const auto& p = e.parameters;
  Hien(muitenxacnhan, false);
  Hien(lblThongbao, false);
  const auto won = DocCuaKey(p, KKet::CuaVe, kTag);
  // Three cases follow from here: a playing side starts the result sequence, None returns the
  // bets, and an unreadable side does neither but still closes betting.
  CuaKetQua = won.value_or(CuaTaiXiu::None);
  setDemNguoc(Doc<int32_t>(p, KKet::ThoiGianVaoVanMoi, kTag).value_or(0));
  if (won && LaCuaChoi(*won)) {
    HienXucXac(DocMang(p, KKet::MangKQXX, kTag), taixiu::Tag(kTag));
    // setDemNguoc has just been given the time to the next round, but the countdown label stays
    // hidden during the sequence; TraKetQuaVanChoi shows it again at its end.
    Hien(lblDemNguocTime, false);
    Hien(DealerXoc, true);
    if (DealerXoc) DealerXoc->SetAnimation("dealer xoc dia", true);
    Phat(&core::Sounds_Manager::XocDia);
    DungKetQua();
    // The handle is overwritten here, so DungKetQua has to come first, while it still refers to
    // the earlier sequence.
    KetQuaDangChay = StartRoutine(TraKetQuaVanChoi(*won));
  }
  HienHangDatCuoc(false);
  // An empty optional does not equal None, so this branch runs only when the server explicitly
  // sent None.
  if (won == CuaTaiXiu::None) {
    // The banker returns every bet.
    HienThongBaoBan("Nhà cái trả cửa. Ván mới bắt đầu sau");
    TienCuocTam = 0;
    Chu(lblSoTienDatTai, "0");
    Chu(lblSoTienDatXiu, "0");
    HienTienCuocTam();
    LamMoiBan();
    HienHangDatCuoc(false);
    Hien(lblDemNguocTime, true);
    Hien(XocDia, false);
    Hien(DealerXoc, false);
  }
  DuocDatCuoc = false;
}

void Panel_GameTaiXiu::SangCuaVe() {
  Hien(lblTongDiemKQ, true);
  const bool tai = CuaKetQua == CuaTaiXiu::Tai;
  Hien(sangcuaTai, tai);
  // Not Tai means Xiu here, because the sequence is started only for a playing side, and CuaKetQua
  // was set from the same message.
  Hien(sangcuaXiu, !tai);
  if (IsActive()) ThemKetQuaLichSu(CuaKetQua);
}

// Shows the banker matching the winning pile chip for chip. With 8 winning chips and 3 losing
// ones, 5 hidden objects are added to the losing list and all 8 fly out; with 3 against 8, only 3
// fly and the rest are left as they are.
void Panel_GameTaiXiu::NhaCaiBayVeCua(CuaTaiXiu winner) {
  table::ChipCuaDat* own = ChipCua(winner);
  table::ChipCuaDat* payout = ChipCua(CuaKia(winner));
  if (!own || !payout) return;
  const int32_t n = LaySoChipCua(winner);
  if (n == 0) return;
  // The losing side's objects carry the payout: its list first grows to the winner's size.
  while (payout->DanhSach.size() < own->DanhSach.size()) {
    Object* chip =
        core::Tool::TaoDoiTuong(table::kChipPrefab, goListChipCuoc.get(), {1, 1, 1}, {0, 0, 0});
    // If no object can be created the list stops growing, so without this exit the loop would
    // never end.
    if (!chip) break;
    chip->SetActive(false);
    payout->DanhSach.emplace_back(*chip);
  }
  for (int32_t i = 0; i < n; ++i) {
    const auto k = static_cast<size_t>(i);
    // The count comes from the throw counter, not from the lists, so both list sizes are checked
    // before indexing.
    if (k >= payout->DanhSach.size() || k >= own->DanhSach.size()) break;
    Object* chip = payout->DanhSach[k].get();
    Object* model = own->DanhSach[k].get();
    if (!chip) continue;
    auto* face = chip->GetComponent<platform::ui::Sprite>();
    auto* model_face = model ? model->GetComponent<platform::ui::Sprite>() : nullptr;
    // The payout chip takes the face of the winning chip at the same index, so the two piles look
    // alike.
    if (face && model_face) face->set_sprite_name(model_face->sprite_name());
    chip->SetActive(true);
    const Vec3 to{own->ToaDoXNgauNhien(), own->ToaDoYNgauNhien(), 0};
    core::Tool_Effect::Move_Ob(*chip, kViTriNhaCai, to, 0.5f, nullptr);
  }
}

// Seconds from the start: 2.5 opens the dish, 5 lights the winning side and sends the losing pile
// to the banker, 6.5 pays out, 8.5 sends both piles to the winners, 11.5 resets the view. The
// winner must be Tai or Xiu, since the pools are used without a null check near the end.
platform::engine::Routine Panel_GameTaiXiu::TraKetQuaVanChoi(CuaTaiXiu winner) {
  const CuaTaiXiu loser = CuaKia(winner);
  co_await platform::engine::Wait(2.5f);
  Hien(DealerXoc, false);
  Hien(lblDemNguocTime, false);
  Hien(XocDia, true);
  if (XocDia) XocDia->Play("TatBatXocDia");
  Phat(&core::Sounds_Manager::MoDia);
  co_await platform::engine::Wait(2.5f);

  SangCuaVe();
  if (table::ChipCuaDat* chips = ChipCua(loser)) {
    for (const auto& chip : chips->DanhSach) Bay(chip.get(), kViTriNhaCai);
  }
  if (LaySoChipCua(loser) > 0) Phat(&core::Sounds_Manager::allin);
  co_await platform::engine::Wait(1.5f);

  // The 1.5 second pause outlasts the 0.5 second flight to the banker, so the losing objects have
  // arrived and are hidden before they are reused for the payout.
  NhaCaiBayVeCua(winner);
  if (LaySoChipCua(winner) > 0) Phat(&core::Sounds_Manager::allin);
  co_await platform::engine::Wait(2);

  const Vec3 winners = ViTriNguoiChoiCua(winner);
  // Both lists fly because the payout is carried by the losing side's objects.
  for (table::ChipCuaDat* chips : {ChipCua(winner), ChipCua(loser)}) {
    for (const auto& chip : chips->DanhSach) Bay(chip.get(), winners);
  }
  if (LaySoChipCua(winner) > 0) Phat(&core::Sounds_Manager::allin);
  co_await platform::engine::Wait(3);

  Hien(lblDemNguocTime, true);
  Hien(DealerXoc, false);
  Hien(XocDia, false);
  Hien(lblTongDiemKQ, false);
  // The chips are reset last, after the final flights have ended and the counters have been read
  // for the sounds.
  LamMoiChip();
}

}  // namespace lobby
