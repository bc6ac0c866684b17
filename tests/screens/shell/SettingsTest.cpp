// The settings dialog, the language choice and the sound root on the game's
// own templates: the stored switches and their statistic events, the three
// players' own volume keys, the music following its switch and video
// adverts, and the click sounds.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "client/Defines.h"
#include "core/screens/AudioManager.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/NullAudioBackend.h"
#include "engine/SceneManager.h"
#include "engine/SettingsStore.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/security/EncryptedPrefs.h"
#include "screens/shell/AudioManager.h"
#include "screens/shell/ChooseLangDialog.h"
#include "screens/shell/IntroDialog.h"
#include "screens/shell/SettingDialog.h"
#include "tests/screens/shell/ShellFixture.h"
#include "ui/focus/FocusManager.h"

namespace Gomoku::Test {
namespace {

using Engine::NullAudioBackend;
using OriPlugin::Localization::LocalizedUtil;
using OriPlugin::Security::EncryptedPrefs;
using Shell::SettingDialog;

// Opens the settings and language dialogs, feeds them clicks and remote keys, and reads the
// outcome from the encrypted prefs, the raw settings store, the fake client's events and the audio
// backend's list of played clips. SetUp installs an in-memory store and a null backend before the
// scene and the sound root are built, because the sound root reads its stored volumes when it is
// created. For the same reason, tests that check stored volumes destroy the root and create a new
// one. Store, backend and the static switches are process-wide, so TearDown puts them back after
// the scene is gone.
class SettingsTest : public ShellFixture {
 protected:
  void SetUp() override {
    Engine::Settings::SetStore(std::make_shared<Engine::MemorySettingsStore>());
    Engine::IAudioBackend::Install(backend);
    ShellFixture::SetUp();
    audio = Shell::AudioManager::Create();
  }
  void TearDown() override {
    ShellFixture::TearDown();
    // One test sets this to a lambda that holds a reference to its own local counter, so it must
    // not outlive that test.
    SettingDialog::ShowForbiddenDialog = nullptr;
    Defines::ForbiddenTip = true;
    Engine::IAudioBackend::Install(nullptr);
    Engine::Settings::SetStore(std::make_shared<Engine::MemorySettingsStore>());
  }

  SettingDialog* Open() {
    SettingDialog::Show();
    return Find<SettingDialog>("");
  }
  // A pointer click as the event system delivers it: every click handler of
  // the toggle's object hears it.
  static void Click(Engine::Component* control) {
    Engine::PointerEventData pointer;
    Engine::ExecuteEvents::SendPointerClick(control->gameObject(), pointer);
  }
  // Gives the event names without their parameters, in the order they were reported.
  std::vector<std::string> EventIds() const {
    std::vector<std::string> ids;
    for (const auto& [id, params] : client->analytics.events) ids.push_back(id);
    return ids;
  }
  // The reference points into the event list, so use it before another event is added; the list
  // must not be empty.
  const StatParams& LastParams() const { return client->analytics.events.back().second; }
  // The names of the clips played.
  std::vector<std::string> Played() const {
    // The backend's list keeps clips that have since stopped, so this is a history, oldest first,
    // and not what sounds now.
    std::vector<std::string> clips;
    for (const auto& played : backend->PlayedClips()) clips.push_back(played.clip);
    return clips;
  }
  // Volumes are kept as text in the raw store. The conversion throws when the text isn't a number,
  // so ask only for keys that have been written.
  static float Stored(const char* key) { return std::stof(Engine::Settings::Store().GetString(key)); }

  std::shared_ptr<NullAudioBackend> backend = std::make_shared<NullAudioBackend>();
  Shell::AudioManager* audio = nullptr;
};

bool IsOn(const Engine::Ref<Engine::Toggle>& toggle) { return toggle->IsOn(); }
// Looks for the child "Switch/On" or "Switch/Off" and asks whether it is visible with its parents.
// A child that doesn't exist counts as not shown.
bool Shows(const Engine::Ref<Engine::Toggle>& toggle, const char* look) {
  Engine::Transform* node = toggle->transform()->Find(std::string("Switch/") + look);
  return node && node->gameObject()->ActiveInHierarchy();
}

TEST_F(SettingsTest, AFirstOpeningShowsTheDefaultsAndReportsOnlyTheEntry) {
  SettingDialog* dialog = Open();
  ASSERT_TRUE(dialog);
  EXPECT_TRUE(IsOn(dialog->musicToggle));
  EXPECT_TRUE(IsOn(dialog->sfxToggle));
  EXPECT_TRUE(IsOn(dialog->tipToggle));
  EXPECT_FALSE(IsOn(dialog->aiFirstToggle));
  EXPECT_TRUE(IsOn(dialog->allowStrangerToggle));
  EXPECT_FALSE(IsOn(dialog->forbiddenToggle));
  EXPECT_TRUE(IsOn(dialog->pieceTypeToggle));
  EXPECT_TRUE(Shows(dialog->musicToggle, "On"));
  EXPECT_FALSE(Shows(dialog->musicToggle, "Off"));
  EXPECT_TRUE(Shows(dialog->aiFirstToggle, "Off"));
  EXPECT_EQ(dialog->txtPieceType->text(), LocalizedUtil::t("SETTING_PEICE_TYPE_CLICK"));
  // A search limited to position 0 is a prefix test; the next check compares the last two
  // characters.
  EXPECT_EQ(dialog->versionLabel->text().rfind("ver:", 0), 0u) << dialog->versionLabel->text();
  EXPECT_EQ(dialog->versionLabel->text().substr(dialog->versionLabel->text().size() - 2), ".0");
  // Setting the toggles to their stored values on opening must not report them as changes, so the
  // entry event stands alone.
  EXPECT_EQ(EventIds(), std::vector<std::string>{"设置入口"});
}

TEST_F(SettingsTest, StoredSwitchesAreShownAsStored) {
  EncryptedPrefs::SetBool("ShowHint", false);
  EncryptedPrefs::SetBool("AiFirst", true);
  EncryptedPrefs::SetBool("AllowStranger", false);
  EncryptedPrefs::SetBool("Forbidden", true);
  EncryptedPrefs::SetBool("PieceType", false);
  // The effects switch has no stored flag of its own here: it shows off because the effects
  // player's volume is 0, while the music switch stays on.
  audio->SfxPlayer->SetVol(0);
  SettingDialog* dialog = Open();
  EXPECT_TRUE(IsOn(dialog->musicToggle));
  EXPECT_FALSE(IsOn(dialog->sfxToggle));
  EXPECT_FALSE(IsOn(dialog->tipToggle));
  EXPECT_TRUE(IsOn(dialog->aiFirstToggle));
  EXPECT_FALSE(IsOn(dialog->allowStrangerToggle));
  EXPECT_TRUE(IsOn(dialog->forbiddenToggle));
  EXPECT_FALSE(IsOn(dialog->pieceTypeToggle));
  EXPECT_TRUE(Shows(dialog->pieceTypeToggle, "Off"));
  EXPECT_EQ(dialog->txtPieceType->text(), LocalizedUtil::t("SETTING_PEICE_TYPE_DRAG"));
}

// Names a toggle by pointer to member, so the table can be written before a dialog exists and is
// applied to the opened one with ->*.
struct SwitchCase {
  Engine::Ref<Engine::Toggle> SettingDialog::*toggle;
  const char* key;
  const char* event;
};

TEST_F(SettingsTest, EachSwitchStoresItsKeyAndReportsItsEventAsItChanges) {
  const SwitchCase cases[] = {{&SettingDialog::tipToggle, "ShowHint", "设置_落子提示"},
                              {&SettingDialog::aiFirstToggle, "AiFirst", "设置_电脑先行"},
                              {&SettingDialog::allowStrangerToggle, "AllowStranger", "设置_允许陌生人约战"},
                              {&SettingDialog::forbiddenToggle, "Forbidden", "设置_是否禁手"}};
  SettingDialog* dialog = Open();
  for (const SwitchCase& c : cases) {
    Engine::Toggle* toggle = (dialog->*c.toggle).Get();
    // Two flips cover both directions and leave the switch as it was found.
    for (int flip = 0; flip < 2; ++flip) {
      const bool now = !toggle->IsOn();
      Click(toggle);
      // The default passed is the opposite of the expected value, so a key that was never written
      // fails the check instead of passing by its default.
      EXPECT_EQ(EncryptedPrefs::GetBool(c.key, !now), now) << c.key;
      EXPECT_EQ(client->analytics.events.back().first, c.event);
      EXPECT_EQ(LastParams(), (StatParams{{"开启", now}})) << c.key;
      EXPECT_TRUE(Shows(dialog->*c.toggle, now ? "On" : "Off")) << c.key;
    }
  }
  // The entry event plus one for each flip: 1 + 2 x 4 = 9. A switch that reported twice, or set
  // off another one, would raise the count.
  EXPECT_EQ(client->analytics.events.size(), 1u + 2 * std::size(cases));
}

TEST_F(SettingsTest, ThePlacementSwitchNamesTapOrDragInItsEventAndText) {
  SettingDialog* dialog = Open();
  Click(dialog->pieceTypeToggle.Get());
  EXPECT_FALSE(EncryptedPrefs::GetBool("PieceType", true));
  EXPECT_EQ(client->analytics.events.back().first, "设置_落子方式");
  // The parameter's name changes with the state as well as its value: drag is reported as false
  // under one name, tap as true under another.
  EXPECT_EQ(LastParams(), (StatParams{{"拖动", false}}));
  EXPECT_EQ(dialog->txtPieceType->text(), LocalizedUtil::t("SETTING_PEICE_TYPE_DRAG"));
  Click(dialog->pieceTypeToggle.Get());
  EXPECT_TRUE(EncryptedPrefs::GetBool("PieceType", false));
  EXPECT_EQ(LastParams(), (StatParams{{"点击", true}}));
  EXPECT_EQ(dialog->txtPieceType->text(), LocalizedUtil::t("SETTING_PEICE_TYPE_CLICK"));
}

TEST_F(SettingsTest, ForbiddenMovesOnOpenTheExplanationOnlyWhileItsTipIsWanted) {
  int explained = 0;
  SettingDialog::ShowForbiddenDialog = [&] { ++explained; };
  SettingDialog* dialog = Open();
  Click(dialog->forbiddenToggle.Get());
  EXPECT_EQ(explained, 1);
  Click(dialog->forbiddenToggle.Get());  // off: never
  EXPECT_EQ(explained, 1);
  Defines::ForbiddenTip = false;
  // The third click turns the rule on again. With the tip no longer wanted it opens nothing, but
  // the new state is still stored.
  Click(dialog->forbiddenToggle.Get());
  EXPECT_EQ(explained, 1);
  EXPECT_TRUE(EncryptedPrefs::GetBool("Forbidden", false));
}

// Each player has its own stored volume: the music switched off leaves the
// effects sounding, and the effects switched off leave the music.
TEST_F(SettingsTest, MusicAndEffectsKeepTheirOwnVolumes) {
  SettingDialog* dialog = Open();
  audio->PlayRandomMusic();
  ASSERT_EQ(backend->PlayedClips().size(), 1u);
  // The voice id identifies this one playback, so that it can be asked about after other clips
  // have been played.
  const Engine::VoiceId music = backend->PlayedClips()[0].voice;
  EXPECT_TRUE(backend->PlayedClips()[0].loop);

  Click(dialog->musicToggle.Get());
  EXPECT_EQ(LastParams(), (StatParams{{"开启", false}}));
  EXPECT_EQ(client->analytics.events.back().first, "设置_背景音乐");
  EXPECT_FALSE(backend->IsSounding(music));
  EXPECT_FLOAT_EQ(Stored("MusicVol"), 0);
  // The effects key is absent because only a changed volume is written, and no key shared by the
  // players appears either.
  EXPECT_FALSE(Engine::Settings::Store().HasKey("SfxVol"));
  EXPECT_FALSE(Engine::Settings::Store().HasKey("Vol"));
  ::AudioManager::PlaySfx("Sound/Click");  // the game core's stone
  EXPECT_EQ(Played().back(), "Click");
  EXPECT_FLOAT_EQ(backend->PlayedClips().back().volume, 1);
  audio->PlayRandomMusic();
  EXPECT_EQ(Played().back(), "Click");  // silent music plays nothing

  Click(dialog->sfxToggle.Get());
  EXPECT_EQ(client->analytics.events.back().first, "设置_游戏音效");
  EXPECT_FLOAT_EQ(Stored("SfxVol"), 0);
  // Counted after the click on the switch, so that any sound of the click itself is left out. The
  // last name couldn't tell a new stone from the earlier one; the count can.
  const size_t before = backend->PlayedClips().size();
  ::AudioManager::PlaySfx("Sound/Click");
  EXPECT_EQ(backend->PlayedClips().size(), before);

  Click(dialog->musicToggle.Get());  // on again: a piece of the list starts
  EXPECT_FLOAT_EQ(Stored("MusicVol"), 1);
  // Exactly one clip is added: the effects are still off, so this click makes no sound and the
  // only newcomer is the music.
  ASSERT_EQ(backend->PlayedClips().size(), before + 1);
  EXPECT_TRUE(backend->PlayedClips().back().loop);
  // The piece is picked at random, so only the start of its name can be checked.
  EXPECT_EQ(Played().back().rfind("Music_", 0), 0u) << Played().back();

  // The next scene's sound root reads the volumes back.
  Engine::Object::DestroyImmediate(audio->gameObject());
  audio = Shell::AudioManager::Create();
  EXPECT_FLOAT_EQ(audio->MusicPlayer->Vol(), 1);
  EXPECT_FLOAT_EQ(audio->SfxPlayer->Vol(), 0);
  // No volume was set for this player in the test, so it comes back with the default of 1.
  EXPECT_FLOAT_EQ(audio->VoicePlayer->Vol(), 1);
}

TEST_F(SettingsTest, NewMusicReplacesThePlayingPieceWhileEffectsSoundOverEachOther) {
  audio->PlayRandomMusic();
  audio->PlayRandomMusic();
  ASSERT_EQ(backend->PlayedClips().size(), 2u);
  EXPECT_FALSE(backend->IsSounding(backend->PlayedClips()[0].voice));
  EXPECT_TRUE(backend->IsSounding(backend->PlayedClips()[1].voice));
  // Unlike the music player, which stops its old piece for a new one, this one lets clips overlap:
  // entries 2 and 3 of the list sound together.
  audio->SfxPlayer->Play("Sound/Click");
  audio->SfxPlayer->Play("Sound/Win");
  EXPECT_TRUE(backend->IsSounding(backend->PlayedClips()[2].voice));
  EXPECT_TRUE(backend->IsSounding(backend->PlayedClips()[3].voice));
  EXPECT_FALSE(backend->PlayedClips()[3].loop);
}

TEST_F(SettingsTest, AVideoAdvertPausesPlayingMusicAndLeavesSilentMusicSilent) {
  audio->PlayRandomMusic();
  const Engine::VoiceId music = backend->PlayedClips()[0].voice;
  audio->VideoPlayStart();
  // Notes whether music was on when the advert began; the end of the advert goes by it.
  EXPECT_TRUE(audio->musicIsOn);
  EXPECT_TRUE(backend->IsPaused(music));
  audio->VideoPlayCancel();
  EXPECT_FALSE(backend->IsPaused(music));
  EXPECT_TRUE(backend->IsSounding(music));
  EXPECT_EQ(backend->PlayedClips().size(), 1u);  // the same piece goes on

  // With the volume at 0 the advert finds no music on, so its end must neither resume the old
  // voice nor start a new piece.
  audio->MusicPlayer->SetVol(0);
  audio->VideoPlayStart();
  EXPECT_FALSE(audio->musicIsOn);
  audio->VideoPlayCancel();
  EXPECT_EQ(backend->PlayedClips().size(), 1u);
  EXPECT_FALSE(backend->IsSounding(music));
}

TEST_F(SettingsTest, StoredVolumesThatAreNoNumbersReadAsTheDefault) {
  // "0.5x" is a number only at its start, and "nan" and "inf" are accepted by the standard
  // text-to-float functions, so each needs a rejection beyond a plain conversion.
  for (const char* text : {"", "loud", "0.5x", "nan", "inf"}) {
    Engine::Settings::Store().SetString("MusicVol", text);
    Engine::Object::DestroyImmediate(audio->gameObject());
    audio = Shell::AudioManager::Create();
    EXPECT_FLOAT_EQ(audio->MusicPlayer->Vol(), 1) << text;
  }
  // A proper value is still honoured, which shows that the default above comes from the bad text
  // and not from ignoring the store.
  Engine::Settings::Store().SetString("MusicVol", "0.25");
  Engine::Object::DestroyImmediate(audio->gameObject());
  audio = Shell::AudioManager::Create();
  EXPECT_FLOAT_EQ(audio->MusicPlayer->Vol(), 0.25f);
}

TEST_F(SettingsTest, AMissingClipIsAnArgumentErrorAndAMissingSoundFileOnlyALogLine) {
  // The typed null pointer selects the overload that takes a clip; the call further down takes a
  // resource path, where a failure is logged and not thrown.
  EXPECT_THROW(audio->SfxPlayer->Play(std::shared_ptr<const Engine::AudioClip>()), std::invalid_argument);
  Engine::LogCapture log;
  audio->SfxPlayer->Play("Sound/NoSuchSound");
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Sound/NoSuchSound"));
  EXPECT_TRUE(backend->PlayedClips().empty());
}

TEST_F(SettingsTest, ButtonsAndSwitchesClickOnTheEffectsPlayer) {
  SettingDialog* dialog = Open();
  Click(dialog->tipToggle.Get());
  Click(dialog->introButton.Get());
  EXPECT_EQ(Played(), (std::vector<std::string>{"Audio_BtnClick", "Audio_BtnClick"}));
  ASSERT_TRUE(Find<Shell::IntroDialog>(""));  // the description opened over the settings
  EXPECT_EQ(client->analytics.events.back().first, "设置_游戏说明");
  // The click sound goes through the effects player, so at volume 0 the close button still works
  // but adds no clip.
  audio->SfxPlayer->SetVol(0);
  Click(Find<Shell::IntroDialog>("")->closeButton.Get());
  EXPECT_EQ(Played().size(), 2u);
  EXPECT_TRUE(Find<SettingDialog>(""));  // back on the settings
}

// A dialog kept in the pool, opened again, answers each change once.
TEST_F(SettingsTest, AReopenedDialogAnswersEachChangeOnce) {
  Open();
  menu->Back(false);
  SettingDialog* dialog = Open();
  // Drops the entry events of both openings. What remains is the answer to one click, and a
  // handler attached again on reopening would show up as a second event.
  client->analytics.events.clear();
  Click(dialog->aiFirstToggle.Get());
  EXPECT_EQ(EventIds(), std::vector<std::string>{"设置_电脑先行"});
}

TEST_F(SettingsTest, TheLanguageChoiceShowsTheCurrentLanguageOnly) {
  SettingDialog* settings = Open();
  Click(settings->langButton.Get());
  auto* choice = Find<Shell::ChooseLangDialog>("");
  ASSERT_TRUE(choice);
  EXPECT_TRUE(choice->en->IsOn());
  for (const auto& other : {choice->zh, choice->zht, choice->vi}) EXPECT_FALSE(other->IsOn());
  Click(choice->vi.Get());
  EXPECT_TRUE(choice->vi->IsOn());
  EXPECT_FALSE(choice->en->IsOn());
  EXPECT_FALSE(choice->en->transform()->Find("On")->gameObject()->ActiveSelf());  // the group turned it off
  EXPECT_TRUE(choice->vi->transform()->Find("On")->gameObject()->ActiveSelf());
  Click(choice->closeButton.Get());
  EXPECT_TRUE(Find<SettingDialog>(""));
  // The fallback text comes back, which proves that the key was never written.
  EXPECT_EQ(EncryptedPrefs::GetString("lang", "none"), "none");  // closing stores nothing

  UseLanguage(OriPlugin::Localization::LanguageEnum::fr);  // not offered: no toggle is on
  Shell::ChooseLangDialog::Show();
  // Looked up again because the dialog from before was closed; the old pointer must not be relied
  // on.
  choice = Find<Shell::ChooseLangDialog>("");
  for (const auto& toggle : {choice->zh, choice->zht, choice->en, choice->vi}) EXPECT_FALSE(toggle->IsOn());
}

// With no offered language on (the game runs in French) nothing is stored,
// and the game still fades out and restarts.
TEST_F(SettingsTest, ConfirmingWithNoLanguageOnStoresNothingAndStillRestarts) {
  int loads = 0;
  // Replaces the menu scene's loader with a counter, so a restart is seen as one load without
  // building the scene.
  Engine::SceneManager::RegisterScene("Menu", [&] { ++loads; });
  UseLanguage(OriPlugin::Localization::LanguageEnum::fr);
  Shell::ChooseLangDialog::Show();
  Find<Shell::ChooseLangDialog>("")->switchButton->Press();
  EXPECT_FALSE(menu->TopGroup());
  // The press closes the dialogs at once, but the load waits for the fade; the frames run next
  // give it the time to finish.
  EXPECT_EQ(loads, 0);
  Run(0.3f);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(EncryptedPrefs::GetString("lang", "none"), "none");
}

// Holds the key for one frame and gives the release a frame of its own, so that the next call
// counts as a new press.
void Key(Engine::KeyCode key) {
  Engine::Input::PressKey(key);
  Engine::Runtime::Tick(1.0f / 60);
  Engine::Input::ReleaseKey(key);
  Engine::Runtime::Tick(1.0f / 60);
}

TEST_F(SettingsTest, OnTvTheRemoteMovesOverTheSwitchesAndOkTurnsTheFocusedOne) {
  // Set before the dialog opens, so that it is already in TV mode when its focus is chosen.
  client->config.tvMode = true;
  auto* focus = OriPlugin::Focus::FocusManager::Ins();
  focus->SetEnable(true);
  SettingDialog* dialog = Open();
  Run(0.1f);
  ASSERT_TRUE(focus->CurrentFocusItem);
  EXPECT_EQ(focus->CurrentFocusItem->gameObject(), dialog->musicToggle->gameObject());
  Key(Engine::KeyCode::Return);
  EXPECT_FALSE(dialog->musicToggle->IsOn());
  EXPECT_FLOAT_EQ(audio->MusicPlayer->Vol(), 0);
  Key(Engine::KeyCode::DownArrow);
  ASSERT_TRUE(focus->CurrentFocusItem);
  // One step down from the music switch lands on the hint switch, so this check depends on how the
  // template places the switches.
  EXPECT_EQ(focus->CurrentFocusItem->gameObject(), dialog->tipToggle->gameObject());
  Run(0.5f);  // OK presses are spaced
  Key(Engine::KeyCode::Return);
  EXPECT_FALSE(EncryptedPrefs::GetBool("ShowHint", true));
  // Each OK press clicks once through the effects player, and the arrow key makes no sound. The
  // music was switched off, so no piece joins the list.
  EXPECT_EQ(Played(), (std::vector<std::string>{"Audio_BtnClick", "Audio_BtnClick"}));
}

}  // namespace
}  // namespace Gomoku::Test
