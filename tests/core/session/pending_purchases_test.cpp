// The queue of store purchases the server has not credited: kept in its own file across runs,
// settled one reply at a time in the order the receipts went out.
#include "core/session/pending_purchases.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/app_context.h"
#include "core/session/lop_luu_tru_chung.h"
#include "platform/engine/log.h"
#include "platform/services/file_util.h"

namespace core {
namespace {

namespace fs = std::filesystem;
using Answer = PendingPurchases::Answer;
using Reply = PendingPurchases::Reply;

// Gives each test an empty folder of its own, removed again afterwards, so tests can count files.
// Opening another PendingPurchases on the same path plays the part of the next start of the
// program.
class PendingPurchasesTest : public ::testing::Test {
 protected:
  PendingPurchasesTest() {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  ~PendingPurchasesTest() override { fs::remove_all(dir_); }

  // The receipt is what the checks tell entries apart by; the uid matters only where a test passes
  // its own.
  static PendingPurchase Entry(std::string id, std::string receipt, int32_t uid = 7) {
    return {std::move(id), std::move(receipt), uid, PurchaseType::Consumable};
  }
  static std::vector<std::string> Receipts(const PendingPurchases& queue) {
    std::vector<std::string> out;
    for (const auto& e : queue.entries()) out.push_back(e.receipt);
    return out;
  }
  // Directory order is unspecified, so callers count the names or search them and do not rely on
  // their places.
  std::vector<fs::path> Files() const {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir_)) out.push_back(e.path().filename());
    return out;
  }

  ScopedAppContext context_;
  platform::ScopedLogCapture logs_;
  fs::path dir_ = fs::temp_directory_path() / ("pending_" + std::to_string(::getpid()));
  // Built from dir_, so it must stay declared after it: members are initialised in order of
  // declaration.
  fs::path file_ = dir_ / PendingPurchases::kFileName;
};

TEST_F(PendingPurchasesTest, TwoPurchasesOutliveTheRunAndSettleOldestFirst) {
  {
    // The inner scope ends this object before the file is read again, so nothing can pass through
    // memory.
    PendingPurchases queue(file_);
    ASSERT_TRUE(queue.Add(Entry("gold_1", "receipt-A", 7)));
    ASSERT_TRUE(queue.Add(Entry("gold_2", "receipt-B", 8)));
  }
  struct stat st {};
  ASSERT_EQ(::stat(file_.c_str(), &st), 0);
  // Only the owner may read or write the receipts. The mask drops the file-type bits that st_mode
  // also carries.
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  PendingPurchases queue(file_);  // the next start
  ASSERT_EQ(Receipts(queue), (std::vector<std::string>{"receipt-A", "receipt-B"}));
  EXPECT_EQ(queue.Oldest()->uid, 7);
  // Being in the queue is not the same as being sent: an entry waits for a reply only after
  // MarkOldestSent.
  EXPECT_FALSE(queue.OldestWaiting());
  queue.MarkOldestSent();
  EXPECT_TRUE(queue.OldestWaiting());
  EXPECT_EQ(queue.OnReply(Answer::kCredited), Reply::kSettled);
  EXPECT_EQ(Receipts(queue), std::vector<std::string>{"receipt-B"});
  // Read from disk while the first queue is still open: the credit is already written when OnReply
  // returns, so ending the program here would not bring receipt-A back.
  EXPECT_EQ(Receipts(PendingPurchases(file_)), std::vector<std::string>{"receipt-B"});
  queue.MarkOldestSent();
  EXPECT_EQ(queue.OnReply(Answer::kCredited), Reply::kSettled);
  EXPECT_TRUE(PendingPurchases(file_).empty());
}

// Replies name no receipt, so they are matched to sends in order. The sends are A, A, B: the first
// reply settles A, the second belongs to A's repeat and must leave B alone, the third settles B.
TEST_F(PendingPurchasesTest, AReceiptSentTwiceIsSettledOnceAndItsSecondReplySettlesNothingElse) {
  PendingPurchases queue(file_);
  queue.Add(Entry("gold_1", "receipt-A"));
  queue.Add(Entry("gold_2", "receipt-B"));
  queue.MarkOldestSent();  // on connecting
  queue.MarkOldestSent();  // after signing in
  EXPECT_EQ(queue.OnReply(Answer::kCredited), Reply::kSettled);
  ASSERT_EQ(Receipts(queue), std::vector<std::string>{"receipt-B"});
  // The open second send of A does not count against B, which has not gone out itself.
  EXPECT_FALSE(queue.OldestWaiting());  // B may go now
  queue.MarkOldestSent();
  EXPECT_EQ(queue.OnReply(Answer::kCredited), Reply::kAlreadySettled);  // the second reply for A
  EXPECT_EQ(Receipts(queue), std::vector<std::string>{"receipt-B"});
  EXPECT_EQ(queue.OnReply(Answer::kCredited), Reply::kSettled);  // B's own
  EXPECT_TRUE(queue.empty());
}

TEST_F(PendingPurchasesTest, AReplyWithNothingSentChangesNothing) {
  PendingPurchases queue(file_);
  EXPECT_EQ(queue.OnReply(Answer::kCredited), Reply::kNothingSent);
  queue.Add(Entry("gold_1", "receipt-A"));
  // An entry that was not sent cannot be settled, so the answer is the same as for an empty queue.
  EXPECT_EQ(queue.OnReply(Answer::kCredited), Reply::kNothingSent);
  EXPECT_EQ(Receipts(queue), std::vector<std::string>{"receipt-A"});
  // A new connection forgets sends whose replies will not come.
  queue.MarkOldestSent();
  // Forgets the send but keeps the entry, so receipt-A can go out again on the new connection.
  queue.ForgetSent();
  EXPECT_EQ(queue.OnReply(Answer::kCredited), Reply::kNothingSent);
  EXPECT_EQ(Receipts(queue), std::vector<std::string>{"receipt-A"});
}

TEST_F(PendingPurchasesTest, ACrashBeforeTheRenameKeepsWhatWasWrittenBefore) {
  PendingPurchases first(file_);
  first.Add(Entry("gold_1", "receipt-A"));
  // The hook runs after the new content is written and before it replaces the old file; returning
  // false stops there, as a crash would.
  PendingPurchases crashing(file_, {.before_rename = [] { return false; }});
  // False means that the entry is not on disk. It stays in memory all the same, so this run can
  // still send it, while a new start would see only receipt-A.
  EXPECT_FALSE(crashing.Add(Entry("gold_2", "receipt-B")));
  EXPECT_EQ(Receipts(crashing), (std::vector<std::string>{"receipt-A", "receipt-B"}));
  EXPECT_EQ(Receipts(PendingPurchases(file_)), std::vector<std::string>{"receipt-A"});
}

TEST_F(PendingPurchasesTest, ADamagedFileIsSetAsideAndTheQueueStartsEmpty) {
  // Three kinds of damage: text cut in the middle of an entry, a top level that is an array, and a
  // field of the wrong type. None holds an entry that can be kept.
  for (const char* damaged : {"{\"entries\": [{\"product_id\": \"gold_1\", \"rec", "[1, 2]",
                              "{\"entries\": [{\"uid\": \"seven\"}]}"}) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    std::ofstream(file_) << damaged;
    PendingPurchases queue(file_);
    EXPECT_TRUE(queue.empty()) << damaged;
    const auto files = Files();
    // Opening only renamed the damaged file. With nothing to keep, no new queue file is written
    // until the Add below, which makes it two.
    ASSERT_EQ(files.size(), 1u) << damaged;
    EXPECT_NE(files[0].string().find("purchases.pending.damaged-"), std::string::npos);
    EXPECT_TRUE(queue.Add(Entry("gold_1", "receipt-A")));
    EXPECT_EQ(Files().size(), 2u);
  }
  // An entry without its receipt is of no use to anyone: skipped, the others kept.
  std::ofstream(file_) << R"({"entries": [{"product_id": "gold_1"},
      {"product_id": "gold_2", "receipt": "receipt-B", "uid": 3, "type": 0}]})";
  EXPECT_EQ(Receipts(PendingPurchases(file_)), std::vector<std::string>{"receipt-B"});
}

// A damaged file keeps every entry that reads: the good receipts go on being sent (and are
// written back), the whole damaged file is set aside, never deleted.
TEST_F(PendingPurchasesTest, ADamagedFileKeepsEveryEntryThatReads) {
  const std::string a = R"({"product_id": "gold_1", "receipt": "receipt-A", "uid": 7, "type": 0})";
  const std::string b = R"({"product_id": "gold_2", "receipt": "receipt-B", "uid": 8, "type": 0})";
  // The bad part comes after, between or around good entries, so reading must go on past it where
  // it can. The last text also has a string containing "]}" in another member, which must not be
  // taken for the end of the list.
  struct Case {
    const char* name;
    std::string text;
  } cases[] = {
      {"cut after a whole entry",
       R"({"version": 1, "entries": [)" + a + "," + b + R"(, {"product_id": "gold_3", "rec)"},
      {"an entry of the wrong type",
       R"({"version": 1, "entries": [)" + a + R"(, {"product_id": "gold_3", "receipt": "x", "uid": "seven"}, )" + b +
           "]}"},
      {"an entry that is no record", R"({"version": 1, "entries": [)" + a + R"(, 7, "x", )" + b +
                                         R"(], "more": [1, {"a": "]}"}]})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    std::ofstream(file_) << c.text;
    PendingPurchases queue(file_);
    EXPECT_EQ(Receipts(queue), (std::vector<std::string>{"receipt-A", "receipt-B"}));
    // One file is the damaged text set aside, the other the queue rewritten with the two good
    // entries.
    ASSERT_EQ(Files().size(), 2u);
    EXPECT_TRUE(logs_.Contains("PendingPurchases", "set aside"));
    // The next start reads the kept entries back, with nothing more to set aside.
    EXPECT_EQ(Receipts(PendingPurchases(file_)),
              (std::vector<std::string>{"receipt-A", "receipt-B"}));
    // Still two, because the rewritten file reads without damage; a file set aside at every start
    // would make the folder grow.
    EXPECT_EQ(Files().size(), 2u);
  }
}

// A start reads a bounded file: the oldest receipts are kept, the file is set aside whole.
TEST_F(PendingPurchasesTest, AStartReadsABoundedFileKeepingTheOldest) {
  // The two rows hit different limits. The first has 40 entries too many with short receipts. The
  // second has 300 entries of 1/200 of the byte limit each, about 1.5 times what is read, so the
  // text is cut inside the list.
  struct Case {
    const char* name;
    size_t entries;
    size_t receipt_bytes;
  } cases[] = {
      {"more entries than kept", PendingPurchases::kMaxEntries + 40, 16},
      {"more bytes than read", 300, PendingPurchases::kMaxFileBytes / 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    {
      std::ofstream out(file_);
      out << R"({"version": 1, "entries": [)";
      for (size_t i = 0; i < c.entries; ++i) {
        // The receipt begins with its position, as in "12-rrr", so the check below can tell which
        // entries were kept.
        out << (i ? "," : "") << R"({"product_id": "gold", "receipt": ")" << i << "-"
            << std::string(c.receipt_bytes, 'r') << R"(", "uid": 7, "type": 0})";
      }
      out << "]}";
    }
    // Taken before the queue opens, since opening replaces this file with a shorter one.
    const auto size = fs::file_size(file_);
    PendingPurchases queue(file_);
    ASSERT_FALSE(queue.empty());
    EXPECT_LE(queue.entries().size(), PendingPurchases::kMaxEntries);
    EXPECT_LT(queue.entries().size(), c.entries);
    // Position i must hold receipt i, which rules out gaps, reordering and keeping the newest
    // instead.
    for (size_t i = 0; i < queue.entries().size(); ++i) {
      EXPECT_EQ(queue.entries()[i].receipt.substr(0, queue.entries()[i].receipt.find('-')),
                std::to_string(i))
          << "the oldest, in order";
    }
    EXPECT_LE(fs::file_size(file_), PendingPurchases::kMaxFileBytes);
    bool whole_aside = false;
    for (const auto& name : Files()) {
      // Comparing sizes shows that the file was set aside in full and not in its shortened form.
      whole_aside |= name.string().find(".damaged-") != std::string::npos &&
                     fs::file_size(dir_ / name) == size;
    }
    EXPECT_TRUE(whole_aside);
  }
}

// Only a credit settles a receipt; a refusal for good moves it to the refused file; any other
// answer keeps it, waiting for the next send.
TEST_F(PendingPurchasesTest, OnlyACreditSettlesARefusalSetsAsideAnythingElseKeeps) {
  // Follows receipt-A through "not now" and then a refusal, and receipt-B through a refusal,
  // reading the files after each answer.
  PendingPurchases queue(file_);
  queue.Add(Entry("gold_1", "receipt-A"));
  queue.Add(Entry("gold_2", "receipt-B"));
  queue.MarkOldestSent();
  EXPECT_EQ(queue.OnReply(Answer::kNotNow), Reply::kKept);
  EXPECT_EQ(Receipts(PendingPurchases(file_)),
            (std::vector<std::string>{"receipt-A", "receipt-B"}));
  // An answered send is used up even when the entry stays, so the next reply needs another
  // MarkOldestSent first.
  EXPECT_FALSE(queue.OldestWaiting()) << "its send was answered: it may go again";
  queue.MarkOldestSent();
  EXPECT_EQ(queue.OnReply(Answer::kRefused), Reply::kSetAside);
  EXPECT_EQ(Receipts(PendingPurchases(file_)), std::vector<std::string>{"receipt-B"});
  // The refused file has the same format as the queue, so the same class can read it.
  EXPECT_EQ(Receipts(PendingPurchases(dir_ / PendingPurchases::kRefusedFileName)),
            std::vector<std::string>{"receipt-A"});
  queue.MarkOldestSent();
  EXPECT_EQ(queue.OnReply(Answer::kRefused), Reply::kSetAside);
  // A second refusal is added behind the first and does not overwrite it.
  EXPECT_EQ(Receipts(PendingPurchases(dir_ / PendingPurchases::kRefusedFileName)),
            (std::vector<std::string>{"receipt-A", "receipt-B"}));
  EXPECT_TRUE(PendingPurchases(file_).empty());
}

TEST_F(PendingPurchasesTest, TheSessionShowsTheOldestEntry) {
  // Built without a path: this test looks only at what is copied into the session.
  PendingPurchases queue;
  LopLuuTruChung& session = LopLuuTruChung::getInst();
  queue.ShowInSession(session);
  EXPECT_FALSE(session.ThanhToanIAP);
  // With an empty queue the session gets the same "no purchase" values that XoaThanhToanIAP
  // leaves.
  EXPECT_EQ(session.IDThanhToan, -1);
  // Id, uid and type all differ from those of the second entry, so the checks below prove that the
  // fields come from the oldest one.
  queue.Add({"sub_1", "receipt-A", 42, PurchaseType::Subscription});
  queue.Add(Entry("gold_2", "receipt-B"));
  queue.ShowInSession(session);
  EXPECT_TRUE(session.ThanhToanIAP);
  EXPECT_EQ(session.TenItemIAP, "sub_1");
  EXPECT_EQ(session.StringIAP, "receipt-A");
  EXPECT_EQ(session.IDThanhToan, 42);
  EXPECT_EQ(session.Purchared_Type, PurchaseType::Subscription);
}

}  // namespace
}  // namespace core
