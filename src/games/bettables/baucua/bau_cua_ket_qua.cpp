// The Bau Cua opening: the dice, then the result sequence (collection to the banker, the banker's
// payment onto the winning spots, the split among the winners, balances, effects and voices) and
// the cleared board; the face counters and the history list.
#include <algorithm>
#include <optional>

#include "core/session/user_infor.h"
#include "core/tool.h"
#include "core/ui/hien.h"
#include "core/ui/sounds_manager.h"
#include "games/bettables/baucua/bau_cua_board.h"
#include "games/bettables/shared/dat_cua_util.h"
#include "games/bettables/shared/lich_su.h"
#include "games/bettables/shared/tra_chip.h"
#include "net/doc_khoa.h"
#include "net/send_data.h"
#include "platform/engine/random.h"
#include "platform/engine/world.h"
#include "platform/localization/localization.h"
#include "platform/services/json_record.h"
#include "platform/ui/anim/animation.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "table/effects/hieu_ung_tra_tien.h"

namespace games::bettables {

using core::UserInfor;
using K = net::ThamSoBanChoiBauCua;

namespace {

// Where a seat's amount stands, from its seat's middle (board units): the shared rule raises the
// user's onto Ga's spot and stands the left column's seats' beside them, on the spots' strips of
// face, pot and stake (the left column holds them outside, next to the seats). Here the user's
// stands right of his seat, under the triple, and the left seats' over their spots' landing
// areas, past the strips; the others keep the shared place.
std::optional<platform::engine::Vec3> ChoTienBauCua(int32_t client, platform::engine::Vec3 at) {
  if (client == 0) return platform::engine::Vec3{200, 20, 0};
  if (at.x < -400) return platform::engine::Vec3{300, 0, 0};
  return std::nullopt;
}

void DatChoTien(Player_TaiXocBau& seat) {
  table::HieuUngTraTien* effect = seat.hieuUngTraTien.get();
  platform::engine::Object* panel = effect ? effect->PanelValue.get() : nullptr;
  if (!panel) return;
  const auto to = ChoTienBauCua(seat.ViTriClient, seat.object().local_position());
  if (!to) return;
  const float scale = seat.TyLeHieuUngTien();
  // The label rises kTienBay (effect units) from its panel, starting at its x offset.
  panel->set_local_position({to->x / scale - effect->xoffset,
                             (to->y - table::NguoiChoi_Chinh::kTienBay * scale) / scale, 0});
}

}  // namespace

void BauCuaBoardController::MoBat(const table::EventData& e) {
  constexpr HanhDong kTag = HanhDong::MoBat;
  const auto& p = e.parameters;
  DsCuaThang = DocMang(p, K::MangKetQua, kTag);
  ThongBaoNhanh(platform::ui::Localize("mobat"), 1);
  Phat(&core::Sounds_Manager::MoDia);
  const auto dice = DocMang(p, K::MangXucXac, kTag);
  if (dice.size() < xx.size()) BoQua(kTag, "fewer than three dice: only those given are shown");
  for (size_t i = 0; i < std::min(dice.size(), xx.size()); ++i) {
    if (xx[i]) xx[i]->set_sprite_name("icon_xx" + std::string(TenMatXucXac(dice[i])));
  }
  KetQuaMoBat kq;
  kq.MangLichSu = DocMang(p, K::MangLichSu, kTag);
  kq.KetQuaVanTruoc = DocMang(p, K::KetQuaVanTruoc, kTag);
  kq.IdNgLamCai = Doc<int32_t>(p, K::IdNguoiLamCai, kTag).value_or(-1);
  const auto ids = DocMang(p, K::DSIDNguoiChoi, kTag);
  kq.DsTienNC = DocMang(p, K::DSMangTienGold, kTag);
  kq.DSTienThangCua = DocMang(p, K::MangTienGoldThang, kTag);
  const size_t n = std::min({ids.size(), kq.DsTienNC.size(), kq.DSTienThangCua.size()});
  if (n < ids.size() || n < kq.DsTienNC.size() || n < kq.DSTienThangCua.size()) {
    BoQua(kTag, "per-player arrays of unequal length: whole entries only");
  }
  for (size_t j = 0; j < n; ++j) kq.DsIdNgChoi.push_back(static_cast<int32_t>(ids[j]));
  kq.DsTienNC.resize(n);
  kq.DSTienThangCua.resize(n);
  if (const auto text = Doc<std::string>(p, K::DSKetQua, kTag)) {
    if (auto records = platform::services::ReadJson<std::vector<core::KetQuaCuaBauCua>>(*text)) {
      kq.records = std::move(*records);
    } else {
      BoQua(kTag, "result records that do not parse: no chips paid");
    }
  }
  kq.tienthangthuacai = Doc<int64_t>(p, K::TienGoldThangThuaCuaCai, kTag).value_or(0);
  const int32_t banker = kq.IdNgLamCai;
  const std::vector<int32_t> settled = kq.DsIdNgChoi;
  routineKetQua = StartRoutine(TraKetQuaVanChoi(std::move(kq)));
  for (int32_t id : settled) {
    if (Player_TaiXocBau* seat = Ghe(id)) seat->SetOwner(id == banker);
  }
}

platform::engine::Routine BauCuaBoardController::TraKetQuaVanChoi(KetQuaMoBat kq) {
  co_await platform::engine::Wait(1);
  // Collect.
  SetLichSu(kq.MangLichSu, kq.KetQuaVanTruoc);
  for (int64_t spot : DsCuaThang) {
    if (const auto i = ViTriCuaBauCua(spot)) Hien(Cuas[*i].Lt, true);
  }
  if (XocBat) XocBat->Play("TatBat");
  Hien(Bat, false);
  const std::vector<Cua> losing = LayCuaThua(DsCuaThang);
  const Vec3 banker = kq.IdNgLamCai == -1 ? ViTriNhaCai : DiemNguoi(kq.IdNgLamCai, kDiemTraVe);
  bool collected = false;
  for (Cua spot : losing) {
    if (LaySoChipCua(static_cast<int64_t>(spot)) > 0) collected = true;
    table::ChipCuaDat* pool = DanhSachChipCua(static_cast<int64_t>(spot));
    if (!pool) continue;
    for (auto& chip : pool->DanhSach) {
      if (chip && chip->active_self()) BayChipDi(chip.get(), banker);
    }
  }
  if (collected) Phat(&core::Sounds_Manager::allin);
  co_await platform::engine::Wait(1);

  // The banker pays onto each winning spot from the pool of the losing spot of the same index.
  bool paid = false;
  for (size_t i = 0; i < kq.records.size(); ++i) {
    const auto w = static_cast<int64_t>(kq.records[i].CuaKq);
    const int32_t n = LaySoChipCua(w);
    if (i >= losing.size()) {
      BoQua(HanhDong::MoBat, "a result record without a losing spot to pay from: no chips");
      continue;
    }
    table::ChipCuaDat* pay = LayChipCua(n, static_cast<int64_t>(losing[i]));
    table::ChipCuaDat* own = DanhSachChipCua(w);
    if (pay && own && own->DemChip >= 1 && n >= 1) {
      TraChipLenCua(*pay, *own, n, banker, [this, w] { return DiemRoiChip(w, world().random()); });
    }
    if (n > 0) paid = true;
  }
  if (paid) Phat(&core::Sounds_Manager::allin);
  co_await platform::engine::Wait(2);

  // The winners take their shares of both piles.
  for (size_t i = 0; i < kq.records.size(); ++i) {
    const core::KetQuaCuaBauCua& record = kq.records[i];
    const auto w = static_cast<int64_t>(record.CuaKq);
    table::ChipCuaDat* own = DanhSachChipCua(w);
    if (!own || i >= losing.size()) continue;
    const int32_t shown = LaySoChipCua(w);
    table::ChipCuaDat* pay = LayChipCua(shown, static_cast<int64_t>(losing[i]));
    // A winner's chips go only in pairs with the paid ones: no paid pool, nothing moves.
    if (!pay) continue;
    std::vector<Vec3> targets;
    for (int32_t uid : record.DsIdThangCua) targets.push_back(DiemNguoi(uid, kDiemThangKhongGhe));
    ChiaChipChoNguoi(*own, pay, shown, targets);
  }
  if (paid) Phat(&core::Sounds_Manager::allin);
  UserInfor& user = UserInfor::getInst();
  for (size_t j = 0; j < kq.DsIdNgChoi.size(); ++j) {
    const int32_t x = kq.DsIdNgChoi[j];
    const int64_t won = kq.DSTienThangCua[j];
    if (x == user.Uid) {
      user.ThietLapTien(kq.DsTienNC[j]);
      PhatGiongKetQua(won);
    }
    Player_TaiXocBau* seat = Ghe(x);
    if (!seat) continue;
    if (x != kq.IdNgLamCai) {
      if (won != 0) {
        seat->HienWinLight(true);
        DatChoTien(*seat);
        HienTienGhe(*seat, won, seat->object().position());
      }
    } else if (kq.tienthangthuacai != 0) {
      DatChoTien(*seat);
      HienTienGhe(*seat, kq.tienthangthuacai, seat->object().position());
    }
  }
  CapNhatTienNguoiChoi(kq.DsTienNC, kq.DsIdNgChoi);
  co_await platform::engine::Wait(2.5f);
  for (int32_t x : kq.DsIdNgChoi) {
    if (Player_TaiXocBau* seat = Ghe(x)) seat->HienWinLight(false);
  }
  ResetBatDauCuoc();
}

// --- History ---

void BauCuaBoardController::SetLichSu(std::span<const int64_t> counts,
                                      std::span<const int64_t> last) {
  if (last.empty()) return;
  if (counts.size() < lblLs.size()) {
    BoQua(HanhDong::MoBat, "fewer than six face counts: only those given are shown");
  }
  for (size_t i = 0; i < std::min(counts.size(), lblLs.size()); ++i) {
    const std::string text = std::to_string(counts[i]);
    if (lblLs[i]) lblLs[i]->set_text(text);
    if (lblLsNgoai[i]) lblLsNgoai[i]->set_text(text);
  }
  if (last.size() != 3) return;
  for (size_t i = 0; i < 3; ++i) {
    if (sprLs[i]) sprLs[i]->set_sprite_name("bg_" + std::string(TenMatXucXac(last[i])));
  }
}

void BauCuaBoardController::ClickXemListLichSu() {
  Hien(DanhSachLichSu, true);
  net::SendData::XemLichSuBauCua();
}

void BauCuaBoardController::ClickTatListLichSu() {
  Hien(DanhSachLichSu, false);
  if (ListLichSu) core::Tool::XoaDoiTuong(ListLichSu.get());
}

void BauCuaBoardController::SetListLichSuBauCua(const table::OperationResponse& r) {
  constexpr HanhDong kTag = HanhDong::XemLichSuBauCua;
  std::vector<LichSuBauCuaTomCa> list;
  if (const auto text = Doc<std::string>(r.parameters, 1, kTag)) {
    if (auto records = platform::services::ReadJson<std::vector<LichSuBauCuaTomCa>>(*text)) {
      list = std::move(*records);
    } else {
      BoQua(kTag, "a history that does not parse: shown empty");
    }
  }
  // Each reply shows its own rows only, also when two replies come while the list is open.
  if (ListLichSu) core::Tool::XoaDoiTuong(ListLichSu.get());
  Hien(lichsuvantrc, list.empty());
  if (list.empty() || !ListLichSu) return;
  int k = 0;
  for (auto it = list.rbegin(); it != list.rend(); ++it, ++k) {
    Object* row = core::Tool::TaoDoiTuong(kMauLichSu, ListLichSu.get(), {1, 1, 1},
                                          {-180, 460.f - 75.f * static_cast<float>(k), 0});
    if (!row) continue;
    auto* item = row->GetComponent<ItemLichSuTomCuaCa>();
    if (!item) continue;
    if (k == 0) {
      for (auto* bg : {item->nenLs1.get(), item->nenLs2.get(), item->nenLs3.get()}) {
        if (bg) bg->set_color({0.047f, 0.9098f, 0.984f, 1});
      }
    }
    const std::vector<int64_t> faces(it->Listketqua.begin(), it->Listketqua.end());
    item->init(faces);
  }
  if (auto* panel = ListLichSu->GetComponent<platform::ui::Panel>()) panel->clip_offset = {0, 0};
  ListLichSu->set_local_position({0, 0, 0});
  if (auto* view = ListLichSu->GetComponent<platform::ui::ScrollView>()) view->ResetPosition();
}

}  // namespace games::bettables
