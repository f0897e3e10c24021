#pragma once

// The Chan table in the lobby scene, reached as the server reaches it (fake peer, real
// dispatcher): the table fixture with the real Chan templates in place of its stand-in board,
// and the Chan start, deal and turn messages.

#include <string>
#include <vector>

#include "core/ui/sounds_manager.h"
#include "games/chan/ban_choi_chan_moi.h"
#include "platform/audio/audio.h"
#include "platform/ui/anim/animation.h"
#include "platform/ui/label.h"
#include "table/effects/fill_timer.h"
#include "table/table_fixture.h"

namespace games::chan::testing {

using core::TrangThaiNguoiChoi;
using net::HanhDong;
using platform::engine::Vec3;
using platform::messaging::ParameterTable;
using table::testing::Cmd;
using table::testing::Player;

class ChanTableTest : public table::testing::TableTest {
 protected:
  ChanTableTest() {
    RegisterChanTemplates(tw->resources());
    core::RegisterSoundsManagerTemplate(tw->resources());
    if (!core::Sounds_Manager::Instance()) tw->Instantiate("Sounds_Manager");
  }

  void EnterChan() {
    Enter(core::EnumGameId::GChan);
    Pump();
  }
  BanChoiChanMoi& chan() { return dynamic_cast<BanChoiChanMoi&>(board()); }
  NguoiChoiChanMoi& ghe(size_t i) { return dynamic_cast<NguoiChoiChanMoi&>(seat(i)); }
  NguoiChoiChanMoi& mine() { return *chan().GheMinh(); }

  static std::vector<Player> BonNguoi(TrangThaiNguoiChoi state = TrangThaiNguoiChoi::NgoiCho) {
    return {{kUser, 0, state}, {200, 1, state}, {300, 2, state}, {400, 3, state}};
  }
  // Enters and joins a waiting four-player table the user owns.
  void VaoBanBonNguoi() {
    EnterChan();
    Join(BonNguoi());
  }
  // The start of a hand with `drawer` drawing for dealer (15 s, the card `card`).
  void BatDau(int32_t drawer, std::vector<int32_t> uids = {kUser, 200, 300, 400},
              const std::string& card = "2-1") {
    Event(HanhDong::BDGame, Keys({{1, uids}, {3, drawer}, {4, int32_t{15}}, {5, card}}));
  }
  // Past the moment the deal effect raises its piles.
  void ChoCocBai() { tw.Step(1.1); }
  // A 19-card hand in wire form.
  static std::string Hand19() {
    std::string out;
    for (int i = 0; i < 19; ++i) {
      if (i) out += ",";
      out += std::to_string(i % 9) + "-" + std::to_string(i % 3);
    }
    return out;
  }
  // The deal: the user's hand, pile `pile`, `first` to act with `actions`, `dealt` players.
  ParameterTable Deal(const std::string& hand, int32_t first, const std::string& actions,
                      uint8_t pile = 3, std::vector<int32_t> dealt = {kUser, 200, 300, 400}) {
    return Keys({{8, dealt},
                 {34, int32_t{20}},
                 {41, first},
                 {42, pile},
                 {43, int32_t{23}},
                 {62, actions},
                 {63, hand}});
  }
  // The whole start of a hand up to the user's first turn with `actions`.
  void ChiaBaiDenLuotMinh(const std::string& actions = "21") {
    VaoBanBonNguoi();
    BatDau(kUser);
    ChoCocBai();
    Event(HanhDong::BatDauChoiChan, Deal(Hand19(), kUser, actions));
    tw.Step(2.5);
  }

  platform::ui::Label& Banner() {
    return *Get<platform::ui::Label>("Scene_Main/Camera/PanelThongBao/panelThongBao/lblContent");
  }
  std::vector<std::string> Clips() {
    return platform::audio::Audio::Of(tw.world()).recording()->played_clips();
  }
  size_t clip_mark = 0;
  void MarkClips() { clip_mark = Clips().size(); }
  std::vector<std::string> ClipsSinceMark() {
    auto all = Clips();
    return {all.begin() + static_cast<std::ptrdiff_t>(std::min(clip_mark, all.size())),
            all.end()};
  }
  static bool TimerRuns(table::NguoiChoi_Chinh& s) {
    return s.FillTimer && s.FillTimer->object().active_in_hierarchy();
  }
  static Vec3 At(const platform::engine::Ref<platform::engine::Object>& o) {
    return o->local_position();
  }
  std::vector<std::string> Shown(std::initializer_list<const char*> names) {
    std::vector<std::string> out;
    for (const char* n : names) {
      Object* o = chan().object().Find(std::string("Actions/") + n);
      if (o && o->active_self()) out.emplace_back(n);
    }
    return out;
  }
  using Object = platform::engine::Object;
  using table::testing::TableTest::Shown;
};

}  // namespace games::chan::testing
