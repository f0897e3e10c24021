// The Chan table's restore of a hand in progress from the join reply: by the table's state, and
// in a running hand by the last action, the user's hand, every seat's piles, the card on the
// table, the running clock and the user's buttons, or the calling, dealer-draw and end phases.
#include <algorithm>

#include "core/session/lop_luu_tru_chung.h"
#include "core/session/user_infor.h"
#include "core/tool_format.h"
#include "games/chan/ban_choi_chan_moi.h"
#include "games/chan/chan_doc.h"
#include "games/chan/panel_xuong_cuoc.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/ui/markup.h"
#include "table/effects/hieu_ung_chia_bai.h"

namespace games::chan {

using core::TrangThaiNguoiChoi;
using core::UserInfor;
using net::HanhDong;
using platform::messaging::ParameterTable;

namespace {

// Rebuilds a hand in progress from the parameters of the join reply. KhoiPhucVan reads the table's
// state and sends the calling, dealer-draw and finished phases down their own paths; the other
// phases restore the user's hand first and then what they need of piles, table card, clock and
// buttons. In a running hand KhoiPhucHanhDongCuoi decides by the last action. The helpers share
// NguoiChoiDenLuot, NguoiChoiVuaDanh and the card on the table, and the turn holder must be set
// before KhoiPhucLuot uses it.
constexpr std::string_view kTag = "BanChoiChanMoi";
constexpr HanhDong kJoin = HanhDong::VaoBan;
constexpr uint8_t kHanhDongCuoi = 255;

std::vector<std::string> DocChuoi(const ParameterTable& p, K key) {
  // An absent key is normal and stays silent; a key that is present but yields no texts is logged
  // below.
  if (!p.Has(Khoa(key))) return {};
  std::vector<std::string> out = p.GetArray<std::string>(Khoa(key));
  if (out.empty()) {
    platform::LogOnce(platform::LogLevel::kWarning, kTag, "join texts",
                      "a list of texts in the join is empty or not texts; skipped");
  }
  return out;
}

}  // namespace

// Deals the user's cards from a comma-separated text onto the seat's pooled items. A card's index
// is its place in that text, and the same index selects the item and is passed on by the click
// handler.
void BanChoiChanMoi::KhoiPhucBaiTay(const ParameterTable& p) {
  NguoiChoiChanMoi* mine = GheMinh();
  const std::string hand = DocNeuCo<std::string>(p, K::BaiTay, kJoin).value_or("");
  // Without a seat or a hand in the reply, the current hand list is left as it was.
  if (!mine || hand.empty()) return;
  mine->ListLaBaiTay.clear();
  const int32_t uid = UserInfor::getInst().Uid;
  // The click handler holds this reference and checks it at click time, as a click could come
  // after the table is gone.
  Ref<BanChoiChanMoi> self(*this);
  const std::vector<std::string> texts = TachDauPhay(hand);
  for (size_t i = 0; i < texts.size(); ++i) {
    // A card that does not parse still uses up its index. If the second of three fails, the others
    // keep indexes 0 and 2 and CardsUsedCount ends at 3.
    const auto index = static_cast<int32_t>(i);
    auto card = LaBaiChan::FromString(texts[i], index);
    if (!card) {
      platform::LogOnce(platform::LogLevel::kWarning, kTag, "bad hand card",
                        "a restored hand card does not parse; it is skipped");
      continue;
    }
    ChanCardItem* item = mine->ItemAt(index);
    if (!item) {
      platform::LogOnce(platform::LogLevel::kWarning, kTag, "long hand",
                        "a restored hand longer than the pool; the cards past it are skipped");
      // Later indexes lie past the pool as well, so the loop stops instead of skipping one card.
      break;
    }
    mine->ListLaBaiTay.push_back(*card);
    item->ThietLap();
    item->object().set_local_scale({1.3f, 1.3f, 1.3f});
    item->show(card->ToString(), [self, uid, index] {
      if (BanChoiChanMoi* table = self.get()) table->ChonLaBaiTay(uid, index);
    });
    item->SetLeoGiua(false);
    item->hide();
    // The count covers the highest index in use and is not lowered if it was already larger.
    mine->CardsUsedCount = std::max(mine->CardsUsedCount, index + 1);
  }
  mine->XepBai(0);
}

// Restores the eaten cards and the played row of the seats. The lists run parallel to
// DSIDNguoiChoi: entry i of each belongs to player i, as a comma-separated text of its own. Seats
// must already hold their Uid and state, as both are used to pick them.
void BanChoiChanMoi::KhoiPhucHangBai(const ParameterTable& p) {
  const std::vector<std::string> eaten = DocChuoi(p, K::DanhSachBaiAnDuoc);
  const std::vector<std::string> rows = DocChuoi(p, K::DanhSachBaiCuaTri);
  if (eaten.empty() && rows.empty()) return;
  const std::vector<std::string> flags = DocChuoi(p, K::DSTrangThaiBaiCuaTriDanhHayBocNoc);
  const std::vector<int32_t> uids = DocDanhSachSo(p, K::DSIDNguoiChoi, kJoin);
  // A list that is missing as a whole is not an error; only a list that was sent is checked
  // against the players.
  if ((!eaten.empty() && eaten.size() != uids.size()) ||
      (!rows.empty() && (rows.size() != uids.size() || flags.size() != rows.size()))) {
    platform::LogOnce(platform::LogLevel::kWarning, kTag, "pile arrays",
                      "the join's pile lists and players differ in length; whole entries only");
  }
  for (size_t i = 0; i < uids.size(); ++i) {
    NguoiChoiChanMoi* seat = Ghe(uids[i]);
    // Only seats in the DangChoi state have piles to restore.
    if (!seat || seat->trangThaiNguoiChoi != TrangThaiNguoiChoi::DangChoi) continue;
    // Each list is bounded on its own, so a short one costs just the later seats their cards: with
    // three players and two entries, the third gets no eaten cards.
    if (i < eaten.size() && !eaten[i].empty()) seat->ThietLapBaiDaAn(TachDauPhay(eaten[i]));
    if (i < rows.size() && !rows[i].empty()) {
      const std::vector<std::string> cards = TachDauPhay(rows[i]);
      // With no flags for this row, the seat receives an empty list.
      const std::vector<std::string> f =
          i < flags.size() ? TachDauPhay(flags[i]) : std::vector<std::string>{};
      seat->ThietLapBaiDaDanh(cards, f);
    }
  }
}

// Needs NguoiChoiDenLuot to be set and not null, which the callers check. A caller passes false
// for buttons when it has to place a card first and set the buttons afterwards.
void BanChoiChanMoi::KhoiPhucLuot(const ParameterTable& p, int32_t total, int32_t left,
                                  bool buttons) {
  ChuyenLuot(NguoiChoiDenLuot, total, left);
  if (buttons) AnHienNutTheoHanhDong(DocNeuCo<std::string>(p, K::HanhDongDuocPhep, kJoin));
}

void BanChoiChanMoi::KhoiPhucQuanTrenBan(NguoiChoiChanMoi& seat, std::string_view wire) {
  QuanBaiTrenBan = seat.LaBaiVuaDanh(wire);
  ChanCardItem* item = seat.HienThiLaBaiVuaDanh(wire);
  // Without an item the reference is cleared, so it cannot keep pointing at an earlier card.
  QuanBaiTrenBanItem = item ? Ref<ChanCardItem>(*item) : Ref<ChanCardItem>{};
}

void BanChoiChanMoi::KhoiPhucVan(const ParameterTable& p) {
  const auto state = DocNeuCo<int32_t>(p, K::TrangThaiBanChoiChan, kJoin);
  // No state in the reply means there is no hand to restore.
  if (!state) return;
  const auto s = static_cast<TrangThaiBanChan>(*state);
  const int32_t user = UserInfor::getInst().Uid;
  const auto so = [&](K key) { return DocNeuCo<int32_t>(p, key, kJoin); };
  const auto chu = [&](K key) { return DocNeuCo<std::string>(p, key, kJoin).value_or(""); };
  // The full length of a turn and the time left of it; each is 0 when absent.
  const int32_t t34 = so(K::ThoiGianLuotChoi).value_or(0);
  const int32_t t36 = so(K::ThoiGianDemNguocConLai).value_or(0);
  const auto hien_noc = [&] {
    if (DiaNoc) DiaNoc->SetActive(true);
  };

  // These phases return before the user's hand is restored; the rest break out and go on below.
  switch (s) {
    case TrangThaiBanChan::ChoXuongCuoc: KhoiPhucXuongCuoc(p); return;
    case TrangThaiBanChan::LangKiemTraCuoc: {
      hien_noc();
      setActive_All_Btn(false);
      std::vector<int64_t> amounts, balances;
      if (auto v = net::detail::ReadIntegers(p, Khoa(K::DSTienGoldThangThuaDangChoi),
                                             static_cast<int32_t>(kJoin))) {
        amounts = *v;
      }
      if (auto v = net::detail::ReadIntegers(p, Khoa(K::DSTienGoldIDDangChoi),
                                             static_cast<int32_t>(kJoin))) {
        balances = *v;
      }
      // Plays the ending from its beginning, first wait included, through the same single routine
      // slot as a live result.
      BatDauKetThucVan(EndGameChan(std::move(amounts), DocDanhSachSo(p, K::DSIDDangChoi, kJoin),
                                   std::move(balances)));
      return;
    }
    case TrangThaiBanChan::ChoBocCai: KhoiPhucBocCai(p); return;
    case TrangThaiBanChan::HoaCaLang: return;
    default: break;
  }
  // Comes before the second switch, so the phases handled there, and those in its default branch,
  // have the hand in place.
  KhoiPhucBaiTay(p);
  switch (s) {
    case TrangThaiBanChan::DemNguocVaoVanMoi:
      TurnTime = t34;
      ResetBatDauVan();
      return;
    case TrangThaiBanChan::DangChoi:
      hien_noc();
      // Without a count in the reply, the number shown for the stock is left alone.
      if (auto n = so(K::SoQuanTrongNoc)) setQuanNoc(*n);
      KhoiPhucHangBai(p);
      KhoiPhucHanhDongCuoi(p, t34, t36);
      return;
    case TrangThaiBanChan::ChoBaoChiu: {
      hien_noc();
      KhoiPhucHangBai(p);
      NguoiChoiVuaDanh = Ghe(so(K::IDNguoiDanh).value_or(-1));
      const int32_t who = so(K::IDNguoiChiu).value_or(-1);
      // The turn belongs to the player who may chíu, not to the one who played the card.
      NguoiChoiDenLuot = Ghe(who);
      const std::string card = chu(K::QuanBaiDanh);
      if (NguoiChoiChanMoi* by = NguoiChoiVuaDanh) {
        LamTrangHangBai(*by);
        // A nonzero LoaiChiu means the card is added to the pile here. This comes before
        // KhoiPhucQuanTrenBan, which takes the card and its item from the seat.
        if (so(K::LoaiChiu).value_or(0) != 0) ThemVaoHangBai(*by, card, true, true);
        KhoiPhucQuanTrenBan(*by, card);
      }
      if (NguoiChoiDenLuot) {
        // The time left serves as the total too, so the clock starts full. With 20 for a turn and
        // 6 left it shows 6 of 6, where ChoTraCua below would show 6 of 20.
        KhoiPhucLuot(p, t36, t36, true);
        core::LopLuuTruChung::getInst().IdNguoiChoiDuocDanh = who;
      }
      ThongBaoChu("Chờ người chơi chíu");
      return;
    }
    case TrangThaiBanChan::ChoBaoU: {
      hien_noc();
      KhoiPhucHangBai(p);
      // For now this is the player who just played, so that the card lands on the right pile; the
      // turn may move to the user further down.
      NguoiChoiDenLuot = Ghe(so(K::IDNguoiVuaDanh).value_or(-1));
      const std::string card = chu(K::QuanBaiDanh);
      if (NguoiChoiChanMoi* by = NguoiChoiDenLuot; by && !card.empty()) {
        LamTrangHangBai(*by);
        if (ChanCardItem* item = ThemVaoHangBai(*by, card, false, true)) {
          item->SetMauBai(ChanCardItem::kTrang);
        }
        KhoiPhucQuanTrenBan(*by, card);
      }
      const std::vector<int32_t> may_win = DocDanhSachSo(p, K::MangIdNCDuocU, kJoin);
      // Only a user who is on the list and has a seat receives the turn, the clock and the
      // buttons. For others the notice is all that follows.
      if (std::find(may_win.begin(), may_win.end(), user) != may_win.end() && GheMinh()) {
        NguoiChoiDenLuot = GheMinh();
        KhoiPhucLuot(p, t36, t36, true);
      }
      ThongBaoChu("Chờ người chơi báo ù");
      return;
    }
    case TrangThaiBanChan::ChoTraCua:
      hien_noc();
      KhoiPhucHangBai(p);
      NguoiChoiDenLuot = Ghe(so(K::IDNguoiDanh).value_or(-1));
      // Here the full turn time and the time left are both passed, so the clock resumes partway.
      if (NguoiChoiDenLuot) KhoiPhucLuot(p, t34, t36, true);
      return;
    default: return;  // no seat, waiting for players, the hand over: the hand only
  }
}

// Restores whose turn it is and the card on the table by the kind of the last action, as the same
// parameter keys play different roles from one action to the next. An action without a case leaves
// the piles and the hand as already restored.
void BanChoiChanMoi::KhoiPhucHanhDongCuoi(const ParameterTable& p, int32_t t34, int32_t t36) {
  const auto last = p.Get<int32_t>(kHanhDongCuoi);
  if (!last) {
    net::detail::Skipped(static_cast<int32_t>(kJoin), "the last action");
    return;
  }
  // A missing id becomes -1, which then goes to Ghe like any other id; the results are checked
  // before use.
  const auto so = [&](K key) { return DocNeuCo<int32_t>(p, key, kJoin).value_or(-1); };
  const auto chu = [&](K key) { return DocNeuCo<std::string>(p, key, kJoin).value_or(""); };
  auto luot = [&](int32_t total, int32_t left) {
    // Does nothing without a turn holder, so each case sets NguoiChoiDenLuot before calling it.
    if (NguoiChoiDenLuot) KhoiPhucLuot(p, total, left, true);
  };
  switch (static_cast<HanhDong>(*last)) {
    case HanhDong::DanhBai:
    case HanhDong::CuaDuoi:
      NguoiChoiVuaDanh = Ghe(so(K::IDNguoiDanh));
      NguoiChoiDenLuot = Ghe(so(K::NguoiDanhTiep));
      // The card goes on the table before the turn starts, so the buttons appear with the card
      // already there.
      if (NguoiChoiVuaDanh) KhoiPhucQuanTrenBan(*NguoiChoiVuaDanh, chu(K::QuanBaiDanh));
      luot(t34, t36);
      return;
    case HanhDong::AnBai:
      NguoiChoiVuaDanh = Ghe(so(K::IDNguoiDanh));
      if (NguoiChoiVuaDanh) NguoiChoiVuaDanh->DungChayDemNguocVong();
      NguoiChoiDenLuot = Ghe(so(K::NguoiDanhTiep));
      luot(t34, t36);
      return;
    case HanhDong::BatDauChoiChan:
      NguoiChoiDenLuot = Ghe(so(K::NguoiDanhDauTien));
      luot(t34, t36);
      return;
    case HanhDong::MoNoc: {
      NguoiChoiDenLuot = Ghe(so(K::IDNguoiDanh));
      NguoiChoiChanMoi* drawer = NguoiChoiDenLuot;
      if (!drawer) return;
      // The buttons wait until the drawn card lies on the table; they are set at the end of this
      // case.
      KhoiPhucLuot(p, t34, t36, false);
      LamTrangHangBai(*drawer);
      if (ChanCardItem* item = ThemVaoHangBai(*drawer, chu(K::QuanMoNoc), true, false)) {
        QuanBaiTrenBanItem = Ref<ChanCardItem>(*item);
        // The item is not null, so the card was appended and back() is the drawn one.
        QuanBaiTrenBan = drawer->ListBaiDanh.back();
        item->SetMauBai(ChanCardItem::kTrang);
      }
      AnHienNutTheoHanhDong(DocNeuCo<std::string>(p, K::HanhDongDuocPhep, kJoin));
      return;
    }
    case HanhDong::Chiu:
      NguoiChoiDenLuot = Ghe(so(K::NguoiDanhTiep));
      luot(t34, t36);
      return;
    case HanhDong::BoChiu: {
      NguoiChoiDenLuot = Ghe(so(K::NguoiDanhTiep));
      if (NguoiChoiChanMoi* b = Ghe(so(K::IDNguoiBiChiu))) {
        const std::string card = chu(K::QuanBaiDanh);
        // Only the value 1 adds the card to the pile; an absent LoaiChiu reads as -1 and adds
        // none.
        if (so(K::LoaiChiu) == 1) ThemVaoHangBai(*b, card, true, true);
        KhoiPhucQuanTrenBan(*b, card);
      }
      luot(t34, t36);
      return;
    }
    case HanhDong::BoU: {
      // Passing on an ù says nothing about the card itself, so the action before it decides what
      // to rebuild. A value other than these two restores nothing here.
      const int32_t before = so(K::HanhDongTruocBoU);
      if (before == static_cast<int32_t>(HanhDong::DanhBai)) {
        NguoiChoiVuaDanh = Ghe(so(K::IDNguoiDanh));
        NguoiChoiDenLuot = Ghe(so(K::NguoiDanhTiep));
        if (NguoiChoiVuaDanh) KhoiPhucQuanTrenBan(*NguoiChoiVuaDanh, chu(K::QuanBaiDanh));
        // The time left is used as the total as well, as in the phases that wait for chíu or ù.
        luot(t36, t36);
      } else if (before == static_cast<int32_t>(HanhDong::MoNoc)) {
        NguoiChoiDenLuot = Ghe(so(K::NguoiDanhTiep));
        // The player who opened the stock card counts as the one who just played, and the card
        // goes on that player's pile.
        NguoiChoiVuaDanh = Ghe(so(K::IDNguoiMoNoc));
        if (NguoiChoiChanMoi* by = NguoiChoiVuaDanh) {
          const std::string card = chu(K::QuanBaiDanh);
          if (ChanCardItem* item = ThemVaoHangBai(*by, card, false, true)) {
            item->SetMauBai(ChanCardItem::kTrang);
          }
          KhoiPhucQuanTrenBan(*by, card);
        }
        luot(t34, t36);
      }
      return;
    }
    case HanhDong::TraCua: {
      NguoiChoiDenLuot = Ghe(so(K::NguoiDanhTiep));
      // The card goes back on the pile of the player named by IDNguoiDanh, while the turn passes
      // to the next one.
      if (NguoiChoiChanMoi* a = Ghe(so(K::IDNguoiDanh))) {
        const std::string card = chu(K::QuanBaiDanh);
        ThemVaoHangBai(*a, card, false, false);
        KhoiPhucQuanTrenBan(*a, card);
      }
      luot(t34, t36);
      return;
    }
    case HanhDong::ChoU: ThongBaoChu("Chờ người chơi ù"); return;
    default: return;
  }
}

// Restores the phase in which the winner calls the cuoc. The turn and the hidden hands are set
// first, so they are in place even when the table has no calling panel.
void BanChoiChanMoi::KhoiPhucXuongCuoc(const ParameterTable& p) {
  const int32_t caller = DocNeuCo<int32_t>(p, K::IDNguoiDanh, kJoin).value_or(-1);
  NguoiChoiDenLuot = Ghe(caller);
  const std::string chan = DocNeuCo<std::string>(p, K::DsChan, kJoin).value_or("");
  const std::string ca = DocNeuCo<std::string>(p, K::DsCa, kJoin).value_or("");
  const std::string u = DocNeuCo<std::string>(p, K::DoiU, kJoin).value_or("");
  const int32_t t34 = DocNeuCo<int32_t>(p, K::ThoiGianLuotChoi, kJoin).value_or(0);
  const int32_t t36 = DocNeuCo<int32_t>(p, K::ThoiGianDemNguocConLai, kJoin).value_or(0);
  const bool mine = caller == UserInfor::getInst().Uid;
  if (BangCuoc) BangCuoc->SetActive(mine);
  if (NguoiChoiDenLuot) KhoiPhucLuot(p, t34, t36, true);
  for (NguoiChoiChanMoi* seat : CacGhe()) {
    // Empty seats have no hand to hide.
    if (seat->Uid != -1) seat->AnBaiHetNguoiChoi();
  }
  activeBtnXemNoc(true);
  Panel_XuongCuoc* panel = panel_xuongCuoc ? panel_xuongCuoc->GetComponent<Panel_XuongCuoc>()
                                           : nullptr;
  if (!panel) {
    platform::LogOnce(platform::LogLevel::kError, kTag, "no calling panel",
                      "the table has no calling panel; the call is not shown");
    return;
  }
  // The caller, or anyone when the caller has no seat here, sees the choosing view with its
  // countdown. The last argument is true for the caller alone.
  if (!NguoiChoiDenLuot || mine) {
    if (BangCuoc) BangCuoc->SetActive(true);
    panel->HienThiGiaoGien(chan, ca, u, "Chọn cước xướng", mine);
    panel->SetDemNguocTime(static_cast<float>(t34));
  } else {
    if (BangCuoc) BangCuoc->SetActive(false);
    // The name is shortened first and escaped afterwards, so the cut cannot split an escape and
    // brackets in a name are not read as markup.
    panel->HienThiGiaoGien(chan, ca, u,
                           "Người chơi [b][FFDD50FF]" +
                               platform::ui::EscapeMarkup(core::Tool_Format::Format_UserName(
                                   NguoiChoiDenLuot->TenHienThi, 20)) +
                               "[-][/b] đã ù\nChờ người chơi xướng cước ",
                           false);
    // The others receive -1 in place of a time.
    panel->SetDemNguocTime(-1);
  }
}

// Restores the dealer draw: who draws, the card drawn, the dealing effect trimmed to its middle
// part, and the clock.
void BanChoiChanMoi::KhoiPhucBocCai(const ParameterTable& p) {
  IdDuocBocCai = DocNeuCo<int32_t>(p, K::NguoiBocCai, kJoin).value_or(-1);
  const int32_t total = DocNeuCo<int32_t>(p, K::ThoiGianChoBocCai, kJoin).value_or(0);
  const int32_t left = DocNeuCo<int32_t>(p, K::ThoiGianDemNguocConLai, kJoin).value_or(0);
  ThoiGianBocCai = total;
  StrQuanBaiBocCai = DocNeuCo<std::string>(p, K::QuanBocCai, kJoin).value_or("");
  if (Object* effect = TaoHieuUngChiaBai()) {
    // Switched off while its parts are removed and on again afterwards, so it comes up already
    // trimmed.
    effect->SetActive(false);
    if (auto* chia = effect->GetComponent<table::HieuUngChiaBai>()) {
      if (chia->left) world().Destroy(chia->left.get());
      if (chia->right) world().Destroy(chia->right.get());
      // The child count is checked because GetChild(0) needs at least one child.
      if (chia->main && chia->main->child_count() > 0) chia->main->GetChild(0)->SetActive(true);
    }
    effect->SetActive(true);
  }
  NguoiChoiDenLuot = Ghe(IdDuocBocCai);
  if (NguoiChoiDenLuot) ChuyenLuot(NguoiChoiDenLuot, total, left);
  // The test for -1 keeps a missing drawer from matching a user whose Uid is itself -1.
  core::LopLuuTruChung::getInst().DuocBocCai =
      IdDuocBocCai != -1 && IdDuocBocCai == UserInfor::getInst().Uid;
}

}  // namespace games::chan
