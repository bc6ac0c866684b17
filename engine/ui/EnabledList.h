#pragma once
// The enabled components of one kind on active objects, in the order they
// were enabled, for the renderer to walk without scanning every object.
#include <algorithm>
#include <vector>

namespace Engine {

template <class T>
class EnabledList {
 public:
  static const std::vector<T*>& All() { return List(); }
  static void Add(T* item) { List().push_back(item); }
  static void Remove(T* item) {
    auto& list = List();
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
  }

 private:
  static std::vector<T*>& List() {
    static std::vector<T*> list;
    return list;
  }
};

}  // namespace Engine
