// The dice panel's life, the opening snapshot, the round phases, the clock, the recent-results
// row, the toast and closing.
#include "lobby/taixiu/panel_game_tai_xiu.h"

#include <algorithm>

#include "core/session/loading_waits.h"
#include "core/session/lop_luu_tru_chung.h"
#include "core/tool.h"
#include "core/tool_format.h"
#include "core/ui/sounds_manager.h"
#include "core/ui_hooks.h"
#include "lobby/shell/panel_controller.h"
#include "lobby/taixiu/tai_xiu_doc.h"
#include "net/send_data.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/localization/localization.h"
#include "platform/ui/anim/animation.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "platform/ui/sprite.h"
#include "table/chips/lich_su_prefab_layout.h"

namespace lobby {

using core::Tool_Format;
using net::HanhDong;
using namespace taixiu;

namespace {

constexpr std::string_view kLogTag = "taixiu";

// The keys of the opening reply.
using K = net::ThamSoMoTaiXiu;

void PhatTiengMoDia() {
  if (auto* sounds = core::Sounds_Manager::Instance()) core::Sounds_Manager::Play(sounds->MoDia);
}

}  // namespace

// --- Life ---

// The panel starts with nothing pending, no side, empty chip pools and both depths at 7 (the
// members' own values), so that messages taken before its first showing keep what they set.
table::ChipCuaDat Panel_GameTaiXiu::TaoChipCua(table::VungChipCua area) {
  table::ChipCuaDat chips(50, area);
  chips.DoSauChip = kDoSauChipDau;
  return chips;
}

// Read again at each OnEnable, so bet amounts changed in the configuration appear the next time
// the panel opens.
std::vector<int64_t> Panel_GameTaiXiu::DsMucCuocCauHinh() {
  return taixiu::DsMucCuoc(core::LopLuuTruChung::getInst().clientConfig.DsMucCuocTaiXiu);
}

bool Panel_GameTaiXiu::IsActive() const { return object().active_in_hierarchy(); }

void Panel_GameTaiXiu::OnEnable() {
  auto& resources = world().resources();
  // The dots of the results row are made from this template. The test keeps it from being
  // registered again on later openings.
  if (!resources.HasTemplate(table::kLichSuTaiXiuPrefab)) {
    table::RegisterLichSuPrefabTemplate(resources);
  }
  DsMucCuoc = DsMucCuocCauHinh();
  HienMucCuoc();
  Hien(PopupToast, false);
}

void Panel_GameTaiXiu::OnDisable() {
  for (const auto& list : {gridLSTop, listLichSu, gridLichSu}) {
    if (list) core::Tool::XoaDoiTuong(list.get());
  }
  // What ran on screen stops with it; the round's values stay for the next opening.
  CancelInvoke("ChayTienHienThi");
  Hien(lblGoldThayDoi, false);
  // Set by XacNhanKhiDong when the player confirms while closing; cleared here so the next opening
  // does not begin as a closing one.
  dang_dong_ = false;
  // A list asked for before the panel closed does not open with the next opening.
  cho_lich_su_ = cho_xep_hang_ = false;
  // Sent from here and not from the close button, so the server is told whichever way the panel
  // gets hidden.
  net::SendData::ThoatTaiXiu();
}

// --- Opening ---

void Panel_GameTaiXiu::BatGameTaiXiu(const OperationResponse& r) {
  // Works in a fixed order: reset the view, read the whole reply, choose one of three phases,
  // write the totals and the player's own bet, and only then turn the panel on, so it appears
  // already filled.
  constexpr HanhDong kTag = HanhDong::MoTaiXiu;
  const auto& p = r.parameters;
  // The player's bet is forgotten here and restored further down if the reply still reports one
  // for this round.
  SoGoldDaDat = 0;
  Hien(lblGoldThayDoi, false);
  CuaDaDat = CuaDangChon = CuaTaiXiu::None;
  Hien(Main, true);
  for (const auto& o :
       {muitenxacnhan, PanelXepHang, PanelLichSu, PanelTroGiup, vienChonCuaTai, vienChonCuaXiu}) {
    Hien(o, false);
  }
  HienHangDatCuoc(false);
  Hien(lblThongbao, false);
  Hien(XocDia, true);
  Hien(lblSoTienDatTai, true);
  Hien(lblSoTienDatXiu, true);
  // Betting stays closed unless the last of the three phases below opens it again.
  DuocDatCuoc = false;

  // From here on, a value that cannot be read falls back to 0, false or no side, so an incomplete
  // reply still opens the panel.
  const int64_t round = Doc<int64_t>(p, K::IDVan, kTag).value_or(0);
  const int64_t total_tai = Doc<int64_t>(p, K::TongSoGoldCuaTai, kTag).value_or(0);
  const int64_t total_xiu = Doc<int64_t>(p, K::TongSoGoldCuaXiu, kTag).value_or(0);
  const int64_t own_tai = Doc<int64_t>(p, K::SoGoldNCDatTai, kTag).value_or(0);
  const int64_t own_xiu = Doc<int64_t>(p, K::SoGoldNCDatXiu, kTag).value_or(0);
  const int32_t t = Doc<int32_t>(p, K::ThoiGianDatCua, kTag).value_or(0);
  const std::vector<int64_t> dice = DocMang(p, K::MangKQXucXac, kTag);
  const CuaTaiXiu won = DocCuaKey(p, K::CuaVe, kTag).value_or(CuaTaiXiu::None);
  const int64_t people_tai = Doc<int64_t>(p, K::SoNguoiDatTai, kTag).value_or(0);
  const int64_t people_xiu = Doc<int64_t>(p, K::SoNguoiDatXiu, kTag).value_or(0);
  std::vector<CuaTaiXiu> history;
  for (int64_t wire : DocMang(p, K::MangLichSu, kTag)) {
    // An entry that is no side is logged and left out, and the rest of the history is kept.
    if (auto side = DocCua(wire)) {
      history.push_back(*side);
    } else {
      BoQua(kTag, "a history entry is no side");
    }
  }
  const bool waiting = Doc<bool>(p, K::DangDemNguocVanMoi, kTag).value_or(false);
  CuaKetQua = won;
  SoGoldToiThieu = Doc<int64_t>(p, K::SoGoldDatToiThieu, kTag).value_or(0);

  // Waiting with 5 seconds left, no dice and no winner is the countdown to the next round; with
  // dice and a winner it is the result. A reply that fits neither, such as waiting with 0 seconds
  // left, goes to the betting branch.
  if (waiting && t >= 1 && dice.empty() && won == CuaTaiXiu::None) {
    // The round is over and the next one is being counted down.
    setDemNguoc(t);
    if (XocDia) XocDia->Play("ResetBat");
    Hien(lblTongDiemKQ, false);
    Hien(sangcuaTai, false);
    Hien(sangcuaXiu, false);
    HienThongBaoBan("Ván mới bắt đầu sau");
    HienDongHo();
    // The result routine is stopped before the chips are cleared, so it does not go on working
    // with pools that are being emptied.
    DungKetQua();
    LamMoiChip();
  } else if (waiting && t >= 1 && !dice.empty() && won != CuaTaiXiu::None) {
    // The result is being shown.
    TienCuocTam = 0;
    setDemNguoc(t);
    HienXucXac(dice, Tag(kTag));
    Hien(lblTongDiemKQ, true);
    Hien(DealerXoc, false);
    Hien(lblDemNguocTime, false);
    Hien(XocDia, true);
    if (XocDia) XocDia->Play("TatBatXocDia");
    PhatTiengMoDia();
    HienHangDatCuoc(false);
    SangCuaVe();
    // The payout runs only when both sides have a count of at least one. Otherwise any routine
    // still running is stopped and the chips are simply removed.
    if (SoLuotCuocTheoCua(CuaTaiXiu::Tai) < 1 || SoLuotCuocTheoCua(CuaTaiXiu::Xiu) < 1) {
      DungKetQua();
      LamMoiChip();
    } else {
      DungKetQua();
      KetQuaDangChay = StartRoutine(TraKetQuaVanChoi(won));
    }
    HienThongBaoBan("Ván mới bắt đầu sau");
  } else {
    // Betting is open.
    setDemNguoc(t);
    if (XocDia) XocDia->Play("ResetBat");
    HienDongHo();
    Hien(lblTongDiemKQ, false);
    Hien(sangcuaTai, false);
    Hien(sangcuaXiu, false);
    DuocDatCuoc = true;
    DungKetQua();
  }

  HienTienCuocTam();
  Chu(lblIDVan, "#" + std::to_string(round));
  Chu(lblGoldNCDatTai, Tool_Format::Format_TienPhay(total_tai));
  Chu(lblGoldNCDatXiu, Tool_Format::Format_TienPhay(total_xiu));
  // With 5000 on Tai and nothing on Xiu, the bet becomes 5000 on Tai, its outline lights up and
  // the amount label of the Xiu side is hidden, as the player has a single side per round.
  if (own_tai > 0) {
    SoGoldDaDat = own_tai;
    CuaDaDat = CuaTaiXiu::Tai;
    Hien(lblSoTienDatXiu, false);
    Hien(vienChonCuaTai, true);
  }
  if (own_xiu > 0) {
    SoGoldDaDat = own_xiu;
    CuaDaDat = CuaTaiXiu::Xiu;
    Hien(lblSoTienDatTai, false);
    Hien(vienChonCuaXiu, true);
  }
  Chu(lblSoTienDatTai, Tool_Format::Format_TienPhay(own_tai));
  Chu(lblSoTienDatXiu, Tool_Format::Format_TienPhay(own_xiu));
  Chu(lblSoNgDatTai, Tool_Format::Format_TienPhay(people_tai));
  Chu(lblSoNgDatXiu, Tool_Format::Format_TienPhay(people_xiu));

  // The lobby controller does the switching when there is one; without it the panel turns itself
  // on.
  if (Panel_Controller* lobby = Panel_Controller::Instance()) {
    lobby->activePanelTaiXiu(true);
  } else {
    object().SetActive(true);
  }
  // Comes after the activation, because a panel that is still hidden gets no dots. The history was
  // read earlier with the other values and waited until now.
  if (IsActive()) TaoLichSuVanChoi(history);
  // Ends the loading wait for this reply whichever phase was chosen.
  core::LoadingWaits::Instance().EndReply(core::WaitChannel::kGame, Tag(kTag), "dice opened");
}

// --- Phases ---

void Panel_GameTaiXiu::DemNguocDatCuocTaiXiu(const EventData& e) {
  constexpr HanhDong kTag = HanhDong::DemNguocDatCuocTaiXiu;
  DuocDatCuoc = true;
  CuaDaDat = CuaTaiXiu::None;
  Hien(lblGoldThayDoi, false);
  Hien(lblThongbao, false);
  // Key 1 carries the seconds and key 2 the round. Without seconds the clock starts at 0 and stops
  // at the next Update; without a round the old number stays on the label.
  setDemNguoc(Doc<int32_t>(e.parameters, 1, kTag).value_or(0));
  if (auto round = Doc<int64_t>(e.parameters, 2, kTag)) {
    Chu(lblIDVan, "#" + std::to_string(*round));
  }
  // Must come before HienDongHo: the reset plays "ResetBat" on the dish, which HienDongHo then
  // hides in favour of the clock.
  LamMoiBan();
  HienDongHo();
}

void Panel_GameTaiXiu::DemNguocCaiCanCuaTaiXiu(int32_t seconds) {
  // Drops the stake that was not confirmed and closes betting. SoGoldDaDat and CuaDaDat are left
  // alone, since a confirmed bet still counts in this round.
  TienCuocTam = 0;
  DuocDatCuoc = false;
  HienHangDatCuoc(false);
  Hien(muitenxacnhan, false);
  HienThongBaoBan("Nhà cái cân cửa");
  setDemNguoc(seconds);
  HienDongHo();
}

void Panel_GameTaiXiu::HienDongHo() {
  // The clock takes the place of the dealer and the dish, so the three are switched together.
  Hien(DealerXoc, false);
  Hien(lblDemNguocTime, true);
  Hien(XocDia, false);
}

void Panel_GameTaiXiu::HienThongBaoBan(const std::string& text) {
  Chu(lblThongbao, text);
  Hien(lblThongbao, true);
}

void Panel_GameTaiXiu::LamMoiBan() {
  // Clears both the stake being chosen and the confirmed one, because this is the start of a new
  // round and nothing carries over from the last.
  TienCuocTam = 0;
  SoGoldDaDat = 0;
  CuaDangChon = CuaDaDat = CuaTaiXiu::None;
  DuocDatCuoc = true;
  HienHangDatCuoc(false);
  Hien(vienChonCuaTai, false);
  Hien(vienChonCuaXiu, false);
  for (const auto& label : {lblTongTienDat, lblGoldNCDatTai, lblGoldNCDatXiu, lblSoTienDatTai,
                            lblSoTienDatXiu, lblSoNgDatTai, lblSoNgDatXiu}) {
    Chu(label, "0");
  }
  if (XocDia) XocDia->Play("ResetBat");
  // The opening reply hides the amount label of the side the player did not bet on, so both are
  // brought back here.
  Hien(lblSoTienDatTai, true);
  Hien(lblSoTienDatXiu, true);
  Hien(sangcuaTai, false);
  Hien(sangcuaXiu, false);
  Hien(lblTongDiemKQ, false);
  LamMoiChip();
  TongCuaTaiTruoc = TongCuaXiuTruoc = 0;
}

void Panel_GameTaiXiu::LamMoiChip() {
  ChipTai.XoaChip();
  ChipXiu.XoaChip();
  // With the pools empty the next chip can start again at the first depth; otherwise the depth
  // would keep its value from the last round.
  ChipTai.DoSauChip = ChipXiu.DoSauChip = kDoSauChipDau;
}

void Panel_GameTaiXiu::HienHangDatCuoc(bool show) {
  Hien(listbtnDatCuoc, show);
  Hien(lblTongTienDat, show);
}

void Panel_GameTaiXiu::HienTienCuocTam() {
  Chu(lblTongTienDat, Tool_Format::Format_TienPhay(TienCuocTam));
}

void Panel_GameTaiXiu::HienMucCuoc() {
  for (size_t i = 0; i < dslblTienCuoc.size(); ++i) {
    // Labels and buttons share the index. With amounts {100, 0} and three labels, the first button
    // shows, the second is hidden and logged, and the third is hidden without a log line because
    // no amount was given for it.
    const bool has = i < DsMucCuoc.size() && DsMucCuoc[i] > 0;
    if (i < DsMucCuoc.size() && !has) {
      platform::LogWarning(kLogTag, "dice chip " + std::to_string(i + 1) + " of " +
                                        std::to_string(DsMucCuoc[i]) + " is not offered");
    }
    Chu(dslblTienCuoc[i], has ? Tool_Format::Format_TienChu(DsMucCuoc[i]) : "");
    Hien(dsNutMucCuoc[i], has);
  }
}

void Panel_GameTaiXiu::DungKetQua() { KetQuaDangChay.Stop(); }

// --- The clock ---

void Panel_GameTaiXiu::setDemNguoc(int32_t seconds) {
  // Starting a new countdown simply overwrites the running one; Update does the counting from
  // here.
  ThoiGianConLai = static_cast<float>(seconds);
  DangDemNguoc = true;
}

void Panel_GameTaiXiu::Update() {
  if (DangDemNguoc) {
    // The label is written before the end is tested. From 0.01 with a frame of 0.02 the time
    // becomes -0.01, that value is still shown, the flag goes off, and the next frame hides the
    // label.
    ThoiGianConLai -= static_cast<float>(world().clock().delta_time());
    Chu(lblDemNguocTime, std::to_string(GiayHienThi(ThoiGianConLai)));
  } else {
    Hien(lblDemNguocTime, false);
  }
  if (ThoiGianConLai <= 0) DangDemNguoc = false;
}

// --- The recent-results row ---

platform::engine::Object* Panel_GameTaiXiu::TaoCau(CuaTaiXiu side) {
  Object* dot =
      core::Tool::TaoDoiTuong(table::kLichSuTaiXiuPrefab, gridLichSu.get(), {1, 1, 1}, {0, 0, 0});
  if (!dot) return nullptr;
  // The icon is the sprite of the dot's first child. Any side but Tai gets the Xiu icon, so
  // ThemKetQuaLichSu checks the side before it asks for a dot.
  if (!dot->children().empty()) {
    if (auto* icon = dot->children().front()->GetComponent<platform::ui::Sprite>()) {
      icon->set_sprite_name(side == CuaTaiXiu::Tai ? "icon_Tai" : "icon_Xiu");
    }
  }
  return dot;
}

namespace {

std::vector<platform::engine::Object*> Cau(platform::engine::Object* row) {
  std::vector<platform::engine::Object*> dots;
  if (!row) return dots;
  for (auto* child : row->children()) {
    // A destroyed dot can still be among the children for a while. Without this test XepCau would
    // leave a place for the one just dropped.
    if (!child->destroyed()) dots.push_back(child);
  }
  return dots;
}

void TatBoCuc(platform::engine::Object& row) {
  // The dots are placed by hand, so the grid is switched off before it can move them to positions
  // of its own.
  if (auto* grid = row.GetComponent<platform::ui::Grid>()) grid->set_enabled(false);
  row.SetActive(true);
}

void ChayCauMoi(platform::engine::Object* dot) {
  if (!dot) return;
  if (auto* clips = dot->GetComponent<platform::ui::ClipAnimation>()) clips->Play("LSPingPongAni");
}

}  // namespace

void Panel_GameTaiXiu::TaoLichSuVanChoi(const std::vector<CuaTaiXiu>& results) {
  if (!gridLichSu) return;
  // The row is rebuilt from nothing, so opening the panel twice does not add the history twice.
  core::Tool::XoaDoiTuong(gridLichSu.get());
  TatBoCuc(*gridLichSu);
  Object* last = nullptr;
  float x = 0;
  for (CuaTaiXiu side : LichSuCau(results)) {
    if (Object* dot = TaoCau(side)) {
      dot->set_local_position({x, 0, 0});
      last = dot;
    }
    // Advances even when a dot could not be made, so the later ones keep their own places and a
    // gap remains.
    x += kKhoangCachCau;
  }
  // Only the newest result moves, which is the last dot that was made.
  ChayCauMoi(last);
}

void Panel_GameTaiXiu::ThemKetQuaLichSu(CuaTaiXiu side) {
  if (!gridLichSu) return;
  TatBoCuc(*gridLichSu);
  // The layout above is prepared in any case, but a value that is no playable side adds no dot and
  // drops none.
  if (!LaCuaChoi(side)) return;
  // With 20 dots the condition holds for the first one (0 + 20 <= 20) and 19 are left; with 19 it
  // does not hold and none goes.
  std::vector<Object*> dots = Cau(gridLichSu.get());
  // A full row drops its oldest dot first, so it never holds more than its twenty.
  for (size_t i = 0; i + kSoCauToiDa <= dots.size(); ++i) world().Destroy(dots[i]);
  Object* dot = TaoCau(side);
  // The new dot is created at the origin, on top of the oldest. Placing the whole row again moves
  // the remaining dots one step left and puts the new one at the end.
  XepCau();
  ChayCauMoi(dot);
}

void Panel_GameTaiXiu::XepCau() {
  float x = 0;
  for (Object* dot : Cau(gridLichSu.get())) {
    dot->set_local_position({x, 0, 0});
    x += kKhoangCachCau;
  }
}

std::vector<core::CuaTaiXiu> Panel_GameTaiXiu::CauHienThi() const {
  std::vector<CuaTaiXiu> sides;
  // The sides are read back from the icons on screen and not from stored results. A dot without a
  // sprite counts as Xiu.
  for (Object* dot : Cau(gridLichSu.get())) {
    const auto* icon = dot->children().empty()
                           ? nullptr
                           : dot->children().front()->GetComponent<platform::ui::Sprite>();
    sides.push_back(icon && icon->sprite_name() == "icon_Tai" ? CuaTaiXiu::Tai : CuaTaiXiu::Xiu);
  }
  return sides;
}

// --- The toast ---

void Panel_GameTaiXiu::ThongBaoNhanh(const std::string& text, float seconds) {
  // The previous toast is stopped first, or the end of its wait would hide the new text too early.
  ThongBaoDangChay.Stop();
  if (!IsActive()) {
    // A hidden panel cannot show its own box (it closed, or it was never opened): the app-wide
    // toast tells the player instead.
    core::Tool::ShowToast(text, seconds);
    return;
  }
  ThongBaoDangChay = StartRoutine(ChayThongBaoNhanh(text, seconds));
}

// Takes the text by value because the routine outlives the call that started it, and a reference
// could then point to a string that is gone.
platform::engine::Routine Panel_GameTaiXiu::ChayThongBaoNhanh(std::string text, float seconds) {
  Hien(PopupToast, true);
  Chu(lblContent, std::move(text));
  // When the routine is stopped during this wait the box is not hidden here; the next toast reuses
  // it, and OnEnable hides it at the next opening.
  co_await platform::engine::Wait(seconds);
  Hien(PopupToast, false);
}

// --- Closing ---

void Panel_GameTaiXiu::Close() {
  Panel_Controller* lobby = Panel_Controller::Instance();
  // Without a chosen amount or without a side there is nothing to confirm and the panel closes at
  // once. Otherwise it stays open until the player answers the box.
  if (TienCuocTam < 1 || CuaDangChon == CuaTaiXiu::None) {
    if (lobby) lobby->activePanelTaiXiu(false);
    return;
  }
  core::MessageBoxRequest box;
  box.text = std::string("Bạn chưa xác nhận đặt cửa [FFCC00FF]") +
             (CuaDangChon == CuaTaiXiu::Tai ? "Tài - " : "Xỉu - ") +
             Tool_Format::Format_TienPhay(TienCuocTam) + " Xu[-]\nBạn có muốn xác nhận đặt cửa?";
  box.title = platform::ui::Localize("XÁC NHẬN");
  box.show_close = true;
  box.cancel_label = platform::ui::Localize("Bỏ qua");
  box.ok_label = platform::ui::Localize("Xác nhận");
  // The box can outlive the panel, so both answers test this reference before they call back.
  Ref<Panel_GameTaiXiu> self(this);
  box.on_ok = [self] {
    if (self) self->XacNhanKhiDong();
  };
  box.on_cancel = [self] {
    if (self) self->HuyXacNhanKhiDong();
  };
  core::ShowMessageBox(kLogTag, std::move(box));
}

void Panel_GameTaiXiu::XacNhanKhiDong() {
  dang_dong_ = true;
  // The bet is confirmed before the panel is hidden, because hiding it runs OnDisable, which tells
  // the server that the player has left.
  ClickXacNhan();
  if (Panel_Controller* lobby = Panel_Controller::Instance()) lobby->activePanelTaiXiu(false);
}

void Panel_GameTaiXiu::HuyXacNhanKhiDong() {
  // OnDisable keeps the round's values, so a stake the player gave up is cleared here; otherwise
  // it would still be pending at the next opening.
  TienCuocTam = 0;
  CuaDangChon = CuaTaiXiu::None;
  if (Panel_Controller* lobby = Panel_Controller::Instance()) lobby->activePanelTaiXiu(false);
}

// --- The other views ---

void Panel_GameTaiXiu::AnCacManHinh(Object* shown) {
  // Exactly the view that is passed stays on and the others go off. An empty pointer hides all
  // four, since missing views are skipped.
  for (const auto& view : {Main, PanelLichSu, PanelXepHang, PanelTroGiup}) {
    if (view) view->SetActive(view.get() == shown);
  }
}

void Panel_GameTaiXiu::ClickTroGiup() { AnCacManHinh(PanelTroGiup.get()); }
void Panel_GameTaiXiu::ClickBackMain() { AnCacManHinh(Main.get()); }

}  // namespace lobby
