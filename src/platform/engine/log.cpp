/*
 * Hands log lines to one process-wide sink, replaceable at run time, with a single mutex guarding
 * both the sink and the set of keys already logged once. LogOnce filters on that set and then goes
 * through Log. A capture swaps in a sink that appends to shared storage and puts the former sink
 * back when it ends.
 */
#include "platform/engine/log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>
#include <utility>

namespace platform {
namespace {

std::mutex& LogMutex() {
  static std::mutex m;
  return m;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::kDebug: return "D";
    case LogLevel::kInfo: return "I";
    case LogLevel::kWarning: return "W";
    case LogLevel::kError: return "E";
  }
  return "?";
}

void DefaultSink(const LogLine& line) {
  static const bool verbose = [] {
    const char* v = std::getenv("CASINO_LOG");
    return v != nullptr && std::string_view(v) == "debug";
  }();
  if (!verbose && line.level < LogLevel::kWarning) return;
  std::fprintf(stderr, "[%s] %s: %s\n", LevelName(line.level), line.tag.c_str(), line.text.c_str());
}

LogSink& CurrentSink() {
  static LogSink sink = DefaultSink;
  return sink;
}

std::set<std::string>& OnceKeys() {
  static std::set<std::string> keys;
  return keys;
}

}  // namespace

void Log(LogLevel level, std::string_view tag, std::string_view text) {
  LogLine line{level, std::string(tag), std::string(text)};
  std::lock_guard lock(LogMutex());
  // The sink runs with this non-recursive lock held, so it must not log or replace the sink
  // itself.
  CurrentSink()(line);
}

void LogOnce(LogLevel level, std::string_view tag, std::string_view key, std::string_view text) {
  {
    std::lock_guard lock(LogMutex());
    // The separator keeps tag "a" with key "bc" apart from tag "ab" with key "c". The lock ends
    // with this block because Log takes the same mutex.
    std::string full = std::string(tag) + '\x1f' + std::string(key);
    if (!OnceKeys().insert(std::move(full)).second) return;
  }
  Log(level, tag, text);
}

void ResetLogOnce() {
  std::lock_guard lock(LogMutex());
  OnceKeys().clear();
}

LogSink SetLogSink(LogSink sink) {
  std::lock_guard lock(LogMutex());
  LogSink previous = std::move(CurrentSink());
  CurrentSink() = sink ? std::move(sink) : LogSink(DefaultSink);
  return previous;
}

struct ScopedLogCapture::State {
  mutable std::mutex mutex;
  std::vector<LogLine> lines;
};

ScopedLogCapture::ScopedLogCapture() : state_(std::make_shared<State>()) {
  // The sink shares ownership of the storage, so a copy of it stays valid after the capture is
  // gone.
  auto state = state_;
  previous_ = SetLogSink([state](const LogLine& line) {
    std::lock_guard lock(state->mutex);
    state->lines.push_back(line);
  });
}

// Nested captures must end in reverse order, or an older sink comes back too early.
ScopedLogCapture::~ScopedLogCapture() { SetLogSink(std::move(previous_)); }

std::vector<LogLine> ScopedLogCapture::lines() const {
  std::lock_guard lock(state_->mutex);
  return state_->lines;
}

bool ScopedLogCapture::Contains(std::string_view tag, std::string_view needle) const {
  std::lock_guard lock(state_->mutex);
  for (const auto& line : state_->lines) {
    if ((tag.empty() || line.tag == tag) && line.text.find(needle) != std::string::npos) return true;
  }
  return false;
}

}  // namespace platform
