// Draws the board, stone, effect, crown and coin images and synthesises the match sounds
// into the resource folder: art_generator [res folder], the source tree's res/
// when none is given. Rerun it after changing a drawing and commit its output.
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "tools/art/Files.h"
#include "tools/art/Images.h"
#include "tools/art/Sounds.h"

namespace {

namespace fs = std::filesystem;
using namespace Art;

// Twice the size the templates show them (see Images.h).
constexpr int kStoneSize = 96;

void WriteImages(const fs::path& res) {
  const auto black = DrawStone(StoneColour::Black, kStoneSize).ToTexture();
  const auto white = DrawStone(StoneColour::White, kStoneSize).ToTexture();
  const fs::path images = res / "Qizi" / "Images";
  SavePng(*black, images / "HeiZi.png");
  SavePng(*white, images / "BaiZi.png");
  SavePng(*DrawLastMark(32).ToTexture(), images / "LastMark.png");
  SavePng(*DrawWinMark(112).ToTexture(), images / "WinMark.png");
  SavePng(*DrawFlag(kStoneSize).ToTexture(), images / "Flag.png");
  SavePng(*DrawBoard().ToTexture(), images / "Board.png");
  SaveAtlas({{"HeiZi", black}, {"BaiZi", white}}, res, "VeDidaAtlas");
  SavePng(*DrawCrown(160).ToTexture(), res / "UI" / "Images" / "Crown.png");
  // The store's atlas names its pictures as the products' "img" does.
  SaveAtlas({{"coin1", DrawCoins(1, 140).ToTexture()}, {"coin2", DrawCoins(3, 140).ToTexture()},
             {"coin3", DrawCoins(6, 140).ToTexture()}},
            res, "Store");
  SavePng(*DrawCoins(3, 140).ToTexture(), res / "UI" / "Images" / "Coins.png");
  SavePng(*DrawCoins(1, 176).ToTexture(), res / "UI" / "Images" / "Coin.png");
  SavePng(*DrawStartBurst(600).ToTexture(), res / "Effect" / "Images" / "Start.png");
  SavePng(*DrawMateBurst(600).ToTexture(), res / "Effect" / "Images" / "Mate.png");
}

void WriteSounds(const fs::path& res) {
  const fs::path sound = res / "Sound";
  SaveWav(Click(), sound / "Click.wav");
  SaveWav(StartChime(), sound / "Start.wav");
  SaveWav(WinChime(), sound / "Win.wav");
  SaveWav(LoseChime(), sound / "Lose.wav");
  SaveWav(DrawChime(), sound / "Draw.wav");
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path res = argc > 1 ? fs::path(argv[1]) : fs::path(GOMOKU_RES_DIR);
  try {
    WriteImages(res);
    WriteSounds(res);
  } catch (const std::exception& e) {
    std::cerr << "art_generator: " << e.what() << '\n';
    return 1;
  }
  std::cout << "art_generator: wrote the images and sounds under " << res.string() << '\n';
  return 0;
}
