// Layouts of the Sam seat ("Sam_Player") and board ("Sam_Board"): the Tien Len parts, and for the
// seat the declaration marks (declared, declined, the declarer's badge), for the board the hidden
// lock setting button and the declaration window: its clock above the declare and decline
// buttons, over the middle of the table.
#include "core/ui/layout_kit.h"
#include "games/tienlen/ban_choi_sam.h"
#include "games/tienlen/tien_len_layout.h"
#include "platform/engine/world.h"
#include "platform/localization/localization.h"
#include "platform/ui/sprite.h"
#include "table/effects/timers_layout.h"

namespace games::tienlen {

using namespace core::layout;

namespace {

void BuildSeat(platform::engine::TemplateBuilder& b) {
  Object& root = b.root();
  auto& seat = root.AddComponent<NguoiChoi_Sam>();
  BuildTienLenSeat(b, seat);
  struct Mark {
    const char* name;
    const char* sprite;
    Vec3 at;
    int height;
    platform::engine::Ref<Object> NguoiChoi_Sam::*field;
  };
  const Mark marks[] = {
      {"baosam", "bao-sam", {0, 60, 0}, 40, &NguoiChoi_Sam::baosam},
      {"huybaosam", "huy-bao-sam", {0, 60, 0}, 40, &NguoiChoi_Sam::huybaosam},
      // Just above the seat's frame: beside it the user's seat would put it off the screen's
      // edge, and higher it would lie on the left seat's balance, above the user's seat.
      {"huyhieubaosam", "huy-hieu-bao-sam", {0, 103, 0}, 30, &NguoiChoi_Sam::huyhieubaosam},
  };
  for (const Mark& m : marks) {
    Object& mark = Node(root, m.name, m.at);
    AddSprite(mark, m.sprite, 90, m.height, 11);
    mark.SetActive(false);
    b.Wire(&(seat.*m.field), m.name);
  }
  b.Wire(&seat.goSoBai, "RemainCardsArea/lblRemainCards");
}

void BuildBoard(platform::engine::TemplateBuilder& b) {
  auto& board = b.root().AddComponent<BanChoi_Sam>();
  Object& controls = BuildTienLenBoard(b, board);
  Object& setting = AddButton(controls, "sprSettingKhoaBan", {520, 320, 0}, 120, 44, "",
                              Call(board, &BanChoi_Sam::ClickKhoaBan))
                        .object();
  setting.GetComponent<platform::ui::Sprite>()->set_sprite_name("nut-mo-ban");
  setting.SetActive(false);
  b.Wire(&board.sprSettingKhoaBan, "Controls/sprSettingKhoaBan");

  // In the middle of the table, clear of the top seat; its frame under its buttons and clock.
  Object& window = Node(controls, "Baosam", {0, 60, 0});
  AddSprite(window, "bg-bao-sam", 420, 150, 2);
  table::BuildDongHoDemNguoc(b, Node(window, "donghoDemNgc", {0, 40, 0}),
                             "Controls/Baosam/donghoDemNgc");
  b.Wire(&board.donghoDemNgc, "Controls/Baosam/donghoDemNgc");
  AddButton(window, "btnBaoSam", {-100, -35, 0}, 160, 56, platform::ui::Localize("sam_baosam"),
            Call(board, &BanChoi_Sam::ClickBaoSam));
  AddButton(window, "btnHuyBaoSam", {100, -35, 0}, 160, 56, platform::ui::Localize("sam_huybaosam"),
            Call(board, &BanChoi_Sam::ClickHuyBaoSam));
  b.Wire(&board.btnBaoSam, "Controls/Baosam/btnBaoSam");
  b.Wire(&board.btnHuyBaoSam, "Controls/Baosam/btnHuyBaoSam");
  window.SetActive(false);
  b.Wire(&board.Baosam, "Controls/Baosam");
}

}  // namespace

void RegisterSamTemplates(platform::engine::Resources& resources) {
  resources.RegisterTemplate(std::string(NguoiChoi_Sam::kTemplate), BuildSeat);
  resources.RegisterTemplate(std::string(BanChoi_Sam::kTemplate), BuildBoard);
}

}  // namespace games::tienlen
