#include "framework/json/NodePool.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace OriPlugin::Data::Json::detail {

// GCC says so with its own macro, clang through __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define GOMOKU_JSON_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GOMOKU_JSON_ASAN 1
#endif
#endif

#if defined(GOMOKU_JSON_ASAN)
// Plain allocations keep every node visible to the address sanitizer.
void* AllocateNode(size_t size) { return ::operator new(size); }
void FreeNode(void* node) noexcept { ::operator delete(node); }
#else
namespace {

constexpr size_t ChunkBytes = 64 * 1024 - 64;  // stays below the heap's direct-mapping size
constexpr size_t PrefixBytes = sizeof(void*);  // each node is preceded by its chunk
constexpr uint32_t CarvingBias = 1u << 30;     // held while a thread still carves the chunk
constexpr int CacheChunks = 8;

struct alignas(16) Chunk {
  std::atomic<uint32_t> live;  // nodes alive, plus the bias while carving
};

struct ThreadChunks {
  Chunk* current = nullptr;
  size_t used = 0;
  uint32_t carved = 0;
  Chunk* cache[CacheChunks] = {};
  int cached = 0;
  bool exited = false;
};

thread_local ThreadChunks chunks;

void GiveBack(Chunk* chunk) noexcept {
  if (!chunks.exited && chunks.cached < CacheChunks) {
    chunks.cache[chunks.cached++] = chunk;
    return;
  }
  std::free(chunk);
}

// Drops the carving bias of the current chunk, keeping one count per node.
void Retire() noexcept {
  Chunk* chunk = chunks.current;
  chunks.current = nullptr;
  if (chunk && chunk->live.fetch_sub(CarvingBias - chunks.carved, std::memory_order_acq_rel) ==
                   CarvingBias - chunks.carved)
    GiveBack(chunk);
}

struct ThreadExit {
  ~ThreadExit() {
    Retire();
    while (chunks.cached > 0) std::free(chunks.cache[--chunks.cached]);
    chunks.exited = true;
  }
};

void StartChunk() {
  static thread_local ThreadExit atExit;
  (void)atExit;
  Retire();
  Chunk* chunk = chunks.cached > 0 ? chunks.cache[--chunks.cached] : static_cast<Chunk*>(std::malloc(ChunkBytes));
  if (!chunk) throw std::bad_alloc();
  chunk->live.store(CarvingBias, std::memory_order_relaxed);
  chunks.current = chunk;
  chunks.used = sizeof(Chunk);
  chunks.carved = 0;
}

}  // namespace

void* AllocateNode(size_t size) {
  size_t bytes = PrefixBytes + ((size + 7) & ~size_t{7});
  if (!chunks.current || chunks.used + bytes > ChunkBytes) StartChunk();
  char* at = reinterpret_cast<char*>(chunks.current) + chunks.used;
  chunks.used += bytes;
  ++chunks.carved;
  *reinterpret_cast<Chunk**>(at) = chunks.current;
  return at + PrefixBytes;
}

void FreeNode(void* node) noexcept {
  Chunk* chunk = *reinterpret_cast<Chunk**>(static_cast<char*>(node) - PrefixBytes);
  if (chunk->live.fetch_sub(1, std::memory_order_acq_rel) == 1) GiveBack(chunk);
}
#endif

}  // namespace OriPlugin::Data::Json::detail
