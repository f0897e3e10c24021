#pragma once

// The bet-level and table list of a game (the lobby controller's panelListMucCuoc). The server
// answers the list request in one of two forms, and the panel shows either: one row per bet level
// (how full its room is, whether anybody plays at it, whether the player can afford it), a tap
// joining a table of that level that the server picks; or one row per open table, sortable by
// four columns, a tap joining that table. It also offers play-now, a refresh and the entry to
// table creation, which it fills from the same reply.

#include <array>
#include <cstdint>
#include <vector>

#include "lobby/lists/list_rules.h"
#include "net/dispatch/lobby_handler.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/resources.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace lobby {

using platform::engine::Ref;

// A row of the bet-level form.
class ItemMucCuoc : public platform::engine::Component {
 public:
  static constexpr const char* kTemplate = "ItemMucCuoc";

  Ref<platform::ui::Label> lblBet;
  Ref<platform::ui::ProgressBar> progress;
  Ref<platform::ui::Sprite> sprgress;
  int64_t muccuoc = 0;
  Ref<platform::ui::Sprite> sprBg;
  Ref<platform::ui::Sprite> sprCoNguoiChoi;

  // `index` is the row's position (unused by the row).
  void SetNoiDung(int64_t bet, float fill, int32_t index, int64_t minimum_balance,
                  bool somebody_plays);
  // Joins a table of this bet level that the server picks.
  void ClickVaoBan();
};

// A row of the table form.
class Item_Board : public platform::engine::Component {
 public:
  static constexpr const char* kTemplate = "ItemBan";

  Ref<platform::ui::Label> lblstt;
  Ref<platform::ui::Label> lblsong;
  Ref<platform::ui::Label> lblTiencuoc;
  Ref<platform::ui::Label> lbltrangthai;
  Ref<platform::ui::Label> lblTiencan;
  Ref<platform::ui::ProgressBar> progresSN;
  Ref<platform::engine::Object> gokhoaban;
  Ref<platform::ui::Sprite> sprTrangThai;
  int32_t idban = 0;
  int64_t tiencuocban = 0;
  int64_t tiencan = 0;
  int32_t songuoidangchoi = 0;
  bool trangthaiban = false;
  int32_t songuoihienthi = 0;
  Ref<platform::ui::Sprite> spSoNguoi;

  // `index` and `locked` are handed over but not shown.
  void SetNoiDung(int32_t index, int32_t table_id, int64_t bet, int64_t required, bool playing,
                  int32_t max_players, int32_t players, bool locked);
  // Joins this table by its id.
  void ClickVaoBan();

  lists::KhoaSapXepBan Khoa() const {
    return {tiencuocban, songuoidangchoi, tiencan, trangthaiban};
  }
};

// What the table-creation popup is filled with: the bet levels, their minimum balances and the
// game's seat counts.
struct DuLieuTaoBan {
  std::vector<int64_t> muc_cuoc;
  std::vector<int64_t> so_du_toi_thieu;
  std::vector<int32_t> so_nguoi;
};

class Panel_DSChonBanChoi : public platform::engine::Component, public net::IPanel_DSChonBanChoi {
 public:
  using Object = platform::engine::Object;

  static constexpr float kRowStep = 60;  // table rows stand 60 units apart
  // The most rows a list shows: a longer list from the server keeps its first rows (and logs how
  // many it left out), so building and leaving it stays quick whatever the server sends.
  static constexpr size_t kMaxTableRows = 500;
  static constexpr size_t kMaxBetLevelRows = 100;

  Ref<Object> goDSMucCuoc;
  Ref<Object> goDSBan;
  Ref<platform::ui::ScrollView> listBan;
  Ref<Object> gridListBan;
  Ref<platform::ui::ScrollView> ListMucCuocArea;
  Ref<Object> gridMucCuoc;
  Ref<platform::ui::Label> lblKCoBan;
  Ref<platform::ui::Label> lblTenGame;
  std::vector<Ref<Item_Board>> listItemBan;
  std::vector<platform::engine::Vec3> viTriItemBan;
  std::array<Ref<platform::ui::Sprite>, 4> sprTG;
  Ref<Object> nennoti;
  int32_t demSapXepTienCuoc = 0;
  int32_t demSapXepSoNguoi = 0;
  int32_t demSapXepTienCan = 0;
  int32_t demSapXepTrangThai = 0;

  // Builds the form that key 3 of the list reply names; every reply, whatever its return code.
  void TaoDSBanChoi(const net::OperationResponse& r) override;

  void ClickOrderTienCuoc() { SapXep(lists::CotSapXep::TienCuoc, demSapXepTienCuoc); }
  void ClickOrderSoNguoi() { SapXep(lists::CotSapXep::SoNguoi, demSapXepSoNguoi); }
  void ClickOrderTienCan() { SapXep(lists::CotSapXep::TienCan, demSapXepTienCan); }
  void ClickOrderTrangThai() { SapXep(lists::CotSapXep::TrangThai, demSapXepTrangThai); }
  // Counters to 0 and every arrow back to 0 degrees.
  void DatLaiMuiTenSapXep();

  void RefreshBoard();
  void ClickChoiNgay();
  // Fills the table-creation popup from the last reply, then shows it.
  void ClickTaoBan();

  // The table-creation data of the last list reply.
  const DuLieuTaoBan& du_lieu_tao_ban() const { return du_lieu_tao_ban_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void TaoDSMucCuoc(const net::OperationResponse& r);
  void TaoDSBan(const net::OperationResponse& r);
  void DocDuLieuTaoBan(const net::OperationResponse& r);
  void DatLaiVungCuon(platform::ui::ScrollView* area);
  void SapXep(lists::CotSapXep column, int32_t& counter);

  DuLieuTaoBan du_lieu_tao_ban_;
};

// Registers the row templates "ItemMucCuoc" and "ItemBan" and the panel's own template
// "Panel_DSChonBanChoi" (for a scene that instantiates it and for tests).
void RegisterListTemplates(platform::engine::Resources& resources);
// Builds the panel under `panel` (a child of a template being built); `path` is its path from the
// template's root, for the wiring.
void BuildPanelDSChonBanChoi(platform::engine::TemplateBuilder& b, platform::engine::Object& panel,
                             const std::string& path);

}  // namespace lobby
