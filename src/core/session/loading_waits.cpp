/*
 * Keeps a list of open waits and raises or lowers the loading indicator through a session hook as
 * they come and go. A wait with an empty owner belongs to a reply and is matched by channel and
 * tag; a held wait is matched by its owner's name. Opening a wait shows the indicator again even
 * when it is already up. The ending methods erase what matches and let AfterEnding lower the
 * indicator, while EndAll lowers it itself.
 */
#include "core/session/loading_waits.h"

#include <algorithm>

#include "core/app_context.h"
#include "core/call_hook.h"
#include "core/session_hooks.h"
#include "platform/engine/log.h"

namespace core {
namespace {

constexpr std::string_view kTag = "loading";

void ShowIndicator(bool on) {
  CallHook(kTag, SessionHooks::Instance().show_loading, "show_loading", on);
}

std::string_view ChannelName(WaitChannel channel) {
  return channel == WaitChannel::kGame ? "game" : "master";
}

}  // namespace

LoadingWaits& LoadingWaits::Instance() { return AppContext::Current().Get<LoadingWaits>(); }

void LoadingWaits::AwaitReply(WaitChannel channel, std::int32_t reply_tag) {
  // A second wait for the same reply replaces the first, so the newest request's reply ends it.
  std::erase_if(waits_, [&](const Wait& w) {
    return w.owner.empty() && w.channel == channel && w.tag == reply_tag;
  });
  waits_.push_back({{}, channel, reply_tag, next_serial_++});
  ShowIndicator(true);
}

void LoadingWaits::Hold(std::string_view owner) {
  // The owner must not be empty, since an empty owner marks a reply wait. Channel and tag are only
  // fillers here: EndChannel(kGame) skips this wait because it has an owner.
  if (!holds(owner)) waits_.push_back({std::string(owner), WaitChannel::kGame, -1, next_serial_++});
  ShowIndicator(true);
}

void LoadingWaits::Release(std::string_view owner) {
  const std::size_t ended =
      std::erase_if(waits_, [&](const Wait& w) { return !w.owner.empty() && w.owner == owner; });
  AfterEnding(ended, owner, "released");
}

void LoadingWaits::EndReply(WaitChannel channel, std::int32_t tag, std::string_view why,
                            std::uint64_t before) {
  const std::size_t ended = std::erase_if(waits_, [&](const Wait& w) {
    // If next_serial() gave 5 before a handler ran and the handler opened a new wait for the same
    // tag, that wait has serial 5; 5 < 5 is false, so it stays open.
    return w.owner.empty() && w.channel == channel && w.tag == tag && w.serial < before;
  });
  AfterEnding(ended, std::string(ChannelName(channel)) + " reply " + std::to_string(tag), why);
}

void LoadingWaits::EndChannel(WaitChannel channel, std::string_view why) {
  const std::size_t ended =
      std::erase_if(waits_, [&](const Wait& w) { return w.owner.empty() && w.channel == channel; });
  AfterEnding(ended, std::string(ChannelName(channel)) + " replies", why);
}

void LoadingWaits::EndAll(std::string_view why) {
  if (!waits_.empty()) {
    platform::LogDebug(kTag, std::to_string(waits_.size()) + " wait(s) ended: " + std::string(why));
  }
  waits_.clear();
  ShowIndicator(false);
}

bool LoadingWaits::awaits(WaitChannel channel, std::int32_t tag) const {
  return std::any_of(waits_.begin(), waits_.end(), [&](const Wait& w) {
    return w.owner.empty() && w.channel == channel && w.tag == tag;
  });
}

bool LoadingWaits::awaits_any(WaitChannel channel) const {
  return std::any_of(waits_.begin(), waits_.end(),
                     [&](const Wait& w) { return w.owner.empty() && w.channel == channel; });
}

bool LoadingWaits::holds(std::string_view owner) const {
  return std::any_of(waits_.begin(), waits_.end(),
                     [&](const Wait& w) { return !w.owner.empty() && w.owner == owner; });
}

void LoadingWaits::AfterEnding(std::size_t ended, std::string_view what, std::string_view why) {
  // An end that matched nothing must leave the indicator as it is.
  if (ended == 0) return;
  platform::LogDebug(kTag, "wait for " + std::string(what) + " ended: " + std::string(why));
  if (waits_.empty()) ShowIndicator(false);
}

}  // namespace core
