/*
 * Checks a table that is built from a fixed list of names and given factories or actions for them,
 * together with the context that runs those factories and owns what they make. The usual path is
 * to construct the table, register, then walk Names() and call Create on a context. Objects live
 * as long as that context, and a factory can look up what was made before it.
 */
#include "shared-ui/model/startup_table.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace vrk {
namespace {

// Notes its name in a shared log when made and when freed.
class LoggedObject : public StartupObject {
 public:
  LoggedObject(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {
    log_.push_back("make " + name_);
  }
  ~LoggedObject() override { log_.push_back("free " + name_); }

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

TEST(StartupTable, MakesRegisteredNamesSkipsTheOthersAndFreesInReverse) {
  std::vector<std::string> log;
  StartupTable table({"A", "B", "C"});
  // Registered as C then A, yet A is made first: the order of the table's list decides, not the
  // order of registration.
  for (const char* name : {"C", "A"})
    table.Register(name, [&log, n = std::string(name)](StartupContext&) { return std::make_unique<LoggedObject>(n, log); });
  {
    // The inner scope ends the context before the log is compared, so the two "free" lines are
    // already there.
    StartupContext context;
    for (const std::string& name : table.Names()) context.Create(table, name);
    EXPECT_EQ(context.CreatedNames(), (std::vector<std::string>{"A", "C"}));
    EXPECT_NE(context.Find<LoggedObject>("C"), nullptr);
    EXPECT_EQ(context.Find("B"), nullptr);
  }
  EXPECT_EQ(log, (std::vector<std::string>{"make A", "make C", "free C", "free A"}));
}

TEST(StartupTable, AFactoryFindsWhatWasMadeBefore) {
  StartupTable table({"First", "Second"});
  StartupObject* seen = nullptr;
  table.Register("First", [](StartupContext&) { return std::make_unique<StartupObject>(); });
  table.Register("Second", [&](StartupContext& context) {
    seen = context.Find("First");
    return std::unique_ptr<StartupObject>();  // made nothing: not kept
  });
  StartupContext context;
  for (const std::string& name : table.Names()) context.Create(table, name);
  EXPECT_EQ(seen, context.Find("First"));
  EXPECT_EQ(context.CreatedNames(), std::vector<std::string>{"First"});
}

TEST(StartupTable, UnknownAndDoubleRegistrationsAreRefused) {
  StartupTable table({"A"}, {"Step"});
  const StartupFactory factory = [](StartupContext&) { return std::make_unique<StartupObject>(); };
  EXPECT_THROW(table.Register("Z", factory), std::logic_error);
  table.Register("A", factory);
  EXPECT_THROW(table.Register("A", factory), std::logic_error);
  EXPECT_THROW(table.RegisterAction("A", [](StartupContext&) {}), std::logic_error);
  // "Step" is a listed action without a function so far, which gives null instead of a throw.
  EXPECT_EQ(table.Action("Step"), nullptr);
  int ran = 0;
  table.RegisterAction("Step", [&](StartupContext&) { ++ran; });
  StartupContext context;
  (*table.Action("Step"))(context);
  EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace vrk
