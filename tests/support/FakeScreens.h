/*
 * Stands in for the game's screens by turning calls into data: an overridden call is appended to a
 * public vector, counted, or answered from a public member. Nothing is shown, played or timed, and
 * callbacks handed over are stored without being run. A test drives the game core, reads the
 * records in call order, and runs the stored callbacks itself when the game should go on.
 */
#pragma once
// Recording fakes of the shell and match screens the game core uses. Each
// publishes itself as the open instance for its life.
#include <memory>
#include <string>
#include <vector>

#include "core/screens/AudioManager.h"
#include "core/screens/Black.h"
#include "core/screens/CommonDialog.h"
#include "core/screens/CommonTip.h"
#include "core/screens/GameBoard.h"
#include "core/screens/PlayerInfoItem.h"
#include "core/screens/WatchBoard.h"

namespace Gomoku::Test {

class FakeCommonTip : public CommonTip {
 public:
  std::vector<std::string> texts;

 protected:
  void ShowText(const std::string& text) override { texts.push_back(text); }
};

class FakeCommonDialog : public CommonDialog {
 public:
  struct Asked {
    std::string content, confirmText, cancelText;
    Action confirmAction, cancelAction;  // a test presses a button through them
  };
  // The next question may reallocate this vector, so copy an action out before running it if it
  // could open another dialog.
  std::vector<Asked> asked;

 protected:
  void OpenConfirm(const std::string& content, const std::string& confirmText, const std::string& cancelText,
                   Action confirmAction, Action cancelAction) override {
    asked.push_back({content, confirmText, cancelText, std::move(confirmAction), std::move(cancelAction)});
  }
};

// Holds each fade until the test runs its midpoint and its end.
class FakeBlack : public Black {
 public:
  struct Held {
    float duration;
    Action onFadeOut, onFadeIn;
  };
  std::vector<Held> fades;

 protected:
  void Fade(float duration, Action onFadeOut, Action onFadeIn) override {
    fades.push_back({duration, std::move(onFadeOut), std::move(onFadeIn)});
  }
};

class FakeSfxPlayer : public ISfxPlayer {
 public:
  void Play(const std::string& clipPath) override { played.push_back(clipPath); }
  std::vector<std::string> played;
};

class FakeAudioManager : public AudioManager {
 public:
  ISfxPlayer& SfxPlayer() override { return sfx; }
  void VideoPlayStart() override { ++videoStarts; }
  void VideoPlayCancel() override { ++videoEnds; }
  FakeSfxPlayer sfx;
  int videoStarts = 0, videoEnds = 0;
};

class FakePlayerInfoItem : public PlayerInfoItem {
 public:
  void ShowChatById(int id) override { chats.push_back(id); }
  std::vector<int> chats;
};

class FakeGameBoard : public GameBoard {
 public:
  // Null until the test sets desk.
  std::shared_ptr<DeskInfo> deskInfo() const override { return desk; }
  PlayerInfoItem* playerInfoItemTop() override { return &top; }
  // Keeps the shared pointer, not a snapshot: later changes to the same desk show in entries
  // recorded earlier.
  void RefreshOnline(const std::shared_ptr<DeskInfo>& d) override { refreshed.push_back(d); }

  std::shared_ptr<DeskInfo> desk;
  FakePlayerInfoItem top;
  std::vector<std::shared_ptr<DeskInfo>> refreshed;
};

class FakeWatchBoard : public WatchBoard {};

}  // namespace Gomoku::Test
