/*
 * Stores each pair's talk once, under the smaller id first, while closing is kept per direction,
 * so one side can hide a talk the other still lists.
 */
#include "tests/support/standin/Chats.h"

namespace Gomoku::StandIn {

const ChatMessage& Chats::Add(int from, int to, std::string text, int64_t time) {
  closed_.erase({from, to});
  closed_.erase({to, from});
  auto& talk = talks_[Key(from, to)];
  talk.push_back({from, time, std::move(text)});
  return talk.back();
}

const std::vector<ChatMessage>& Chats::Between(int a, int b) const {
  // Gives pairs without messages something lasting to refer to; a lookup adds no entry.
  static const std::vector<ChatMessage> none;
  auto it = talks_.find(Key(a, b));
  return it == talks_.end() ? none : it->second;
}

void Chats::Close(int player, int other) { closed_.insert({player, other}); }

std::vector<int> Chats::OpenFor(int player) const {
  std::vector<int> out;
  for (const auto& [pair, talk] : talks_) {
    // Zero marks a talk the player has no part in.
    const int other = pair.first == player ? pair.second : pair.second == player ? pair.first : 0;
    if (other != 0 && !closed_.contains({player, other})) out.push_back(other);
  }
  return out;
}

int Chats::UnreadSince(int player, int64_t time) const {
  int n = 0;
  for (const auto& [pair, talk] : talks_) {
    if (pair.first != player && pair.second != player) continue;
    // The comparison adds 1 or 0; a message at exactly the given time is not counted.
    for (const ChatMessage& message : talk) n += message.From != player && message.Time > time;
  }
  return n;
}

}  // namespace Gomoku::StandIn
