/*
 * Scales the display to the canvas's reference resolution and sizes the game area, the bars and
 * the safe area from that one factor. Update waits for Check to pass once, then calls Resize on
 * every pass, which does nothing until the pixel size differs from lastSize. Resize picks the axis
 * that limits the scale, then hands the scale and the game size to FitSafeArea when a SafeArea is
 * set.
 */
#include "screens/shell/ScreenFit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace Shell {

namespace {

std::string Decimal(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

void ShowBars(Engine::RectTransform* a, Engine::RectTransform* b, bool vertical, float thickness) {
  for (Engine::RectTransform* bar : {a, b}) {
    const Engine::Vector2 size = bar->SizeDelta();
    bar->SetSizeDelta(vertical ? Engine::Vector2{size.x, thickness} : Engine::Vector2{thickness, size.y});
    bar->gameObject()->SetActive(true);
  }
}

}  // namespace

void ScreenFit::Awake() { ins_ = this; }

void ScreenFit::OnDestroy() {
  // A newer instance may have taken ins_ in its own Awake; that one must stay.
  if (ins_ == this) ins_ = nullptr;
}

// The first fit waits until the template and the device's safe area are
// there; afterwards every pass refits when the screen's size changed.
void ScreenFit::Update() {
  if (fited) {
    Resize();
  } else if (Check()) {
    Resize();
    fited = true;
  }
}

bool ScreenFit::Check() const {
  if (!Canvas || !GameArea || !LeftEdge || !RightEdge || !TopEdge || !BottomEdge) return false;
  if (std::isnan(Engine::Screen::SafeArea().width)) return false;
  if (Tall.y / Tall.x < Wide.y / Wide.x) {
    Engine::Log::Error("ScreenFit: Tall rate < Wide rate!", this);
    return false;
  }
  return true;
}

void ScreenFit::Resize() {
  const Engine::Vector2 screen{float(Engine::Screen::Width()), float(Engine::Screen::Height())};
  if (screen == lastSize) return;
  lastSize = screen;
  Engine::Log::Info("ScreenFit: " + std::to_string(Engine::Screen::Width()) + " x " +
                    std::to_string(Engine::Screen::Height()));
  // Both pairs are hidden first: a screen turned from tall to wide would otherwise keep its top
  // and bottom bars.
  for (auto* bar : {LeftEdge.Get(), RightEdge.Get(), TopEdge.Get(), BottomEdge.Get()}) bar->gameObject()->SetActive(false);

  const double W = Canvas->referenceResolution.x, H = Canvas->referenceResolution.y;
  const double w = screen.x, h = screen.y;
  const double tall = double(Tall.y) / Tall.x, wide = double(Wide.y) / Wide.x;
  double scale = 0;
  Engine::Vector2 game;
  // Taller than the reference, so the width fills the canvas. With a 750 x 1334 reference and a
  // 1080 x 2400 screen, scale is 0.694 and the canvas height 1666.7; the default Tall allows 1624,
  // so each bar gets ceil(21.3) = 22.
  if (H / W < h / w) {
    scale = W / w;
    game = {float(W), float(h * scale)};
    if (h / w >= tall) {
      ShowBars(TopEdge.Get(), BottomEdge.Get(), true, float(std::ceil((h * scale - tall * W) * 0.5)));
      game = {float(W), float(W * tall)};
    }
  } else {
    scale = H / h;
    game = {float(w * scale), float(H)};
    if (h / w < wide) {
      ShowBars(LeftEdge.Get(), RightEdge.Get(), false, float(std::ceil((w * scale - H / wide) * 0.5)));
      game = {float(H / wide), float(H)};
    }
  }
  GameArea->SetSizeDelta(game);
  if (SafeArea) FitSafeArea(float(scale), game);
}

void ScreenFit::FitSafeArea(float scale, Engine::Vector2 gameSize) {
  const Engine::Rect safe = GetSafeAreaRect(scale, {-gameSize.x / 2, -gameSize.y / 2, gameSize.x, gameSize.y});
  SafeArea->SetAnchoredPosition({safe.x + safe.width / 2, safe.y + safe.height / 2});
  const Engine::Vector2 reference = Canvas->referenceResolution;
  if (safe.width >= reference.x && safe.height >= reference.y) {
    SafeArea->SetLocalScale({1, 1, 1});
    SafeArea->SetSizeDelta({safe.width, safe.height});
    return;
  }
  // The content keeps at least the reference size along the tighter side.
  const float sx = safe.width / reference.x, sy = safe.height / reference.y;
  // For a 750 x 1334 reference and a 750 x 667 safe area, s is 0.5 and the size 1500 x 1334, drawn
  // as 750 x 667.
  const float s = std::min(sx, sy);
  SafeArea->SetLocalScale({s, s, 1});
  SafeArea->SetSizeDelta(sx < sy ? Engine::Vector2{reference.x, safe.height / s}
                                 : Engine::Vector2{safe.width / s, reference.y});
}

Engine::Rect ScreenFit::GetSafeAreaRect(float scale, const Engine::Rect& gameRect) const {
  Engine::Rect area = Engine::Screen::SafeArea();
  Engine::Log::Info("SafeArea: (x:" + Decimal(area.x) + ", y:" + Decimal(area.y) + ", width:" + Decimal(area.width) +
                    ", height:" + Decimal(area.height) + ")");
  // Moving y to 0 while adding it to the height leaves the top edge in place: y 60 and height 2200
  // become 0 and 2260.
  if (!BottomMargin && area.y > 0) {
    area.height += area.y;
    area.y = 0;
  }
  // Pixels from the bottom left become canvas units from the centre, the frame gameRect uses; the
  // shift must come before the scaling.
  area.x = (area.x - Engine::Screen::Width() / 2.0f) * scale;
  area.y = (area.y - Engine::Screen::Height() / 2.0f) * scale;
  area.width *= scale;
  area.height *= scale;
  const float left = std::max(area.x, gameRect.x), right = std::min(area.XMax(), gameRect.XMax());
  const float bottom = std::max(area.y, gameRect.y), top = std::min(area.YMax(), gameRect.YMax());
  if (left >= right || bottom >= top) return {};
  return {left, bottom, right - left, top - bottom};
}

}  // namespace Shell
