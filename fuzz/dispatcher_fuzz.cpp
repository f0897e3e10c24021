// fuzz_dispatcher: random server messages through the game-server dispatcher, with a recording
// board and every lobby target registered (some panels absent, any board kind, any scene). Each
// input is a fresh session. Checks that nothing crashes and that a join response handed to the
// table always leaves the seating gate open.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/app_context.h"
#include "core/session/lop_luu_tru_chung.h"
#include "core/ui_hooks.h"
#include "net/dispatch/parser_data_receive_master.h"
#include "net/dispatch/parser_data_recive.h"
#include "net/dispatch_recorders.h"
#include "platform/engine/log.h"
#include "random_tables.h"

namespace {

using fuzz::Bytes;
using fuzz::RandomTable;
using platform::messaging::EventData;
using platform::messaging::OperationResponse;
using platform::messaging::ParameterTable;

const char* const kPanels[] = {
    "banner",     "menu",  "game_list",  "table_list",     "friends", "invite_list",
    "invitation", "mail",  "gift_codes", "instant_notice", "top_up",  "exchange",
    "events",     "chest", "daily",      "wheel",          "dice",    "status_bar"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    platform::SetLogSink([](const platform::LogLine&) {});
    return true;
  }();
  (void)quiet;

  Bytes in(data, size);
  core::ScopedAppContext context;
  net::testing::Calls calls;
  net::testing::RecordingLobby lobby(&calls);
  net::testing::RecordingOverlay overlay(&calls);
  auto& targets = net::DispatchTargets::Current();
  const uint8_t setup = in.Byte();
  if (setup & 1) targets.lobby = &lobby;
  if (setup & 2) targets.overlay = &overlay;
  const std::string scene = setup & 4 ? "Scene_Main" : "Scene_Login";
  targets.loaded_scene = [scene] { return scene; };
  lobby.board_kind = static_cast<net::testing::BoardKind>((setup >> 3) % 3);
  lobby.chan_board.views = (setup & 0x20) != 0;
  lobby.dice.active = (setup & 0x40) != 0;
  lobby.top_up.active = (setup & 0x80) != 0;
  const uint32_t absent = in.Int<uint32_t>();
  for (size_t i = 0; i < std::size(kPanels); ++i) {
    if (absent & (1u << i)) lobby.absent.insert(kPanels[i]);
  }
  core::UiHooks::Instance().toast = std::make_shared<net::testing::ToastToCalls>(&calls);
  core::UiHooks::Instance().message_box = std::make_shared<net::testing::BoxToCalls>(&calls);

  auto& session = core::LopLuuTruChung::getInst();
  while (!in.empty()) {
    const uint8_t kind = in.Byte();
    session.ChuaDuocVaoBan = (kind & 0x80) != 0;
    const uint8_t code = (kind & 0x40) ? in.Byte() : 200;
    ParameterTable table = RandomTable(in);
    if ((kind & 3) == 0) {
      net::Parser_DataRecive::parse(EventData{code, std::move(table)});
    } else if ((kind & 3) == 1) {
      const int16_t return_code = in.Int<int16_t>();
      const uint8_t result = static_cast<uint8_t>(return_code & 0xFF);
      const bool join =
          code == 200 && table.Get<int32_t>(0) == 9 && result != 1 && result != 2 && result != 4;
      net::Parser_DataRecive::parse(OperationResponse{code, return_code, "", std::move(table)});
      // The recording board never shuts the gate again: an accepted join must leave it open.
      if (join && session.ChuaDuocVaoBan) std::abort();
    } else {
      const int16_t return_code = in.Int<int16_t>();
      if (kind & 0x20) {
        net::Parser_DataReceiveMaster::parse(EventData{code, std::move(table)});
      } else {
        net::Parser_DataReceiveMaster::parse(
            OperationResponse{code, return_code, "", std::move(table)});
      }
    }
    // Run what a message box offered, as a player pressing OK would.
    if (auto box = std::static_pointer_cast<net::testing::BoxToCalls>(
            core::UiHooks::Instance().message_box);
        box && !box->shown.empty()) {
      auto request = std::move(box->shown.back());
      box->shown.clear();
      if (request.on_ok && (kind & 0x10)) request.on_ok();
    }
  }
  return 0;
}
