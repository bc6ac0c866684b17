/*
 * Builds a playable board scene in code and keeps local games against the computer running on it.
 * Open creates the canvas, board, optional remote and shell, then attaches a LocalGame to the
 * canvas. The first Update starts a match; the game-end event sets a flag and a restart time,
 * which later Updates poll to start the next one. BoardRemote works separately on the board
 * object, turning key releases into a cursor position and clicks on the cell there.
 */
#include "app/LocalGame.h"

#include <algorithm>

#include "core/CChess.h"
#include "core/CChessBoard.h"
#include "core/GameInfo.h"
#include "core/screens/BoardFocusItem.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/localization/LocalizedComponents.h"
#include "screens/shell/CanvasFit.h"
#include "screens/match/MatchComponents.h"
#include "screens/shell/AudioManager.h"
#include "screens/shell/ModMenu.h"
#include "screens/shell/ShellComponents.h"
#include "screens/shell/ShellSeats.h"

using Engine::GameObject;
using Engine::RectTransform;

namespace {
constexpr Engine::Color kBackground{0.13f, 0.17f, 0.21f, 1};
constexpr float kBand = 180;  // design units kept above and below the board

RectTransform* RectOf(GameObject* object) { return static_cast<RectTransform*>(object->transform()); }

GameObject* Child(const char* name, Engine::Transform* parent) {
  GameObject* object = GameObject::Create<RectTransform>(name);
  object->transform()->SetParent(parent, false);
  return object;
}

// The shell's stacks over the board: its toasts, dialogs, busy indicator,
// fades and sound root serve the client and the match controller.
void AddShell(GameObject* canvas) {
  OriPlugin::Localization::RegisterLocalizedComponents();
  Shell::RegisterShellComponents();
  Match::RegisterMatchComponents();
  canvas->AddComponent<Shell::ShellSeats>();
  auto layer = [canvas](const char* name) {
    GameObject* object = Child(name, canvas->transform());
    RectOf(object)->StretchOverParent();
    return object;
  };
  layer("ModMenu")->AddComponent<Shell::ModMenu>();
  layer("ModTip")->AddComponent<Shell::ModTip>();
  Shell::AudioManager::Create();
}

void AddRemote(GameObject* board) {
  auto* remote = board->AddComponent<BoardRemote>();
  GameObject* cursor = Child("RemoteCursor", board->transform());
  RectOf(cursor)->SetSizeDelta({56, 56});
  auto* image = cursor->AddComponent<Engine::Image>();
  image->SetSprite(Engine::Resources::Load<Engine::Sprite>("Qizi/Images/Flag"));
  image->SetColor({1, 0.85f, 0.2f, 1});
  image->raycastTarget = false;
  // Without this reference BoardRemote::Place returns early and no cursor is shown.
  remote->cursor = cursor;
}

// One released key from the list is enough, which lets several OK keys share a single test.
bool Released(std::initializer_list<Engine::KeyCode> keys) {
  return std::any_of(keys.begin(), keys.end(), [](Engine::KeyCode k) { return Engine::Input::GetKeyUp(k); });
}
}  // namespace

LocalGame* LocalGame::Open(bool tv, Engine::Vector2 designSize) {
  GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
  GameObject* canvas = GameObject::Create<RectTransform>("Canvas");
  canvas->AddComponent<Engine::Canvas>();
  canvas->AddComponent<Engine::CanvasScaler>()->referenceResolution = designSize;
  canvas->AddComponent<Shell::CanvasFit>()->Fit();
  GameObject* background = Child("Background", canvas->transform());
  RectOf(background)->StretchOverParent();
  background->AddComponent<Engine::Image>()->SetColor(kBackground);
  GameObject* board = Engine::Template::Load("Qizi/ChessBoard")->Instantiate(canvas->transform());
  // The frame is 780 wide; a band is kept above and below it.
  const float scale = std::min(designSize.x * 0.9f, designSize.y - 2 * kBand) / 780.0f;
  // At 1080 x 1920 the width limits the board: 972 against 1560, a scale of about 1.25. At 1920 x
  // 1080 the height does: 720 against 1728, about 0.92.
  board->transform()->SetLocalScale({scale, scale, 1});
  if (tv) AddRemote(board);
  AddShell(canvas);
  auto* game = canvas->AddComponent<LocalGame>();
  game->board_ = board;
  // The listener holds a plain pointer to the component, so its id is kept for OnDestroy to remove
  // it; otherwise a later game end would write to a destroyed object.
  game->endListener_ = CChess::EvtGameEnd.Register([game](const ClientEvent&, const ClientEvent::Args&) {
    game->ended_ = true;
    // Unscaled time is used here and in Update, so the two can be compared: a result at 10 s
    // restarts at 14 s.
    game->restartAt_ = Engine::Time::UnscaledTime() + kRestartSeconds;
  });
  return game;
}

void LocalGame::StartMatch() {
  auto* chess = board_ ? board_->GetComponent<CChess>() : nullptr;
  if (!chess) return;
  // Cleared before the new game starts, so that Update does not restart it on the next frame and
  // an end reported during the start is not lost.
  ended_ = false;
  chess->Clean();
  chess->StartGame(GameInfo::LocalAi(kAiDepth, nullptr));
  if (auto* audio = Shell::AudioManager::Ins()) audio->PlayRandomMusic();
}

// The first match waits for the first Update, by which time Open has set board_ and registered the
// end listener.
void LocalGame::Update() {
  if (!started_) {
    started_ = true;
    StartMatch();
  } else if (ended_ && Engine::Time::UnscaledTime() >= restartAt_) {
    StartMatch();
  }
}

void LocalGame::OnDestroy() { CChess::EvtGameEnd.Remove(endListener_); }

void BoardRemote::Update() {
  using Engine::KeyCode;
  // Opposite arrows released in the same frame cancel out.
  const int dx = (Released({KeyCode::RightArrow}) ? 1 : 0) - (Released({KeyCode::LeftArrow}) ? 1 : 0);
  const int dy = (Released({KeyCode::DownArrow}) ? 1 : 0) - (Released({KeyCode::UpArrow}) ? 1 : 0);
  // The board has 15 points a side, so the cursor stops at the edges 0 and 14 and does not wrap
  // round.
  x = std::clamp(x + dx, 0, 14);
  y = std::clamp(y + dy, 0, 14);
  // Runs each frame, even without a key, because a cell can become enabled or disabled while the
  // cursor rests on it.
  Place();
  BoardFocusItem* cell = Cell();
  if (cell && Released({KeyCode::Return, KeyCode::JoystickButton0, KeyCode::LineFeed})) cell->OnClick();
}

// The board keeps its cells with entry 15 * x + y for (x, y).
BoardFocusItem* BoardRemote::Cell() const {
  const auto* board = GetComponent<CChessBoard>();
  // The start point (7, 7) is entry 112 and the last point (14, 14) is entry 224. An index beyond
  // the list, or an entry of another type, gives nullptr.
  const size_t index = static_cast<size_t>(15 * x + y);
  return board && index < board->items.size() ? dynamic_cast<BoardFocusItem*>(board->items[index].Get()) : nullptr;
}

// Over the focus cell of the point; hidden while no cell may be focused.
void BoardRemote::Place() {
  GameObject* shown = cursor.Get();
  if (!shown) return;
  BoardFocusItem* cell = Cell();
  const bool on = cell && cell->Enabled();
  if (shown->ActiveSelf() != on) shown->SetActive(on);
  if (!on) return;
  // The local position is copied unchanged, so the cursor and the cells must share the same local
  // space.
  shown->transform()->SetLocalPosition(cell->transform()->LocalPosition());
  // The cursor is moved to the end of its siblings only when something else is there, which avoids
  // reordering them each frame.
  if (shown->transform()->GetSiblingIndex() != shown->transform()->Parent()->ChildCount() - 1)
    shown->transform()->SetAsLastSibling();
}
