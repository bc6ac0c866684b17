#include "framework/json/JToken.h"

#include "framework/json/JNodes.h"

namespace OriPlugin::Data::Json {
using namespace detail;

namespace {
const std::vector<JToken>* ItemsOf(const JToken& token) {
  switch (KindOf(token)) {
    case NodeKind::Object: return &Obj(token).values;
    case NodeKind::Array: return &Arr(token).items;
    default: return nullptr;
  }
}
}  // namespace

JCollection::Iterator JCollection::begin() const {
  const std::vector<JToken>* items = ItemsOf(*this);
  return items ? items->data() : nullptr;
}

JCollection::Iterator JCollection::end() const {
  const std::vector<JToken>* items = ItemsOf(*this);
  return items ? items->data() + items->size() : nullptr;
}

}  // namespace OriPlugin::Data::Json
