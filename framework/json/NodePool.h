#pragma once
// Memory for tree nodes. Parsing makes one small node per value, so nodes are
// carved front to back from 64 KB chunks instead of one allocation each; a
// chunk is given back once its last node is freed, from whichever thread.
#include <cstddef>

namespace OriPlugin::Data::Json::detail {

void* AllocateNode(size_t size);
void FreeNode(void* node) noexcept;

}  // namespace OriPlugin::Data::Json::detail
