#include "core/ham_ve_mang.h"

namespace core {

std::string HamVeMang::Chat(int chat) {
  switch (chat) {
    case 0:
      return "Bích";
    case 1:
      return "Tép";
    case 2:
      return "Rô";
    case 3:
      return "Cơ";
    default:
      return {};
  }
}

std::string HamVeMang::BaoCaoBang(const MangSoCayBai& table) {
  std::string text;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 13; ++j) {
      const int count = table[i][j];
      if (count == 4) continue;
      // The column holds rank j + 1; the report names the rank as the cards carry it.
      text += "[" + std::to_string(j + 1) + "," + std::to_string(i) +
              "] = " + std::to_string(count) + ". ";
    }
  }
  return text;
}

}  // namespace core
