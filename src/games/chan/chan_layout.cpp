// Layout of the Chan seat "Chan_Player": the base seat plus the ban mark over the avatar's
// corner, the avatar's frame and the frame behind the balance (its width set per seat).
#include "core/ui/layout_kit.h"
#include "games/chan/ban_choi_chan_moi.h"
#include "games/chan/chan_card_item.h"
#include "games/chan/nguoi_choi_chan_moi.h"
#include "platform/ui/sprite.h"

namespace games::chan {

using namespace core::layout;

namespace {

void BuildSeat(platform::engine::TemplateBuilder& b) {
  Object& root = b.root();
  auto& seat = root.AddComponent<NguoiChoiChanMoi>();
  table::BuildNguoiChoiChinh(b, root, seat, "");
  Object& frame = Node(root, "vienava");
  AddSprite(frame, "vien-avatar", 118, 118, 5);
  b.Wire(&seat.vienava, "vienava");
  Object& money = Node(root, "vientien", {0, -75, 0});
  AddSprite(money, "bg-tien", 140, 30, 3);
  b.Wire(&seat.vientien, "vientien");
  Object& ban = Node(root, "iconbannc", {50, 45, 0});
  AddSprite(ban, "icon-ban", 44, 44, 30);
  ban.SetActive(false);
  b.Wire(&seat.iconbannc, "iconbannc");
}

}  // namespace

void RegisterChanPlayerTemplate(platform::engine::Resources& resources) {
  resources.RegisterTemplate(NguoiChoiChanMoi::kTemplate, BuildSeat);
}

void RegisterChanTemplates(platform::engine::Resources& resources) {
  RegisterChanBoardTemplates(resources);
  RegisterChanPlayerTemplate(resources);
  RegisterChanCardItemTemplate(resources);
}

}  // namespace games::chan
