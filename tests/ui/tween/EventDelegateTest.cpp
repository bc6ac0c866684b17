// Callback entries: named methods found through the registered lookup only,
// arguments read at call time, the refused-call report, list edits while a
// list runs, equality and copies.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Runtime.h"
#include "ui/tween/EventDelegate.h"

namespace Gomoku::Test {

// Drives callback entries against two small components: a source, whose property and field supply
// arguments, and a probe, whose methods leave a trace when they are called. The fixture registers
// both with the reflection lookup and builds entries that name a probe method, with or without an
// argument read from the source. The tests then run entries singly or through a list and compare
// the probe's counters and the captured log. Both components live in the engine's runtime, which
// is reset before and after each test.
class DelegateSource : public Engine::Component {
 public:
  float ratio = 0;
  int count = 0;
  float Ratio() const { return ratio; }
};

// Nearly every method bumps `calls`, so a call that should have been refused shows up there.
// `lastAmount` starts at -1, a value no test passes, to tell "never called" from a real argument.
class DelegateProbe : public Engine::Component {
 public:
  int calls = 0;
  float lastAmount = -1;
  DelegateSource* lastSource = nullptr;

  void Ping() { ++calls; }
  void Scale(float amount) { lastAmount = amount; }
  void Count(int amount) { calls += amount; }
  void Take(DelegateSource* source) { lastSource = source; }
  void Over(int) { ++calls; }
  void Over(float) { ++calls; }
  int Result() { return ++calls; }
  void Hidden() { ++calls; }  // not registered: no template may call it
};

namespace {

using Engine::LogLevel;
using OriUI::Callback;
using OriUI::EventDelegate;

class EventDelegateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Runtime::Reset();
    namespace R = Engine::Reflection;
    // The reset has to come before the registrations. Only what is listed here can be found by
    // name: Hidden is left out on purpose, and Over goes in twice so that its name is ambiguous.
    // Expected log texts name the probe with its full namespace, Gomoku.Test.DelegateProbe, not
    // with the string registered here, while the received argument type appears as
    // Test.DelegateSource.
    R::Class<DelegateSource>("Test.DelegateSource").Property("Ratio", &DelegateSource::Ratio).Field("count", &DelegateSource::count);
    R::Class<DelegateProbe>("Test.DelegateProbe")
        .Method("Ping", &DelegateProbe::Ping)
        .Method("Scale", &DelegateProbe::Scale, {"amount"})
        .Method("Count", &DelegateProbe::Count, {"amount"})
        .Method("Take", &DelegateProbe::Take, {"source"})
        .Method("Over", static_cast<void (DelegateProbe::*)(int)>(&DelegateProbe::Over))
        .Method("Over", static_cast<void (DelegateProbe::*)(float)>(&DelegateProbe::Over))
        .Method("Result", &DelegateProbe::Result);
    // The fixture keeps plain pointers. The engine owns the components, and TearDown's reset ends
    // their life.
    probe_ = Engine::GameObject::Create("Probe")->AddComponent<DelegateProbe>();
    source_ = Engine::GameObject::Create("Source")->AddComponent<DelegateSource>();
  }
  void TearDown() override { Engine::Runtime::Reset(); }

  std::shared_ptr<EventDelegate> Named(const std::string& method) {
    return std::make_shared<EventDelegate>(probe_, method);
  }
  // Names the method first and sets the parameter second, because parameters are checked against
  // the method's signature and replaced when they do not fit.
  std::shared_ptr<EventDelegate> WithArgument(const std::string& method, const std::string& field) {
    auto entry = Named(method);
    entry->SetParameters({std::make_shared<EventDelegate::Parameter>(source_, field)});
    return entry;
  }

  DelegateProbe* probe_ = nullptr;
  DelegateSource* source_ = nullptr;
};

TEST_F(EventDelegateTest, ANamedParameterlessMethodIsFoundOnceAndCalledEachTime) {
  auto entry = Named("Ping");
  EXPECT_TRUE(entry->isValid());
  EXPECT_TRUE(entry->Execute());
  EXPECT_TRUE(entry->Execute());
  EXPECT_EQ(probe_->calls, 2);
  // The entry has no switch of its own in this test: it reports disabled because its target
  // component is.
  probe_->SetEnabled(false);
  EXPECT_FALSE(entry->isEnabled());
}

TEST_F(EventDelegateTest, NamesTheLookupCannotReachLogAndCallNothing) {
  struct Case {
    const char* method;
    const char* error;
  };
  // Four ways to fail: not registered, registered twice, not a method of the probe at all, and
  // registered but returning a value. The last one is found, so it gets a different message.
  const Case cases[] = {
      {"Hidden", "Could not find method 'Hidden' on Gomoku.Test.DelegateProbe"},  // outside the allow-list
      {"Over", "Could not find method 'Over' on Gomoku.Test.DelegateProbe"},      // overloaded
      {"ratio", "Could not find method 'ratio' on Gomoku.Test.DelegateProbe"},
      {"Result", "Gomoku.Test.DelegateProbe.Result must have a 'void' return type."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    // A new capture for each case starts the error count at zero. Two Execute calls then give one
    // error, which shows that a failed lookup is remembered and not repeated.
    Engine::LogCapture log;
    auto entry = Named(c.method);
    EXPECT_FALSE(entry->Execute());
    EXPECT_FALSE(entry->Execute());
    EXPECT_TRUE(log.Has(LogLevel::Error, c.error));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u) << "reported once per lookup";
    // The log context is the name of the game object that holds the target, not the name of the
    // component.
    EXPECT_EQ(log.Entries()[0].context, "Probe");
  }
  EXPECT_EQ(probe_->calls, 0);
}

TEST_F(EventDelegateTest, ArgumentsAreReadFromPropertiesAndFieldsAtCallTime) {
  // One entry is run twice with the source changed in between. Seeing 0.25 and then 0.75 proves
  // that the value is fetched at each call and not when the parameter is set.
  auto byProperty = WithArgument("Scale", "Ratio");
  source_->ratio = 0.25f;
  byProperty->Execute();
  EXPECT_FLOAT_EQ(probe_->lastAmount, 0.25f);
  source_->ratio = 0.75f;
  byProperty->Execute();
  EXPECT_FLOAT_EQ(probe_->lastAmount, 0.75f);

  auto byField = WithArgument("Count", "count");
  source_->count = 3;
  byField->Execute();
  EXPECT_EQ(probe_->calls, 3);

  auto whole = WithArgument("Take", "");
  whole->Execute();
  EXPECT_EQ(probe_->lastSource, source_) << "an empty field passes the object itself";
  EXPECT_EQ(whole->parameters()[0]->expectedType, std::type_index(typeid(DelegateSource*)));
}

TEST_F(EventDelegateTest, AWrongArgumentKindIsReportedAndTheListGoesOn) {
  // Ratio is a float and Count takes an int. Arguments are not converted, so the first entry is
  // refused with a report, and the run carries on with Ping.
  EventDelegate::List list{WithArgument("Count", "Ratio"), Named("Ping")};
  Engine::LogCapture log;
  EventDelegate::Execute(&list);
  EXPECT_TRUE(log.Has(LogLevel::Error,
                      "Error calling Gomoku.Test.DelegateProbe.Count: argument 1 of Count is a float, expected a int\n"
                      "  Expected: int amount\n"
                      "  Received: Test.DelegateSource\n"));
  EXPECT_EQ(probe_->calls, 1) << "only Ping ran";
}

TEST_F(EventDelegateTest, TemplateParametersThatDoNotFitTheMethodAreReplaced) {
  auto entry = Named("Scale");
  // Two parameters for a method that takes one: both are dropped, and a single empty parameter of
  // the method's own type, float, takes their place.
  entry->SetParameters({std::make_shared<EventDelegate::Parameter>(source_, "Ratio"),
                        std::make_shared<EventDelegate::Parameter>(source_, "count")});
  ASSERT_EQ(entry->parameters().size(), 1u);
  EXPECT_EQ(entry->parameters()[0]->obj.Get(), nullptr);
  EXPECT_EQ(entry->parameters()[0]->expectedType, std::type_index(typeid(float)));
}

TEST_F(EventDelegateTest, ListRunDropsOneShotEntriesAndSurvivesAnEntryRemovingItself) {
  EventDelegate::List list;
  int order = 0;
  int second = 0;
  std::shared_ptr<EventDelegate> self;
  // The lambda refers to `self` before it has been assigned. That works because it captures by
  // reference and reads the pointer only when the list runs.
  self = std::make_shared<EventDelegate>(Callback([&] { EventDelegate::Remove(&list, self); }));
  EventDelegate::Add(&list, self);
  EventDelegate::Add(&list, Callback([&] { second = ++order; }));
  EventDelegate::Add(&list, Callback([&] { ++order; }), true);
  // First run: the first entry removes itself, the next slides into its slot and sets `second` to
  // 1, and the one-shot raises `order` to 2 and is dropped. One entry is left, so the second run
  // raises `order` to 3.
  EventDelegate::Execute(&list);
  EXPECT_EQ(second, 1) << "the entry that moved into the freed slot still ran";
  EXPECT_EQ(order, 2);
  ASSERT_EQ(list.size(), 1u);
  EventDelegate::Execute(&list);
  EXPECT_EQ(order, 3) << "the one-shot entry is gone";
}

TEST_F(EventDelegateTest, EntriesWithTheSameTargetAndNameAreEqualWhateverTheirParameters) {
  EventDelegate::List list;
  EventDelegate::Add(&list, WithArgument("Scale", "Ratio"));
  // Equality looks at target and method name only, so this second Add is taken for a duplicate and
  // the list stays at one entry. The same rule lets Remove match an entry built without
  // parameters.
  EventDelegate::Add(&list, WithArgument("Scale", "count"));
  EXPECT_EQ(list.size(), 1u);
  EXPECT_TRUE(list[0]->Equals(Named("Scale").get()));
  EXPECT_FALSE(list[0]->Equals(Named("Ping").get()));
  EXPECT_TRUE(EventDelegate::Remove(&list, Named("Scale")));
  EXPECT_TRUE(list.empty());
}

TEST_F(EventDelegateTest, SetKeepsTheEntryItselfAndAddStoresACopy) {
  EventDelegate::List set;
  EventDelegate::List added;
  auto entry = Named("Ping");
  EventDelegate::Set(&set, entry);
  EventDelegate::Add(&added, entry);
  // Renaming the original afterwards tells the two apart: the list filled by Set shares the object
  // and follows the change, while the copy made by Add keeps "Ping".
  entry->SetMethodName("Scale");
  EXPECT_EQ(set[0]->methodName(), "Scale");
  EXPECT_EQ(added[0]->methodName(), "Ping");
  EXPECT_NE(added[0], entry);
}

TEST_F(EventDelegateTest, ACallbackNamingAComponentMethodBecomesANamedEntry) {
  EventDelegate::List list;
  auto entry = EventDelegate::Add(&list, Callback::Method(probe_, "Ping"));
  EXPECT_EQ(entry->target(), probe_);
  EXPECT_EQ(entry->methodName(), "Ping");
  // Adding the same method again returns the entry already in the list, so the run below calls
  // Ping once.
  EXPECT_EQ(EventDelegate::Add(&list, Callback::Method(probe_, "Ping")), entry);
  EventDelegate::Execute(&list);
  EXPECT_EQ(probe_->calls, 1);
}

TEST_F(EventDelegateTest, ToStringShowsTheBareClassNameAndTheMethod) {
  EXPECT_EQ(Named("Ping")->ToString(), "DelegateProbe/Ping");
  // A target without a method name shows the placeholder after the class name; an entry with
  // neither target nor callback gives an empty string.
  EXPECT_EQ(Named("")->ToString(), "DelegateProbe/[delegate]");
  EXPECT_EQ(EventDelegate(Callback([] {})).ToString(), "[delegate]");
  EXPECT_EQ(EventDelegate().ToString(), "");
}

TEST_F(EventDelegateTest, AnEntryWhoseComponentIsGoneCallsNothing) {
  auto entry = Named("Ping");
  // The first call succeeds, so the method has already been looked up. The entry must still notice
  // that its component is gone and not use what it found earlier. `probe_` dangles after the
  // destroy and must not be read again.
  EXPECT_TRUE(entry->Execute());
  Engine::Object::DestroyImmediate(probe_);
  EXPECT_FALSE(entry->Execute());
  EXPECT_FALSE(entry->isValid());
}

TEST_F(EventDelegateTest, AddingToAListThatIsNoneWarnsAndChangesNothing) {
  Engine::LogCapture log;
  EXPECT_EQ(EventDelegate::Add(nullptr, Callback([] {})), nullptr);
  EventDelegate::Add(nullptr, Named("Ping"));
  EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
  EXPECT_TRUE(log.Has(LogLevel::Warning, "Attempting to add a callback to a list that's null"));
  EXPECT_FALSE(EventDelegate::Remove(nullptr, Named("Ping")));
  EXPECT_FALSE(EventDelegate::IsValid(nullptr));
}

}  // namespace
}  // namespace Gomoku::Test
