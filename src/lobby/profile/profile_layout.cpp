// Layouts of the own and the other player's profile, the VIP panel and its history rows, the
// level-up popup and the three reward popups, in widget units of a 1280 by 720 screen. The
// popups dim the lobby behind them (the login reward's dimming is its tap mask); the reward
// popups' animations and flights raise the events their components bind.
#include "lobby/profile/profile_layout.h"

#include <string>
#include <tuple>

#include "lobby/lists/panel_dsgame.h"
#include "lobby/profile/panel_ttvip.h"
#include "lobby/profile/popup_mo_thuong_ngay.h"
#include "lobby/profile/popup_thong_tin_ca_nhan.h"
#include "lobby/profile/popup_thuong.h"
#include "lobby/profile/popup_ttcn_nguoi_choi.h"
#include "lobby/shell/layout_kit.h"
#include "lobby/shell/popup_layout.h"
#include "platform/ui/anim/animation.h"
#include "platform/ui/anim/tweener.h"
#include "platform/ui/collider.h"

namespace lobby {
namespace {

using namespace layout;
using platform::engine::TemplateBuilder;
using popup_layout::Avatar;
using popup_layout::Popup;

// The gender toggles are exclusive, and may both be off.
constexpr int kGenderToggles = 3001;

// A caption on the left and a value label on the right of one row.
void Row(Object& parent, const std::string& name, float y, const std::string& caption) {
  AddLabel(parent, "cap" + name, {-60, y, 0}, caption, 22, 3);
  AddLabel(parent, name, {150, y, 0}, "", 22, 3);
}

// --- Own profile ---

void BuildPopupTTNCCaNhan(TemplateBuilder& b) {
  Object& root = Popup(b.root(), 80, 1000, 600, "THÔNG TIN CÁ NHÂN");
  auto& popup = root.AddComponent<Popup_TTCNNguoiChoi>();
  auto call = [&popup](void (Popup_TTCNNguoiChoi::*method)()) { return Call(popup, method); };
  Object& outer = Node(root, "panelThongTinCaNhan");

  // The sub-panel buttons; without the details button the password button takes its place.
  Object& menu = Node(outer, "Menu", {-380, 150, 0});
  AddButton(menu, "btnThongTin", {0, 0, 0}, 190, 70, "Thông tin",
            call(&Popup_TTCNNguoiChoi::ClickMoThongTinCaNhan));
  AddButton(menu, "btnAvatar", {0, -94, 0}, 190, 70, "Ảnh đại diện",
            call(&Popup_TTCNNguoiChoi::ClickMoThayAvar));
  AddButton(menu, "btnDoiTT", {0, -188, 0}, 190, 70, "Cập nhật",
            call(&Popup_TTCNNguoiChoi::ClickMoThayTen));
  AddButton(menu, "btnDoiMK", {0, -282, 0}, 190, 70, "Đổi mật khẩu",
            call(&Popup_TTCNNguoiChoi::ClickMoDoiKhau));
  AddButton(menu, "btnDongBo", {0, -376, 0}, 190, 70, "Đồng bộ",
            call(&Popup_TTCNNguoiChoi::ClickDongBo));

  Object& info = Node(outer, "panelThongTInNguoiChoi", {120, 0, 0});
  Avatar(info, {-250, 110, 0}, 128, "texAvatar");
  AddSprite(Node(info, "sprLevel", {-250, -20, 0}), "LevelTB0", 64, 64, 3);
  AddLabel(info, "lblTenHienThi", {-250, -90, 0}, "", 24, 3);
  AddLabel(info, "lblTenDangNhap", {-250, -125, 0}, "", 20, 3);
  const std::pair<const char*, const char*> rows[] = {
      {"lblUIDTT", "ID:"},          {"lblSoGold", "Xu:"},          {"lblSDT", "Điện thoại:"},
      {"lblGioiTinh", "Giới tính:"}, {"lblNgaySinh", "Ngày sinh:"}, {"lblemail", "Email:"},
      {"lblLanDNCuoi", "Đăng nhập cuối:"}};
  float y = 190;
  for (const auto& [name, caption] : rows) {
    Row(info, name, y, caption);
    y -= 56;
  }

  Object& avatars = Node(outer, "panelThayAvar", {120, 0, 0});
  for (int i = 0; i < 9; ++i) {
    const float x = -160.0f + 160.0f * static_cast<float>(i % 3);
    const float row_y = 190.0f - 130.0f * static_cast<float>(i / 3);
    auto& button = AddButton(avatars, "btnAva" + std::to_string(i), {x, row_y, 0}, 110, 110, "",
                             [target = platform::engine::Ref<Popup_TTCNNguoiChoi>(popup), i] {
                               if (target) target->ClickItemAvar(i);
                             });
    if (auto* face = button.object().GetComponent<platform::ui::Sprite>()) {
      face->set_sprite_name("Avatar/ava" + std::to_string(i));
    }
    auto& fade = button.object().AddComponent<platform::ui::TweenAlpha>();
    fade.duration = 0.2f;
    fade.set_enabled(false);
    b.Wire(&popup.ListBtnAva[static_cast<size_t>(i)],
           "panelThongTinCaNhan/panelThayAvar/btnAva" + std::to_string(i));
  }
  AddButton(avatars, "btnThayAvarta", {-100, -220, 0}, 200, 64, "Đổi ảnh",
            call(&Popup_TTCNNguoiChoi::ClickThayAvarta));
  AddButton(avatars, "btnUpload", {140, -220, 0}, 220, 64, "Tải ảnh lên",
            call(&Popup_TTCNNguoiChoi::clickBtnUpload));

  Object& details = Node(outer, "panelThayDoiLyLich", {120, 0, 0});
  AddLabel(details, "capSDT", {-260, 150, 0}, "Điện thoại", 22, 3);
  AddInput(details, "inputSDT", {60, 150, 0}, 460, "Số điện thoại");
  AddLabel(details, "capNgaySinh", {-260, 70, 0}, "Ngày sinh", 22, 3);
  AddInput(details, "inputNgaySinh", {60, 70, 0}, 460, "dd/mm/yyyy");
  AddLabel(details, "capEmail", {-260, -10, 0}, "Email", 22, 3);
  AddInput(details, "inputEmail", {60, -10, 0}, 460, "Email");
  for (auto [name, x, caption] : {std::tuple{"togNam", -120.0f, "Nam"},
                                  std::tuple{"togNu", 120.0f, "Nữ"}}) {
    auto& toggle = AddToggle(details, name, {x, -90, 0}, caption, false);
    toggle.group = kGenderToggles;
    toggle.option_can_be_none = true;
  }
  AddButton(details, "btnCapNhat", {0, -190, 0}, 240, 64, "Cập nhật",
            call(&Popup_TTCNNguoiChoi::ClickCapNhatThongTin));

  Object& password = Node(outer, "PanelDoiMK", {120, 0, 0});
  AddLabel(password, "capMKCu", {-260, 150, 0}, "Mật khẩu cũ", 22, 3);
  AddInput(password, "inputMKCu", {60, 150, 0}, 460, "Mật khẩu cũ", true);
  AddLabel(password, "capMKMoi", {-260, 70, 0}, "Mật khẩu mới", 22, 3);
  AddInput(password, "inputMKMoi", {60, 70, 0}, 460, "Mật khẩu mới", true);
  AddLabel(password, "capNhapLaiMK", {-260, -10, 0}, "Nhập lại", 22, 3);
  AddInput(password, "inputNhapLaiMK", {60, -10, 0}, 460, "Nhập lại mật khẩu mới", true);
  AddButton(password, "btnXacNhan", {0, -190, 0}, 240, 64, "Đổi mật khẩu",
            call(&Popup_TTCNNguoiChoi::clickThayDoiMK));

  AddButton(root, "btnDong", {460, 260, 0}, 64, 64, "X", call(&Popup_TTCNNguoiChoi::Close));

  const std::string at = "panelThongTinCaNhan/";
  b.Wire(&popup.panelThongTinCaNhan, "panelThongTinCaNhan");
  b.Wire(&popup.panelThongTInNguoiChoi, at + "panelThongTInNguoiChoi");
  b.Wire(&popup.panelThayAvar, at + "panelThayAvar");
  b.Wire(&popup.panelThayDoiLyLich, at + "panelThayDoiLyLich");
  b.Wire(&popup.PanelDoiMK, at + "PanelDoiMK");
  const std::string i = at + "panelThongTInNguoiChoi/";
  b.Wire(&popup.lblUIDTT, i + "lblUIDTT");
  b.Wire(&popup.lblTenHienThi, i + "lblTenHienThi");
  b.Wire(&popup.lblTenDangNhap, i + "lblTenDangNhap");
  b.Wire(&popup.lblSoGold, i + "lblSoGold");
  b.Wire(&popup.lblSDT, i + "lblSDT");
  b.Wire(&popup.lblGioiTinh, i + "lblGioiTinh");
  b.Wire(&popup.lblNgaySinh, i + "lblNgaySinh");
  b.Wire(&popup.lblLanDNCuoi, i + "lblLanDNCuoi");
  b.Wire(&popup.lblemail, i + "lblemail");
  b.Wire(&popup.sprLevel, i + "sprLevel");
  b.Wire(&popup.texAvatar, i + "texAvatar");
  const std::string d = at + "panelThayDoiLyLich/";
  b.Wire(&popup.inputSDT, d + "inputSDT");
  b.Wire(&popup.inputNgaySinh, d + "inputNgaySinh");
  b.Wire(&popup.inputEmail, d + "inputEmail");
  b.Wire(&popup.togNam, d + "togNam");
  b.Wire(&popup.togNu, d + "togNu");
  const std::string m = at + "PanelDoiMK/";
  b.Wire(&popup.inputMKCu, m + "inputMKCu");
  b.Wire(&popup.inputMKMoi, m + "inputMKMoi");
  b.Wire(&popup.inputNhapLaiMK, m + "inputNhapLaiMK");
  b.Wire(&popup.btnDoiTT, at + "Menu/btnDoiTT");
  b.Wire(&popup.btnDoiMK, at + "Menu/btnDoiMK");
}

// --- Another player's profile ---

void BuildPopupTTNCCungBan(TemplateBuilder& b) {
  Object& root = Popup(b.root(), 90, 720, 460, "THÔNG TIN NGƯỜI CHƠI");
  auto& popup = root.AddComponent<Popup_ThongTinCaNhan>();
  auto call = [&popup](void (Popup_ThongTinCaNhan::*method)()) { return Call(popup, method); };
  Avatar(root, {-220, 60, 0}, 140);
  AddButton(root, "btnSuaAva", {-160, 0, 0}, 56, 56, "✎", call(&Popup_ThongTinCaNhan::ClickEditAva))
      .object()
      .SetActive(false);
  AddSprite(Node(root, "sprLevel", {-220, -70, 0}), "LevelTB0", 64, 64, 3);
  AddLabel(root, "lblUsername", {80, 130, 0}, "", 28, 3);
  AddLabel(root, "lblUID", {80, 95, 0}, "", 20, 3).object().SetActive(false);
  Row(root, "lblGold", 70, "Xu:");
  Row(root, "lblSoVanThang", 25, "Thắng:");
  Row(root, "lblSoVanThua", -20, "Thua:");
  AddLabel(root, "lblPhuongTien", {80, -70, 0}, "", 22, 3);
  AddButton(root, "btnKetBan", {-120, -170, 0}, 220, 64, "Kết bạn",
            call(&Popup_ThongTinCaNhan::KetBan));
  AddButton(root, "btnHuyKetBan", {130, -170, 0}, 220, 64, "Hủy kết bạn",
            call(&Popup_ThongTinCaNhan::HuyKetBan));
  AddButton(root, "btnDong", {330, 200, 0}, 64, 64, "X", call(&Popup_ThongTinCaNhan::Close));
  b.Wire(&popup.lblTieude, "lblTitle");
  b.Wire(&popup.anhavarta, "anhavarta");
  b.Wire(&popup.btnSuaAva, "btnSuaAva");
  b.Wire(&popup.sprLevel, "sprLevel");
  b.Wire(&popup.lblUsername, "lblUsername");
  b.Wire(&popup.lblUID, "lblUID");
  b.Wire(&popup.lblGold, "lblGold");
  b.Wire(&popup.lblSoVanThang, "lblSoVanThang");
  b.Wire(&popup.lblSoVanThua, "lblSoVanThua");
  b.Wire(&popup.lblPhuongTien, "lblPhuongTien");
}

// --- VIP ---

void BuildPopupTTVIP(TemplateBuilder& b) {
  Object& root = Popup(b.root(), 85, 820, 540, "QUYỀN LỢI VIP");
  auto& panel = root.AddComponent<Panel_TTVIP>();
  auto call = [&panel](void (Panel_TTVIP::*method)()) { return Call(panel, method); };
  Object& benefits = Node(root, "panelTTVIP");
  AddLabel(benefits, "lblLoaiVIP", {0, 150, 0}, "", 26, 3);
  Row(benefits, "lblUngXuMax", 70, "Ứng Xu tối đa:");
  Row(benefits, "lblSoTheDoiMax", 10, "Đổi thẻ mỗi ngày:");
  Row(benefits, "lblHoanPhe", -50, "Hoàn phế:");
  AddButton(benefits, "btnXemHoanPhe", {0, -180, 0}, 280, 64, "Lịch sử hoàn phế",
            call(&Panel_TTVIP::ClickXemHoanPhe));
  Object& history = Node(root, "panelHoanPhe");
  Node(history, "ListHoanPhe");
  AddButton(history, "btnQuayLai", {0, -200, 0}, 220, 64, "Quay lại",
            call(&Panel_TTVIP::ClickQuayLaiTT));
  history.SetActive(false);
  AddButton(root, "btnDong", {380, 240, 0}, 64, 64, "X", call(&Panel_TTVIP::ClickClose));
  b.Wire(&panel.lblTitle, "lblTitle");
  b.Wire(&panel.panelTTVIP, "panelTTVIP");
  b.Wire(&panel.panelHoanPhe, "panelHoanPhe");
  b.Wire(&panel.lblLoaiVIP, "panelTTVIP/lblLoaiVIP");
  b.Wire(&panel.lblUngXuMax, "panelTTVIP/lblUngXuMax");
  b.Wire(&panel.lblSoTheDoiMax, "panelTTVIP/lblSoTheDoiMax");
  b.Wire(&panel.lblHoanPhe, "panelTTVIP/lblHoanPhe");
  b.Wire(&panel.ListHoanPhe, "panelHoanPhe/ListHoanPhe");
}

// A history row: its own label is the text, its first child's label the gold.
void BuildItemHoanPhe(TemplateBuilder& b) {
  Object& root = b.root();
  auto& text = root.AddComponent<platform::ui::Label>();
  text.set_font_size(22);
  text.set_depth(3);
  AddLabel(root, "lblXu", {380, 0, 0}, "", 22, 3);
}

// --- Level-up ---

void BuildPopupLevelUp(TemplateBuilder& b) {
  Object& root = Popup(b.root(), 95, 620, 440, "");
  auto& popup = root.AddComponent<Panel_LevelUp>();
  AddLabel(root, "lblLevel", {0, 170, 0}, "", 30, 3);
  Object& decoration = Node(root, "gohdlenlvel", {0, 60, 0});
  AddSprite(decoration, "bg-notify", 260, 130, 2);
  AddSprite(Node(root, "sprPhuongTien", {0, 60, 0}), "Level0", 40, 40, 3);
  AddLabel(root, "lbltenlevel", {0, -30, 0}, "", 24, 3);
  AddLabel(root, "lblSoXu", {0, -80, 0}, "", 28, 3);
  AddButton(root, "btnNhanThuong", {0, -160, 0}, 240, 70, "Nhận",
            Call(popup, &Panel_LevelUp::ClickNhanThuong));
  b.Wire(&popup.lblLevel, "lblLevel");
  b.Wire(&popup.gohdlenlvel, "gohdlenlvel");
  b.Wire(&popup.sprPhuongTien, "sprPhuongTien");
  b.Wire(&popup.lbltenlevel, "lbltenlevel");
  b.Wire(&popup.lblSoXu, "lblSoXu");
  b.Wire(&popup.lblNut, "btnNhanThuong/lbl");
}

// --- Login reward ---

void BuildPopupNhanThuongDN(TemplateBuilder& b) {
  Object& root = b.root();
  AddPanel(root, 96);
  auto& popup = root.AddComponent<Popup_ThuongDangNhap>();
  Object& mask = Node(root, "Mask");
  Object& dim = AddBackdrop(mask);
  dim.AddComponent<platform::ui::Button>().on_click = Call(popup, &Popup_ThuongDangNhap::ClickMask);
  Object& content = Node(root, "Content");
  AddSprite(Node(content, "Frame"), "bg-popup", 560, 360, 1);
  AddLabel(content, "lblTitle", {0, 130, 0}, "THƯỞNG ĐĂNG NHẬP", 30, 3);
  AddSprite(Node(content, "sprXu", {0, 40, 0}), "xu thuong hang ngay", 96, 96, 3);
  AddLabel(content, "lblgold", {0, -40, 0}, "", 36, 3);
  AddLabel(content, "lblHuongDan", {0, -120, 0}, "Chạm để nhận", 22, 3);
  auto& grow = content.AddComponent<platform::ui::TweenScale>();
  grow.from = {0.5f, 0.5f, 1};
  grow.to = {1, 1, 1};
  grow.duration = 0.3f;
  grow.set_enabled(false);
  auto& rise = content.AddComponent<platform::ui::TweenPosition>();
  rise.from = {0, -80, 0};
  rise.to = {0, 0, 0};
  rise.duration = 0.3f;
  rise.set_enabled(false);
  b.Wire(&popup.lblgold, "Content/lblgold");
  b.Wire(&popup.Mask, "Mask");
  b.Wire(&popup.Content, "Content");
  b.Wire(&popup.tc, "Content");
  b.Wire(&popup.tp, "Content");
}

// --- Daily reward ---

void BuildPopupMoThuongNgay(TemplateBuilder& b) {
  Object& root = Popup(b.root(), 90, 1000, 640, "THƯỞNG HÀNG NGÀY");
  auto& popup = root.AddComponent<Popup_MoThuongNgay>();
  Object& content = Node(root, "GoContent", {0, 20, 0});
  Object& rewards = Node(content, "panelVatPhamKTrung");
  popup.goItems.resize(Popup_MoThuongNgay::kCards);
  popup.listSprKTrung.resize(Popup_MoThuongNgay::kCards);
  popup.ListLblKTrung.resize(Popup_MoThuongNgay::kCards);
  for (int i = 0; i < Popup_MoThuongNgay::kCards; ++i) {
    const std::string n = std::to_string(i);
    const Vec3 at{-240.0f + 240.0f * static_cast<float>(i % 3),
                  170.0f - 165.0f * static_cast<float>(i / 3), 0};
    Object& card = Node(content, "The" + n, at);
    AddSprite(card, "Back", 100, 140, 2);
    auto& skeleton = card.AddComponent<platform::ui::SkeletalAnimation>();
    skeleton.skeleton_data = "TheThuongNgay";
    skeleton.DefineAnimation("la bai up (loop)", 1.2f);
    skeleton.DefineAnimation("lat bai", 0.5f);
    card.AddComponent<platform::ui::BoxCollider>(Vec3{}, Vec3{100, 140, 0});
    card.AddComponent<platform::ui::Button>().on_click =
        [target = platform::engine::Ref<Popup_MoThuongNgay>(popup), i] {
          if (target) target->ClickMoThe(i);
        };
    // A revealed card: its face over the back, the reward and its amount on it.
    Object& reward = Node(rewards, "sprKTrung" + n, at);
    AddSprite(reward, "xu thuong hang ngay", 70, 70, 4);
    AddSprite(Node(reward, "Mat"), "bg-itemban", 100, 140, 3);
    AddLabel(reward, "lblKTrung", {0, -54, 0}, "", 18, 8);
    b.Wire(&popup.goItems[static_cast<size_t>(i)], "GoContent/The" + n);
    b.Wire(&popup.listSprKTrung[static_cast<size_t>(i)],
           "GoContent/panelVatPhamKTrung/sprKTrung" + n);
    b.Wire(&popup.ListLblKTrung[static_cast<size_t>(i)],
           "GoContent/panelVatPhamKTrung/sprKTrung" + n + "/lblKTrung");
  }
  Object& chosen = Node(content, "TheTrung");
  AddSprite(chosen, "bg-itemban", 110, 150, 6);
  auto& turned = chosen.AddComponent<platform::ui::SkeletalAnimation>();
  turned.skeleton_data = "TheThuongNgay";
  turned.DefineAnimation("lat bai", 0.5f);
  Object& prize = Node(content, "sprVatPham");
  AddSprite(prize, "xu thuong hang ngay", 80, 80, 7);
  AddLabel(prize, "lblItemsName", {0, -56, 0}, "", 22, 8);
  AddLabel(root, "lblHuongDan", {0, -280, 0}, "Chọn một lá bài để nhận thưởng", 24, 3);
  AddButton(root, "btnClaim", {0, -280, 0}, 240, 64, "Nhận thưởng",
            Call(popup, &Popup_MoThuongNgay::ClickClaim));
  AddButton(root, "btnDong", {460, 280, 0}, 64, 64, "X", Call(popup, &Popup_MoThuongNgay::Close));
  b.Wire(&popup.GoContent, "GoContent");
  b.Wire(&popup.panelVatPhamKTrung, "GoContent/panelVatPhamKTrung");
  b.Wire(&popup.goItemsTrung, "GoContent/TheTrung");
  b.Wire(&popup.sprVatPham, "GoContent/sprVatPham");
  b.Wire(&popup.lblItemsName, "GoContent/sprVatPham/lblItemsName");
  b.Wire(&popup.lblHuongDan, "lblHuongDan");
  b.Wire(&popup.btnClaim, "btnClaim");
}

// --- Reward chest ---

void BuildPopupMoRuongThuong(TemplateBuilder& b) {
  Object& root = Popup(b.root(), 90, 820, 580, "RƯƠNG THƯỞNG");
  auto& popup = root.AddComponent<Popup_MoRuongThuong>();
  auto& clip = root.AddComponent<platform::ui::ClipAnimation>();
  clip.AddClip(std::string(Popup_MoRuongThuong::kOpenClip), 1.0f, false, {{0.3f, "ChayNhac"}});
  Object& content = Node(root, "Content");
  Object& chest = Node(content, "aniRuong");
  AddSprite(chest, "ruong thuong", 220, 170, 2);
  auto& chest_animation = chest.AddComponent<platform::ui::SkeletalAnimation>();
  chest_animation.skeleton_data = "RuongThuong";
  chest_animation.DefineAnimation("Ruong xuat hien", 0.6f);
  chest_animation.DefineAnimation("Ruong mo", 0.8f);
  chest.AddComponent<platform::ui::BoxCollider>(Vec3{}, Vec3{220, 170, 0});
  chest.AddComponent<platform::ui::Button>().on_click =
      Call(popup, &Popup_MoRuongThuong::ClickMoRuong);
  AddLabel(content, "lblHuongDan", {0, 130, 0}, "Chạm vào rương để mở", 22, 3);
  AddButton(content, "btnClaim", {0, -230, 0}, 240, 64, "Nhận thưởng",
            Call(popup, &Popup_MoRuongThuong::ClickClaim));
  const Vec3 collect{0, -240, 0};
  Object& collect_mark = Node(root, "aniNhan", collect);
  AddSprite(collect_mark, "icon-badge", 80, 80, 4);
  collect_mark.AddComponent<platform::ui::SkeletalAnimation>().skeleton_data = "NhanThuong";
  for (size_t i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i);
    const Vec3 at{-220.0f + 220.0f * static_cast<float>(i), -100, 0};
    Object& item = Node(root, "Item" + n, at);
    AddSprite(item, "xu thuong hang ngay", 90, 90, 5);
    AddLabel(item, "lblItemsName", {0, -62, 0}, "", 22, 6);
    auto& path = item.AddComponent<platform::ui::TweenPosition>();
    path.from = at;
    path.to = collect;
    path.duration = 1.5f;
    path.set_enabled(false);
    b.Wire(&popup.goItems[i], "Item" + n);
    b.Wire(&popup.sprItems[i], "Item" + n);
    b.Wire(&popup.lblItemsName[i], "Item" + n + "/lblItemsName");
    b.Wire(&popup.paths[i], "Item" + n);
  }
  AddButton(root, "btnDong", {370, 250, 0}, 64, 64, "X", Call(popup, &Popup_MoRuongThuong::Close));
  b.Wire(&popup.clip, "");
  b.Wire(&popup.Content, "Content");
  b.Wire(&popup.aniRuong, "Content/aniRuong");
  b.Wire(&popup.aniNhan, "aniNhan");
  b.Wire(&popup.btnClaim, "Content/btnClaim");
}

}  // namespace

void BuildRewardButtons(Object& panel, Panel_DSGame& list) {
  Object& row = Node(panel, "RewardButtons", {-558, -222, 0});
  AddButton(row, "btnThuongNgay", {-54, 0, 0}, 52, 50, "Quà",
            Call(list, &Panel_DSGame::ClickMoThuongNgay));
  AddButton(row, "btnHomThoiGian1", {0, 0, 0}, 52, 50, "Hộp 1",
            Call(list, &Panel_DSGame::ClickMoHomThoiGian1));
  AddButton(row, "btnHomThoiGian2", {54, 0, 0}, 52, 50, "Hộp 2",
            Call(list, &Panel_DSGame::ClickMoHomThoiGian2));
}

void RegisterProfileTemplates(platform::engine::Resources& resources) {
  resources.RegisterTemplate(std::string(Popup_TTCNNguoiChoi::kTemplate), BuildPopupTTNCCaNhan);
  resources.RegisterTemplate(std::string(Popup_ThongTinCaNhan::kTemplate), BuildPopupTTNCCungBan);
  resources.RegisterTemplate(std::string(Panel_TTVIP::kTemplate), BuildPopupTTVIP);
  resources.RegisterTemplate(std::string(Panel_TTVIP::kRowTemplate), BuildItemHoanPhe);
  resources.RegisterTemplate(std::string(Panel_LevelUp::kTemplate), BuildPopupLevelUp);
  resources.RegisterTemplate(std::string(Popup_ThuongDangNhap::kTemplate), BuildPopupNhanThuongDN);
  resources.RegisterTemplate(std::string(Popup_MoThuongNgay::kTemplate), BuildPopupMoThuongNgay);
  resources.RegisterTemplate(std::string(Popup_MoRuongThuong::kTemplate), BuildPopupMoRuongThuong);
}

}  // namespace lobby
