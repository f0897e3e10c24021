/*
 * Turns a result kind into a seat banner. BannerOf is a plain lookup that picks the skeleton and
 * the animation name, and ChayHieuUng clears both skeletons and plays what the lookup returned.
 */
#include "table/effects/quan_ly_hieu_ung.h"

namespace table {

// The names go to the skeleton as they are, so spelling and case must match its animations: "Sap
// lang" is used on the good skeleton and "sap lang" on the bad one. NhiThang and NhiThua share the
// name "Nhi" and differ only in the skeleton.
std::optional<QuanLyHieuUng::Banner> QuanLyHieuUng::BannerOf(HieuUng kind) {
  switch (kind) {
    case HieuUng::Thang:
      return Banner{true, "Thang to"};
    case HieuUng::Thua:
      return Banner{false, "thua"};
    case HieuUng::Nhat:
      return Banner{true, "Nhat"};
    case HieuUng::NhiThang:
      return Banner{true, "Nhi"};
    case HieuUng::NhiThua:
      return Banner{false, "Nhi"};
    case HieuUng::Ba:
      return Banner{false, "Ba"};
    case HieuUng::Bet:
      return Banner{false, "Bet"};
    case HieuUng::Hoa:
      return Banner{false, "hoa(thua)"};
    case HieuUng::Mom:
      return Banner{false, "Mom"};
    case HieuUng::U:
      return Banner{true, "U"};
    case HieuUng::UTron:
      return Banner{true, "U tron"};
    case HieuUng::Cong:
      return Banner{false, "Cong"};
    case HieuUng::UDen:
      return Banner{true, "U den"};
    case HieuUng::DenLang:
      return Banner{false, "Den lang"};
    case HieuUng::TaiLuot:
      return Banner{false, "Tai luot"};
    case HieuUng::AnChot:
      return Banner{true, "An chot"};
    case HieuUng::SapLang:
      return Banner{true, "Sap lang"};
    case HieuUng::SapLangThua:
      return Banner{false, "sap lang"};
    case HieuUng::BaoSamThanhCong:
      return Banner{true, "Bao sam thanh cong"};
    case HieuUng::BaoSamThatBai:
      return Banner{false, "Bao sam that bai"};
    case HieuUng::ChanSamThanhCong:
      return Banner{true, "Chan sam thanh cong"};
    case HieuUng::Sap3Chi:
    case HieuUng::ToiTrang:
      break;
  }
  // Also reached by values outside the enum, since the switch has no default.
  return std::nullopt;
}

void QuanLyHieuUng::ChayHieuUng(HieuUng kind) {
  object().SetActive(true);
  // Both are hidden first, because the new banner may use the other skeleton and the old one would
  // stay beside it.
  HideSkeleton(aniThang);
  HideSkeleton(aniThua);
  if (auto banner = BannerOf(kind))
    PlayFromStart(banner->good ? aniThang : aniThua, banner->animation);
}

}  // namespace table
