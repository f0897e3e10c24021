// Binds arbitrary text to nested records; a failure must be a value, and whatever binds must
// write out and read back the same.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/json_record.h"

namespace {

// Parses the input as an Outer, whose fields mix scalars, an enum, an optional, nested records and
// lists, then parses the same text again as a bare list of Inner, whose result is dropped.
enum class Kind : uint8_t { A = 0, B = 1 };

struct Inner {
  int64_t Gold = 0;
  std::vector<int32_t> Ids;
  std::optional<std::string> Name;
  CASINO_JSON_FIELDS(Inner, Gold, Ids, Name)
};

struct Outer {
  bool Flag = false;
  uint8_t Byte = 0;
  double Ratio = 0;
  std::string Text;
  // The underscore keeps the member from clashing with the enum's name; Fields still binds it to
  // the key "Kind".
  Kind Kind_ = Kind::A;
  std::optional<Inner> Maybe;
  Inner Plain;
  std::vector<Inner> List;
  std::vector<std::vector<int>> Grid;
  static constexpr auto Fields() {
    using platform::services::Field;
    return std::tuple{
        Field("Flag", &Outer::Flag),   Field("Byte", &Outer::Byte),  Field("Ratio", &Outer::Ratio),
        Field("Text", &Outer::Text),   Field("Kind", &Outer::Kind_), Field("Maybe", &Outer::Maybe),
        Field("Plain", &Outer::Plain), Field("List", &Outer::List),  Field("Grid", &Outer::Grid)};
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace platform::services;
  // The fuzzer's bytes have no terminating zero, so size alone bounds the view.
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto outer = ReadJson<Outer>(text);
  if (outer) {
    std::string written = WriteJson(*outer);
    auto again = ReadJson<Outer>(written);
    // Compares the two written texts, not the input, whose spacing may differ.
    if (!again || WriteJson(*again) != written) std::abort();
  } else if (outer.error().path.empty()) {
    // A failed read must name a path, even when the text is empty.
    std::abort();
  }
  (void)ReadJson<std::vector<Inner>>(text);
  return 0;
}
