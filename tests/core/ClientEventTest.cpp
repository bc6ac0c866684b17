/*
 * Exercises ClientEvent, whose listeners are held by the running client and not by the event
 * itself. A FakeClient publishes itself through IClient::Ins() when it is made, so tests that
 * expect calls make one before they register. The cases cover call order, removal, a throwing
 * listener and what happens to listeners when the client goes away.
 */
#include "core/services/ClientEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "tests/support/FakeClientServices.h"

namespace {

using Gomoku::Test::FakeClient;

TEST(ClientEvent, IdsComeFromOneProcessWideCounter) {
  ClientEvent first;
  ClientEvent second;
  auto third = std::make_unique<ClientEvent>();
  EXPECT_GE(first.ID, 1);
  // The exact steps of one hold only while nothing else makes an event between these three; the
  // start value depends on which events the process made before.
  EXPECT_EQ(second.ID, first.ID + 1);
  EXPECT_EQ(third->ID, first.ID + 2);
}

TEST(ClientEvent, CallsListenersInRegistrationOrderWithEventAndArgs) {
  FakeClient client;
  ClientEvent evt;
  std::vector<std::string> calls;
  evt.Register([&](const ClientEvent& e, const ClientEvent::Args& args) {
    // The listener gets the triggering event itself, not a copy.
    EXPECT_EQ(&e, &evt);
    calls.push_back("a" + std::to_string(std::any_cast<int>(args.at(0))));
  });
  const auto b = evt.Register([&](const ClientEvent&, const ClientEvent::Args&) { calls.push_back("b"); });
  evt.Register([&](const ClientEvent&, const ClientEvent::Args& args) {
    calls.push_back("c" + std::to_string(args.size()));
  });
  evt.Trigger({7});
  EXPECT_EQ(calls, (std::vector<std::string>{"a7", "b", "c1"}));

  calls.clear();
  evt.Remove(b);
  evt.Trigger({1});
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "c1"}));
}

TEST(ClientEvent, FailingListenerIsLoggedAndLaterOnesSkipped) {
  FakeClient client;
  ClientEvent evt;
  std::vector<std::string> calls;
  evt.Register([&](const ClientEvent&, const ClientEvent::Args&) { calls.push_back("first"); });
  evt.Register([&](const ClientEvent&, const ClientEvent::Args&) { throw std::runtime_error("boom"); });
  evt.Register([&](const ClientEvent&, const ClientEvent::Args&) { calls.push_back("after"); });

  Engine::LogCapture log;
  evt.Trigger();
  EXPECT_EQ(calls, std::vector<std::string>{"first"});
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "boom"));

  // The next trigger starts from the first listener again.
  evt.Trigger();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "first"}));
}

TEST(ClientEvent, ListenerMayRemoveItselfWhileTriggered) {
  FakeClient client;
  ClientEvent evt;
  int once = 0;
  int always = 0;
  // Declared before Register because the listener captures it by reference and reads the id only
  // when it runs, after the assignment.
  ClientEvent::ListenerId self = 0;
  self = evt.Register([&](const ClientEvent&, const ClientEvent::Args&) {
    ++once;
    evt.Remove(self);
  });
  evt.Register([&](const ClientEvent&, const ClientEvent::Args&) { ++always; });
  evt.Trigger();
  // The second trigger shows both halves: the removed listener stays at 1, and the one after it
  // was not skipped in either round.
  evt.Trigger();
  EXPECT_EQ(once, 1);
  EXPECT_EQ(always, 2);
}

TEST(ClientEvent, ListenersBelongToTheRunningClient) {
  ClientEvent evt;
  int calls = 0;
  auto listener = [&](const ClientEvent&, const ClientEvent::Args&) { ++calls; };
  // Without this precondition a client left over from another test would accept the listener, and
  // the zero id below would not appear.
  ASSERT_EQ(IClient::Ins(), nullptr);
  EXPECT_EQ(evt.Register(listener), 0u);  // nothing to hold it
  evt.Trigger();

  {
    FakeClient client;
    EXPECT_NE(evt.Register(listener), 0u);
    evt.Trigger();
    EXPECT_EQ(calls, 1);
  }
  evt.Trigger();  // the client is gone, and its listeners with it
  FakeClient next;
  // A new client starts without the listener registered under the old one, so the count stays at
  // 1.
  evt.Trigger();
  EXPECT_EQ(calls, 1);
}

}  // namespace

namespace {

TEST(ClientIns, ADestroyedClientClearsInsOnlyWhileItIsPublished) {
  EXPECT_EQ(IClient::Ins(), nullptr);
  // Held by pointer so that it can be destroyed while the second client is still alive.
  auto first = std::make_unique<FakeClient>();
  EXPECT_EQ(IClient::Ins(), first.get());
  {
    FakeClient second;
    EXPECT_EQ(IClient::Ins(), &second);
    first.reset();  // no longer the published one: Ins stays
    EXPECT_EQ(IClient::Ins(), &second);
  }
  EXPECT_EQ(IClient::Ins(), nullptr);
}

}  // namespace
