/*
 * Lays out one seat and sets its round display back to empty. ThietLap stores the seat's places,
 * builds the card widgets and clears the display, so the card code can later read ViTriDiem and
 * ViTriLaBai. What differs between the user's own seat and the others hangs on Uid, so the layout
 * is worked out again on every state change. Template parts are checked for null before use, so a
 * layout may lack some of them.
 */
#include "games/bacay/nguoi_choi_ba_cay_bai_cao.h"

#include "core/session/user_infor.h"
#include "platform/ui/sprite.h"
#include "table/ban_choi_chung.h"
#include "table/chips/bang_tien_cuoc.h"

namespace bacay {

namespace {
void Hien(const platform::engine::Ref<platform::engine::Object>& object, bool on) {
  if (object) object->SetActive(on);
}
}  // namespace

void NguoiChoi_BaCay_BaiCao::ThietLap(Vec3 seat, Vec3 bet_panel, bool align_right,
                                      Vec3 card_backs, Vec3 item, int32_t chat_variant,
                                      Vec3 points) {
  ViTriLaBai = card_backs;
  ViTriDiem = points;
  if (goDe) goDe->set_local_position({points.x + 30, points.y - 30, 0});
  if (BetPanel) BetPanel->ThietLap(bet_panel);
  CanPhaiNhanCuoc = align_right;
  if (labai) labai->set_local_position(card_backs);
  object().set_local_position(seat);
  if (VatPham) VatPham->object().set_local_position(item);
  // The kitty mark mirrors the item across the seat's centre: an item at x 80 puts the mark at x
  // -80, same height.
  if (goGopGa) goGopGa->set_local_position({-item.x, item.y, 0});
  PanelChatIndex = chat_variant;
  BoCucTheoNguoi();
  TaoLaBai();
  ResetAll();
  // Seats at the left and right edges float their money change inwards.
  DoLechTienThang = seat.x <= -540 ? 30.f : seat.x >= 540 ? -30.f : 0.f;
}

void NguoiChoi_BaCay_BaiCao::ThietLapDuLieu(int32_t uid, const std::string& name, int64_t gold,
                                            int64_t bet, core::TrangThaiNguoiChoi state,
                                            const std::string& avatar, int32_t item_id) {
  // The last player's cards must not carry over to whoever this seat now shows.
  ListCards.clear();
  NguoiChoi_Chinh::ThietLapDuLieu(uid, name, gold, bet, state, avatar, item_id);
  Hien(goGopGa, false);
}

void NguoiChoi_BaCay_BaiCao::BoCucTheoNguoi() {
  const bool mine = Uid != -1 && Uid == core::UserInfor::getInst().Uid;
  // Other players' pictures are drawn smaller, so cards, backs and chips beside them stay clear.
  if (Avatar) {
    Avatar->object().set_local_scale(mine ? Vec3{1, 1, 1} : Vec3{0.72f, 0.72f, 1});
    Avatar->object().set_local_position(mine ? Vec3{} : Vec3{0, 7.6f, 0});
  }
  if (InfosArea) {
    InfosArea->set_local_scale(mine ? Vec3{1, 1, 1} : Vec3{0.9f, 0.9f, 1});
    InfosArea->set_local_position(mine ? Vec3{} : Vec3{0, 7.6f, 0});
  }
  // The user's stake sits just above his picture's frame, beside it rather than on it.
  if (mine && BetPanel) BetPanel->object().set_local_position({90, 115, 0});
  if (CardsArea) CardsArea->set_local_position(mine ? Vec3{225, 5, 0} : Vec3{});
}

void NguoiChoi_BaCay_BaiCao::ThietLapTrangThaiNC(core::TrangThaiNguoiChoi state) {
  // Uid may have changed since the last layout, so own or other size is settled again before the
  // base class applies the state.
  BoCucTheoNguoi();
  NguoiChoi_Chinh::ThietLapTrangThaiNC(state);
  // An emptied seat cannot stay banker, so flag and badges go together.
  if (Uid == -1) SetChuong(false);
}

void NguoiChoi_BaCay_BaiCao::ResetAll() {
  resetBetRound();
  resetSumBet();
  ActiveBetPanel(false);
  Hien(labai, false);
  ListCards.clear();
  XoaNhanDiem();
  Hien(goGopGa, false);
}

void NguoiChoi_BaCay_BaiCao::resetSumBet() {
  if (BetPanel) BetPanel->ThietLapLai();
}

void NguoiChoi_BaCay_BaiCao::setBetPanel(int64_t amount) {
  if (BetPanel) BetPanel->ThietLapTienCuoc(amount);
}

void NguoiChoi_BaCay_BaiCao::ActiveBetPanel(bool show) {
  if (BetPanel) BetPanel->HienAn(show);
}

void NguoiChoi_BaCay_BaiCao::SetChuong(bool banker) {
  LaChuong = banker;
  Hien(sprChuong, banker);
  // The same badge as the owner mark, without its appear animation.
  Hien(iconOwner, banker);
}

void NguoiChoi_BaCay_BaiCao::ThietLapGopGa(bool paid) { Hien(goGopGa, paid); }

int32_t NguoiChoi_BaCay_BaiCao::GetViTri() const {
  const auto& user = core::UserInfor::getInst();
  if (!user.DaTungNgoi) return ViTriClient;
  const int32_t seats = banChoi ? banChoi->MaxPlayer : 0;
  const int32_t v = user.ViTriServer + ViTriClient;
  // One subtraction wraps the index while both terms are below the seat count: with 6 seats,
  // server seat 4 and client index 3 give 7, so seat 1. Without a table the sum is returned
  // unwrapped.
  return seats > 0 && v >= seats ? v - seats : v;
}

}  // namespace bacay
