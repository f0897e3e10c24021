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
#include "core/lop_luu_tru_chung.h"
#include "core/ui_hooks.h"
#include "net/dispatch_recorders.h"
#include "net/parser_data_receive_master.h"
#include "net/parser_data_recive.h"
#include "platform/engine/log.h"

namespace {

using platform::messaging::EventData;
using platform::messaging::OperationResponse;
using platform::messaging::ParameterTable;
using platform::messaging::Value;

class Bytes {
 public:
  Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool empty() const { return pos_ >= size_; }
  uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  template <typename T>
  T Int() {
    uint64_t v = 0;
    for (size_t i = 0; i < sizeof(T); ++i) v = (v << 8) | Byte();
    return static_cast<T>(v);
  }
  std::string Text() {
    std::string s;
    for (uint8_t n = Byte() % 24; n > 0 && !empty(); --n) s.push_back(static_cast<char>(Byte()));
    return s;
  }
  template <typename T, typename F>
  std::vector<T> Array(F next) {
    std::vector<T> out;
    for (uint8_t n = Byte() % 12; n > 0 && !empty(); --n) out.push_back(next());
    return out;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

Value RandomValue(Bytes& in, int depth) {
  switch (in.Byte() % 19) {
    case 0:
      return Value(in.Byte() & 1 ? true : false);
    case 1:
      return Value(in.Byte());
    case 2:
      return Value(in.Int<int16_t>());
    case 3:
      return Value(in.Int<int32_t>());
    case 4:
      return Value(in.Int<int64_t>());
    case 5:
      return Value(static_cast<float>(in.Int<int32_t>()) / 7.0f);
    case 6:
      return Value(static_cast<double>(in.Int<int64_t>()) / 3.0);
    case 7:
      return Value(in.Text());
    case 8:
      return Value(in.Array<uint8_t>([&] { return in.Byte(); }));
    case 9:
      return Value(in.Array<bool>([&] { return (in.Byte() & 1) != 0; }));
    case 10:
      return Value(in.Array<int16_t>([&] { return in.Int<int16_t>(); }));
    case 11:
      return Value(in.Array<int32_t>([&] { return in.Int<int32_t>(); }));
    case 12:
      return Value(in.Array<int64_t>([&] { return in.Int<int64_t>(); }));
    case 13:
      return Value(in.Array<float>([&] { return static_cast<float>(in.Byte()); }));
    case 14:
      return Value(in.Array<double>([&] { return static_cast<double>(in.Byte()); }));
    case 15:
      return Value(in.Array<std::string>([&] { return in.Text(); }));
    case 16:
      return Value(in.Array<std::vector<int32_t>>(
          [&] { return in.Array<int32_t>([&] { return in.Int<int32_t>(); }); }));
    case 17: {
      if (depth > 1) return Value();
      ParameterTable nested;
      for (uint8_t n = in.Byte() % 4; n > 0 && !in.empty(); --n) {
        nested.Set(in.Byte() % 48, RandomValue(in, depth + 1));
      }
      return Value(std::move(nested));
    }
    default:
      return Value();
  }
}

ParameterTable RandomTable(Bytes& in) {
  ParameterTable table;
  // The tag: mostly a command, sometimes any integer of any width or no integer at all.
  const uint8_t form = in.Byte();
  if (form < 200) {
    table.Set(0, static_cast<int32_t>(in.Byte() % 230));
  } else {
    table.Set(0, RandomValue(in, 0));
  }
  for (uint8_t n = in.Byte() % 10; n > 0 && !in.empty(); --n) {
    table.Set(1 + in.Byte() % 47, RandomValue(in, 0));
  }
  return table;
}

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
