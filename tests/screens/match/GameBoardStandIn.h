#pragma once
// The game screen as the endgame map reaches it: a stand-in template
// "UI/GameBoard" whose screen keeps its show arguments, plays the match on
// the real board and, at the end, settles an endgame level as the game
// screen does (the level's Win, then back to the map). Also a plain
// "UI/TopPanel" for the covers that name it.
#include <any>
#include <memory>
#include <string>

#include "core/CChess.h"
#include "core/DeskInfo.h"
#include "core/EndGameLevel.h"
#include "core/GameInfo.h"
#include "engine/ComponentFactory.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "framework/localization/LResources.h"
#include "screens/shell/ModMenu.h"
#include "ui/stack/UIBehaviour.h"
#include "ui/stack/UIMod.h"

namespace Gomoku::Test {

class GameBoardStandIn : public OriUI::UIBehaviour {
 public:
  static inline int shows = 0;
  static inline std::shared_ptr<GameInfo> shownInfo;
  static inline std::shared_ptr<DeskInfo> shownDesk;
  static inline bool hadDeskArg = false;
  static inline int wins = 0;  // levels whose Win advanced the chapter

  void OnUIShow(const OriUI::UIArgs& args) override {
    ++shows;
    shownInfo = std::any_cast<std::shared_ptr<GameInfo>>(args.at(0));
    shownDesk = std::any_cast<std::shared_ptr<DeskInfo>>(args.at(1));
    hadDeskArg = true;
    board = Engine::Template::Load("Qizi/ChessBoard")->Instantiate(transform());
    listener = CChess::EvtGameEnd.Register([](const ClientEvent&, const ClientEvent::Args&) { OnEnd(); });
    CChess* chess = board->GetComponent<CChess>();
    chess->Clean();
    chess->StartGame(shownInfo);
  }
  void OnUIClose() override { CChess::EvtGameEnd.Remove(listener); }

  static void OnEnd() {
    CChess* chess = CChess::Ins();
    auto level = std::dynamic_pointer_cast<EndGameLevel>(CChess::gameInfo->Record);
    if (chess && level && chess->WinSide == CChess::gameInfo->MySide && level->Win()) ++wins;
  }

  static void Reset() {
    shows = wins = 0;
    shownInfo.reset();
    shownDesk.reset();
    hadDeskArg = false;
  }

  // Serves the stand-ins and, for every other name, the game's templates.
  static void Install() {
    Engine::ComponentFactory::Register<GameBoardStandIn>("Test.GameBoardStandIn");
    OriUI::UIMod<>::SetTemplateLoader([](std::string_view name) -> OriUI::UITemplate {
      if (name == "UI/GameBoard")
        return Engine::Template::Parse(R"({"name": "GameBoard", "transform": {"type": "Engine.RectTransform"},
          "components": [{"type": "Test.GameBoardStandIn"}]})");
      if (name == "UI/TopPanel" && !Real(name))
        return Engine::Template::Parse(R"({"name": "TopPanel", "transform": {"type": "Engine.RectTransform"}})");
      return Real(name);
    });
  }
  static void Uninstall() { OriUI::UIMod<>::SetTemplateLoader(nullptr); }

  Engine::GameObject* board = nullptr;

 private:
  static OriUI::UITemplate Real(std::string_view name) {
    Engine::Template::RegisterLoader();
    return OriPlugin::Localization::LResources::Load<Engine::Template>(name);
  }
  ClientEvent::ListenerId listener = 0;
};

}  // namespace Gomoku::Test
