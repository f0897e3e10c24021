// Layout of the table effects. The banners are two skeletons ("HieuUngThang" and "HieuUngThua"
// on a seat, their board-sized "HieuUngThangBan" and "HieuUngThuaBan" on the table) that hold
// every banner animation; the amount labels sit in a holder ten times larger, so that
// their entrance (from (0, -5) to (0, -1), growing to a tenth) rises 40 units to full size. The
// coins carry their spill tweener, then their flight tweener (in world space at the tables, in
// the effect's space in the lobby), and the lobby coins a rotation tweener; all start disabled.
#include "table/effects/effects_layout.h"

#include <string_view>

#include "platform/ui/anim/animation.h"
#include "platform/ui/anim/tweener.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "table/layout_path.h"

namespace table {
namespace {

using platform::engine::Object;
using platform::engine::TemplateBuilder;

// The length given to each animation that AddSkeleton defines, whichever banner it belongs to.
constexpr float kBannerSeconds = 2;
constexpr int kTableCoins = 20;
constexpr int kSeatChips = 10;

// `name` becomes the child's name and so part of the paths the builders wire ("aniThang",
// "aniThua"); changing one means changing the other.
platform::ui::SkeletalAnimation& AddSkeleton(Object& parent, const char* name, const char* data,
                                             std::initializer_list<std::string_view> animations) {
  auto& object = parent.AddChild(name);
  auto& skeleton = object.AddComponent<platform::ui::SkeletalAnimation>();
  skeleton.skeleton_data = data;
  for (std::string_view animation : animations) {
    skeleton.DefineAnimation(std::string(animation), kBannerSeconds);
  }
  // Each skeleton starts hidden apart from its root, so activating the root alone shows no banner.
  object.SetActive(false);
  return skeleton;
}

// Seat and board banners share this list, so a name added here is defined on both skeletons, and
// the data behind each of them has to offer it.
platform::ui::SkeletalAnimation& AddGoodSkeleton(Object& parent,
                                                 const char* data = "HieuUngThang") {
  return AddSkeleton(parent, "aniThang", data,
                     {"Thang to", "Nhat", "Nhi", "U", "U tron", "U den", "An chot", "Sap lang",
                      "Bao sam thanh cong", "Chan sam thanh cong", "Toi trang"});
}

// "Nhi" stands in this list and in the good one, and "sap lang" differs from "Sap lang" only by
// its capital, so an animation name alone does not tell which skeleton is meant.
platform::ui::SkeletalAnimation& AddBadSkeleton(Object& parent,
                                                const char* data = "HieuUngThua") {
  return AddSkeleton(parent, "aniThua", data,
                     {"thua", "Nhi", "Ba", "Bet", "hoa(thua)", "Mom", "Cong", "Den lang",
                      "Tai luot", "sap lang", "Bao sam that bai"});
}

// The amount labels hold colour-glyph text: their font says so to the window.
platform::ui::Label& AddAmountLabel(Object& parent, const char* name, int depth) {
  auto& label = parent.AddChild(name).AddComponent<platform::ui::Label>();
  label.font = std::string(platform::ui::kColourGlyphFont);
  label.set_font_size(40);
  label.set_depth(depth);
  return label;
}

// Coins "Coin0".. under a holder "Moneys", wired into `list`.
void AddCoins(TemplateBuilder& b, Object& root, const std::string& path, int count,
              const char* sprite, bool world_flight, bool spin, bool shown,
              std::vector<platform::engine::Ref<Object>>& list) {
  auto& holder = root.AddChild("Moneys");
  // The list takes its full size first because Wire is given the address of each element; growing
  // the list inside the loop could move elements that were already wired.
  list.resize(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    std::string name = "Coin" + std::to_string(i);
    auto& coin = holder.AddChild(name);
    auto& face = coin.AddComponent<platform::ui::Sprite>();
    face.set_sprite_name(sprite);
    face.SetDimensions(60, 60);
    face.set_depth(20);
    coin.AddComponent<platform::ui::TweenPosition>().set_enabled(false);
    // Both tweeners have the same type, so a search by type can tell spill from flight only by the
    // order in which they were added. Swapping the two would give the spill the flight's space
    // setting.
    auto& flight = coin.AddComponent<platform::ui::TweenPosition>();
    flight.world_space = world_flight;
    flight.set_enabled(false);
    if (spin) coin.AddComponent<platform::ui::TweenRotation>().set_enabled(false);
    // Table coins start hidden and have to be activated themselves, while the lobby's start active
    // and appear together as soon as their root is shown.
    coin.SetActive(shown);
    // The wired path repeats the holder and coin names used above, for example "Moneys/Coin0", so
    // renaming either object has to be done here too.
    b.Wire(&list[static_cast<size_t>(i)], Under(path, "Moneys/" + name));
  }
}

}  // namespace

// `path` has to lead to `root`, since Under joins it to every child path wired here; a mismatch
// would point the wiring at other objects.
QuanLyHieuUng& BuildQuanLyHieuUng(TemplateBuilder& b, Object& root, const std::string& path) {
  AddGoodSkeleton(root);
  AddBadSkeleton(root);
  auto& banner = root.AddComponent<QuanLyHieuUng>();
  b.Wire(&banner.aniThang, Under(path, "aniThang"));
  b.Wire(&banner.aniThua, Under(path, "aniThua"));
  root.SetActive(false);
  return banner;
}

QuanLyHieuUngBan& BuildQuanLyHieuUngBan(TemplateBuilder& b, Object& root, const std::string& path) {
  root.AddComponent<platform::ui::ClipAnimation>().AddClip("HieuUngSap3Chi", 1.5f);
  // The braces are evaluated from left to right, so "aniThang" is created before "aniThua", and
  // each gets its own "SoTien" holder.
  for (auto* skeleton :
       {&AddGoodSkeleton(root, "HieuUngThangBan"), &AddBadSkeleton(root, "HieuUngThuaBan")}) {
    auto& holder = skeleton->object().AddChild("SoTien");
    holder.set_local_scale({10, 10, 1});
  }
  // The result of Find is dereferenced at once, which relies on the loop above having created
  // exactly these names.
  AddAmountLabel(*root.Find("aniThang/SoTien"), "lblSoTienThang", 30);
  AddAmountLabel(*root.Find("aniThua/SoTien"), "lblSoTienThua", 30);

  auto& gun = root.AddChild("KhauSung");
  auto& gun_face = gun.AddComponent<platform::ui::Sprite>();
  gun_face.set_sprite_name("KhauSung");
  gun_face.SetDimensions(120, 200);
  // The depths set the layers: coins 20, "VetDan" 24, the gun 25, its flash 26 and the amount
  // labels 30.
  gun_face.set_depth(25);
  auto& flash = gun.AddChild("aniTiaLua");
  // The flash is a child of the gun and follows it. Half of the gun's height of 200 is 100, so
  // with centred sprites the 80-high flash straddles the gun's top edge.
  flash.set_local_position({0, 110, 0});
  auto& flash_face = flash.AddComponent<platform::ui::Sprite>();
  flash_face.set_sprite_name("TiaLua1");
  flash_face.SetDimensions(80, 80);
  flash_face.set_depth(26);
  auto& flash_frames = flash.AddComponent<platform::ui::FrameAnimation>();
  flash_frames.snap = false;
  flash_frames.loop = false;
  flash_frames.set_frames({"TiaLua1", "TiaLua2", "TiaLua3"});
  // The flash starts paused and does not loop, so its three frames wait for a Play call and do not
  // repeat.
  flash_frames.Pause();
  // "VetDan" hangs under the root and not under the gun, so moving or turning the gun leaves it in
  // place.
  auto& hole = root.AddChild("VetDan").AddComponent<platform::ui::Sprite>();
  hole.set_sprite_name("VetDan");
  hole.SetDimensions(80, 80);
  hole.set_depth(24);

  // The component has to exist before AddCoins runs, because the coins are wired straight into its
  // ListMoneys.
  auto& effect = root.AddComponent<QuanLyHieuUngBan>();
  AddCoins(b, root, path, kTableCoins, "Chip1", true, false, false, effect.ListMoneys);
  b.Wire(&effect.lblSoTienThang, Under(path, "aniThang/SoTien/lblSoTienThang"));
  b.Wire(&effect.lblSoTienThua, Under(path, "aniThua/SoTien/lblSoTienThua"));
  b.Wire(&effect.aniThang, Under(path, "aniThang"));
  b.Wire(&effect.aniThua, Under(path, "aniThua"));
  b.Wire(&effect.KhauSung, Under(path, "KhauSung"));
  b.Wire(&effect.VetDan, Under(path, "VetDan"));
  b.Wire(&effect.aniTiaLua, Under(path, "KhauSung/aniTiaLua"));
  root.SetActive(false);
  return effect;
}

HieuUngTraTien& BuildHieuUngTraTien(TemplateBuilder& b, Object& root, const std::string& path) {
  auto& panel = root.AddChild("PanelValue");
  // The amount gets a panel of its own at depth 40. The coins are not under that panel, so the
  // label's depth of 2 is set apart from their 20.
  panel.AddComponent<platform::ui::Panel>().depth = 40;
  auto& value = AddAmountLabel(panel, "lblValue", 2);
  // The fade is not wired to a field of the effect; it shares the label's object and can be
  // reached through lblValue.
  auto& fade = value.object().AddComponent<platform::ui::TweenAlpha>();
  fade.set_enabled(false);
  auto& effect = root.AddComponent<HieuUngTraTien>();
  AddCoins(b, root, path, kSeatChips, "Chip1", true, false, false, effect.ListMoneys);
  b.Wire(&effect.PanelValue, Under(path, "PanelValue"));
  b.Wire(&effect.lblValue, Under(path, "PanelValue/lblValue"));
  root.SetActive(false);
  return effect;
}

HieuUngTienBay& BuildHieuUngTienBay(TemplateBuilder& b, Object& root, const std::string& path) {
  auto& effect = root.AddComponent<HieuUngTienBay>();
  // The number of coins comes from the effect class, so the list built here keeps to kOffsets if
  // that changes.
  AddCoins(b, root, path, HieuUngTienBay::kOffsets, "Chip1", false, true, true, effect.ListMoneys);
  root.SetActive(false);
  return effect;
}

// The builders take a root and a path besides the template builder, so they can also build an
// effect inside a larger template; here each one fills the template's own root.
void RegisterEffectTemplates(platform::engine::Resources& resources) {
  resources.RegisterTemplate("QuanLyHieuUng",
                             [](TemplateBuilder& b) { BuildQuanLyHieuUng(b, b.root(), ""); });
  resources.RegisterTemplate("QuanLyHieuUngBan",
                             [](TemplateBuilder& b) { BuildQuanLyHieuUngBan(b, b.root(), ""); });
  resources.RegisterTemplate("HieuUngTraTien",
                             [](TemplateBuilder& b) { BuildHieuUngTraTien(b, b.root(), ""); });
  resources.RegisterTemplate("HieuUngTienBay",
                             [](TemplateBuilder& b) { BuildHieuUngTienBay(b, b.root(), ""); });
}

}  // namespace table
