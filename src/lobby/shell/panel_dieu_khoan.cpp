/*
 * Registers the template that builds the terms panel and ties its closing to its destruction: the
 * button calls Close, which deactivates the object, and the resulting OnDisable destroys it.
 */
#include "lobby/shell/panel_dieu_khoan.h"

#include "lobby/shell/layout_kit.h"
#include "platform/engine/world.h"

namespace lobby {

void Panel_DieuKhoan::Close() { object().SetActive(false); }

void Panel_DieuKhoan::OnDisable() {
  // Skips an object already being destroyed, so it isn't handed to Destroy twice.
  if (!object().destroyed()) world().Destroy(&object());
}

void RegisterPanelDieuKhoanTemplate(platform::engine::Resources& resources) {
  resources.RegisterTemplate(Panel_DieuKhoan::kTemplate, [](platform::engine::TemplateBuilder& b) {
    using namespace layout;
    Object& root = b.root();
    AddPanel(root, 700);
    AddBackdrop(root);
    AddSprite(Node(root, "Frame"), "bg-popup", 900, 560, 1);
    AddLabel(root, "lblTitle", {0, 240, 0}, "Điều khoản sử dụng", 32);
    auto& text = AddLabel(root, "lblNoiDung", {0, 10, 0},
                          "Người chơi cam kết tuân thủ quy định của trò chơi. Xu trong trò chơi "
                          "không có giá trị quy đổi thành tiền và không được mua bán ngoài trò "
                          "chơi. Tài khoản vi phạm có thể bị khóa.",
                          24);
    // The width is fixed and the height follows the text, so the paragraph wraps inside the
    // 900-wide frame.
    text.set_overflow(platform::ui::Overflow::kResizeHeight);
    text.set_width(800);
    // Added before the button, whose callback binds to this instance.
    auto& panel = root.AddComponent<Panel_DieuKhoan>();
    AddButton(root, "btnDong", {0, -220, 0}, 220, 70, "Đóng", Call(panel, &Panel_DieuKhoan::Close));
  });
}

}  // namespace lobby
