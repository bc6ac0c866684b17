#pragma once
// A hidden game window of a fixed size with a clean engine per test, drawn
// by Mesa's software GL (SDL's offscreen driver when there is no display),
// and a root canvas whose points are the window's pixels from its centre.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/Color32.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/sdl/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

class OffscreenWindowTest : public ::testing::Test {
 public:
  static constexpr int kWidth = 200, kHeight = 200;

 protected:

  static void SetUpTestSuite() {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    KeepSoftwareDriverLoaded();
    window_ = std::make_unique<Engine::Window>(Engine::Window::Options{"test", kWidth, kHeight, true});
  }
  static void TearDownTestSuite() { window_.reset(); }

  // Mesa's software driver leaves a few allocations behind when it is
  // unloaded, which the leak checker of the sanitizer runs would blame on
  // the tests; loaded for good, they stay reachable. Where the driver is
  // elsewhere this does nothing.
  static void KeepSoftwareDriverLoaded() {
#if defined(__x86_64__)
    dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE);
#elif defined(__aarch64__)
    dlopen("/usr/lib/aarch64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE);
#endif
  }

  void SetUp() override {
    Engine::Runtime::Reset();
    window_->Resize(kWidth, kHeight);
    ASSERT_EQ(window_->DrawableWidth(), kWidth);
  }
  void TearDown() override { Engine::Runtime::Reset(); }

  static Engine::Window& Win() { return *window_; }

  // A root canvas over the window, drawn in the sorting order given.
  static Engine::RectTransform* MakeCanvas(int sortingOrder = 0, const std::string& name = "Canvas") {
    auto* object = Engine::GameObject::Create<Engine::RectTransform>(name);
    auto* canvas = object->AddComponent<Engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    auto* scaler = object->AddComponent<Engine::CanvasScaler>();
    scaler->referenceResolution = {static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height())};
    scaler->Apply();
    return static_cast<Engine::RectTransform*>(object->transform());
  }

  static Engine::RectTransform* MakeRect(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                                         Engine::Vector2 at = {0, 0}) {
    auto* object = Engine::GameObject::Create<Engine::RectTransform>(name);
    auto* rt = static_cast<Engine::RectTransform*>(object->transform());
    rt->SetParent(parent, false);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    return rt;
  }

 private:
  static inline std::unique_ptr<Engine::Window> window_;
};

// Channels within a tolerance: blending and filtering round.
inline ::testing::AssertionResult Near(Engine::Color32 actual, Engine::Color32 expected, int tolerance = 3) {
  auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
  if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b))
    return ::testing::AssertionFailure() << "got (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b)
                                         << "), want (" << int(expected.r) << ", " << int(expected.g) << ", "
                                         << int(expected.b) << ")";
  return ::testing::AssertionSuccess();
}
