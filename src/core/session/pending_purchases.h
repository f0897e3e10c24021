#pragma once

// Store purchases the server has not credited yet. A paid purchase must survive a crash between
// the store's completion and the server's answer, and a second purchase must not push out the
// first: every completed purchase is appended to a queue kept in its own file in the data folder
// ("purchases.pending", rights 0600, written atomically) before its request goes out. The oldest
// entry is the one sent; a reply answers the receipt that was sent longest ago, in the order the
// server answers, so a receipt sent twice is settled once and its second reply settles nothing
// else. Only an answer that credits the receipt settles it; one that refuses it for good moves
// it to "purchases.refused" beside the queue; any other answer keeps it for the next send. Main
// thread only. Receipts are never logged.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/enums.h"
#include "platform/services/json_record.h"

namespace core {

class LopLuuTruChung;

struct PendingPurchase {
  std::string product_id;
  std::string receipt;
  std::int32_t uid = -1;  // the player's uid at the time of purchase
  PurchaseType type = PurchaseType::Consumable;
  CASINO_JSON_FIELDS(PendingPurchase, product_id, receipt, uid, type)
};

class PendingPurchases {
 public:
  static constexpr const char* kFileName = "purchases.pending";
  static constexpr const char* kRefusedFileName = "purchases.refused";
  // What a start reads at most: the oldest entries are kept, the rest is set aside.
  static constexpr std::size_t kMaxEntries = 256;
  static constexpr std::size_t kMaxFileBytes = std::size_t{4} << 20;

  struct Options {
    // Test seam of the atomic write: false stops before the rename, as a crash would.
    std::function<bool()> before_rename;
  };

  // Reads `file` when it exists. Every entry that reads is kept, the oldest kMaxEntries of them
  // within the first kMaxFileBytes; a file with anything else in it (a cut, an entry that does
  // not read, more than the bounds) is set aside whole (never deleted) and the kept entries are
  // written back. Without a file (tests) the queue lives in memory only.
  explicit PendingPurchases(std::filesystem::path file = {}, Options options = {});

  // The queue of the current AppContext: the one AppServices holds, else one in memory.
  static PendingPurchases& Current();

  // Appends a completed purchase and writes the file. False (logged) when the file could not be
  // written; the entry is kept for this run all the same.
  bool Add(PendingPurchase entry);

  const std::vector<PendingPurchase>& entries() const { return entries_; }
  bool empty() const { return entries_.empty(); }
  // The oldest entry, or null.
  const PendingPurchase* Oldest() const { return entries_.empty() ? nullptr : &entries_.front(); }

  // Whether a send of the oldest entry still waits for its reply.
  bool OldestWaiting() const;
  // Notes that the oldest entry was sent (its reply will come in order).
  void MarkOldestSent();

  // What the server's answer says of the receipt.
  enum class Answer {
    kCredited,  // credited now or before: settled
    kRefused,   // refused for good (not a receipt the store made): set aside
    kNotNow,    // anything else (an error, not signed in yet): kept for the next send
  };
  enum class Reply {
    kNothingSent,     // no send waited: the reply is ignored
    kSettled,         // the receipt sent longest ago left the queue
    kAlreadySettled,  // a second reply for a receipt settled before: nothing else changes
    kSetAside,        // the receipt sent longest ago moved to the refused file
    kKept,            // the receipt sent longest ago stays for the next send
  };
  // A reply to a receipt request.
  Reply OnReply(Answer answer);

  // A new connection: replies to sends made on an earlier one will not come.
  void ForgetSent() { sent_.clear(); }

  // The session store's pending fields show the oldest entry (none: cleared).
  void ShowInSession(LopLuuTruChung& session) const;

 private:
  bool Write();
  // Reads the queue's file at start.
  void Read();
  // Appends `entry` to the refused file.
  void SetAsideRefused(const PendingPurchase& entry);

  std::filesystem::path file_;
  Options options_;
  std::vector<PendingPurchase> entries_;
  std::deque<std::string> sent_;  // receipts sent and not yet answered, oldest first
};

}  // namespace core
