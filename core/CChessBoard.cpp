/*
 * Turns the two corner markers into an origin and a spacing per axis, then maps between square
 * indexes, local and world positions and touched cells. Awake measures the grid first, because
 * SqToPos, PosToSq and the focus cells read its results; Start adds the origin and step of the
 * touch mapping. On a TV, except in replays, Awake also builds the focus cells, which stay
 * disabled until SetFocusEnable turns them on.
 */
#include "core/CChessBoard.h"

#include <cmath>
#include <cstdlib>

#include "core/CChess.h"
#include "core/CoreComponents.h"
#include "core/GameInfo.h"
#include "core/screens/BoardFocusItem.h"
#include "core/services/IClient.h"
#include "core/services/IClientConfig.h"
#include "engine/ComponentFactory.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace {

bool ClientIsTV() {
  IClient* client = IClient::Ins();
  return client && client->Config().TVMode();
}

// A marker the template does not set counts as the local origin.
Engine::Vector2 LocalXY(const Engine::Ref<Engine::Transform>& t) {
  return t ? static_cast<Engine::Vector2>(t->LocalPosition()) : Engine::Vector2{};
}

}  // namespace

int CChessBoard::Round(float quotient) { return static_cast<int>(std::nearbyint(static_cast<double>(quotient))); }

void CChessBoard::Awake() {
  isTV = ClientIsTV();
  Rect = dynamic_cast<Engine::RectTransform*>(transform());
  const Engine::Vector2 leftBottom = LocalXY(LeftBottom);
  const Engine::Vector2 rightTop = LocalXY(RightTop);
  squareLeft = leftBottom.x;
  squareTop = rightTop.y;
  // The markers sit on the outermost lines, and 15 lines have 14 gaps: markers 700 apart give a
  // spacing of 50.
  squareSizeX = (rightTop.x - leftBottom.x) / 14;
  squareSizeY = (rightTop.y - leftBottom.y) / 14;
  const auto& setup = CChess::gameInfo;
  if (!isTV || (setup && setup->Mode == GameMode::ViewRecord)) return;
  CreateFocusItems();
}

// Entry 15 * x + y is the cell of (x, y); all start disabled.
void CChessBoard::CreateFocusItems() {
  items.clear();
  if (!goFocusClickItem) return;
  for (int x = 0; x < 15; ++x) {
    for (int y = 0; y < 15; ++y) {
      Engine::GameObject* cell = goFocusClickItem->Instantiate(transform());
      cell->SetActive(true);
      // The spacing is signed, negative when RightTop lies below or left of LeftBottom, but a size
      // must not be.
      if (auto* rect = dynamic_cast<Engine::RectTransform*>(cell->transform()))
        rect->SetSizeDelta({std::abs(squareSizeX), std::abs(squareSizeY)});
      cell->transform()->SetLocalPosition(SqToPos(LocToSq(x, y)));
      if (auto* point = cell->GetComponent<BoardFocusItem>()) point->pos = {static_cast<float>(x), static_cast<float>(y)};
      auto* item = cell->GetComponent<OriPlugin::Focus::FocusItem>();
      if (!item) continue;
      item->SetEnabled(false);
      item->FirstFocus = x == 7 && y == 7;
      items.emplace_back(item);
    }
  }
}

void CChessBoard::Start() {
  if (Rect) {
    const auto r = Rect->rect();
    BasePoint = {-0.5f * r.width, -0.5f * r.height};
  }
  PieceSize = squareSizeX;
}

// The low four bits are the column and the rest the row: 119 is (7, 7). Row 0 lies at RightTop's
// height and row 14 at LeftBottom's.
Engine::Vector2 CChessBoard::SqToPos(int sq) const {
  const int x = sq & 15;
  const int y = sq >> 4;
  return {squareLeft + static_cast<float>(x) * squareSizeX, squareTop - static_cast<float>(y) * squareSizeY};
}

int CChessBoard::PosToSq(Engine::Vector2 p) const {
  const int x = Round((p.x - squareLeft) / squareSizeX);
  const int y = Round((squareTop - p.y) / squareSizeY);
  return x + 16 * y;
}

int CChessBoard::WorldPosToSq(Engine::Vector3 p) const {
  // The z is dropped before the transform, so the point is taken on the world plane z = 0.
  const Engine::Vector3 local = transform()->InverseTransformPoint({p.x, p.y, 0});
  return PosToSq(static_cast<Engine::Vector2>(local));
}

CChessBoard::Cell CChessBoard::TouchCell(const Engine::PointerEventData& eventData, Engine::Vector2& local) const {
  // Without a rectangle, local keeps the value the caller passed in. Rounding picks the nearest
  // line: with a base of -350 and a step of 50, a touch at 12 gives 362 / 50 = 7.24, column 7.
  if (Rect) Rect->ScreenPointToLocalPointInRectangle(eventData.position, eventData.PressEventCamera(), local);
  return {Round((local.x - BasePoint.x) / PieceSize), Round((local.y - BasePoint.y) / PieceSize)};
}

Engine::GameObject* CChessBoard::SpawnHint(std::string_view templatePath) const {
  if (!HintRoot) return nullptr;
  auto hint = CoreComponents::LoadTemplate(templatePath);
  if (!hint) return nullptr;
  Engine::GameObject* instance = hint->Instantiate(HintRoot.Get());
  instance->transform()->SetLocalScale(Engine::Vector3::One());
  return instance;
}

void CChessBoard::SetFocusEnable(bool isEnable) {
  for (const auto& item : items)
    if (item) item->SetEnabled(isEnable);
}

void CChessBoard::Register() {
  using Engine::GameObject;
  // Templates hand over game objects while the board keeps their transforms; this adapter converts
  // one field, and a null object clears it.
  const auto transformOf = [](Engine::Ref<Engine::Transform> CChessBoard::*field) {
    return [field](CChessBoard& board, GameObject* object) {
      board.*field = object ? object->transform() : nullptr;
    };
  };
  Engine::ComponentFactory::Register<CChessBoard>("Game.CChessBoard")
      .Setting<GameObject*>("LeftBottom", transformOf(&CChessBoard::LeftBottom))
      .Setting<GameObject*>("RightTop", transformOf(&CChessBoard::RightTop))
      .Setting<GameObject*>("HintRoot", transformOf(&CChessBoard::HintRoot))
      .Setting("goFocusClickItem", &CChessBoard::goFocusClickItem);
}
