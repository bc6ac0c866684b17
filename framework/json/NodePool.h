#pragma once
// Memory for tree nodes. Parsing makes one small node per value, so nodes are
// carved front to back from 64 KB chunks instead of one allocation each; a
// chunk is given back once its last node is freed, from whichever thread.
#include <cstddef>

namespace OriPlugin::Data::Json::detail {

void* AllocateNode(size_t size);
void FreeNode(void* node) noexcept;

// Frees the nodes of a tree being torn down: nodes carved one after another
// share a chunk, so the chunk's count (an atomic step) is lowered once per
// run of them instead of once per node. A chunk stays whole until then.
class NodeFreeBatch {
 public:
  NodeFreeBatch() = default;
  NodeFreeBatch(const NodeFreeBatch&) = delete;
  NodeFreeBatch& operator=(const NodeFreeBatch&) = delete;
  ~NodeFreeBatch() { Flush(); }

  void Free(void* node) noexcept;

 private:
  void Flush() noexcept;

  void* chunk_ = nullptr;
  unsigned freed_ = 0;  // nodes of chunk_ freed since the last flush
};

}  // namespace OriPlugin::Data::Json::detail
