#pragma once
// The shared part of every tree node; the handles (JToken and its family)
// count references to it. Not for direct use outside framework/json.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

namespace OriPlugin::Data::Json::detail {

struct NodeAccess;

enum class NodeKind : uint8_t { None, Null, Bool, Int, Long, Float, Double, String, Object, Array };

struct Node {
  explicit Node(NodeKind k) : kind(k) {}
  // Every node kind comes from the node pool.
  static void* operator new(size_t size);
  static void operator delete(void* node) noexcept;

  // Atomic so that a tree handed from a socket thread to the main thread
  // never loses a count; trees are otherwise used by one thread at a time.
  std::atomic<uint32_t> refs{1};
  NodeKind kind;
  bool hasName = false;
  std::string name;
};

// Frees the node and every node only it kept alive, without recursion.
void DestroyNode(Node* node) noexcept;

inline void Retain(Node* node) noexcept {
  if (node) node->refs.fetch_add(1, std::memory_order_relaxed);
}

inline void Release(Node* node) noexcept {
  if (!node) return;
  // A sole owner needs no atomic step: no other thread can take a count.
  if (node->refs.load(std::memory_order_acquire) == 1 || node->refs.fetch_sub(1, std::memory_order_acq_rel) == 1)
    DestroyNode(node);
}

}  // namespace OriPlugin::Data::Json::detail
