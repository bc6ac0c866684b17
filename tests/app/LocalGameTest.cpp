// The desktop game on a hidden window: a person plays the computer by
// clicking the board or with the TV remote's keys, and the picture shows it.
#include "app/LocalGame.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/GameStart.h"
#include "client/Client.h"
#include "client/ClientConfig.h"
#include "core/CChess.h"
#include "core/CChessBoard.h"
#include "core/CoreComponents.h"
#include "engine/DataFolders.h"
#include "engine/Input.h"
#include "engine/NullAudioBackend.h"
#include "engine/Random.h"
#include "engine/SettingsStore.h"
#include "engine/Time.h"
#include "engine/native/DesktopHost.h"
#include "engine/sdl/EventPump.h"
#include "engine/ui/UiComponents.h"
#include "tests/support/OffscreenWindow.h"
#include "tests/support/TempDir.h"

namespace {

using Engine::Vector2;

// Plays a real match through SDL's event queue: Click and Key push events, Frames lets the pump
// poll them and ticks the runtime, and the tests then read the CChess component, captured pixels
// or the clips the audio backend recorded. SetUp installs process-wide state that TearDown clears
// for the next test. Open has to run before Chess or ScreenOf, which both go through game_.
class LocalGameTest : public OffscreenWindowTest {
 protected:
  void SetUp() override {
    OffscreenWindowTest::SetUp();
    // A quarter of the portrait size that Open passes, in the same proportions: 1080 / 4 = 270 and
    // 1920 / 4 = 480.
    Win().Resize(270, 480);
    // Drops events queued before this point, so the pump made below starts from an empty queue.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    clock_ = std::make_shared<Engine::ManualClock>();
    Engine::Time::SetClock(clock_);
    Engine::Settings::SetStore(std::make_shared<Engine::MemorySettingsStore>());
    Engine::DataFolders::SetBuiltInResources(GOMOKU_RES_DIR);
    Engine::DataFolders::SetWritableData(dataDir_.Path());
    // A fixed seed makes draws from the shared generator repeat from run to run.
    Engine::Random::Shared().Seed(7);
    Engine::RegisterUiComponents();
    CoreComponents::Register();
    Engine::Input::Reset();
    pump_ = std::make_unique<Engine::EventPump>(Win());
    Engine::DesktopHost::Install();
    Engine::IAudioBackend::Install(audio_);
  }
  void TearDown() override {
    Engine::IAudioBackend::Install(nullptr);
    // The pump was built on the window, so it goes before the base class tears down.
    pump_.reset();
    Engine::Runtime::Reset();
    CChess::gameInfo.reset();
    Engine::NativeHosts::Reset();
    ClientConfig::TVModeOption.reset();
    Engine::DataFolders::Reset();
    OffscreenWindowTest::TearDown();
  }

  void Open(bool tv) {
    Gomoku::GameStart::Configure(tv);
    Client::Create()->Init({});
    ASSERT_NE(Client::Ins(), nullptr);
    EXPECT_EQ(Client::Ins()->Config->TVMode(), tv);
    game_ = LocalGame::Open(tv, tv ? Vector2{1920, 1080} : Vector2{1080, 1920});
    Frames(2);
  }
  // Polling comes before the tick, so events already queued reach the game in that same frame. At
  // the default step, 20 frames make one second of game time.
  void Frames(int n, float dt = 0.05f) {
    for (int i = 0; i < n; ++i) {
      pump_->Poll();
      Engine::Runtime::Tick(dt);
    }
  }
  CChess& Chess() const { return *game_->Board()->GetComponent<CChess>(); }
  // The screen point (from the bottom left) of a board point.
  Vector2 ScreenOf(int x, int y) const {
    const auto& board = *game_->Board()->GetComponent<CChessBoard>();
    return static_cast<Vector2>(game_->Board()->transform()->TransformPoint(board.SqToPos(CChessBoard::LocToSq(x, y))));
  }
  void Click(Vector2 screen) {
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event e{};
      e.type = type;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = static_cast<int>(screen.x);
      // SDL counts y from the top, ScreenOf from the bottom: in a drawable 480 high, y = 100
      // becomes 380.
      e.button.y = Win().DrawableHeight() - static_cast<int>(screen.y);
      SDL_PushEvent(&e);
    }
    Frames(1);
  }
  void Key(SDL_Keycode key) {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
      SDL_Event e{};
      e.type = type;
      e.key.keysym.sym = key;
      SDL_PushEvent(&e);
      // Press and release each get a frame of their own, whereas Click queues both before a single
      // frame.
      Frames(1);
    }
  }

  Gomoku::Test::TempDir dataDir_;
  std::shared_ptr<Engine::ManualClock> clock_;
  std::unique_ptr<Engine::EventPump> pump_;
  std::shared_ptr<Engine::NullAudioBackend> audio_ = std::make_shared<Engine::NullAudioBackend>();
  // Not owned here, and null until Open sets it.
  LocalGame* game_ = nullptr;
};

TEST_F(LocalGameTest, TwoClicksPlaceAStoneTheComputerAnswersAndThePictureShowsIt) {
  Open(false);
  ASSERT_EQ(Chess().State, GameState::Playing);
  const Vector2 at = ScreenOf(7, 7);
  // Between the grid lines, inside where the stone will lie.
  const float quarter = (ScreenOf(8, 7).x - at.x) / 4;
  const int px = static_cast<int>(at.x + quarter), py = static_cast<int>(at.y + quarter);
  const Engine::Color32 empty = Win().Capture().At(px, py);
  Click(at);
  EXPECT_EQ(Chess().TotalMoves(), 0);  // the first click marks the point
  Click(at);
  ASSERT_EQ(Chess().TotalMoves(), 1);
  EXPECT_EQ(Chess().Pos->PieceBoard[7][7], 1);
  // 25 frames of 0.05 s make 1.25 s.
  Frames(25);  // the computer answers within a second
  EXPECT_EQ(Chess().TotalMoves(), 2);
  const Engine::Color32 stone = Win().Capture().At(px, py);
  EXPECT_GT(empty.r, 120) << "the wooden board";
  EXPECT_LT(stone.r + stone.g + stone.b, 3 * 70) << "a black stone";
  // The match's music loops from its start; each stone clicks over it.
  const auto& played = audio_->PlayedClips();
  // Music plus one click for each of the two stones; stopping here on fewer protects the indexing
  // below.
  ASSERT_GE(played.size(), 3u);
  // Searching back from position 0 can match only at the start, so this tests the prefix.
  EXPECT_EQ(played[0].clip.rfind("Music_", 0), 0u) << played[0].clip;
  EXPECT_TRUE(played[0].loop);
  EXPECT_TRUE(audio_->IsSounding(played[0].voice));
  EXPECT_EQ(played[1].clip, "Click");
  EXPECT_EQ(played[2].clip, "Click");
}

TEST_F(LocalGameTest, TheRemoteMovesACursorAndOkPlacesTheStone) {
  Open(true);
  Key(SDLK_RIGHT);
  Key(SDLK_UP);
  Key(SDLK_RETURN);
  Key(SDLK_RETURN);
  ASSERT_EQ(Chess().TotalMoves(), 1);
  // Compared with the centre (7, 7), x is one greater and y one smaller.
  EXPECT_EQ(Chess().Pos->PieceBoard[8][6], 1);
}

}  // namespace
