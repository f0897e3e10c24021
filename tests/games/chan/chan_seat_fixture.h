#pragma once

// Chan seats and card widgets on a stepped world, without a table: a UI root with the seats'
// area and the card area, four seats from the "Chan_Player" template at client seats 0 to 3,
// each given a pool of 35 card widgets from "LaBaiChan" in the card area, as the table gives
// them.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/app_context.h"
#include "core/session/user_infor.h"
#include "core/ui/sounds_manager.h"
#include "games/chan/chan_card_item.h"
#include "games/chan/chan_cards.h"
#include "games/chan/nguoi_choi_chan_moi.h"
#include "platform/engine/test_world.h"
#include "platform/ui/input.h"
#include "table/card/class_thiet_lap_game.h"

namespace games::chan::testing {

using platform::engine::Vec3;

inline bool Near(Vec3 a, Vec3 b, float eps = 1e-3f) {
  return std::fabs(a.x - b.x) < eps && std::fabs(a.y - b.y) < eps && std::fabs(a.z - b.z) < eps;
}

class ChanSeatTest : public ::testing::Test {
 protected:
  static constexpr int32_t kUser = 100;

  ChanSeatTest() {
    core::RegisterSoundsManagerTemplate(tw->resources());
    RegisterChanTemplates(tw->resources());
    tw->Instantiate("Sounds_Manager");
    core::UserInfor::getInst().Uid = kUser;
    platform::ui::Input::Of(tw.world()).SetScreenSize(1280, 720);
    canvas = &tw->CreateObject("Canvas");
    canvas->AddComponent<platform::ui::UiRoot>().manual_height = 720;
    auto& seats_area = canvas->AddChild("ListPlayerArea");
    cards_area = &canvas->AddChild("ListCardsArea");
    for (int i = 0; i < 4; ++i) {
      auto* made = tw->Instantiate(NguoiChoiChanMoi::kTemplate, &seats_area);
      seats[static_cast<size_t>(i)] = made->GetComponent<NguoiChoiChanMoi>();
      auto& seat = *seats[static_cast<size_t>(i)];
      seat.ThietLap(core::EnumGameId::GChan, i);
      seat.ListCardChanItems = TaoBoLaBaiChan(
          *cards_area, table::Class_ThietLapGame::NumCardsPerPlayer(core::EnumGameId::GChan),
          "Card" + std::to_string(i) + "_");
      seat.ThietLapDuLieu(i == 0 ? kUser : kUser + i, "P" + std::to_string(i), 1000, 10,
                          core::TrangThaiNguoiChoi::DangChoi, "", 1);
    }
    tw.StepFrames(1);
  }

  NguoiChoiChanMoi& seat(int i) { return *seats[static_cast<size_t>(i)]; }
  ChanCardItem& item(int seat_index, int k) { return *seat(seat_index).ItemAt(k); }

  // The user's hand as the deal gives it: card i on widget i, shown with its picture, standing
  // on its foot with a fresh rotation, its tap selecting it; then grouped and fanned at once.
  void Deal(const std::vector<LaBaiChan>& hand, float duration = 0) {
    auto& me = seat(0);
    me.ListLaBaiTay.clear();
    for (size_t i = 0; i < hand.size(); ++i) {
      ChanCardItem* widget = me.LayItemMoi();
      ASSERT_NE(widget, nullptr);
      LaBaiChan card = hand[i];
      card.Index = static_cast<int32_t>(i);
      me.ListLaBaiTay.push_back(card);
      widget->ThietLap();
      const int32_t k = card.Index;
      widget->show(card.ToString(), [&me, k] { me.onSelectCards(k); });
      widget->SetLeoGiua(false);
      widget->AddLaiRotation();
    }
    me.XepBai(duration);
    tw.StepFrames(1);
  }

  core::ScopedAppContext context;
  platform::engine::TestWorld tw;
  platform::engine::Object* canvas = nullptr;
  platform::engine::Object* cards_area = nullptr;
  std::array<NguoiChoiChanMoi*, 4> seats{};
};

}  // namespace games::chan::testing
