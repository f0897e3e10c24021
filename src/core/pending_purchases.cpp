/*
 * Queues purchases until the server settles them, oldest first, and mirrors the queue to a file so
 * that it survives a restart. Add appends and writes; MarkOldestSent notes the front entry's
 * receipt in sent_, and OnReply takes the oldest noted receipt, erases its entry and writes again.
 * sent_ is not stored, so after a restart no entry counts as sent.
 */
#include "core/pending_purchases.h"

#include <algorithm>

#include "core/app_context.h"
#include "core/app_services.h"
#include "core/lop_luu_tru_chung.h"
#include "platform/engine/log.h"
#include "platform/services/file_util.h"

namespace core {
namespace {

constexpr std::string_view kTag = "PendingPurchases";

struct PendingFile {
  std::int32_t version = 1;
  std::vector<PendingPurchase> entries;
  CASINO_JSON_FIELDS(PendingFile, version, entries)
};

}  // namespace

PendingPurchases::PendingPurchases(std::filesystem::path file, Options options)
    : file_(std::move(file)), options_(std::move(options)) {
  if (file_.empty()) return;
  platform::services::RemoveStaleTemporaries(file_);
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return;
  const auto content = platform::services::ReadWholeFile(file_);
  // An unreadable file is turned into a JSON error, so it shares the branch below with malformed
  // content.
  auto read = content ? platform::services::ReadJson<PendingFile>(*content)
                      : platform::services::JsonResult<PendingFile>(
                            platform::services::JsonError{"", "unreadable"});
  if (!read) {
    platform::LogWarning(
        kTag, "the pending purchases file " + file_.string() + " does not read; it is set aside");
    platform::services::SetAside(file_);
    return;
  }
  for (auto& entry : read->entries) {
    // OnReply finds entries by receipt, so one without a receipt could not be matched. Skipped
    // entries stay in the file until the next Write replaces the whole list.
    if (entry.product_id.empty() || entry.receipt.empty()) {
      platform::LogWarning(kTag, "a pending purchase without a product or a receipt is skipped");
      continue;
    }
    entries_.push_back(std::move(entry));
  }
  if (!entries_.empty()) {
    platform::LogInfo(kTag, std::to_string(entries_.size()) + " purchase(s) wait for the server");
  }
}

PendingPurchases& PendingPurchases::Current() {
  if (const auto& queue = AppServices::Instance().pending_purchases) return *queue;
  return AppContext::Current().Get<PendingPurchases>();
}

// The entry is queued in memory before the write; false means that it waits there but did not
// reach the file.
bool PendingPurchases::Add(PendingPurchase entry) {
  platform::LogInfo(kTag, "a purchase of " + entry.product_id + " waits for the server");
  entries_.push_back(std::move(entry));
  return Write();
}

// True while the front entry's receipt is sent and unanswered, which tells a caller not to send it
// again.
bool PendingPurchases::OldestWaiting() const {
  return !entries_.empty() &&
         std::find(sent_.begin(), sent_.end(), entries_.front().receipt) != sent_.end();
}

void PendingPurchases::MarkOldestSent() {
  if (!entries_.empty()) sent_.push_back(entries_.front().receipt);
}

// Replies are matched by order of sending: with A and B sent, the first reply settles A. If A was
// marked twice, its second reply finds no entry and gives kAlreadySettled.
PendingPurchases::Reply PendingPurchases::OnReply() {
  if (sent_.empty()) return Reply::kNothingSent;
  const std::string receipt = std::move(sent_.front());
  sent_.pop_front();
  const auto it = std::find_if(entries_.begin(), entries_.end(),
                               [&](const PendingPurchase& e) { return e.receipt == receipt; });
  if (it == entries_.end()) return Reply::kAlreadySettled;
  platform::LogInfo(kTag, "the purchase of " + it->product_id + " is settled");
  entries_.erase(it);
  // Without this write the settled purchase would come back at the next start.
  Write();
  return Reply::kSettled;
}

void PendingPurchases::ShowInSession(LopLuuTruChung& session) const {
  // Cleared first, so that an empty queue leaves no earlier purchase in the session.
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
  if (file_.empty()) return true;
  PendingFile data;
  data.entries = entries_;
  platform::services::AtomicWriteOptions write;
  // Owner read and write only, since the file holds receipts.
  write.mode = 0600;
  write.before_rename = options_.before_rename;
  if (platform::services::EnsureFolder(file_.parent_path()) &&
      platform::services::WriteFileAtomically(file_, platform::services::WriteJson(data), write)) {
    return true;
  }
  platform::LogError(kTag, "the pending purchases could not be written to " + file_.string());
  return false;
}

}  // namespace core
