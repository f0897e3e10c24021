#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/localization/localization.h"

namespace platform::ui::testing {

// A function that looks texts up by key: its name, the positions (from 0) of its arguments that
// are keys, and optionally the one file it is defined and used in (a helper local to a file, with
// a name too common to scan for everywhere).
struct LookupFunction {
  std::string name;
  std::vector<int> key_arguments{0};
  std::string only_in;  // a path suffix; empty: every file
};

// A key written as a string literal in a lookup call.
struct KeyUse {
  std::string key;
  std::string file;
  int line = 0;
};

// The keys of `text` passed by literal to the lookup functions. Calls whose key argument is not a
// single plain string literal (a variable, a concatenation) are not checked. Comments and other
// string literals are skipped.
std::vector<KeyUse> FindKeyUses(std::string_view text, std::string_view file_name,
                                const std::vector<LookupFunction>& lookups);
// The same over every .h and .cpp file below `root`.
std::vector<KeyUse> ScanSources(const std::filesystem::path& root,
                                const std::vector<LookupFunction>& lookups);

// The uses whose key lacks a Vietnamese or an English text in the table, one line each:
// "file:line: key".
std::vector<std::string> KeysWithoutTexts(const std::vector<KeyUse>& uses,
                                          const Localization& table);

}  // namespace platform::ui::testing
