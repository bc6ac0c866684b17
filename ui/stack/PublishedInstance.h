#pragma once
// The one published instance of T, remembered also as the base that
// published it: the base's destructor can then clear it, when T is gone.
namespace OriUI {

template <typename T, typename Base>
class PublishedInstance {
 public:
  static T* Get() { return ins_; }

  static void Publish(Base* self) {
    ins_ = static_cast<T*>(self);
    published_ = self;
  }

  static void ClearIfMine(const Base* self) {
    if (published_ != self) return;
    published_ = nullptr;
    ins_ = nullptr;
  }

 private:
  static inline T* ins_ = nullptr;
  static inline const Base* published_ = nullptr;
};

}  // namespace OriUI
