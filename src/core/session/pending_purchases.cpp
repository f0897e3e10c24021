/*
 * Keeps store purchases in a file until the server has answered for them, so that a restart does
 * not lose a receipt. Add appends and writes; MarkOldestSent notes the receipt of the front entry,
 * and OnReply pairs each answer with the earliest receipt noted, so answers must arrive in sending
 * order. Reading is tolerant: whole entries are recovered one by one from a damaged file, which is
 * then set aside and rewritten. Refused purchases move to a second file in the same folder.
 */
#include "core/session/pending_purchases.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <string_view>

#include "core/app_context.h"
#include "core/app_services.h"
#include "core/session/lop_luu_tru_chung.h"
#include "platform/engine/log.h"
#include "platform/services/file_util.h"

namespace core {
namespace {

constexpr std::string_view kTag = "PendingPurchases";

struct PendingFile {
  std::int32_t version = 1;
  // EntryTexts looks for the literal key "entries", so this name and that literal must stay in
  // step.
  std::vector<PendingPurchase> entries;
  CASINO_JSON_FIELDS(PendingFile, version, entries)
};

// Where the JSON value that starts at `at` ends (one past it), or npos when the text ends first.
size_t ValueEnd(std::string_view text, size_t at) {
  if (at >= text.size()) return std::string_view::npos;
  const char first = text[at];
  // Strings, objects and arrays end at their closing mark. Brackets inside a string do not count:
  // for {"a":"}"} the scan passes the quoted brace and returns 9, one past the last one. Only
  // depth is tracked, not whether the kinds of bracket match; ReadJson judges the element later.
  if (first == '"' || first == '{' || first == '[') {
    int depth = 0;
    bool in_string = false;
    for (size_t i = at; i < text.size(); ++i) {
      const char c = text[i];
      if (in_string) {
        if (c == '\\') {
          // Steps over the escaped character, so that \" does not end the string.
          ++i;
        } else if (c == '"') {
          in_string = false;
          if (depth == 0) return i + 1;
        }
      } else if (c == '"') {
        in_string = true;
      } else if (c == '{' || c == '[') {
        ++depth;
      } else if (c == '}' || c == ']') {
        if (--depth == 0) return i + 1;
      }
    }
    return std::string_view::npos;
  }
  // A number or a bare word ends before the next delimiter: 1 for "1,". One that runs to the end
  // of the text gives npos, because it may have been cut short.
  const size_t end = text.find_first_of(",]} \t\r\n", at);
  return end == std::string_view::npos ? std::string_view::npos : end;
}

size_t SkipSpace(std::string_view text, size_t at) {
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\r' ||
                              text[at] == '\n')) {
    ++at;
  }
  return at;
}

// The queue file's entries as far as they read: the texts of the elements of the top-level
// object's "entries" array that are whole, in order. `whole` is false when anything else was
// met (a text that is not that object, or one that ends before the array does).
std::vector<std::string_view> EntryTexts(std::string_view text, bool& whole) {
  // The results are views into `text`, which must outlive them. For
  // {"version":1,"entries":[{"a":1},{"b" the result is the one element {"a":1}, with `whole`
  // false.
  std::vector<std::string_view> out;
  whole = false;
  size_t at = SkipSpace(text, 0);
  if (at >= text.size() || text[at] != '{') return out;
  bool found = false;
  at = SkipSpace(text, at + 1);
  while (at < text.size() && text[at] != '}') {
    const size_t key_end = text[at] == '"' ? ValueEnd(text, at) : std::string_view::npos;
    if (key_end == std::string_view::npos) return out;
    const std::string_view key = text.substr(at, key_end - at);
    at = SkipSpace(text, key_end);
    if (at >= text.size() || text[at] != ':') return out;
    at = SkipSpace(text, at + 1);
    // The key still has its quotes, hence the quoted literal. If its value is not an array it is
    // skipped like any other, `found` stays false and so does `whole`.
    if (key == "\"entries\"" && at < text.size() && text[at] == '[') {
      found = true;
      at = SkipSpace(text, at + 1);
      while (at < text.size() && text[at] != ']') {
        const size_t end = ValueEnd(text, at);
        if (end == std::string_view::npos) return out;
        out.push_back(text.substr(at, end - at));
        at = SkipSpace(text, end);
        if (at < text.size() && text[at] == ',') at = SkipSpace(text, at + 1);
      }
      if (at >= text.size()) return out;
      ++at;
    } else {
      const size_t end = ValueEnd(text, at);
      if (end == std::string_view::npos) return out;
      at = end;
    }
    at = SkipSpace(text, at);
    if (at < text.size() && text[at] == ',') at = SkipSpace(text, at + 1);
  }
  // True only when the array was found, the object was closed and nothing but white space follows
  // it.
  whole = found && at < text.size() && SkipSpace(text, at + 1) == text.size();
  return out;
}

// At most `limit` bytes of `file`; `more` tells whether the file holds more.
std::optional<std::string> ReadAtMost(const std::filesystem::path& file, size_t limit, bool& more) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  // One byte beyond the limit is asked for, to see whether there is more. With a limit of 10, a
  // file of 10 bytes reads 10 and `more` is false; a file of 11 or more reads 11, and the last is
  // cut off again.
  std::string data(limit + 1, '\0');
  in.read(data.data(), static_cast<std::streamsize>(data.size()));
  // Only bad() counts as an error: reaching the end early sets the fail bit as well, and that is
  // the normal case for a file below the limit.
  if (in.bad()) return std::nullopt;
  data.resize(static_cast<size_t>(in.gcount()));
  more = data.size() > limit;
  if (more) data.resize(limit);
  return data;
}

// The entries of a queue file, or of the refused file. `complete` is false when something in it
// was left out (logged).
std::vector<PendingPurchase> ReadEntries(const std::filesystem::path& file, bool& complete) {
  complete = true;
  bool more = false;
  const auto content = ReadAtMost(file, PendingPurchases::kMaxFileBytes, more);
  if (!content) {
    platform::LogWarning(kTag, "the file " + file.string() + " cannot be read");
    complete = false;
    return {};
  }
  bool whole = false;
  const std::vector<std::string_view> texts = EntryTexts(*content, whole);
  std::vector<PendingPurchase> entries;
  size_t unreadable = 0;
  for (std::string_view text : texts) {
    // Each element is parsed by itself, so one that does not read costs only itself and not those
    // after it.
    auto entry = platform::services::ReadJson<PendingPurchase>(text);
    if (!entry) {
      ++unreadable;
      continue;
    }
    if (entry->product_id.empty() || entry->receipt.empty()) {
      platform::LogWarning(kTag, "a pending purchase without a product or a receipt is skipped");
      continue;
    }
    // Checked before adding, so a file with exactly kMaxEntries usable entries is still complete.
    // Entries stand in the order they were added, so stopping here drops the newest.
    if (entries.size() == PendingPurchases::kMaxEntries) {
      platform::LogWarning(kTag, "more than " + std::to_string(PendingPurchases::kMaxEntries) +
                                     " pending purchases in " + file.string() +
                                     "; the oldest are kept");
      complete = false;
      break;
    }
    entries.push_back(std::move(*entry));
  }
  if (more) {
    platform::LogWarning(kTag, file.string() + " is larger than " +
                                   std::to_string(PendingPurchases::kMaxFileBytes) +
                                   " bytes; only its start is read");
    // A file cut at the limit would usually fail the `whole` test too; the else keeps it to one
    // warning.
    complete = false;
  } else if (!whole) {
    platform::LogWarning(kTag, file.string() + " is cut or not a list of purchases; the entries "
                                               "before the damage are kept");
    complete = false;
  }
  if (unreadable > 0) {
    platform::LogWarning(kTag, std::to_string(unreadable) + " entr" +
                                   (unreadable == 1 ? "y" : "ies") + " of " + file.string() +
                                   " do not read");
    complete = false;
  }
  return entries;
}

bool WriteEntries(const std::filesystem::path& file, const std::vector<PendingPurchase>& entries,
                  const std::function<bool()>& before_rename) {
  PendingFile data;
  data.entries = entries;
  platform::services::AtomicWriteOptions write;
  // Octal: only the file's owner may read or write it, as it holds receipts.
  write.mode = 0600;
  write.before_rename = before_rename;
  // The folder must exist before the write; if it cannot be made, nothing is written and the
  // result is false.
  return platform::services::EnsureFolder(file.parent_path()) &&
         platform::services::WriteFileAtomically(file, platform::services::WriteJson(data), write);
}

}  // namespace

PendingPurchases::PendingPurchases(std::filesystem::path file, Options options)
    : file_(std::move(file)), options_(std::move(options)) {
  // Without a path the queue lives in memory only: nothing is read, and Write reports success.
  if (file_.empty()) return;
  platform::services::RemoveStaleTemporaries(file_);
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return;
  Read();
  if (!entries_.empty()) {
    platform::LogInfo(kTag, std::to_string(entries_.size()) + " purchase(s) wait for the server");
  }
}

void PendingPurchases::Read() {
  bool complete = true;
  // Called from the constructor only, as it replaces whatever is in the queue.
  entries_ = ReadEntries(file_, complete);
  if (complete) return;
  // Whatever was left out stays in the set-aside copy; the kept receipts go on being sent.
  const auto aside = platform::services::SetAside(file_);
  platform::LogWarning(kTag, "the pending purchases file " + file_.string() +
                                 " is set aside" + (aside ? " as " + aside->string() : "") +
                                 "; " + std::to_string(entries_.size()) + " entries kept");
  // The rewrite puts the kept entries back under the usual name. It is not needed when nothing was
  // kept, and not tried when the file could not be set aside.
  if (!aside || entries_.empty() || Write()) return;
  // Without the rewrite the kept receipts would be lost at the next start: the file goes back.
  std::error_code ec;
  std::filesystem::rename(*aside, file_, ec);
}

PendingPurchases& PendingPurchases::Current() {
  // A queue installed in AppServices comes first; otherwise the one of the current AppContext is
  // used.
  if (const auto& queue = AppServices::Instance().pending_purchases) return *queue;
  return AppContext::Current().Get<PendingPurchases>();
}

bool PendingPurchases::Add(PendingPurchase entry) {
  platform::LogInfo(kTag, "a purchase of " + entry.product_id + " waits for the server");
  entries_.push_back(std::move(entry));
  // False means the purchase is not on disk. It is still in the queue for this run, and the next
  // successful Write includes it.
  return Write();
}

// Tells whether the front entry has been sent and its answer is still due. Receipts are compared,
// not positions, because the front changes when an entry is settled.
bool PendingPurchases::OldestWaiting() const {
  return !entries_.empty() &&
         std::find(sent_.begin(), sent_.end(), entries_.front().receipt) != sent_.end();
}

void PendingPurchases::MarkOldestSent() {
  if (!entries_.empty()) sent_.push_back(entries_.front().receipt);
}

PendingPurchases::Reply PendingPurchases::OnReply(Answer answer) {
  if (sent_.empty()) return Reply::kNothingSent;
  // The receipt leaves sent_ whatever the answer is, so that the next reply meets the next
  // receipt.
  const std::string receipt = std::move(sent_.front());
  sent_.pop_front();
  const auto it = std::find_if(entries_.begin(), entries_.end(),
                               [&](const PendingPurchase& e) { return e.receipt == receipt; });
  // Happens when one receipt was sent twice: sent_ holds R, R; the first answer credits R and
  // erases its entry, and the second finds no entry left.
  if (it == entries_.end()) return Reply::kAlreadySettled;
  switch (answer) {
    case Answer::kNotNow:
      platform::LogInfo(kTag, "the purchase of " + it->product_id +
                                  " was not taken now; it is sent again later");
      // The entry keeps its place in the queue. Its receipt is no longer in sent_, so
      // OldestWaiting is false again and it can be sent once more.
      return Reply::kKept;
    case Answer::kRefused:
      platform::LogWarning(kTag, "the purchase of " + it->product_id +
                                     " was refused by the server; it is set aside");
      // Before the erase, because `it` refers into entries_. A stop between the two writes also
      // leaves the purchase in both files rather than in neither.
      SetAsideRefused(*it);
      entries_.erase(it);
      Write();
      return Reply::kSetAside;
    case Answer::kCredited:
      break;
  }
  platform::LogInfo(kTag, "the purchase of " + it->product_id + " is settled");
  entries_.erase(it);
  Write();
  return Reply::kSettled;
}

void PendingPurchases::SetAsideRefused(const PendingPurchase& entry) {
  if (file_.empty()) return;
  const std::filesystem::path refused = file_.parent_path() / kRefusedFileName;
  std::vector<PendingPurchase> kept;
  std::error_code ec;
  if (std::filesystem::exists(refused, ec)) {
    bool complete = true;
    // The earlier refusals are read back and written again with the new one, since WriteEntries
    // replaces the whole file. A damaged file is set aside first, so what could not be read is not
    // overwritten.
    kept = ReadEntries(refused, complete);
    if (!complete) platform::services::SetAside(refused);
  }
  kept.push_back(entry);
  if (!WriteEntries(refused, kept, {})) {
    platform::LogError(kTag, "the refused purchase could not be written to " + refused.string());
  }
}

void PendingPurchases::ShowInSession(LopLuuTruChung& session) const {
  // Cleared first, so an empty queue leaves no purchase showing and IDThanhToan at -1.
  session.XoaThanhToanIAP();
  const PendingPurchase* oldest = Oldest();
  if (!oldest) return;
  session.ThanhToanIAP = true;
  session.TenItemIAP = oldest->product_id;
  session.StringIAP = oldest->receipt;
  session.IDThanhToan = oldest->uid;
  session.Purchared_Type = oldest->type;
}

bool PendingPurchases::Write() {
  // With no file there is nothing to fail, so Add returns true for a queue in memory.
  if (file_.empty()) return true;
  if (WriteEntries(file_, entries_, options_.before_rename)) return true;
  platform::LogError(kTag, "the pending purchases could not be written to " + file_.string());
  return false;
}

}  // namespace core
