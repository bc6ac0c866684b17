#pragma once
// One-to-one chat between players: each pair's messages, oldest first, and
// which side has closed the conversation in his list (a new message opens
// it again).
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Gomoku::StandIn {

struct ChatMessage {
  int From = 0;
  int64_t Time = 0;  // Unix seconds
  std::string Text;
};

class Chats {
 public:
  const ChatMessage& Add(int from, int to, std::string text, int64_t time);
  const std::vector<ChatMessage>& Between(int a, int b) const;
  void Close(int player, int other);
  // The players he has an open conversation with.
  std::vector<int> OpenFor(int player) const;
  // Messages to him from others after the time.
  int UnreadSince(int player, int64_t time) const;

 private:
  using Pair = std::pair<int, int>;
  static Pair Key(int a, int b) { return a < b ? Pair{a, b} : Pair{b, a}; }

  std::map<Pair, std::vector<ChatMessage>> talks_;
  std::set<Pair> closed_;  // (player, other)
};

}  // namespace Gomoku::StandIn
