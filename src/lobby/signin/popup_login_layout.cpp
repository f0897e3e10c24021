// Layout of the sign-in scene: the hall with the sign-in choices, and above it (each on its own
// panel, with a backdrop that keeps taps from the hall) the account form, the registration form,
// the button group, the policy text and the guest sum check. The master connection lives in the
// scene and goes with it.
#include "lobby/shell/layout_kit.h"
#include "lobby/shell/panel_dieu_khoan.h"
#include "lobby/signin/popup_login.h"
#include "net/network_controller_master.h"
#include "net/server_connection.h"
#include "platform/ui/input.h"

namespace lobby {
namespace {

using namespace layout;

// Joins a child path to the path of the popup's root. "PopUp_Login" and "Login/sUserName" give
// "PopUp_Login/Login/sUserName"; with an empty path the child comes back unchanged, without a
// leading slash.
std::string Under(const std::string& path, const std::string& child) {
  return path.empty() ? child : path + "/" + child;
}

// Builds the common base of a modal view and returns its node still active, so the caller adds the
// controls and decides whether to hide it. The depth must exceed that of whatever the view covers:
// the sign-in root uses 10, the two forms 20, the policy text 30 and the guest check 40.
Object& Dialog(Object& parent, const std::string& name, int depth, int width, int height) {
  Object& dialog = Node(parent, name);
  AddPanel(dialog, depth);
  AddBackdrop(dialog);
  AddSprite(Node(dialog, "Frame"), "bg-popup", width, height, 1);
  return dialog;
}

}  // namespace

// Builds the component first, then view by view the controls and the wiring of the fields that
// refer to them. The names given to the nodes and the paths given to wire must agree, and the
// compiler cannot check that, so renaming or moving a control means changing its path too.
PopUp_Login& BuildPopUpLogin(platform::engine::TemplateBuilder& b, Object& root,
                             const std::string& path) {
  AddPanel(root, 10);
  // Created before the buttons, because their click handlers are bound to this instance.
  auto& popup = root.AddComponent<PopUp_Login>();
  auto call = [&popup](void (PopUp_Login::*method)()) { return Call(popup, method); };
  // Takes paths relative to the popup's root; Under turns them into paths below the template's
  // root, so the same layout works nested or as the root itself.
  auto wire = [&b, &path](auto* field, const std::string& child) {
    b.Wire(field, Under(path, child));
  };

  // Positions count from the centre of a 1280 by 720 area, so x runs from -640 to 640 and y from
  // -360 to 360. The version label at (-520, -330) therefore sits near the bottom left corner.
  AddSprite(Node(root, "Nen"), "bg-login", 1280, 720, 0);
  AddLabel(root, "lblVersion", {-520, -330, 0}, "", 18);
  wire(&popup.lblVersion, "lblVersion");

  // The hall.
  Object& hall = Node(root, "SanhOb");
  AddLabel(hall, "lblTieuDe", {0, 230, 0}, "Cổng game bài", 48);
  AddButton(hall, "btnTaiKhoan", {0, 90, 0}, 360, 80, "Đăng nhập",
            call(&PopUp_Login::ClickDangNhap));
  AddButton(hall, "btnDangKy", {0, -10, 0}, 360, 80, "Đăng ký",
            call(&PopUp_Login::ClickButonDangKy));
  AddButton(hall, "BtnDangNhapGuest", {0, -110, 0}, 360, 80, "Chơi ngay",
            call(&PopUp_Login::CliCkLoginGuest));
  // The social and chat buttons stay clear of the overlay's website line at the bottom right.
  AddButton(hall, "nutDangNhapFB", {-340, -250, 0}, 240, 70, "Facebook",
            call(&PopUp_Login::KiemTraMangDangNhapFacebook));
  AddButton(hall, "nutChatFB", {340, -250, 0}, 240, 70, "Hỗ trợ",
            call(&PopUp_Login::ClickMessenger));
  AddButton(hall, "btnNutTongHop", {560, 300, 0}, 100, 60, "...",
            call(&PopUp_Login::OpenNutTongHop));
  AddButton(hall, "btnThoat", {-560, 300, 0}, 100, 60, "Thoát", call(&PopUp_Login::ThoatGame));
  wire(&popup.SanhOb, "SanhOb");
  wire(&popup.BtnDangNhapGuest, "SanhOb/BtnDangNhapGuest");
  wire(&popup.nutDangNhapFB, "SanhOb/nutDangNhapFB");
  wire(&popup.nutChatFB, "SanhOb/nutChatFB");

  // The account form.
  Object& login = Dialog(root, "Login", 20, 700, 480);
  AddLabel(login, "lblTieuDe", {0, 190, 0}, "Đăng nhập", 34);
  AddInput(login, "sUserName", {0, 100, 0}, 480, "Tên đăng nhập");
  AddInput(login, "sPassword", {0, 20, 0}, 480, "Mật khẩu", /*password=*/true);
  AddToggle(login, "checkNhoMatKhau", {-220, -60, 0}, "Nhớ mật khẩu", true);
  AddButton(login, "btnDangNhap", {-130, -170, 0}, 220, 70, "Đăng nhập",
            call(&PopUp_Login::onDangNhapClick));
  // Shares its handler with the hall's registration button, so ClickButonDangKy has to work both
  // from the hall and with this form open.
  AddButton(login, "btnDangKy", {130, -170, 0}, 220, 70, "Đăng ký",
            call(&PopUp_Login::ClickButonDangKy));
  AddButton(login, "btnDong", {320, 210, 0}, 64, 64, "X", call(&PopUp_Login::ClickCloseAll));
  // Hidden once its controls are in place; the paths wired next therefore lead to nodes under an
  // inactive parent.
  login.SetActive(false);
  wire(&popup.Login, "Login");
  wire(&popup.sUserName, "Login/sUserName");
  wire(&popup.sPassword, "Login/sPassword");
  wire(&popup.checkNhoMatKhau, "Login/checkNhoMatKhau");

  // The registration form.
  Object& form = Dialog(root, "DangKy", 20, 760, 640);
  AddLabel(form, "lblTieuDe", {0, 280, 0}, "Đăng ký", 34);
  AddInput(form, "sUserNameDK", {0, 200, 0}, 480, "Tên đăng nhập");
  AddInput(form, "sPasswordDK", {0, 130, 0}, 480, "Mật khẩu", true);
  AddInput(form, "sPasswordDK2", {0, 60, 0}, 480, "Nhập lại mật khẩu", true);
  AddInput(form, "inputSDT", {0, -10, 0}, 480, "Số điện thoại");
  // Starts empty: the sum is set at run time through the wired lblPhepToan, and the answer is
  // typed into InputXacNhan beside it.
  AddLabel(form, "lblPhepToan", {-120, -80, 0}, "", 28);
  AddInput(form, "InputXacNhan", {120, -80, 0}, 200, "Kết quả");
  AddToggle(form, "togDieuKhoanDangKy", {-300, -150, 0}, "Tôi đồng ý với", true);
  AddButton(form, "btnDieuKhoan", {120, -150, 0}, 240, 50, "điều khoản",
            call(&PopUp_Login::ClickDieuKhoan));
  AddButton(form, "btnDangKi", {0, -240, 0}, 260, 70, "Đăng ký", call(&PopUp_Login::onDangKiClick));
  AddButton(form, "btnBack", {-330, 280, 0}, 64, 64, "<", call(&PopUp_Login::btnBackClick));
  AddButton(form, "btnBoQua", {330, 280, 0}, 64, 64, "X", call(&PopUp_Login::ClickBoQuaDK));
  form.SetActive(false);
  wire(&popup.DangKy, "DangKy");
  wire(&popup.sUserNameDK, "DangKy/sUserNameDK");
  wire(&popup.sPasswordDK, "DangKy/sPasswordDK");
  wire(&popup.sPasswordDK2, "DangKy/sPasswordDK2");
  wire(&popup.inputSDT, "DangKy/inputSDT");
  wire(&popup.lblPhepToan, "DangKy/lblPhepToan");
  wire(&popup.InputXacNhan, "DangKy/InputXacNhan");
  wire(&popup.togDieuKhoanDangKy, "DangKy/togDieuKhoanDangKy");

  // The button group.
  Object& group = Node(root, "panelNut", {480, 180, 0});
  AddPanel(group, 15);
  AddSprite(Node(group, "Frame"), "bg-menu", 280, 300, 1);
  AddButton(group, "btnChinhSach", {0, 90, 0}, 240, 60, "Chính sách",
            call(&PopUp_Login::ClickMoPolicy));
  AddButton(group, "btnDieuKhoan", {0, 20, 0}, 240, 60, "Điều khoản",
            call(&PopUp_Login::ClickDieuKhoan));
  AddButton(group, "btnDong", {0, -90, 0}, 240, 60, "Đóng", call(&PopUp_Login::CloseNutTongHop));
  group.SetActive(false);
  wire(&popup.panelNut, "panelNut");

  // The policy text.
  Object& policy = Dialog(root, "panelPolicy", 30, 900, 560);
  AddLabel(policy, "lblTieuDe", {0, 240, 0}, "Chính sách", 32);
  auto& text = AddLabel(policy, "lblNoiDung", {0, 20, 0},
                        "Chúng tôi chỉ dùng thông tin tài khoản để đăng nhập và hỗ trợ người chơi; "
                        "mật khẩu được lưu mã hóa trên máy của bạn.",
                        24);
  // The width is fixed at 800 while the height follows the text, so a longer policy grows
  // vertically. The 900-wide frame leaves 50 on each side.
  text.set_overflow(platform::ui::Overflow::kResizeHeight);
  text.set_width(800);
  AddButton(policy, "btnDong", {0, -220, 0}, 220, 70, "Đóng", call(&PopUp_Login::ClickDongPolicy));
  wire(&popup.panelPolicy, "panelPolicy");

  // The guest sum check.
  Object& check = Dialog(root, "xacThucLoginGuest", 40, 640, 400);
  AddLabel(check, "lblTieuDe", {0, 140, 0}, "Xác thực", 32);
  AddLabel(check, "lblPheptinhguest", {-100, 40, 0}, "", 34);
  AddInput(check, "InputXacThucGuest", {130, 40, 0}, 200, "Kết quả");
  // Deactivates the label's own object, not the panel, so opening the check does not bring up the
  // wrong-answer text; the popup can show it through lblthongbaoGuest.
  AddLabel(check, "lblthongbaoGuest", {0, -40, 0}, "Kết quả chưa đúng, mời bạn thử lại", 22)
      .object()
      .SetActive(false);
  AddButton(check, "btnXacNhan", {0, -130, 0}, 240, 70, "Xác nhận",
            call(&PopUp_Login::TraLoiXacNhan));
  AddButton(check, "btnDong", {280, 160, 0}, 64, 64, "X", call(&PopUp_Login::CloseXacThuc));
  check.SetActive(false);
  wire(&popup.xacThucLoginGuest, "xacThucLoginGuest");
  wire(&popup.lblPheptinhguest, "xacThucLoginGuest/lblPheptinhguest");
  wire(&popup.lblthongbaoGuest, "xacThucLoginGuest/lblthongbaoGuest");
  wire(&popup.InputXacThucGuest, "xacThucLoginGuest/InputXacThucGuest");
  return popup;
}

void RegisterSceneLoginTemplate(platform::engine::Resources& resources) {
  resources.RegisterTemplate(
      std::string(net::kSceneLogin), [](platform::engine::TemplateBuilder& b) {
        Object& root = b.root();
        root.AddComponent<platform::ui::UiRoot>();
        Node(root, "NetworkMaster").AddComponent<net::NetworkControllerMaster>();
        // The node's name and the path argument must stay equal, since the popup's wired paths
        // begin with it, as in "PopUp_Login/SanhOb".
        BuildPopUpLogin(b, Node(root, "PopUp_Login"), "PopUp_Login");
      });
}

}  // namespace lobby
