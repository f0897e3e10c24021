#pragma once

// The Sam table in the lobby scene through the dispatcher: the Tien Len fixture with the Sam
// templates, the sound manager (clips are recorded), and a join reply of a match in progress.

#include <string>
#include <vector>

#include "core/ui/sounds_manager.h"
#include "games/tienlen/ban_choi_sam.h"
#include "games/tienlen/tien_len_table_fixture.h"
#include "platform/audio/audio.h"

namespace games::tienlen::testing {

class SamTest : public TienLenTest {
 protected:
  // The user's 10 cards: one of each rank 3 .. Q.
  static std::vector<int32_t> Hand() {
    std::vector<int32_t> hand;
    for (int32_t r = 0; r < 10; ++r) hand.push_back(r * 4 + (r % 4));
    return hand;
  }

  SamTest() {
    RegisterSamTemplates(tw->resources());
    core::RegisterSoundsManagerTemplate(tw->resources());
    tw->Instantiate("Sounds_Manager");
  }

  BanChoi_Sam& sam() { return dynamic_cast<BanChoi_Sam&>(board()); }
  NguoiChoi_Sam& gs(size_t i) { return dynamic_cast<NguoiChoi_Sam&>(seat(i)); }

  void JoinFour(int32_t owner = kUser) {
    Enter(core::EnumGameId::GSam);
    Join({{kUser, 0}, {kA, 1}, {kB, 2}, {kC, 3}}, 4, owner);
  }
  void StartAndDeal(const std::vector<int32_t>& hand = Hand()) {
    const std::vector<int32_t> uids{kUser, kA, kB, kC};
    Event(HanhDong::BDGame, Keys({{1, uids}}));
    Respond(HanhDong::ChiaBai, Keys({{1, hand}, {2, uids}}));
    tw.Step(5);
  }
  void Round(int32_t leader, int32_t declarer = -1) {
    Event(HanhDong::BDVongChoiMoi, Keys({{1, leader}, {2, int32_t{15}}, {3, declarer}}));
  }
  void Countdown(int32_t seconds, const std::vector<int32_t>& uids) {
    Event(HanhDong::DemNguocBaoSam, Keys({{1, seconds}, {2, uids}}));
  }
  // A running match: the players of `players`, the user (when listed) holding `hand`, the
  // others 10 cards, nobody's play on the board, `turn` to play with 9 s left.
  ParameterTable Restore(const std::vector<int32_t>& hand, int32_t turn, int32_t seconds,
                         int32_t declarer, bool user_plays = true) {
    std::vector<table::testing::Player> players{
        {kA, 1, TTNC::DangChoi}, {kB, 2, TTNC::DangChoi}, {kC, 3, TTNC::DangChoi}};
    std::vector<int32_t> left{10, 10, 10};
    if (user_plays) {
      players.insert(players.begin(), {kUser, 0, TTNC::DangChoi});
      left.insert(left.begin(), static_cast<int32_t>(hand.size()));
    }
    ParameterTable p = JoinReply(players, 4, kA);
    p.Set(4, uint8_t{0});
    p.Set(16, int32_t{20});
    p.Set(17, int32_t{9});
    p.Set(18, int32_t{-1});
    p.Set(19, turn);
    p.Set(20, hand);
    p.Set(21, left);
    p.Set(24, std::vector<int32_t>{});
    p.Set(25, seconds);
    p.Set(26, declarer);
    p.Set(28, false);
    p.Set(29, std::vector<int32_t>{});
    return p;
  }
  void Apply(const ParameterTable& p) {
    Enter(core::EnumGameId::GSam);
    Respond(HanhDong::VaoBan, p);
    tw.Step(0.5);
  }
  int Played(std::string_view clip) {
    int n = 0;
    for (const auto& c : platform::audio::Audio::Of(tw.world()).recording()->played_clips()) {
      n += c == clip;
    }
    return n;
  }
  template <class Effects>
  static std::string Banner(const Effects& effects, bool good) {
    const auto& ani = good ? effects.aniThang : effects.aniThua;
    return ani ? ani->animation_name : std::string();
  }
};

}  // namespace games::tienlen::testing
