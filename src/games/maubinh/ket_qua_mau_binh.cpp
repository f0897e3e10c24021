// The Mau Binh tables at a hand's end: the result response and its chi-by-chi comparison, the
// settlement, and the instant win that ends a deal or an arrangement; in the ace-chi table also
// the totals, the sweep and the aces after the comparison.
//
// Every routine reaches its last step whatever the server left out: a player whose entry is
// missing is passed over (with a log line), the waits stay as they are, and the settlement, the
// user's gold and the 5 s clear always come.
#include "games/maubinh/ket_qua_mau_binh.h"

#include <algorithm>
#include <limits>

#include "core/session/user_infor.h"
#include "core/tool_format.h"
#include "core/ui/sounds_manager.h"
#include "games/maubinh/ban_choi_mau_binh.h"
#include "net/tham_so.h"
#include "platform/engine/world.h"
#include "platform/localization/localization.h"
#include "platform/ui/label.h"
#include "table/card/item_la_bai.h"
#include "table/effects/dong_ho_dem_nguoc.h"
#include "table/effects/hieu_ung_tra_tien.h"
#include "table/effects/quan_ly_hieu_ung.h"
#include "table/effects/quan_ly_hieu_ung_ban.h"

namespace games::maubinh {

using core::UserInfor;
using net::HanhDong;
using platform::engine::Wait;
using platform::messaging::ParameterTable;
using table::HieuUng;
using Vec3 = platform::engine::Vec3;

namespace {

// Each tag names the server message being read. The decoders pass it to every read, so a log line
// for a skipped entry says which message came up short.
constexpr HanhDong kKQ = HanhDong::TinhKetQua;
constexpr HanhDong kEnd = HanhDong::KetThucVanDau;
constexpr HanhDong kWin = HanhDong::EarlyWin;
constexpr Vec3 kGoc{0, 0, 0};

// The parameter tables are keyed by a byte, while each message has its own key enum. The cast is
// unchecked, so an enum value above 255 would wrap to another key.
template <class E>
uint8_t K(E k) {
  return static_cast<uint8_t>(k);
}
// A missing or mistyped key becomes an empty list. Loops over it then do nothing and reads by
// index find no entry, so the routines need no separate case for an absent list. MangLong and Hang
// do the same for their types.
std::vector<int32_t> Mang(const ParameterTable& p, uint8_t key, HanhDong tag) {
  return DocMang(p, key, tag).value_or(std::vector<int32_t>{});
}
std::vector<int64_t> MangLong(const ParameterTable& p, uint8_t key, HanhDong tag) {
  return DocMangLong(p, key, tag).value_or(std::vector<int64_t>{});
}
HangBai Hang(const ParameterTable& p, uint8_t key, HanhDong tag) {
  return DocHangBai(p, key, tag).value_or(HangBai{});
}
bool Co(const std::vector<int32_t>& ids, int32_t id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}
// Gives the position of the first match. The server's lists run in parallel, so this position also
// finds the player's gold, total or kind in the other lists of the same message.
std::optional<size_t> ViTriCua(const std::vector<int32_t>& ids, int32_t id) {
  const auto it = std::find(ids.begin(), ids.end(), id);
  if (it == ids.end()) return std::nullopt;
  return static_cast<size_t>(it - ids.begin());
}
// Negates a chi count without overflow. The smallest 32-bit value has no positive twin, so it
// becomes 2147483647 instead; any other value just changes sign, 3 giving -3.
int32_t Am(int32_t v) { return v == std::numeric_limits<int32_t>::min() ? -(v + 1) : -v; }

// The chi counts of the results box in the ace-chi table.
std::string ChiText(int64_t t, bool blank_before_plus = false) {
  // Zero goes with the losses: 0 gives a red "0 chi" and -4 a red "-4 chi", the minus coming from
  // the number itself. From 1 up the text is yellow with an explicit plus, as in "+5 chi".
  if (t < 1) return "[FF0000FF]" + std::to_string(t) + " chi[-]";
  return std::string(blank_before_plus ? " " : "") + "[FBD603FF]+" + std::to_string(t) + " chi[-]";
}

void PhatRandom(std::string_view name, int count) {
  if (auto* sounds = core::Sounds_Manager::Instance()) {
    core::Sounds_Manager::Play(sounds->PlayRandom(name, count));
  }
}
// The swept user's jingle: the 13th of the numbered clips, when there is one.
void PhatBiSapLang() {
  auto* sounds = core::Sounds_Manager::Instance();
  if (sounds && sounds->Nhac.size() > 12) core::Sounds_Manager::Play(sounds->Nhac[12]);
}

// For members that point to a widget rather than to its object. An unset reference is passed over,
// so a template without that part still works.
template <class W>
void Hien(const platform::engine::Ref<W>& w, bool on) {
  if (w) w->object().SetActive(on);
}

}  // namespace

// --- Decoding ---

std::optional<BaChi> BaChiCua(const HangBai& chi1, const HangBai& chi2, const HangBai& chi3,
                              size_t i, HanhDong tag) {
  // The server groups cards by chi first and by player second. This turns them round: index i is
  // read in all three lists to gather one player's hand.
  const HangBai* rows[3] = {&chi1, &chi2, &chi3};
  BaChi out;
  for (size_t k = 0; k < 3; ++k) {
    // A list may be too short for this player or hold an empty row for them. Either one rejects
    // the whole hand, so callers never lay out a hand with only some of its chi.
    if (i >= rows[k]->size() || !(*rows[k])[i]) {
      BoQua(tag, "a player's chi missing (short or null rows): that player's cards are skipped");
      return std::nullopt;
    }
    out[k] = *(*rows[k])[i];
  }
  return out;
}

// The lists of one group are parallel: entry i of the cards, kinds and totals belongs to entry i
// of that group's ids. Lengths are not compared here. Each later read checks its own index, so a
// short list costs only the players beyond its end.
KetQuaSoChi DocKetQuaSoChi(const ParameterTable& p, bool chi_at) {
  using T = net::ThamSoTinhKetQuaMauBinh;
  KetQuaSoChi kq;
  const auto texts = Doc<std::vector<std::string>>(p, K(T::DSTinhKQMauBinh), kKQ);
  if (texts && texts->size() != 3) BoQua(kKQ, "not three comparison records");
  // Only the first three records are read, and a bad one is dropped without giving up the others.
  // The comparison then shows fewer chi but still runs to its end.
  for (size_t s = 0; texts && s < texts->size() && s < 3; ++s) {
    auto record = platform::services::ReadJson<TinhKQMauBinh>((*texts)[s]);
    if (!record) {
      BoQua(kKQ, "a comparison record that does not decode: " + record.error().ToString());
      continue;
    }
    // The chi number later indexes ThuTuChi and the rows of the results box, which have three
    // entries each and are not checked there. This test is what keeps those accesses in range.
    if (record->SoChi < 0 || record->SoChi > 2) {
      BoQua(kKQ, "a comparison record whose chi is outside 0..2");
      continue;
    }
    kq.dskqmaubinh.push_back(std::move(*record));
  }
  kq.dsidnc = Mang(p, K(T::DSIDNC), kKQ);
  kq.baichi1 = Hang(p, K(T::DSBaiChi1), kKQ);
  kq.baichi2 = Hang(p, K(T::DSBaiChi2), kKQ);
  kq.baichi3 = Hang(p, K(T::DSBaiChi3), kKQ);
  kq.DSSoChiKQ = Mang(p, K(T::DSTongSoChiThangThua), kKQ);
  // Absent when nobody is set apart.
  if (p.Has(K(T::DSIDLung))) {
    kq.DSIDLung = Mang(p, K(T::DSIDLung), kKQ);
    kq.chi1Lung = Hang(p, K(T::DSBaiChi1Lung), kKQ);
    kq.chi2Lung = Hang(p, K(T::DSBaiChi2Lung), kKQ);
    kq.chi3Lung = Hang(p, K(T::DSBaiChi3Lung), kKQ);
  }
  if (p.Has(K(T::DSIDToiTrang))) {
    kq.DSIDToiTrang = Mang(p, K(T::DSIDToiTrang), kKQ);
    kq.chi1ToiTrang = Hang(p, K(T::DSBaiChi1ToiTrang), kKQ);
    kq.chi2ToiTrang = Hang(p, K(T::DSBaiChi2ToiTrang), kKQ);
    kq.chi3ToiTrang = Hang(p, K(T::DSBaiChi3ToiTrang), kKQ);
    kq.DSKieuToiTrang = Mang(p, K(T::DSKieuToiTrang), kKQ);
  }
  if (!chi_at) return kq;
  kq.dstatcaid = Mang(p, K(T::DSIDTatCaNC), kKQ);
  kq.DSTongChiThangThuaKhiSo = Mang(p, K(T::DSTongChiThangThuaKhiSo), kKQ);
  // -1 stands for no sweep, and the routines compare against exactly this value. A missing key
  // therefore means that nobody swept.
  kq.IDSapLang = Doc<int32_t>(p, K(T::IDSapLang), kKQ).value_or(-1);
  kq.hesosap = Doc<int32_t>(p, K(T::HeSoSapLang), kKQ).value_or(0);
  kq.dsKieuThangMauBinh = Mang(p, K(T::DSKieuThangMauBinh), kKQ);
  kq.cotinhat = Doc<bool>(p, K(T::CoTinhAt), kKQ).value_or(false);
  kq.DSSoChiAt = Mang(p, K(T::DSSoChiAt), kKQ);
  return kq;
}

KetQuaVanDau DocKetQuaVanDau(const ParameterTable& p, bool chi_at) {
  using T = net::ThamSoKetThucVanDauMauBinh;
  KetQuaVanDau kq;
  kq.dsid = Mang(p, K(T::DSIDNC), kEnd);
  kq.dsKieuThangMauBinh = Mang(p, K(T::DSKieuThangMauBinh), kEnd);
  kq.dsTongSoChiThangThua = Mang(p, K(T::DSTongSoChiThangThua), kEnd);
  kq.dsSoGoldThangThua = MangLong(p, K(T::DSSoGoldThangThua), kEnd);
  kq.dsSoGoldTongNC = MangLong(p, K(T::DSSoGoldTongNC), kEnd);
  kq.DSIDBiDanhSap3Chi = Mang(p, K(T::DSIDBiDanhSap3Chi), kEnd);
  // The ace-chi table shows its sweep after the comparison, before the settlement arrives, so the
  // settlement message is read for a sweep only on the plain table.
  if (!chi_at) {
    kq.IDSapLang = Doc<int32_t>(p, K(T::IDSapLang), kEnd).value_or(-1);
    kq.hesosap = Doc<int32_t>(p, K(T::HeSoSapLang), kEnd).value_or(0);
  }
  return kq;
}

// Here too index i means the same player in every list, with dsidwin giving the ids. The list can
// also hold players whose kind is Lung or SapLang, which GheToiTrang tells apart.
KetQuaToiTrang DocKetQuaToiTrang(const ParameterTable& p, bool chi_at) {
  using T = net::ThamSoEarlyWinMauBinh;
  KetQuaToiTrang kq;
  kq.dsidwin = Mang(p, K(T::DSIDNC), kWin);
  kq.baichi1 = Hang(p, K(T::DSBaiChi1), kWin);
  kq.baichi2 = Hang(p, K(T::DSBaiChi2), kWin);
  kq.baichi3 = Hang(p, K(T::DSBaiChi3), kWin);
  kq.kieutoitrang = Mang(p, K(T::DSKieuToiTrang), kWin);
  kq.tongchithangthua = Mang(p, K(T::DSTongSoChiThangThua), kWin);
  kq.luathang = MangLong(p, K(T::DSSoGoldThangThua), kWin);
  kq.dslua = MangLong(p, K(T::DSSoGoldTongNC), kWin);
  kq.hesosap = Doc<int32_t>(p, K(T::HeSoSapLang), kWin).value_or(0);
  kq.IDSapLang = Doc<int32_t>(p, K(T::IDSapLang), kWin).value_or(-1);
  if (!chi_at) return kq;
  kq.DSTongChiTruocKhiTinhAt = Mang(p, K(T::DSTongChiTruocKhiTinhAt), kWin);
  kq.cotinhat = Doc<bool>(p, K(T::CoTinhAt), kWin).value_or(false);
  kq.DSSoChiAt = Mang(p, K(T::DSSoChiAt), kWin);
  return kq;
}

// --- Helpers ---

void BanChoi_MauBinh::XepXongVaBai(NguoiChoi_MauBinh& seat, const BaChi& bai, bool faceDown) {
  seat.PlayClip(NguoiChoi_MauBinh::kXepXong);
  seat.SetUserName(seat.TenHienThi);
  seat.SetCards(bai[0], bai[1], bai[2], faceDown);
}

void BanChoi_MauBinh::DongKetQua(int row, const std::string& title, const std::string& text) {
  // The row must be 0, 1 or 2, as it indexes both label arrays unchecked. Text and title are
  // handled separately, so a missing label does not hide its partner.
  const size_t r = static_cast<size_t>(row);
  if (lblkqchi[r]) {
    lblkqchi[r]->set_text(text);
    lblkqchi[r]->object().SetActive(true);
  }
  if (lblTDchi[r]) {
    lblTDchi[r]->set_text(title);
    lblTDchi[r]->object().SetActive(true);
  }
}

void BanChoi_MauBinh::BatDauHienKetQua() {
  // The flag and the time together mark the start of the result display that ends in the clear.
  // The routines call this as their last step, so the delay counts from the finished display and
  // not from the server's message.
  DangHienKetQua = true;
  ThoiDiemHienKetQua = world().clock().time();
}

// There are three views. A sweeping user gets the table's winning effect, a swept user the losing
// one, and a user outside ids sees only the effects on the seats. The factor is shown as text, so
// heso 4 reads "x4".
void BanChoi_MauBinh::HienSapLang(const std::vector<int32_t>& ids, int32_t sweeper, int32_t heso,
                                  int64_t amount, bool others_first) {
  const int32_t user = UserInfor::getInst().Uid;
  const std::string factor = "x" + std::to_string(heso);
  if (sweeper == user) {
    NguoiChoi_MauBinh* mine = GheMinh();
    auto others = [&] {
      // The sweeper is skipped because here that is the user, whose win is shown by the table's
      // effect and not by the seat's.
      for (const int32_t id : ids) {
        if (id == sweeper) continue;
        if (NguoiChoi_MauBinh* seat = Ghe(id)) seat->ChayHieuUngSapLang(false, heso);
      }
    };
    if (others_first) others();
    if (mine && QLHieuUngBan) {
      QLHieuUngBan->ChayHieuUng(HieuUng::SapLang, amount, mine->object().position(), kGoc);
    }
    if (mine && lblHeSoSapLangThang) {
      lblHeSoSapLangThang->set_text(core::Tool_Format::ChuyenMauChu(factor, core::MauChu::Vang));
    }
    // The plain table plays the prize clip even without the user's seat.
    if (mine || !others_first) Phat(&core::Sounds_Manager::nhanqua);
    if (!others_first) others();
    return;
  }
  for (const int32_t id : ids) {
    // The user is left out as well: their loss is shown below by the table's effect, and running
    // the seat's effect too would show it twice.
    if (id == sweeper || id == user) continue;
    if (NguoiChoi_MauBinh* seat = Ghe(id)) seat->ChayHieuUngSapLang(false, heso);
  }
  if (NguoiChoi_MauBinh* seat = Ghe(sweeper)) seat->ChayHieuUngSapLang(true, heso);
  // An observer stops here, having seen the seats' effects. The losing effect, its factor and the
  // jingle are for a user who is one of the swept players.
  if (!Co(ids, user)) return;
  if (QLHieuUngBan) {
    QLHieuUngBan->ChayHieuUng(HieuUng::SapLangThua, amount, kGoc, kGoc);
    QLHieuUngBan->object().SetActive(true);
  }
  if (lblHeSoSapLangThua) {
    lblHeSoSapLangThua->set_text(core::Tool_Format::ChuyenMauChu(factor, core::MauChu::Den));
  }
  PhatBiSapLang();
}

// Settles the user's own result so that the amount appears in one place. On the plain table a gain
// of 500 without a sweep goes to the table's effect and the seat gets 0; with a sweep the seat
// gets 500 and no further effect runs. The ace-chi table gives the seat 0 in both cases.
void BanChoi_MauBinh::KetQuaMinh(int32_t total, int kind, int64_t gold, bool swept) {
  NguoiChoi_MauBinh* mine = GheMinh();
  auto table_effect = [&] {
    // The factor labels are emptied even when no effect follows, so that an "x4" written by
    // HienSapLang does not stay beside a later win or loss.
    if (lblHeSoSapLangThang) lblHeSoSapLangThang->set_text("");
    if (lblHeSoSapLangThua) lblHeSoSapLangThua->set_text("");
    if (!QLHieuUngBan || gold == 0) return;
    QLHieuUngBan->ChayHieuUng(gold > 0 ? HieuUng::Thang : HieuUng::Thua, gold, kGoc, kGoc);
  };
  // A result of exactly 0 plays a losing clip, since only a positive amount counts as a win. The
  // number is how many clips there are to choose from, 9 for a win and 4 for a loss.
  PhatRandom(gold > 0 ? "Thang" : "Thua", gold > 0 ? 9 : 4);
  if (ChiAt()) {
    if (mine) mine->ThietLapKetQuaCuoi(total, kind, 0);
    table_effect();
    return;
  }
  if (!swept && gold != 0) {
    table_effect();
    if (mine) mine->ThietLapKetQuaCuoi(total, kind, 0);
  } else if (mine) {
    mine->ThietLapKetQuaCuoi(total, kind, gold);
  }
}

// Empties a holder of dealt cards without taking anything that belongs to a seat or to the
// arranging panel. The widgets to keep are gathered first, then each child of the holder is tested
// against them.
void BanChoi_MauBinh::XoaBaiChiaTam(Object* holder) {
  if (!holder) return;
  std::vector<const Object*> kept;
  for (NguoiChoi_MauBinh* seat : CacGhe()) {
    kept.push_back(&seat->object());
    for (const auto& item : seat->ListCardItems) {
      if (item) kept.push_back(&item->object());
    }
  }
  if (_arrangeObj) kept.push_back(&_arrangeObj->object());
  for (Object* child : holder->children()) {
    // A child is spared if it is a kept object or an ancestor of one, because destroying an
    // ancestor would take the kept widget with it.
    const bool holds = std::any_of(kept.begin(), kept.end(), [child](const Object* o) {
      return o == child || o->IsChildOf(*child);
    });
    if (holds) {
      BoQua(kWin, "a seat's or the panel's widget under a dealt-card holder: kept");
      continue;
    }
    world().Destroy(child);
  }
}

// --- The result response and the comparison ---

void BanChoi_MauBinh::Respon_TinhKetQuaVanChoi(const table::OperationResponse& r) {
  // Read first: a result that names nobody would end the arranging and leave "computing the
  // result" up for the rest of the hand.
  KetQuaSoChi kq = DocKetQuaSoChi(r.parameters, ChiAt());
  if (kq.dsidnc.empty() && kq.DSIDLung.empty() && kq.DSIDToiTrang.empty()) {
    BoQua(kKQ, "a result that names no player; the table is left as it is");
    return;
  }
  DungDongHoKetQua();
  HienNut(btnBinhLai, false);
  HienPanel(false);
  AnKetQuaChi();
  BatDongHoXepBai(-1);
  // Players set apart as mis-set are finished here, before the comparison starts: cards face up,
  // then the mark. They need no turn in the walk, which follows dsidnc.
  for (size_t i = 0; i < kq.DSIDLung.size(); ++i) {
    NguoiChoi_MauBinh* seat = Ghe(kq.DSIDLung[i]);
    if (!seat) continue;
    const auto bai = BaChiCua(kq.chi1Lung, kq.chi2Lung, kq.chi3Lung, i, kKQ);
    if (!bai) continue;
    XepXongVaBai(*seat, *bai, false);
    seat->AnHetBai();
    seat->ThietLapLung();
  }
  for (size_t i = 0; i < kq.DSIDToiTrang.size(); ++i) {
    NguoiChoi_MauBinh* seat = Ghe(kq.DSIDToiTrang[i]);
    if (!seat) continue;
    const auto bai = BaChiCua(kq.chi1ToiTrang, kq.chi2ToiTrang, kq.chi3ToiTrang, i, kKQ);
    const auto kieu = At(kq.DSKieuToiTrang, i, kKQ);
    // Both the cards and the kind must be there. With only one of them the seat stays as it was,
    // rather than showing a win without its hand or a hand without its name.
    if (!bai || !kieu) continue;
    XepXongVaBai(*seat, *bai, false);
    seat->SetToiTrang(*kieu);
    SauSetToiTrang(*seat);
  }
  const int32_t user = UserInfor::getInst().Uid;
  // The label goes up only when none of the three groups names the user, so a user with a result
  // of their own is not told that it is still being computed.
  if (!Co(kq.dsidnc, user) && !Co(kq.DSIDLung, user) && !Co(kq.DSIDToiTrang, user)) {
    HienNut(lblDangTinhKQ, true);
  }
  // A display of an earlier hand must not clear this one.
  DangHienKetQua = false;
  // The previous comparison must stop before the new one starts, or two walks would open and dim
  // the same seats in turn. The record is moved into the routine and must not be read here
  // afterwards.
  StopRoutine(SoChiDangChay);
  SoChiDangChay = StartRoutine(HieuUngSoChi(std::move(kq)));
}

platform::engine::Routine BanChoi_MauBinh::HieuUngSoChi(KetQuaSoChi kq) {
  const int32_t user = UserInfor::getInst().Uid;
  // This refers to the routine's own copy of the record, which lives in its frame, so it stays
  // valid across the waits. It ends with the move into SauSoChi and is not used after that.
  const std::vector<int32_t>& ids = kq.dsidnc;
  const size_t n = ids.size();
  for (size_t i = 0; i < n; ++i) {
    NguoiChoi_MauBinh* seat = Ghe(ids[i]);
    if (!seat) continue;
    const auto bai = BaChiCua(kq.baichi1, kq.baichi2, kq.baichi3, i, kKQ);
    if (!bai) continue;
    if (ChiAt()) seat->ResetAll();
    // The cards are laid face down here; each chi is opened when its turn comes in the walk below.
    XepXongVaBai(*seat, *bai, true);
    seat->AnHetBai();
  }
  bool user_walk = Co(ids, user);
  // Reading the first id is safe because user_walk is true only if the list holds at least the
  // user.
  if (user_walk && ids.front() != user) {
    // Every pairing's count is the first id's: shown as the user's, it would be wrong.
    BoQua(kKQ, "the user compared but not first: shown as to an observer");
    user_walk = false;
  }
  auto dim_all = [&] {
    for (const int32_t id : ids) {
      NguoiChoi_MauBinh* seat = Ghe(id);
      if (!seat) continue;
      seat->AnHetBai();
      Hien(seat->nendiem, false);
    }
  };
  // The back chi first: the records are walked from the last to the first.
  const std::vector<TinhKQMauBinh> records(kq.dskqmaubinh.rbegin(), kq.dskqmaubinh.rend());
  for (const TinhKQMauBinh& rec : records) {
    const int c = rec.SoChi;
    // Turns the server's chi index into the number shown. With ThuTuChi at 3, 2, 1, index 2 is
    // titled "SO CHI 1" and index 0 "SO CHI 3", so records sent as 0, 1, 2 are announced as 1, 2,
    // 3.
    const std::string so = std::to_string(ThuTuChi[static_cast<size_t>(c)]);
    dim_all();
    HienNut(goChi, true);
    if (lblSoChi) lblSoChi->set_text("SO CHI " + so);
    if (user_walk) {
      if (NguoiChoi_MauBinh* mine = Ghe(user)) mine->MoChiTrongBoBai(c);
      std::optional<int32_t> shown;
      // The user holds position 0, so opponents start at 1. The test inside passes over a repeated
      // entry of the user, which would otherwise be compared with itself.
      for (size_t j = 1; j < n; ++j) {
        if (ids[j] == user) continue;
        if (shown) {
          if (NguoiChoi_MauBinh* before = Ghe(*shown)) {
            before->AnHetBai();
            Hien(before->nendiem, false);
          }
        }
        // The id is remembered and not the seat, because the player may have left by the time the
        // next opponent's turn dims it.
        shown = ids[j];
        if (NguoiChoi_MauBinh* opp = Ghe(ids[j])) opp->MoChiTrongBoBai(c);
        co_await Wait(0.4);
        const auto kieu_opp = At(rec.DSKieuBai, j, kKQ);
        const auto kieu_me = At(rec.DSKieuBai, 0, kKQ);
        // The count at j is the user's result against opponent j, so the opponent gets it negated:
        // a delta of 2 shows 2 on the user's seat and -2 on the other.
        const auto delta = At(rec.DSSoChiThangThua, j, kKQ);
        // Seats are looked up again after every wait, since a player can leave during it and a
        // pointer taken earlier might no longer be valid.
        NguoiChoi_MauBinh* opp = Ghe(ids[j]);
        NguoiChoi_MauBinh* mine = Ghe(user);
        // If any of the three values is missing, neither seat shows this pairing, but the wait
        // below still runs and the walk keeps its pace.
        if (kieu_opp && kieu_me && delta) {
          if (opp) opp->SetCardType(c, *kieu_opp, Am(*delta), false);
          if (mine) mine->SetCardType(c, *kieu_me, *delta, false);
        }
        co_await Wait(3.5);
        opp = Ghe(ids[j]);
        mine = Ghe(user);
        if (kieu_opp && kieu_me) {
          if (opp) opp->SetCardType(c, *kieu_opp, -1, true);
          if (mine) mine->SetCardType(c, *kieu_me, -1, true);
        }
      }
      HienNut(goChi, false);
      // DSSoChiKQ is indexed by chi, not by player, and the same number picks the row of the box.
      // Zero takes the "KQChiDuong" text, as only negative values use the other one.
      if (const auto v = At(kq.DSSoChiKQ, static_cast<size_t>(c), kKQ)) {
        DongKetQua(
            c, "Chi " + so + ": ",
            platform::ui::LocalizeFormat(*v < 0 ? "KQChiAm" : "KQChiDuong", {std::to_string(*v)}));
        HienNut(goTinhKQ, true);
      }
      DatTieuDeKetQua();
      continue;
    }
    // An observer sees the chi opened on all seats at once instead of pair by pair.
    for (const int32_t id : ids) {
      if (NguoiChoi_MauBinh* seat = Ghe(id)) seat->MoChiTrongBoBai(c);
    }
    co_await Wait(0.4);
    auto names = [&](int32_t delta) {
      for (size_t i = 0; i < n; ++i) {
        NguoiChoi_MauBinh* seat = Ghe(ids[i]);
        const auto kieu = seat ? At(rec.DSKieuBai, i, kKQ) : std::nullopt;
        if (kieu) seat->SetCardType(c, *kieu, delta, true);
      }
    };
    names(0);
    // Roughly matches the time a compared user spends on the pairings: with four players this is 3
    // x 3.5 = 10.5 s after the 0.4 s, against 3 x 3.9 = 11.7 s in the user's walk. The test on n
    // matters because n is unsigned: with no compared players n - 1 would wrap to a huge wait.
    co_await Wait(n > 1 ? static_cast<double>(n - 1) * 3.5 : 0.0);
    names(-1);
    HienNut(goChi, false);
  }
  co_await SauSoChi(std::move(kq));
}

// The plain table has nothing to add, but the co_return is needed: it makes this a routine that
// the comparison can await and that ends at once.
platform::engine::Routine BanChoi_MauBinh::SauSoChi(KetQuaSoChi /*kq*/) { co_return; }

// --- The settlement ---

void BanChoi_MauBinh::KetThucVanDau(const table::OperationResponse& r) {
  KetQuaVanDau kq = DocKetQuaVanDau(r.parameters, ChiAt());
  // The settlement may arrive while the comparison is still walking. Left running, it would go on
  // dimming seats and changing card types under the final result.
  StopRoutine(SoChiDangChay);
  StopRoutine(KetThucVanDangChay);
  KetThucVanDangChay = StartRoutine(HieuUngKetThucVanDau(std::move(kq)));
}

platform::engine::Routine BanChoi_MauBinh::HieuUngKetThucVanDau(KetQuaVanDau kq) {
  const int32_t user = UserInfor::getInst().Uid;
  const std::vector<int32_t>& ids = kq.dsid;
  const bool swept = kq.IDSapLang != -1;
  const auto pos = ViTriCua(ids, user);
  // The user's amount for the sweep effect is 0 when they are not in the list or their entry is
  // missing; the effect then still runs, with nothing to count.
  const int64_t g_user = pos ? At(kq.dsSoGoldThangThua, *pos, kEnd).value_or(0) : 0;
  HienNut(goChi, false);
  if (ChiAt()) Hien(QLHieuUngBan, false);
  if (swept) {
    for (const int32_t id : ids) {
      if (NguoiChoi_MauBinh* seat = Ghe(id)) {
        // Seats are reset and their cards opened before the sweep, so it plays over full hands and
        // not over the dimmed state the comparison leaves.
        seat->ResetAll();
        seat->MoHetBai();
      }
    }
    HienSapLang(ids, kq.IDSapLang, kq.hesosap, g_user, false);
    co_await Wait(1.5);
  }
  struct Dong {
    int32_t total;
    int kind;
    int64_t gold;
  };
  // A player's result is all or nothing: if the total, the kind or the gold is missing, the seat
  // shows none of them rather than a partial result.
  auto dong = [&](size_t i) -> std::optional<Dong> {
    const auto t = At(kq.dsTongSoChiThangThua, i, kEnd);
    const auto k = At(kq.dsKieuThangMauBinh, i, kEnd);
    const auto g = At(kq.dsSoGoldThangThua, i, kEnd);
    if (!t || !k || !g) return std::nullopt;
    return Dong{*t, *k, *g};
  };
  // The ace-chi table's total row of the user.
  auto tong_row = [&](int32_t total) {
    if (!ChiAt()) return;
    DongKetQua(2, "Tổng Chi: ", ChiText(total, true));
    // Row 0 titled "Tính Chi" means that DongTinhChi ran with an ace phase, so rows 0 and 1 hold
    // the chi and ace totals and stay above this one. Otherwise they are hidden and only the total
    // in row 2 remains. The search depends on the exact title written there, so the two texts must
    // change together.
    if (!lblTDchi[0] || lblTDchi[0]->text().find("Tính Chi") == std::string::npos) {
      for (size_t r = 0; r < 2; ++r) {
        Hien(lblkqchi[r], false);
        Hien(lblTDchi[r], false);
      }
      HienNut(goTinhKQ, true);
      DatTieuDeTongKet();
    }
  };
  // with_row is false when the total row has already been written, as it is before the three-chi
  // shots.
  auto settle = [&](size_t i, bool with_row) {
    const auto d = dong(i);
    NguoiChoi_MauBinh* seat = Ghe(ids[i]);
    if (!d || !seat) return;
    if (ids[i] != user) {
      seat->ThietLapKetQuaCuoi(d->total, d->kind, d->gold);
      return;
    }
    KetQuaMinh(d->total, d->kind, d->gold, swept);
    if (with_row) tong_row(d->total);
  };
  // Does not look for a seat, so the user's balance is updated even when their seat is gone or
  // their result incomplete.
  auto gold_of_user = [&](size_t i) {
    if (ids[i] != user) return;
    if (const auto b = At(kq.dsSoGoldTongNC, i, kEnd)) UserInfor::getInst().ThietLapTien(*b);
  };
  if (kq.DSIDBiDanhSap3Chi.empty()) {
    for (size_t i = 0; i < ids.size(); ++i) {
      if (NguoiChoi_MauBinh* seat = Ghe(ids[i])) seat->ResetAll();
      settle(i, true);
      gold_of_user(i);
    }
  } else {
    // With shots to show, the result comes in two passes. Totals go up first with an amount of 0,
    // then the shots run, and only then does the second pass bring the gold, so the money does not
    // appear before its cause.
    for (size_t i = 0; i < ids.size(); ++i) {
      NguoiChoi_MauBinh* seat = Ghe(ids[i]);
      if (!seat) continue;
      seat->ResetAll();
      if (const auto d = dong(i)) {
        seat->ThietLapKetQuaCuoi(d->total, d->kind, 0);
        if (ids[i] == user) tong_row(d->total);
      }
    }
    // The shots fly from the user's seat, so without one they are skipped together with their
    // waits.
    if (GheMinh()) {
      for (const int32_t shot : kq.DSIDBiDanhSap3Chi) {
        NguoiChoi_MauBinh* mine = GheMinh();
        NguoiChoi_MauBinh* target = Ghe(shot);
        if (mine && target && QLHieuUngBan) {
          QLHieuUngBan->ChayHieuUng(HieuUng::Sap3Chi, 0, mine->object().position(),
                                    target->object().position());
        } else if (!target) {
          BoQua(kEnd, "a player beaten in three chi without a seat: no shot");
        }
        // Each listed player takes 2 s whether or not a shot could be drawn, so three entries take
        // 6 s before the gold is settled.
        co_await Wait(2);
      }
    }
    for (size_t i = 0; i < ids.size(); ++i) {
      settle(i, false);
      gold_of_user(i);
    }
  }
  co_await Wait(2);
  for (size_t i = 0; i < ids.size(); ++i) {
    NguoiChoi_MauBinh* seat = Ghe(ids[i]);
    if (!seat) continue;
    // The balances on the seats change 2 s after the amounts were shown, while the user's own
    // record was already updated in the loops above.
    if (const auto b = At(kq.dsSoGoldTongNC, i, kEnd)) seat->ThietLapTienHienThi(*b);
  }
  BatDauHienKetQua();
}

// --- The instant win ---

void BanChoi_MauBinh::ToiTrang(const table::EventData& e) {
  if (ChiaBaiDangChay.running()) {
    // The deal is stopped before its holder is emptied, so that it cannot add another card after
    // the clearing.
    StopRoutine(ChiaBaiDangChay);
    XoaBaiChiaTam(ListCardChia.get());
  }
  if (ChiAt()) {
    HienNut(goChi, false);
    Hien(QLHieuUngBan, false);
  }
  DungDongHoKetQua();
  HienNut(btnBinhLai, false);
  HienPanel(false);
  AnKetQuaChi();
  BatDongHoXepBai(-1);
  // Unlike the comparison's response, this one is not refused when it names nobody: the loops then
  // do nothing and the routine still reaches its last step, which starts the clear.
  KetQuaToiTrang kq = DocKetQuaToiTrang(e.parameters, ChiAt());
  // A newer instant win replaces the one still showing; an earlier display's clear must not
  // land on this one.
  StopRoutine(EarlyWinDangChay);
  DangHienKetQua = false;
  EarlyWinDangChay = StartRoutine(TinhKQEarlyWin(std::move(kq)));
}

platform::engine::Routine BanChoi_MauBinh::TinhKQEarlyWin(KetQuaToiTrang kq) {
  const int32_t user = UserInfor::getInst().Uid;
  const std::vector<int32_t>& ids = kq.dsidwin;
  const bool swept = kq.IDSapLang != -1;
  const auto pos = ViTriCua(ids, user);
  const int64_t g_user = pos ? At(kq.luathang, *pos, kWin).value_or(0) : 0;
  auto cards = [&](size_t i, NguoiChoi_MauBinh& seat) {
    if (const auto bai = BaChiCua(kq.baichi1, kq.baichi2, kq.baichi3, i, kWin)) {
      XepXongVaBai(seat, *bai, false);
    }
  };
  // In a sweep the hands must be on the table before the effect starts. Without one they are laid
  // in the loop below, so each hand is laid once either way.
  if (swept) {
    for (size_t i = 0; i < ids.size(); ++i) {
      if (NguoiChoi_MauBinh* seat = Ghe(ids[i])) cards(i, *seat);
    }
    HienSapLang(ids, kq.IDSapLang, kq.hesosap, g_user, false);
    co_await Wait(1.5);
  }
  for (size_t i = 0; i < ids.size(); ++i) {
    const auto k = At(kq.kieutoitrang, i, kWin);
    const auto t = At(kq.tongchithangthua, i, kWin);
    const auto g = At(kq.luathang, i, kWin);
    if (NguoiChoi_MauBinh* seat = Ghe(ids[i])) {
      if (!swept) cards(i, *seat);
      if (k && t && g) GheToiTrang(*seat, *k, *t, *g);
    }
    if (ids[i] != user) continue;
    // The balance is set outside the seat test, so a user without a seat still gets it. The sound
    // and the effect need the amount as well, hence the separate test that follows.
    if (const auto b = At(kq.dslua, i, kWin)) UserInfor::getInst().ThietLapTien(*b);
    if (!g) continue;
    PhatRandom(*g > 0 ? "Thang" : "Thua", *g > 0 ? 9 : 4);
    if (!swept && *g != 0) {
      if (lblHeSoSapLangThang) lblHeSoSapLangThang->set_text("");
      if (lblHeSoSapLangThua) lblHeSoSapLangThua->set_text("");
      if (QLHieuUngBan) {
        QLHieuUngBan->ChayHieuUng(*g > 0 ? HieuUng::Thang : HieuUng::Thua, *g, kGoc, kGoc);
      }
    }
  }
  co_await Wait(3);
  KetThucToiTrang(kq);
}

// The amount lands in different places. For the SapLang kind it goes on the seat, the user's
// included. For other kinds only the other players' seats carry it.
void BanChoi_MauBinh::GheToiTrang(NguoiChoi_MauBinh& seat, int k, int32_t t, int64_t g) {
  const bool mine = seat.LaGheMinh();
  if (k == static_cast<int>(KieuToiTrangMauBinh::SapLang)) {
    seat.ThietLapKetQuaCuoi(t, static_cast<int>(KieuThangThuaMauBinh::SapLang), g);
  } else {
    // The user's amount is shown by the table's effect.
    seat.ThietLapKetQuaCuoi(t, static_cast<int>(KieuThangThuaMauBinh::None), mine ? 0 : g);
  }
  // A mis-set hand can be part of the same result. It gets the mark instead of an instant-win
  // name, so SetToiTrang must not run for it.
  if (k != static_cast<int>(KieuToiTrangMauBinh::Lung)) {
    seat.SetToiTrang(k);
    SauSetToiTrang(seat);
  } else {
    seat.AnHetBai();
    seat.ThietLapLung();
  }
  // The payment effect is only for other players with a nonzero amount. It starts from the seat's
  // own position and needs its object switched on first.
  if (g != 0 && !mine && seat.hieuUngTraTien) {
    seat.hieuUngTraTien->object().SetActive(true);
    seat.hieuUngTraTien->RunEffect(g, seat.object().position(), false);
  }
}

// Shared by both tables as the end of their instant-win routines. dslua and dsidwin are handed
// over together because the balances match the ids by position.
void BanChoi_MauBinh::KetThucToiTrang(const KetQuaToiTrang& kq) {
  CapNhatTienNguoiChoi(kq.dslua, kq.dsidwin);
  XoaBaiChiaTam(ListCardsArea.get());
  // Only a user named in the result changes state; an observer keeps the one they had.
  if (Co(kq.dsidwin, UserInfor::getInst().Uid)) {
    UserInfor::getInst().trangThaiNguoiChoi = core::TrangThaiNguoiChoi::NgoiCho;
  }
  BatDauHienKetQua();
}

// --- The ace-chi table ---

void BanChoi_MauBinh_ChiAt::DungDongHoKetQua() {
  if (!goDongHo) return;
  goDongHo->DungDongHo();
  goDongHo->object().SetActive(false);
}

void BanChoi_MauBinh_ChiAt::SauSetToiTrang(NguoiChoi_MauBinh& seat) {
  // The name takes the place of the hand-type label, so this must follow SetToiTrang. Local
  // coordinates are copied, which relies on the parents of both labels being in the same place.
  if (seat.lblToiTrang && seat.lblKieuBai) {
    seat.lblToiTrang->object().set_local_position(seat.lblKieuBai->object().local_position());
  }
}

void BanChoi_MauBinh_ChiAt::DatTieuDeTongKet() {
  if (lblTieuDeSoChi) lblTieuDeSoChi->set_text("TỔNG KẾT");
}

platform::engine::Routine BanChoi_MauBinh_ChiAt::SauSoChi(KetQuaSoChi kq) {
  const int32_t user = UserInfor::getInst().Uid;
  // This walks dstatcaid, not the compared ids: the totals, kinds and ace counts of this phase are
  // indexed by that list.
  const std::vector<int32_t>& ids = kq.dstatcaid;
  co_await Wait(1);
  // The totals of the comparison.
  HienNut(goChi, false);
  // The three per-chi rows are cleared first, because the totals reuse the same rows of the box.
  AnKetQuaChi();
  for (size_t i = 0; i < ids.size(); ++i) {
    NguoiChoi_MauBinh* seat = Ghe(ids[i]);
    if (!seat) continue;
    seat->ResetAll();
    seat->MoHetBai();
    const auto t = At(kq.DSTongChiThangThuaKhiSo, i, kKQ);
    const auto k = At(kq.dsKieuThangMauBinh, i, kKQ);
    if (t && k) seat->ThietLapKetQuaSauSoChi(*t, *k);
    if (ids[i] == user && t) DongTinhChi(*t, kq.cotinhat);
  }
  co_await SapLangRoiTinhAt(ids, kq.IDSapLang, kq.hesosap, kq.DSSoChiAt, kq.cotinhat, kKQ);
}

// The user's chi total under the summary title; with an ace phase to follow it takes the first row.
void BanChoi_MauBinh_ChiAt::DongTinhChi(int32_t chi, bool cotinhat) {
  DatTieuDeTongKet();
  // With aces to come, row 0 leaves row 1 for "Tính Át" and row 2 for the final total. Without
  // them the count sits in row 2, where the final total later replaces it.
  DongKetQua(cotinhat ? 0 : 2, "Tính Chi: ", ChiText(chi));
  HienNut(goTinhKQ, true);
}

// After the totals: the sweep when there is one (5 s), else 3 s; then the ace phase.
platform::engine::Routine BanChoi_MauBinh_ChiAt::SapLangRoiTinhAt(std::vector<int32_t> ids,
                                                                  int32_t sweeper, int32_t heso,
                                                                  std::vector<int32_t> at,
                                                                  bool cotinhat, HanhDong tag) {
  if (sweeper == -1) {
    co_await Wait(3);
  } else {
    // The amount is 0 because this phase deals in chi; the gold is shown later. The other seats
    // start their effects before the user's own here, the reverse of the plain table.
    HienSapLang(ids, sweeper, heso, 0, true);
    co_await Wait(5);
  }
  HienAt(ids, at, cotinhat, tag);
}

void BanChoi_MauBinh_ChiAt::HienAt(const std::vector<int32_t>& ids, const std::vector<int32_t>& at,
                                   bool cotinhat, HanhDong tag) {
  const int32_t user = UserInfor::getInst().Uid;
  Hien(QLHieuUngBan, false);
  // The plate is switched off as well as on here, so a hand without an ace phase does not keep the
  // comparison's plate.
  HienNut(goChi, cotinhat);
  if (cotinhat && lblSoChi) lblSoChi->set_text("TÍNH ÁT");
  for (size_t i = 0; i < ids.size(); ++i) {
    NguoiChoi_MauBinh* seat = Ghe(ids[i]);
    if (!seat) continue;
    Hien(seat->nendiem, false);
    Hien(seat->quanlyHieuUng, false);
    // Without an ace phase the seats still had to be cleared of plates and effects, so the skip
    // comes after those two calls.
    if (!cotinhat) continue;
    const auto a = At(at, i, tag);
    if (!a) continue;
    seat->ThietLapTongChiAt(*a);
    seat->SangQuanAt();
    if (ids[i] == user) DongKetQua(1, "Tính Át: ", ChiText(*a));
  }
}

// Shows the result in two steps: the chi before aces with the sweep and the aces, then the final
// totals and money. Without a sweep the waits are 3 + 2 + 3 = 8 s, with one 5 + 2 + 3 = 10 s.
platform::engine::Routine BanChoi_MauBinh_ChiAt::TinhKQEarlyWin(KetQuaToiTrang kq) {
  const int32_t user = UserInfor::getInst().Uid;
  const std::vector<int32_t>& ids = kq.dsidwin;
  HienNut(goChi, false);
  AnKetQuaChi();
  for (size_t i = 0; i < ids.size(); ++i) {
    NguoiChoi_MauBinh* seat = Ghe(ids[i]);
    if (!seat) continue;
    seat->ResetAll();
    if (const auto bai = BaChiCua(kq.baichi1, kq.baichi2, kq.baichi3, i, kWin)) {
      XepXongVaBai(*seat, *bai, false);
    }
    const auto p = At(kq.DSTongChiTruocKhiTinhAt, i, kWin);
    const auto k = At(kq.kieutoitrang, i, kWin);
    if (p && k) seat->ThietLapKetQuaToiTrang(*p, *k);
    // The user's row needs only the total, so it appears even when a missing kind kept the seat's
    // result back.
    if (ids[i] == user && p) DongTinhChi(*p, kq.cotinhat);
  }
  co_await SapLangRoiTinhAt(ids, kq.IDSapLang, kq.hesosap, kq.DSSoChiAt, kq.cotinhat, kWin);
  co_await Wait(2);
  HienNut(goChi, false);
  for (size_t i = 0; i < ids.size(); ++i) {
    const auto k = At(kq.kieutoitrang, i, kWin);
    const auto t = At(kq.tongchithangthua, i, kWin);
    const auto g = At(kq.luathang, i, kWin);
    if (!k || !t || !g) continue;
    const bool mine = ids[i] == user;
    if (NguoiChoi_MauBinh* seat = Ghe(ids[i])) GheToiTrang(*seat, *k, *t, *g);
    if (!mine || *k == static_cast<int>(KieuToiTrangMauBinh::SapLang)) continue;
    if (const auto b = At(kq.dslua, i, kWin)) UserInfor::getInst().ThietLapTien(*b);
    PhatRandom(*g > 0 ? "Thang" : "Thua", *g > 0 ? 9 : 4);
    if (*g != 0 && QLHieuUngBan) {
      QLHieuUngBan->ChayHieuUng(*g > 0 ? HieuUng::Thang : HieuUng::Thua, *g, kGoc, kGoc);
    }
    DongKetQua(2, "Tổng Chi: ", ChiText(*t));
    // Without an ace phase rows 0 and 1 were never filled for this result, so they are hidden and
    // the box shows the total alone. With one they stay as the parts behind the total.
    if (!kq.cotinhat) {
      for (size_t r = 0; r < 2; ++r) {
        Hien(lblkqchi[r], false);
        Hien(lblTDchi[r], false);
      }
      HienNut(goTinhKQ, true);
    }
  }
  co_await Wait(3);
  // The record is still whole at this point because the sweep and ace phase was given copies of
  // its lists.
  KetThucToiTrang(kq);
}

}  // namespace games::maubinh
