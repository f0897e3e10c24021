#pragma once

// The table-creation popup (the lobby controller's panelTaoBan): the player picks a bet level on a
// horizontal carousel, sees the minimum balance it asks for, picks one of the seat counts the game
// offers (2, 4, 5 or 9) and confirms; the server decides whether the table may be created.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/resources.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"

namespace lobby {

using platform::engine::Ref;

// A bet level of the carousel.
class ItemMucCuocTaoBan : public platform::engine::Component {
 public:
  static constexpr const char* kTemplate = "ItemMucCuocTaoBan";

  Ref<platform::ui::Label> lblMucCuoc;
  int64_t muc_cuoc = 0;
  int64_t so_du_toi_thieu = 0;
  int32_t dodaichu = 0;  // the width of the bet text after layout
  int32_t Index = 0;

  void SetContent(int32_t index, int64_t bet, int64_t minimum_balance);
  // Centres the carousel on this item and chooses it.
  void OnClick();
};

class Panel_TaoBan : public platform::engine::Component {
 public:
  static constexpr float kItemY = 34;  // the carousel's row height

  Ref<platform::ui::ScrollView> scrollview;
  Ref<platform::ui::Label> lblSoDuToiThieu;
  Ref<platform::ui::Toggle> Tog2Ng;
  Ref<platform::ui::Toggle> Tog4Ng;
  Ref<platform::ui::Toggle> Tog5Ng;
  Ref<platform::ui::Toggle> Tog9Ng;
  Ref<platform::ui::Grid> GridTogSoNguoi;
  std::vector<int64_t> dsMucCuoc;
  std::vector<int64_t> dsSoDuToiThieu;
  std::vector<int32_t> dsSoNguoi;
  std::vector<Ref<ItemMucCuocTaoBan>> dsItemMucCuoc;
  int32_t chiSoChon = 0;
  int32_t soNguoiChon = 0;
  Ref<platform::ui::Label> lblTieuDe;
  int64_t mucCuocChon = 0;

  // Fills the popup: the title, the carousel (centred on the middle level, which is chosen) and
  // the seat toggles (the first seat count switched on). A balance array shorter than the levels
  // drops the levels without one (logged).
  void SetContent(std::span<const int64_t> bet_levels, std::span<const int64_t> minimum_balances,
                  std::span<const int32_t> seat_counts);
  // Chooses bet level `index`; an index outside the levels changes nothing (logged).
  void ChonItem(int32_t index);
  // The carousel stopped: choose the item it has centred.
  void ChonMucCuocGiua();

  void ClickTru();
  void ClickCong();
  void Click2Nguoi() { soNguoiChon = 2; }
  void Click4Nguoi() { soNguoiChon = 4; }
  void Click5Nguoi() { soNguoiChon = 5; }
  void Click9Nguoi() { soNguoiChon = 9; }
  // Asks the server to create the table with the chosen level and seat count.
  void ClickDongY();
  void ClickDong();

  // The toggles in seat-count order (2, 4, 5, 9).
  std::array<platform::ui::Toggle*, 4> Toggles() const;

 private:
  void AnCacLuaChonSoNguoi(std::span<const int32_t> seat_counts);
  void ClickItemAt(int32_t index);
};

// Registers the carousel item template "ItemMucCuocTaoBan" and the popup's own template
// "Panel_TaoBan".
void RegisterTaoBanTemplates(platform::engine::Resources& resources);
// Builds the popup under `panel` (a child of a template being built); `path` is its path from the
// template's root.
void BuildPanelTaoBan(platform::engine::TemplateBuilder& b, platform::engine::Object& panel,
                      const std::string& path);

}  // namespace lobby
