// Costs of the services the client calls per message or per keystroke: binding a configuration
// text, the input-check regex, character counts and the legacy text cipher.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/services/crypto.h"
#include "platform/services/json_record.h"
#include "platform/services/regex.h"
#include "platform/services/text.h"

namespace {

struct Card {
  int64_t CardValue = 0;
  int64_t Gold = 0;
  CASINO_JSON_FIELDS(Card, CardValue, Gold)
};

// The optional member can tell a missing list from an empty one, which the plain vectors cannot.
struct Config {
  int64_t RoundToOpenRedeem = 0;
  std::string Website;
  std::string UserFanpageFb;
  std::vector<Card> ListVTCardConfigs;
  std::vector<Card> ListVNCardConfigs;
  std::optional<std::vector<int64_t>> DsMucCuocTaiXiu;
  CASINO_JSON_FIELDS(Config, RoundToOpenRedeem, Website, UserFanpageFb, ListVTCardConfigs,
                     ListVNCardConfigs, DsMucCuocTaiXiu)
};

// Builds eight cards, CardValue 10000 to 80000 with Gold at nine tenths of it (i = 3 gives 30000
// and 27000), and puts the same run in both lists, so a read meets 16 cards.
std::string ConfigText() {
  std::string cards;
  for (int i = 1; i <= 8; ++i) {
    if (i > 1) cards += ",";
    cards += R"({"CardValue":)" + std::to_string(i * 10000) + R"(,"Gold":)" +
             std::to_string(i * 9000) + "}";
  }
  // Two keys differ from their field names in case, and the nested Unknown object has no field, so
  // the timed read also covers such input.
  return R"({"roundtoopenredeem":5,"Website":"example.vn","userfanpagefb":" 123 ",)"
         R"("ListVTCardConfigs":[)" +
         cards + R"(],"ListVNCardConfigs":[)" + cards +
         R"(],"DsMucCuocTaiXiu":[500,1000,2000,5000,10000],"Unknown":{"a":[1,2,3]}})";
}

void BM_ReadClientConfig(benchmark::State& state) {
  const std::string text = ConfigText();
  for (auto _ : state) {
    auto config = platform::services::ReadJson<Config>(text);
    benchmark::DoNotOptimize(config);
  }
  // Input bytes over all iterations, which lets the report show throughput as well as time.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadClientConfig);

void BM_WriteClientConfig(benchmark::State& state) {
  // Read once before the loop, so only writing is timed; the dereference below needs this read to
  // have succeeded.
  auto config = platform::services::ReadJson<Config>(ConfigText());
  for (auto _ : state) benchmark::DoNotOptimize(platform::services::WriteJson(*config));
}
BENCHMARK(BM_WriteClientConfig);

void BM_AccountNameRegex(benchmark::State& state) {
  // Compiled once, outside the timing, so the loop measures matching alone.
  auto re = platform::services::Regex::Compile("^([A-z]+\\w{2,14})$");
  const std::string name = "Đức_nguyen_123";
  for (auto _ : state) benchmark::DoNotOptimize(re->IsMatch(name));
}
BENCHMARK(BM_AccountNameRegex);

void BM_Utf8Length(benchmark::State& state) {
  // Letters here take one to three bytes in UTF-8 (Đ two, ễ three), so the byte size is not the
  // character count.
  const std::string name = "Nguyễn Đức Thắng Trần Thị Ánh Tuyết";
  for (auto _ : state) benchmark::DoNotOptimize(platform::services::Utf8Length(name));
}
BENCHMARK(BM_Utf8Length);

void BM_TripleDesDecryptBase64(benchmark::State& state) {
  using namespace platform::services;
  // MD5 yields 16 bytes, the length of a two-key Triple DES key.
  const auto key = Md5(AsBytes("pass phrase"));
  const auto sealed = TripleDesEcbEncrypt(key, AsBytes(std::string(64, 'x')));
  const std::string text = Base64Encode(*sealed);
  // Base64 decoding and decryption are timed together; hashing the key and sealing the 64-byte
  // text are not.
  for (auto _ : state) {
    auto bytes = Base64Decode(text);
    benchmark::DoNotOptimize(TripleDesEcbDecrypt(key, *bytes));
  }
}
BENCHMARK(BM_TripleDesDecryptBase64);

}  // namespace
