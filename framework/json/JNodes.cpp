/*
 * Runs the parts of the tree that are too big to inline: node memory, teardown, the key hash index
 * and the makers. When a handle's release drops the last count, DestroyNode works through the tree
 * with a list of pending containers, so depth costs no call stack. An object keeps its keys and
 * values in two parallel vectors, and KeyIndex maps a key's hash to a position in them, so a
 * change that shifts positions must be followed by Rebuild.
 */
#include "framework/json/JNodes.h"

#include <cstring>

#include "framework/json/NodePool.h"

namespace OriPlugin::Data::Json::detail {
namespace {

bool IsContainer(const Node* node) { return node->kind == NodeKind::Object || node->kind == NodeKind::Array; }

// Node has no virtual destructor, so the kind picks the type to delete; through a plain Node
// pointer the strings and vectors of the larger nodes would not be destroyed. The default case
// takes the bool and the four number kinds, which all live in ScalarNode.
void DeleteNode(Node* node) noexcept {
  switch (node->kind) {
    case NodeKind::String: delete static_cast<StringNode*>(node); break;
    case NodeKind::Object: delete static_cast<ObjectNode*>(node); break;
    case NodeKind::Array: delete static_cast<ArrayNode*>(node); break;
    case NodeKind::None:
    case NodeKind::Null: delete node; break;
    default: delete static_cast<ScalarNode*>(node); break;
  }
}

// Containers waiting to be emptied. Trees are torn down as often as they
// are read, and most are shallow: the room on the stack saves allocations.
class PendingContainers {
 public:
  explicit PendingContainers(Node* first) { Push(first); }
  bool Empty() const { return held_ == 0 && spilled_.empty(); }
  void Push(Node* node) {
    if (held_ < Room)
      room_[held_++] = node;
    else
      spilled_.push_back(node);
  }
  Node* Pop() {
    // Spilled entries go first, so the room stays full until the spill is empty. Call only when
    // Empty() is false, or held_ wraps below zero.
    if (spilled_.empty()) return room_[--held_];
    Node* node = spilled_.back();
    spilled_.pop_back();
    return node;
  }

 private:
  static constexpr size_t Room = 32;
  Node* room_[Room];
  size_t held_ = 0;
  std::vector<Node*> spilled_;  // once the room is full
};

// Drops the container's hold on its items; items that die here and are
// containers themselves go on the pending list instead of recursing.
void ReleaseItems(std::vector<JToken>& items, PendingContainers& pending) noexcept {
  for (JToken& item : items) {
    // Detaching leaves the handle absent, so destroying the vector later releases nothing a second
    // time.
    Node* child = NodeAccess::Detach(item);
    if (!child) continue;
    // The same sole-owner shortcut as in Release. A child that is still held elsewhere loses one
    // count here and lives on.
    if (child->refs.load(std::memory_order_acquire) != 1 && child->refs.fetch_sub(1, std::memory_order_acq_rel) != 1)
      continue;
    if (IsContainer(child))
      pending.Push(child);
    else
      DeleteNode(child);
  }
}

std::vector<JToken>& ItemsOf(Node* container) {
  if (container->kind == NodeKind::Object) return static_cast<ObjectNode*>(container)->values;
  return static_cast<ArrayNode*>(container)->items;
}

}  // namespace

// The derived node types inherit this pair, so size is that of the type being created.
void* Node::operator new(size_t size) { return AllocateNode(size); }
void Node::operator delete(void* node) noexcept { FreeNode(node); }

void DestroyNode(Node* node) noexcept {
  if (!IsContainer(node)) {
    DeleteNode(node);
    return;
  }
  PendingContainers pending(node);
  while (!pending.Empty()) {
    Node* current = pending.Pop();
    // The items go before their container, because the vector being walked lives inside it.
    ReleaseItems(ItemsOf(current), pending);
    DeleteNode(current);
  }
}

// --- KeyIndex ---

namespace {
// Eight bytes a step, inlined: the index hashes every key of a big table
// once on reading, where the library's byte hash showed.
size_t HashKey(std::string_view key) {
  constexpr uint64_t Multiplier = 0x9E3779B97F4A7C15u;
  // Starting from the length keeps keys apart that differ only in trailing zero bytes, since the
  // last chunk is padded with zeros.
  uint64_t hash = key.size() * Multiplier;
  const char* p = key.data();
  size_t left = key.size();
  for (; left >= 8; left -= 8, p += 8) {
    uint64_t chunk;
    // Copying the bytes avoids an unaligned read; a key of 10 bytes takes one step here and leaves
    // 2 for the tail.
    std::memcpy(&chunk, p, 8);
    hash = (hash ^ chunk) * Multiplier;
    // Multiplication carries only upward, so the high bits are folded back down for the slot mask.
    hash ^= hash >> 29;
  }
  if (left > 0) {
    uint64_t chunk = 0;
    std::memcpy(&chunk, p, left);
    hash = (hash ^ chunk) * Multiplier;
  }
  hash ^= hash >> 32;
  return static_cast<size_t>(hash * Multiplier >> 16);
}

// A power of two, so that size - 1 works as a mask, and at least twice the count, so that probing
// meets a free slot: 17 keys need 34 and get 64.
size_t SlotsFor(size_t count) {
  size_t capacity = 32;
  while (capacity < count * 2) capacity *= 2;
  return capacity;
}
}  // namespace

// Linear probing from the key's home slot; the first free slot proves the key missing. The table
// must not be empty, or the mask would be meaningless.
int32_t KeyIndex::FindHashed(std::string_view key, const std::vector<std::string>& keys) const {
  size_t mask = slots_.size() - 1;
  for (size_t s = HashKey(key) & mask;; s = (s + 1) & mask) {
    uint32_t slot = slots_[s];
    if (slot == 0) return -1;
    if (SameKey(keys[slot - 1], key)) return static_cast<int32_t>(slot - 1);
  }
}

// Does not look for an equal key; the caller makes sure the position is not in the table yet.
void KeyIndex::Place(const std::vector<std::string>& keys, uint32_t position) {
  size_t mask = slots_.size() - 1;
  size_t s = HashKey(keys[position]) & mask;
  while (slots_[s] != 0) s = (s + 1) & mask;
  slots_[s] = position + 1;
}

// Up to 16 keys the table is left empty, which sends Find back to the linear scan.
void KeyIndex::Rebuild(const std::vector<std::string>& keys) {
  slots_.clear();
  if (keys.size() <= LinearLimit) return;
  slots_.assign(SlotsFor(keys.size()), 0);
  for (size_t i = 0; i < keys.size(); ++i) Place(keys, static_cast<uint32_t>(i));
}

void KeyIndex::Reserve(size_t count) {
  if (count > LinearLimit && slots_.empty()) slots_.assign(SlotsFor(count), 0);
}

void KeyIndex::Grow(const std::vector<std::string>& keys) {
  // A table of 64 slots takes 32 keys; the 33rd makes 66 > 64 and rebuilds it at 128. Below that
  // only the newest key is placed.
  if (slots_.empty() || keys.size() * 2 > slots_.size()) {
    Rebuild(keys);
    return;
  }
  Place(keys, static_cast<uint32_t>(keys.size() - 1));
}

// --- ObjectNode ---

void ObjectNode::Reserve(size_t count) {
  keys.reserve(count);
  values.reserve(count);
  // A table reserved over existing keys would start without them, and Find would miss them.
  if (keys.empty()) index.Reserve(count);
}

// The position and the key stay the same, so the index needs no update. The value must hold a
// node, as its name is written without a check.
void ObjectNode::Replace(size_t at, std::string_view key, JToken value) {
  Node* stored = NodeOf(value);
  stored->hasName = true;
  stored->name = key;
  values[at] = std::move(value);
}

void CheckDepth(int depth) {
  // Depth 512 still passes; 513 throws.
  if (depth > MaxDepth) throw JsonError("JSON nesting deeper than " + std::to_string(MaxDepth) + " levels");
}

// --- makers ---

JToken MakeString(std::string text) { return Adopt(new StringNode(std::move(text), true)); }
JToken MakeString(std::string_view text) { return Adopt(new StringNode(text)); }
JToken MakeNull() { return Adopt(new Node(NodeKind::Null)); }
JToken MakeNone(std::string_view name) {
  auto* node = new Node(NodeKind::None);
  node->hasName = true;
  node->name = name;
  return Adopt(node);
}

}  // namespace OriPlugin::Data::Json::detail
