/*
 * Gives UI tests their base class: MakeRect and Add build the object tree a test works on, and the
 * two ExpectNear overloads compare vectors axis by axis, since layout results carry float
 * rounding.
 */
#pragma once
// A clean engine per test with a 1280 x 720 screen, and helpers to build
// rectangle trees.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Reset first, so the resolution is set on the fresh engine.
    Engine::Runtime::Reset();
    Engine::Screen::SetResolution(1280, 720);
  }
  void TearDown() override { Engine::Runtime::Reset(); }

  static Engine::RectTransform* MakeRect(const std::string& name, Engine::Transform* parent = nullptr,
                                         Engine::Vector2 size = {100, 100}, Engine::Vector2 at = {0, 0}) {
    auto* object = Engine::GameObject::Create<Engine::RectTransform>(name);
    // The object was created with a RectTransform as its transform, which makes this downcast
    // valid.
    auto* rt = static_cast<Engine::RectTransform*>(object->transform());
    // Parented before placing, so size and position are set under the final parent.
    if (parent) rt->SetParent(parent, false);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    return rt;
  }

  template <class T>
  static T* Add(Engine::Transform* on) {
    return on->gameObject()->AddComponent<T>();
  }
};

inline void ExpectNear(Engine::Vector3 actual, Engine::Vector3 expected, float eps = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, eps);
  EXPECT_NEAR(actual.y, expected.y, eps);
  EXPECT_NEAR(actual.z, expected.z, eps);
}

inline void ExpectNear(Engine::Vector2 actual, Engine::Vector2 expected, float eps = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, eps);
  EXPECT_NEAR(actual.y, expected.y, eps);
}
