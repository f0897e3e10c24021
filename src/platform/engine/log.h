#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { kDebug, kInfo, kWarning, kError };

// One line of the program's log: a level, a tag naming the subsystem and the text.
struct LogLine {
  LogLevel level = LogLevel::kInfo;
  std::string tag;
  std::string text;
};

using LogSink = std::function<void(const LogLine&)>;

// Thread-safe: the messaging I/O thread logs too. The default sink writes warnings and errors to
// stderr (everything when CASINO_LOG=debug is set in the environment).
void Log(LogLevel level, std::string_view tag, std::string_view text);
inline void LogDebug(std::string_view tag, std::string_view text) { Log(LogLevel::kDebug, tag, text); }
inline void LogInfo(std::string_view tag, std::string_view text) { Log(LogLevel::kInfo, tag, text); }
inline void LogWarning(std::string_view tag, std::string_view text) {
  Log(LogLevel::kWarning, tag, text);
}
inline void LogError(std::string_view tag, std::string_view text) { Log(LogLevel::kError, tag, text); }

// Logs `text` only the first time `key` is seen under `tag` (until ResetLogOnce), so a message
// that repeats every frame or every entry of a list shows up once.
void LogOnce(LogLevel level, std::string_view tag, std::string_view key, std::string_view text);
void ResetLogOnce();

// Replaces the sink; returns the previous one. An empty sink restores the default.
LogSink SetLogSink(LogSink sink);

// Captures every line while alive (tests read `lines`), restoring the previous sink afterwards.
class ScopedLogCapture {
 public:
  ScopedLogCapture();
  ~ScopedLogCapture();
  ScopedLogCapture(const ScopedLogCapture&) = delete;
  ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

  // Lines seen so far (copied under the lock).
  std::vector<LogLine> lines() const;
  // True when some line's tag equals `tag` (empty matches all) and its text contains `needle`.
  bool Contains(std::string_view tag, std::string_view needle) const;

 private:
  struct State;
  std::shared_ptr<State> state_;
  LogSink previous_;
};

}  // namespace platform
