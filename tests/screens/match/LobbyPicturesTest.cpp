// The lobby, the invitation dialog and the record wall drawn for real on a
// hidden window at both presets in every language. The pictures go to the
// folder named by GOMOKU_PICTURES when it is set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/DataFolders.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiComponents.h"
#include "framework/json/JObject.h"
#include "framework/localization/LocalizedComponents.h"
#include "framework/localization/LocalizedUtil.h"
#include "screens/shell/LoadingItem.h"
#include "engine/ui/Text.h"
#include "screens/match/BattleDialog.h"
#include "screens/match/BookBoard.h"
#include "screens/match/LobbyComponents.h"
#include "screens/match/OnlineSelectBoard.h"
#include "screens/shell/ShellComponents.h"
#include "screens/shell/TabBtn.h"
#include "screens/shell/TimeUtil.h"
#include "tests/screens/shell/ShellScene.h"
#include "tests/support/FakeClientServices.h"
#include "tests/screens/shell/ScreenPictures.h"
#include "tests/support/OffscreenWindow.h"
#include "tests/support/TempDir.h"
#include "ui/focus/FocusComponents.h"
#include "ui/lists/SimpleScroller.h"

namespace Gomoku::Test {
namespace {

using OriPlugin::Data::Json::JObject;
using OriPlugin::Localization::LanguageEnum;

// The colour expected in the middle of a record's row, compared through Near.
const Engine::Color32 kRow{237, 227, 204, 255};

class LobbyPicturesTest : public ScreenPicturesTest {
 protected:
  // Each scene starts from a reset runtime, so the components are registered again every time,
  // before OpenScene builds anything from them.
  void Open(const Preset& preset, LanguageEnum lang) {
    Engine::Runtime::Reset();
    Engine::RegisterUiComponents();
    OriPlugin::Localization::RegisterLocalizedComponents();
    Shell::RegisterShellComponents();
    OriPlugin::Focus::FocusComponents::Register();
    Match::RegisterLobbyComponents();
    OpenScene(preset, lang, false);
  }

  // Twelve ticks of 1/30 s move the scene on by 0.4 s before the shot.
  Engine::Window::Picture Draw(const std::string& file) {
    Ticks(12, 1.0f / 30);  // past the invitation's growth
    return Shoot(file);
  }

  // Gives null when no lobby is on top. The test uses the result unchecked, so Show() has to come
  // first.
  static Match::OnlineSelectBoard* TopLobby() {
    for (const auto& item : Shell::ModMenu::Ins()->TopGroup()->Items())
      if (auto* lobby = item.Instance()->GetComponent<Match::OnlineSelectBoard>()) return lobby;
    return nullptr;
  }

  // Two records as the server lists them: a shared five in a row, an own time-out.
  static std::shared_ptr<SimpleDataList> Records() {
    // The times are set back from now, so the rows have the same age on every run: 7200 s is two
    // hours, 90000 s is twenty-five hours, just over a day.
    const int64_t now = Shell::TimeUtil::Timestamp();
    auto rows = std::make_shared<SimpleDataList>();
    // This row has a postTime and the next one only a finishTime, so both kinds are drawn. The
    // names bring markup and an accented letter into the picture.
    rows->emplace_back(JObject::Parse(R"({"id": 1, "viewCount": 12, "result": 1, "winner": 1, "postTime": )" +
                                      std::to_string(now - 7200) +
                                      R"(, "players": [{"id": 2, "name": "Lan", "avatar": 2}, {"id": 3, "name": "<i>Minh</i>", "avatar": 8}]})"));
    rows->emplace_back(JObject::Parse(R"({"id": 2, "viewCount": 0, "result": 3, "winner": 0, "finishTime": )" +
                                      std::to_string(now - 90000) +
                                      R"(, "players": [{"id": 4, "name": "Zhou", "avatar": 12}, {"id": 5, "name": "Élodie", "avatar": 5}]})"));
    return rows;
  }
  // Two live desks as the watch list gets them.
  static std::shared_ptr<SimpleDataList> Desks() {
    // The play times lie on both sides of a minute: 610 s is 10:10, 59 s is just short of one. The
    // long Vietnamese name tries the width of the card.
    auto rows = std::make_shared<SimpleDataList>();
    rows->emplace_back(JObject::Parse(R"({"mode": 2, "id": 4, "watcher": 12, "steps": 37, "playTime": 610,
      "players": [{"id": 2, "name": "Lan", "avatar": 1}, {"id": 3, "name": "<i>Minh</i>", "avatar": 2}]})"));
    rows->emplace_back(JObject::Parse(R"({"mode": 0, "id": 5, "watcher": 0, "steps": 3, "playTime": 59,
      "players": [{"id": 4, "name": "Nguyễn Thị Phương Thảo", "avatar": 3}, {"id": 5, "name": "Élodie", "avatar": 4}]})"));
    return rows;
  }
};

TEST_F(LobbyPicturesTest, LobbyInvitationAndRecordWallAtBothPresetsInEveryLanguage) {
  // The window is half the canvas in each direction, 540 by 960 for 1080 by 1920. Two presets in
  // five languages with four pictures each make forty pictures.
  for (const Preset& preset : {Preset{"phone", {1080, 1920}, 540, 960}, Preset{"tv", {1920, 1080}, 960, 540}}) {
    for (LanguageEnum lang : {LanguageEnum::zh, LanguageEnum::zht, LanguageEnum::en, LanguageEnum::vi, LanguageEnum::fr}) {
      const std::string tag = std::string(preset.name) + "-" + std::string(OriPlugin::Localization::LanguageName(lang));
      // Points are taken relative to the middle, so one offset serves both presets: (cx + 245, cy
      // - 190) is (515, 290) on the phone and (725, 80) on the tv.
      const int cx = preset.width / 2, cy = preset.height / 2;

      Open(preset, lang);
      Match::OnlineSelectBoard::Show();
      int count = 0;
      // The labels get 37, 74, 111 and so on, so each room shows a different number and a swapped
      // label can be seen in the picture.
      for (const auto& label : TopLobby()->playerCountLabel)  // as the server's counts show
        label->SetText(OriPlugin::Localization::LocalizedUtil::t("ONLINE_SELECT_BOARD_ON_MATCH_ACTIVE", count += 37));
      auto picture = Draw("OnlineSelectBoard-" + tag + ".png");
      EXPECT_TRUE(Near(picture.At(cx + 245, cy - 190), kPanel)) << tag;  // between the last room and the side buttons
      // The tab is switched first, then the rows are put into its list and the loading text is
      // cleared. This picture is only drawn; no pixel of it is checked.
      TopLobby()->watchBtn->SetActive(true);
      TopLobby()->scroll->SetDatas(Desks());
      TopLobby()->loading->SetText(std::nullopt);
      Draw("OnlineSelectBoard-watch-" + tag + ".png");

      Open(preset, lang);
      // A stranger's invitation, as "friend" is false, with markup in the name.
      Match::BattleDialog::Show(JObject::Parse(R"({"friend": false, "user": {"id": 9, "name": "Nguyễn <b>An</b>", "avatar": 10}, "desk": 4})"));
      picture = Draw("BattleDialog-" + tag + ".png");
      EXPECT_TRUE(Near(picture.At(cx - 210, cy + 72), kPanel)) << tag;  // under the message, left of the box's label

      Open(preset, lang);
      Match::BookBoard::Show();
      // The rows go straight into the scroller, so the picture does not depend on a reply.
      Match::BookBoard::Ins()->scroll->SetDatas(Records());
      Match::BookBoard::Ins()->loading->SetText(std::nullopt);  // as a successful reply leaves it
      picture = Draw("BookBoard-" + tag + ".png");
      EXPECT_TRUE(Near(picture.At(cx, cy + 185), kRow)) << tag;  // the first row's middle
    }
  }
}

}  // namespace
}  // namespace Gomoku::Test
