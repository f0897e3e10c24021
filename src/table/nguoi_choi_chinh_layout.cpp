// Layout of the base seat, 180 by 200 around its origin: the information group (frame, name
// above, balance below) with the avatar in its middle and the level badge at its corner; the
// owner and ready marks; the invite and sit-down signs of an empty seat; the turn timer ring, the
// result banner and the money change; the two chat bubbles (0 to the right, 1 to the left) and
// the emoticon; and the anchors where the game seats put their cards and the cards-left count.
#include "core/ui/layout_kit.h"
#include "platform/ui/anim/animation.h"
#include "platform/ui/collider.h"
#include "table/effects/effects_layout.h"
#include "table/effects/timers_layout.h"
#include "table/nguoi_choi_chinh.h"

namespace table {

using namespace core::layout;

namespace {

std::string Under(const std::string& path, const std::string& child) {
  return path.empty() ? child : path + "/" + child;
}

}  // namespace

void BuildNguoiChoiChinh(platform::engine::TemplateBuilder& b, Object& root, NguoiChoi_Chinh& seat,
                         const std::string& path) {
  auto wire = [&b, &path](auto* field, const std::string& child) {
    b.Wire(field, Under(path, child));
  };
  AddPanel(root, 20);

  Object& infos = Node(root, "InfosArea");
  AddSprite(infos, "bg-nguoichoi", 170, 190, 1);
  infos.AddComponent<platform::ui::BoxCollider>(Vec3{}, Vec3{170, 190, 0});
  infos.AddComponent<platform::ui::Button>().on_click =
      Call(seat, &NguoiChoi_Chinh::ClickNguoiChoi);
  AddLabel(infos, "lblName", {0, 75, 0}, "", 20, 4);
  AddLabel(infos, "lblBalance", {0, -75, 0}, "0", 20, 4);
  wire(&seat.InfosArea, "InfosArea");
  wire(&seat.lblName, "InfosArea/lblName");
  wire(&seat.lblBalance, "InfosArea/lblBalance");

  // Above the frame, below the badge.
  auto& avatar = Node(root, "Avatar").AddComponent<platform::ui::Texture>();
  avatar.SetDimensions(110, 110);
  avatar.set_depth(2);
  wire(&seat.Avatar, "Avatar");
  Object& badge = Node(root, "VatPham", {-60, 20, 0});
  AddSprite(badge, "LevelTB0", 40, 40, 5);
  badge.AddComponent<platform::ui::BoxCollider>(Vec3{}, Vec3{40, 40, 0});
  badge.AddComponent<platform::ui::Button>().on_click = Call(seat, &NguoiChoi_Chinh::ClickVatPham);
  wire(&seat.VatPham, "VatPham");

  // Above the seat's own cards and their points pill (depths up to 16): at a top seat the shown
  // hand starts at the frame's right edge, under the star's corner.
  Object& owner = Node(root, "iconOwner", {60, 80, 0});
  AddSprite(owner, "icon-chuban", 40, 40, 17);
  owner.AddComponent<platform::ui::ClipAnimation>().AddClip("ThayChuPhongAnim", 0.5f);
  owner.SetActive(false);
  wire(&seat.iconOwner, "iconOwner");
  Object& ready = Node(root, "iconReady", {-60, 20, 0});
  AddSprite(ready, "icon-sansang", 48, 48, 6);
  ready.SetActive(false);
  wire(&seat.iconReady, "iconReady");

  AddButton(root, "goMoiChoi", {}, 110, 110, "+", Call(seat, &NguoiChoi_Chinh::CliCkMoiChoi))
      .object()
      .SetActive(false);
  AddButton(root, "goNgoiXuong", {}, 110, 110, "Ngồi", Call(seat, &NguoiChoi_Chinh::ClicKNgoiXuong))
      .object()
      .SetActive(false);
  wire(&seat.goMoiChoi, "goMoiChoi");
  wire(&seat.goNgoiXuong, "goNgoiXuong");

  BuildFillTimer(b, Node(root, "FillTimer"), Under(path, "FillTimer"));
  wire(&seat.FillTimer, "FillTimer");
  BuildQuanLyHieuUng(b, Node(root, "quanlyHieuUng"), Under(path, "quanlyHieuUng"));
  wire(&seat.quanlyHieuUng, "quanlyHieuUng");
  BuildHieuUngTraTien(b, Node(root, "hieuUngTraTien"), Under(path, "hieuUngTraTien"));
  wire(&seat.hieuUngTraTien, "hieuUngTraTien");

  Node(root, "CardsArea");
  Node(root, "ViTriBaiDanh");
  Node(root, "CardsArea3");
  Object& remain = Node(root, "RemainCardsArea");
  AddSprite(remain, "bg-sobai", 48, 64, 5);
  AddLabel(remain, "lblRemainCards", {}, "", 24, 6);
  remain.SetActive(false);
  wire(&seat.CardsArea, "CardsArea");
  wire(&seat.ViTriBaiDanh, "ViTriBaiDanh");
  wire(&seat.CardsArea3, "CardsArea3");
  wire(&seat.RemainCardsArea, "RemainCardsArea");
  wire(&seat.lblRemainCards, "RemainCardsArea/lblRemainCards");

  // Bubble 0 opens to the seat's left (the right-hand seats use it), bubble 1 to its right (the
  // left-hand and bottom seats), so neither leaves the screen.
  for (int i = 0; i < 2; ++i) {
    const std::string name = "PanelChat" + std::to_string(i);
    Object& bubble = Node(root, name, {i == 0 ? -120.0f : 120.0f, 90, 0});
    AddSprite(Node(bubble, "BackgroundChat"), "bg-chat-bubble", 120, 50, 8);
    AddLabel(bubble, "lblChat", {}, "", 20, 9);
    bubble.SetActive(false);
    wire(&seat.PanelChat[static_cast<size_t>(i)], name);
    wire(&seat.BackgroundChat[static_cast<size_t>(i)], name + "/BackgroundChat");
    wire(&seat.lblChat[static_cast<size_t>(i)], name + "/lblChat");
  }
  Object& emo = Node(root, "chatdong");
  AddSprite(emo, "", 80, 80, 9);
  emo.SetActive(false);
  wire(&seat.chatdong, "chatdong");
}

}  // namespace table
