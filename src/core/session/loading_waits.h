#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// The wait a sign-in attempt holds from its first step (the master connect) until it signs in
// or ends with a box.
inline constexpr std::string_view kSignInWait = "sign-in";

// The connection a request went out on: a lost connection ends the waits of its own requests.
enum class WaitChannel { kGame, kMaster };

// The loading indicator belongs to the waits that raised it. A request that waits for its reply
// opens a wait for the tag of that reply; the wait ends on every path that ends the request:
//   - the reply arrives (the connection ends the wait after the dispatcher ran, whatever the
//     handler did, so a reply whose screen cannot be built, or a result nobody knows, still ends
//     it; a handler that chains a further request opens a wait of its own first),
//   - the request could not be sent (no peer, not connected, refused by the library),
//   - the connection it went out on is lost,
//   - a box the player must answer comes up (nothing stays under the indicator's backdrop),
//   - a handler lowers the indicator itself (EndAll).
// Connection attempts hold the indicator under their own name instead of a reply tag. The
// indicator shows while any wait is open. One per AppContext.
class LoadingWaits {
 public:
  static LoadingWaits& Instance();

  // Opens a wait for the reply `reply_tag` on `channel` and shows the indicator.
  void AwaitReply(WaitChannel channel, std::int32_t reply_tag);
  // Opens (once) a wait held by `owner`, shows the indicator; Release ends it.
  void Hold(std::string_view owner);
  void Release(std::string_view owner);

  // The reply `tag` arrived on `channel`, or its request was not sent: its waits end (only those
  // opened before `before`, a value of next_serial(), when given).
  void EndReply(WaitChannel channel, std::int32_t tag, std::string_view why,
                std::uint64_t before = std::numeric_limits<std::uint64_t>::max());
  // The serial the next wait will get.
  std::uint64_t next_serial() const { return next_serial_; }
  // `channel` was lost: the waits of its requests end.
  void EndChannel(WaitChannel channel, std::string_view why);
  // Every wait ends and the indicator is lowered (also when nothing was open).
  void EndAll(std::string_view why);

  bool waiting() const { return !waits_.empty(); }
  bool awaits(WaitChannel channel, std::int32_t tag) const;
  bool holds(std::string_view owner) const;
  // A reply is awaited on `channel`.
  bool awaits_any(WaitChannel channel) const;

 private:
  struct Wait {
    std::string owner;  // empty for a reply wait
    WaitChannel channel = WaitChannel::kGame;
    std::int32_t tag = -1;
    std::uint64_t serial = 0;
  };
  // Lowers the indicator once the last wait has ended; `ended` waits went.
  void AfterEnding(std::size_t ended, std::string_view what, std::string_view why);

  std::vector<Wait> waits_;
  std::uint64_t next_serial_ = 1;
};

}  // namespace core
