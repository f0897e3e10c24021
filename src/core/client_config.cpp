/*
 * Selects an operator's card list and the support page from the client configuration, and builds
 * the chat link from a trimmed page id.
 */
#include "core/client_config.h"

namespace core {
namespace {

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\v\f";
  const auto first = text.find_first_not_of(kSpace);
  // Blank text has no character to keep; leaving here keeps npos out of the length computed below.
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(kSpace);
  return text.substr(first, last - first + 1);
}

}  // namespace

const std::vector<CardConfig>* ClientConfig::CardList(NhaMangNap nha_mang) const {
  const std::optional<std::vector<CardConfig>>* list = nullptr;
  switch (nha_mang) {
    case NhaMangNap::VT:
      list = &ListVTCardConfigs;
      break;
    case NhaMangNap::VN:
      list = &ListVNCardConfigs;
      break;
    case NhaMangNap::MB:
      list = &ListMBCardConfigs;
      break;
    default:
      return nullptr;
  }
  // The pointer leads into this object and must not outlive it or a replacement of the list. A
  // present but empty list still gives a non-null pointer.
  return list->has_value() ? &list->value() : nullptr;
}

std::string ClientConfig::SupportPageId(bool kiem_tra_dieu_kien) const {
  return std::string(Trim(kiem_tra_dieu_kien ? UserFanPagePro : UserFanpageFb));
}

std::string SupportChatLink(std::string_view page_id, std::string_view fallback_link) {
  const std::string_view id = Trim(page_id);
  if (id.empty() && !fallback_link.empty()) return std::string(fallback_link);
  return std::string(kMessengerLinkPrefix) + std::string(id);
}

}  // namespace core
