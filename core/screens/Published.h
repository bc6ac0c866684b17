#pragma once
// A screen service the game core reaches through a single open instance:
// published while it exists, cleared when it goes, only while it is still
// the published one. The shell and match screens derive from these seats;
// tests use the recording fakes.
template <class T>
class Published {
 public:
  static T* Ins() { return static_cast<T*>(ins_); }

  Published(const Published&) = delete;
  Published& operator=(const Published&) = delete;

 protected:
  // Kept as the base: the derived part does not exist yet while this runs.
  Published() { ins_ = this; }
  virtual ~Published() {
    if (ins_ == this) ins_ = nullptr;
  }

 private:
  static inline Published* ins_ = nullptr;
};
