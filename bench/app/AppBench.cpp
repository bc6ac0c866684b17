// The desktop game's frame costs on a hidden window (Mesa's software GL when
// there is no display): building one frame's draw list for a busy canvas over
// a full board, the engine's pass over an idle frame, start-up to the first
// drawn frame, start-up to the first drawn main menu, and the peak memory
// after a minute of play.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/GameStart.h"
#include "app/LocalGame.h"
#include "client/Client.h"
#include "core/CChess.h"
#include "core/CChessBoard.h"
#include "core/CoreComponents.h"
#include "core/VeDidaPosition.h"
#include "engine/DataFolders.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/Texture2D.h"
#include "engine/Time.h"
#include "engine/native/DesktopHost.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/sdl/EventPump.h"
#include "engine/sdl/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "screens/shell/MainBoard.h"
#include "screens/shell/MenuScene.h"

namespace {

using Engine::GameObject;
using Engine::RectTransform;

constexpr Engine::Vector2 kPhone{1080, 1920};

// The game on a hidden window: the local game over a started client, or the
// menu scene as the binary loads it.
class OpenGame {
 public:
  enum class Scene { LocalGame, Menu };

  explicit OpenGame(Scene scene = Scene::LocalGame) {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    Engine::Time::SetClock(clock_);
    Engine::Settings::SetStore(std::make_shared<Engine::MemorySettingsStore>());
    Engine::DataFolders::SetBuiltInResources(GOMOKU_RES_DIR);
    Engine::DataFolders::SetWritableData(data_);
    window_ = std::make_unique<Engine::Window>(Engine::Window::Options{"bench", 540, 960, true});
    pump_ = std::make_unique<Engine::EventPump>(*window_);
    Engine::RegisterUiComponents();
    CoreComponents::Register();
    Engine::DesktopHost::Install();
    Gomoku::GameStart::Configure(false);
    if (scene == Scene::Menu) {
      Shell::MenuScene::Build(kPhone);
      return;
    }
    Client::Create()->Init({});
    game_ = LocalGame::Open(false, kPhone);
  }
  ~OpenGame() {
    pump_.reset();
    Engine::Runtime::Reset();
    CChess::gameInfo.reset();
    window_.reset();
    Engine::DataFolders::Reset();
  }
  void Frame() {
    pump_->Poll();
    Engine::Runtime::Tick(1.0f / 60.0f);
  }
  Engine::Window& Win() { return *window_; }
  LocalGame& Game() { return *game_; }

 private:
  std::shared_ptr<Engine::ManualClock> clock_ = std::make_shared<Engine::ManualClock>();
  std::filesystem::path data_ = std::filesystem::temp_directory_path() / "gomoku-app-bench";
  std::unique_ptr<Engine::Window> window_;
  std::unique_ptr<Engine::EventPump> pump_;
  LocalGame* game_ = nullptr;
};

// Every point of the board holds a stone, black and white in turn.
void FillBoard(LocalGame& game) {
  auto& chess = *game.Board()->GetComponent<CChess>();
  const auto black = Engine::Template::Load("Qizi/Heizi"), white = Engine::Template::Load("Qizi/Baizi");
  for (int x = 0; x < 15; ++x)
    for (int y = 0; y < 15; ++y) {
      GameObject* stone = ((x + y) % 2 ? white : black)->Instantiate(chess.PieceRoot.Get());
      stone->transform()->SetLocalPosition(chess.Board->SqToPos(CChessBoard::LocToSq(x, y)));
      stone->SetActive(true);
    }
}

// A canvas over the board: 250 images on four textures and 250 texts.
void AddBusyCanvas() {
  GameObject* canvas = GameObject::Create<RectTransform>("Busy");
  canvas->AddComponent<Engine::Canvas>()->sortingOrder = 1;
  canvas->AddComponent<Engine::CanvasScaler>()->referenceResolution = kPhone;
  std::shared_ptr<Engine::Sprite> sprites[4];
  for (int i = 0; i < 4; ++i) {
    auto texture = std::make_shared<Engine::Texture2D>(8, 8);
    texture->Apply();
    sprites[i] = std::make_shared<Engine::Sprite>("tile", texture, Engine::Rect{0, 0, 8, 8});
  }
  for (int i = 0; i < 250; ++i) {
    const Engine::Vector2 at{static_cast<float>(i % 10) * 100 - 450, static_cast<float>(i / 10) * 70 - 900};
    for (int kind = 0; kind < 2; ++kind) {
      GameObject* item = GameObject::Create<RectTransform>(kind ? "label" : "icon");
      auto* rect = static_cast<RectTransform*>(item->transform());
      rect->SetParent(canvas->transform(), false);
      rect->SetSizeDelta({90, 60});
      rect->SetAnchoredPosition(at);
      if (kind == 0) {
        item->AddComponent<Engine::Image>()->SetSprite(sprites[(i / 25) % 4]);
      } else {
        auto* text = item->AddComponent<Engine::Text>();
        text->SetFontSize(28);
        text->SetText("No. " + std::to_string(i));
      }
    }
  }
}

void BM_BuildDrawList(benchmark::State& state) {
  OpenGame game;
  game.Frame();
  FillBoard(game.Game());
  AddBusyCanvas();
  game.Frame();
  game.Win().Present();  // text meshes and glyphs are made on the first frame
  Engine::DrawList list;
  for (auto _ : state) {
    Engine::DrawListBuilder::Build(list, game.Win().DrawableWidth(), game.Win().DrawableHeight());
    benchmark::DoNotOptimize(list.batches.data());
  }
  state.counters["draw_calls"] = list.DrawCalls();
  state.counters["distinct_states"] = list.DistinctStates();
  state.counters["vertices"] = static_cast<double>(list.vertices.size());
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);

// The event pump and the engine's frame with the game waiting for a move:
// our own code, without the GPU's drawing.
void BM_IdleFramePass(benchmark::State& state) {
  OpenGame game;
  for (int i = 0; i < 10; ++i) game.Frame();
  for (auto _ : state) game.Frame();
}
BENCHMARK(BM_IdleFramePass)->Unit(benchmark::kMicrosecond);

// The idle frame with its draw list built and drawn by the GL driver.
void BM_IdleFrameDrawn(benchmark::State& state) {
  OpenGame game;
  for (int i = 0; i < 10; ++i) game.Frame();
  for (auto _ : state) {
    game.Frame();
    game.Win().Present();
  }
  state.counters["draw_calls"] = game.Win().Renderer().LastList().DrawCalls();
}
BENCHMARK(BM_IdleFrameDrawn)->Unit(benchmark::kMicrosecond);

// Window, context, scene and the first drawn frame.
void BM_StartUpToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    OpenGame game;
    game.Frame();
    game.Win().Present();
  }
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

// Window, context, the menu scene, the language and its text tables, the
// client's start-up and the first drawn frame of the main menu under the top
// panel (goal: 150 ms).
void BM_StartUpToMainMenu(benchmark::State& state) {
  int frames = 0;
  for (auto _ : state) {
    OpenGame game(OpenGame::Scene::Menu);
    for (frames = 0; !Shell::MainBoard::InMainBoard && frames < 600; ++frames) game.Frame();
    game.Win().Present();
    state.PauseTiming();
    if (!Shell::MainBoard::InMainBoard) state.SkipWithError("the main menu did not open");
    Shell::MainBoard::InMainBoard = false;
    state.ResumeTiming();
  }
  state.counters["frames"] = frames;
}
BENCHMARK(BM_StartUpToMainMenu)->Unit(benchmark::kMillisecond)->Iterations(5);

// A click on a board point through the SDL event queue, as a mouse gives it.
void ClickPoint(OpenGame& game, int x, int y) {
  auto& board = *game.Game().Board()->GetComponent<CChessBoard>();
  const auto at = game.Game().Board()->transform()->TransformPoint(board.SqToPos(CChessBoard::LocToSq(x, y)));
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<int>(at.x);
    e.button.y = game.Win().DrawableHeight() - static_cast<int>(at.y);
    SDL_PushEvent(&e);
  }
}

// Sixty seconds of frames at 60 a second, every frame drawn; each second the
// player taps a free point twice, the computer answers, and finished games
// start again. Peak resident memory of the whole process, GL driver included.
void BM_MinuteOfPlay(benchmark::State& state) {
  int moves = 0;
  for (auto _ : state) {
    OpenGame game;
    Engine::Random points(2026);
    int x = 7, y = 7;
    for (int frame = 0; frame < 60 * 60; ++frame) {
      if (frame % 60 == 0 || frame % 60 == 10) {
        const CChess& chess = *game.Game().Board()->GetComponent<CChess>();
        if (frame % 60 == 0) {
          do {
            x = points.Range(0, 15);
            y = points.Range(0, 15);
          } while (chess.Pos && chess.Pos->PieceBoard[x][y] != 0);
        }
        ClickPoint(game, x, y);
      }
      game.Frame();
      game.Win().Present();
    }
    moves = game.Game().Board()->GetComponent<CChess>()->TotalMoves();
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
  state.counters["moves_in_last_game"] = moves;
}
BENCHMARK(BM_MinuteOfPlay)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  Engine::Log::SetSink([](const Engine::LogEntry&) {});
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
