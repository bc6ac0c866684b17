#pragma once
// The display's size in pixels. The front-end sets it; tests choose one.
namespace Engine {

class Screen {
 public:
  static int Width() { return width_; }
  static int Height() { return height_; }
  static void SetResolution(int width, int height) {
    width_ = width;
    height_ = height;
  }

 private:
  static inline int width_ = 1280;
  static inline int height_ = 720;
};

}  // namespace Engine
