/*
 * Reads card lists and support page ids from the configuration record and turns a page id into a
 * chat link.
 */
#include "core/config/client_config.h"

#include "platform/services/text.h"

namespace core {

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
  // Null stands for an absent list; a present list without entries is returned as an empty vector.
  return list->has_value() ? &list->value() : nullptr;
}

std::string ClientConfig::SupportPageId(bool kiem_tra_dieu_kien) const {
  return std::string(
      platform::services::TrimWhitespace(kiem_tra_dieu_kien ? UserFanPagePro : UserFanpageFb));
}

std::string SupportChatLink(std::string_view page_id, std::string_view fallback_link) {
  const std::string_view id = platform::services::TrimWhitespace(page_id);
  // A page id " 12 " gives the prefix followed by 12. A blank id gives the fallback, or the bare
  // prefix when the fallback is empty too.
  if (id.empty() && !fallback_link.empty()) return std::string(fallback_link);
  return std::string(kMessengerLinkPrefix) + std::string(id);
}

}  // namespace core
