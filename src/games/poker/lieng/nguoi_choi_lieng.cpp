#include "games/poker/lieng/nguoi_choi_lieng.h"

#include "core/session/lop_luu_tru_chung.h"
#include "platform/localization/localization.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "table/card/item_la_bai.h"
#include "table/chips/bang_tien_cuoc.h"
#include "table/effects/hieu_ung.h"
#include "table/effects/quan_ly_hieu_ung.h"

namespace games::poker {

void NguoiChoi_Lieng::ThietLap(Vec3 seat, Vec3 panel, bool right, Vec3 la_bai, Vec3 bo_bai,
                               Vec3 bai_nho, Vec3 vat_pham, int32_t chat, Vec3 bai_mo) {
  BoTri({seat, panel, right, la_bai, bo_bai, bai_nho, vat_pham, chat, bai_mo, {}});
}

void NguoiChoi_Lieng::BoTri(const HangBoCucGhe& r) {
  BoTriCoBan(r);
  if (sprbobai) sprbobai->SetActive(false);
  if (lblDiem) {
    lblDiem->object().SetActive(false);
    lblDiem->object().set_local_position({0, -35, 0});
    lblDiem->set_depth(16);
  }
  if (nendiem) nendiem->set_depth(15);
  BoCucMinhHayKhac(true);
  // The user's fan starts right of the avatar: from further left its first card, turned, and
  // the winner's glow round it reach over the avatar's edge.
  if (CardsArea) CardsArea->set_local_position(LaGheMinh() ? Vec3{255, 5, 0} : Vec3{0, 0, 0});
  TaoLaBai();
  DoLechNhanThang = DoLechTheoX(object().local_position().x);
}

void NguoiChoi_Lieng::BoCucMinhHayKhac(bool) {
  TyLeNhom(0.8f);
  if (LaGheMinh()) {
    // Above the seat's plate: the ante chip stands at the panel's left end, which a guest's
    // long name reaches at the plate's own height.
    if (BetPanel) BetPanel->object().set_local_position({90, 120, 0});
  } else if (ViTriClient == 0) {
    // As high on the table as the user's, beside the same chip place.
    if (BetPanel) BetPanel->object().set_local_position({90, 135, 0});
    object().set_local_position({-65, -185, 0});
  }
}

void NguoiChoi_Lieng::ResetAll() {
  AnNhanThang();
  HienBangCuoc(false);
  if (quanlyHieuUng) quanlyHieuUng->object().SetActive(false);
  MauAvatar(false);
  if (labai) labai->SetActive(false);
  ListCards.clear();
  if (lblDiem) lblDiem->object().SetActive(false);
  if (sprbobai) sprbobai->SetActive(false);
}

void NguoiChoi_Lieng::ACtive_ImgHandRank(bool show) {
  if (!quanlyHieuUng) return;
  if (show) {
    quanlyHieuUng->ChayHieuUng(table::HieuUng::Thang);
  } else {
    quanlyHieuUng->object().SetActive(false);
  }
}

void NguoiChoi_Lieng::SetCards(std::span<const int32_t> cards, bool) {
  DeleteCard();
  const bool mine = LaGheMinh();
  // The user's three cards fan out; a fourth would not be placed.
  static constexpr Vec3 kQuat[3] = {{-115, 9, 0}, {-90, 17, 0}, {-65, 11, 0}};
  static constexpr float kGoc[3] = {20, 5, -14};
  for (size_t i = 0; i < cards.size() && i < ListCardItems.size(); ++i) {
    const int depth = 10 + static_cast<int>(i);
    if (mine) {
      HienMat(i, cards[i], kQuat[i], 1, depth);
      ListCardItems[i]->object().set_local_euler_angles({0, 0, kGoc[i]});
    } else {
      HienMat(i, cards[i], ViTriBaiMo + Vec3{30.f * static_cast<float>(i), 0, 0}, 0.8f, depth);
    }
  }
}

std::string NguoiChoi_Lieng::ParseKieuBai(int32_t kind) {
  switch (kind) {
    case 10:
      return platform::ui::Localize("Anh");
    case 11:
      return platform::ui::Localize("Lieng");
    case 12:
      return platform::ui::Localize("Sap");
    default:
      return platform::ui::LocalizeFormat("Diem", {std::to_string(kind)});
  }
}

void NguoiChoi_Lieng::SetTypeCard(int32_t kind) {
  if (!lblDiem) return;
  if (kind == -1) {
    lblDiem->object().SetActive(false);
    return;
  }
  lblDiem->set_text(ParseKieuBai(kind));
  const bool high = kind >= 10;
  lblDiem->set_color(high ? kDen : kTrang);
  if (nendiem) nendiem->set_sprite_name(high ? "nendiemvangksao" : "nendiemdenksao");
  lblDiem->object().set_local_position(LaGheMinh() ? Vec3{135, -30, 0}
                                                   : ViTriBaiMo + Vec3{25, -35, 0});
  lblDiem->object().SetActive(true);
}

const std::optional<core::BuyInConfig>& NguoiChoi_Lieng::CauHinhMuaVao() const {
  return core::LopLuuTruChung::getInst().clientConfig.liengConfig;
}

}  // namespace games::poker
