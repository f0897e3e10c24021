#include "core/app_context.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace core {

int& OtherFileSlotValue();
bool OtherFileSlotFound();

namespace {

struct Slot {
  int value = 1;
};

// Two files' slot types of one name, each in an anonymous namespace, are two singletons: the game
// connection's slot must never hand out the master connection's object.
TEST(AppContextTest, SameNamedTypesOfTwoFilesAreTwoSingletons) {
  ScopedAppContext scope;
  AppContext::Current().Get<Slot>().value = 5;
  EXPECT_FALSE(OtherFileSlotFound());
  EXPECT_EQ(OtherFileSlotValue(), 2);
  OtherFileSlotValue() = 7;
  EXPECT_EQ(AppContext::Current().Get<Slot>().value, 5);
  AppContext::Current().Reset<Slot>();
  EXPECT_EQ(AppContext::Current().Find<Slot>(), nullptr);
  EXPECT_TRUE(OtherFileSlotFound());
  EXPECT_EQ(OtherFileSlotValue(), 7);
}

std::vector<std::string>* deaths = nullptr;
struct First {
  ~First() { deaths->push_back("first"); }
};
struct Second {
  ~Second() { deaths->push_back("second"); }
};

TEST(AppContextTest, AScopeEndsItsSingletonsNewestFirstAndRestoresTheContextBefore) {
  std::vector<std::string> order;
  deaths = &order;
  AppContext* outer = &AppContext::Current();
  {
    ScopedAppContext scope;
    EXPECT_NE(&AppContext::Current(), outer);
    AppContext::Current().Get<First>();
    AppContext::Current().Get<Second>();
  }
  EXPECT_EQ(&AppContext::Current(), outer);
  EXPECT_EQ(order, (std::vector<std::string>{"second", "first"}));
  deaths = nullptr;
}

}  // namespace
}  // namespace core
