#pragma once
// A screen service the game core reaches through a single open instance:
// published while it exists, cleared when it goes, only while it is still
// the published one. The shell and match screens derive from these seats;
// tests use the recording fakes.
template <class T>
class Published {
 public:
  static T* Ins() { return ins_; }

  Published(const Published&) = delete;
  Published& operator=(const Published&) = delete;

 protected:
  Published() { ins_ = static_cast<T*>(this); }
  virtual ~Published() {
    if (ins_ == static_cast<T*>(this)) ins_ = nullptr;
  }

 private:
  static inline T* ins_ = nullptr;
};
