/*
 * Triggers events before and after a client exists and checks which ones its analytics receive,
 * with what parameters.
 */
#include "core/services/StatEvent.h"

#include <gtest/gtest.h>

#include "tests/support/FakeClientServices.h"

namespace {

TEST(StatEvent, ReportsItsIdAndParametersToAnalyticsWhileAClientExists) {
  const StatEvent received("联机对战_收到悔棋");
  received.Trigger({{"模式", "Rank"}});  // no client: nothing to report to

  Gomoku::Test::FakeClient client;
  received.Trigger({{"模式", "Normal5"}});
  StatEvent("残局_胜利").Trigger();
  // Three triggers, two events: the "Rank" one came before the client and is not kept for later.
  ASSERT_EQ(client.analytics.events.size(), 2u);
  EXPECT_EQ(client.analytics.events[0].first, "联机对战_收到悔棋");
  EXPECT_EQ(client.analytics.events[0].second, (StatParams{{"模式", "Normal5"}}));
  EXPECT_EQ(client.analytics.events[1].first, "残局_胜利");
  EXPECT_TRUE(client.analytics.events[1].second.empty());
}

}  // namespace
