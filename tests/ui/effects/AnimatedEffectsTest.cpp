/*
 * Drives the animated effects frame by frame with chosen frame lengths and reads what each frame
 * left behind: reports, visible characters, angles, texture offsets or played clips. The fixtures
 * share a base that installs an audio backend without sound and puts the global time scale back
 * afterwards. Most tests build their object, advance it with Frames and compare with values worked
 * out from the elapsed time. Frame lengths are binary fractions such as 0.125, which add up
 * without rounding.
 */
#include <string>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/NullAudioBackend.h"
#include "engine/Quaternion.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Mesh.h"
#include "engine/ui/Text.h"
#include "tests/ui/effects/EffectsFixture.h"
#include "ui/effects/AnimatorCheckEnd.h"
#include "ui/effects/Rotate.h"
#include "ui/effects/Typewriter.h"
#include "ui/effects/UVMove.h"

namespace {

using Engine::Vector2;

class AnimatedEffectsTest : public EffectsTest {
 protected:
  void SetUp() override {
    EffectsTest::SetUp();
    // Kept in a member as well, so that tests can ask it which clips were played.
    backend_ = std::make_shared<Engine::NullAudioBackend>();
    Engine::IAudioBackend::Install(backend_);
  }
  void TearDown() override {
    // The backend and the time scale are global. A test that pauses the game would otherwise leave
    // the next one with time standing still.
    Engine::IAudioBackend::Install(nullptr);
    Engine::Time::SetTimeScale(1);
    EffectsTest::TearDown();
  }

  std::shared_ptr<Engine::NullAudioBackend> backend_;
};

// --- AnimatorCheckEnd ---

struct EndReport {
  // Copied out during the callback, so the checks do not depend on the state or the clip living
  // on.
  float normalizedTime;
  std::string clip;
};

class AnimatorCheckEndTest : public AnimatedEffectsTest {
 protected:
  // An animator held still so that each frame sees exactly the time set.
  void Build(std::vector<Engine::AnimationClip> clips) {
    auto* object = Engine::GameObject::Create("anim");
    animator_ = object->AddComponent<Engine::Animator>();
    // At speed 0 the animator does not advance by itself, so a frame cannot push a time such as
    // 0.89 over the threshold.
    animator_->speed = 0;
    animator_->Play("Idle", std::move(clips));
    auto* check = object->AddComponent<OriUI::AnimatorCheckEnd>();
    check->OnAnimatorStateEnd = [this](const Engine::AnimatorStateInfo& state, const Engine::AnimationClip* clip) {
      reports_.push_back({state.normalizedTime, clip ? clip->name : "<none>"});
    };
  }

  // Runs one frame after each time, so the component sees all of them in turn and not just the
  // last.
  void Play(std::initializer_list<float> times) {
    for (float t : times) {
      animator_->SetNormalizedTime(t);
      Frames(1);
    }
  }

  Engine::Animator* animator_ = nullptr;
  std::vector<EndReport> reports_;
};

// The whole part of a normalized time counts finished loops and the fraction is the place in the
// current one. In the first case 0.92 reports the end, 0.97 stays quiet because that pass has been
// reported, and 1.91 reports again after 1.5 has cleared the state.
TEST_F(AnimatorCheckEndTest, ReportsOncePerPassAtTheCrossingPoints) {
  struct Case {
    std::vector<float> times;
    std::vector<float> reportedAt;
  };
  const Case cases[] = {
      // 1.02 crosses a loop while the end is still reported; 1.5 clears it.
      {{0.85f, 0.92f, 0.97f, 1.02f, 1.5f, 1.91f}, {0.92f, 1.91f}},
      // A frame that skips the last tenth reports at the loop boundary.
      {{0.85f, 1.05f}, {1.05f}},
      {{0.1f, 0.5f, 0.89f}, {}},
      // Two loops skipped in one frame still report once.
      {{0.3f, 2.4f, 2.5f}, {2.4f}},
  };
  for (const Case& c : cases) {
    // Removes the animator of the previous case. The reports belong to the fixture, so they need
    // clearing separately.
    Engine::Runtime::Reset();
    reports_.clear();
    Build({{"wave", 1}});
    // Play takes an initializer list, which a vector cannot become, so the times go in one by one.
    for (float t : c.times) Play({t});
    std::vector<float> at;
    for (const EndReport& r : reports_) at.push_back(r.normalizedTime);
    // Exact comparison of floats works here because the times come back as they were set, with no
    // arithmetic in between.
    EXPECT_EQ(at, c.reportedAt) << "from " << c.times.front();
  }
}

TEST_F(AnimatorCheckEndTest, HandsOverTheFirstClipOrNone) {
  Build({{"wave", 1}, {"blink", 0.5f}});
  Play({0.5f, 0.95f});
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_EQ(reports_[0].clip, "wave");

  Engine::Runtime::Reset();
  reports_.clear();
  Build({});
  Play({0.5f, 0.95f});
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_EQ(reports_[0].clip, "<none>");
}

// --- Typewriter ---

class TypewriterTest : public AnimatedEffectsTest {
 protected:
  // A text with its typewriter; dt 0.125 keeps the sums exact.
  Engine::Text* MakeText(const std::string& content, bool withSound = false) {
    auto* object = Engine::GameObject::Create<Engine::RectTransform>("dialogue");
    text_ = object->AddComponent<Engine::Text>();
    text_->SetText(content);
    if (withSound) {
      auto* source = object->AddComponent<Engine::AudioSource>();
      object->SetActive(false);  // the typewriter starts with every setting in place
      writer_ = object->AddComponent<OriUI::Typewriter>();
      writer_->audioSourceForTypeEffect = source;
      writer_->typeSoundEffects = {std::make_shared<Engine::AudioClip>("key", std::string("OggS", 4))};
      object->SetActive(true);
    } else {
      writer_ = object->AddComponent<OriUI::Typewriter>();
    }
    return text_;
  }
  static void Step() { Frames(1, 0.125f); }

  Engine::Text* text_ = nullptr;
  OriUI::Typewriter* writer_ = nullptr;
};

// The expected counts fit 0.1 s per character, rounded down: 0.125 s gives 1, 0.25 s gives 2,
// 0.375 s gives 3 and 0.5 s gives 5.
TEST_F(TypewriterTest, RevealsOnGameTimeAndEndsOnceItIsPastTheText) {
  MakeText("Hello");
  EXPECT_EQ(text_->VisibleCharacterLimit(), 0) << "the frame it starts in shows nothing";
  std::vector<int> counts;
  for (int i = 0; i < 4; ++i) {
    Step();
    counts.push_back(text_->VisibleCharacterLimit());
  }
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 5})) << "0.5 s of game time shows all five";
  Step();
  // The limit may run past the five characters for one frame: 0.625 s gives 6, and the reveal
  // still counts as running. The next frame ends it and sets the limit to the text's length.
  EXPECT_EQ(text_->VisibleCharacterLimit(), 6);
  EXPECT_TRUE(writer_->Revealing());
  Step();
  EXPECT_EQ(text_->VisibleCharacterLimit(), 5) << "the first frame past the text ends the reveal";
  EXPECT_FALSE(writer_->Revealing());
}

// Switches an object on from its update, as a screen's script would.
class Enabler : public Engine::Component {
 public:
  Engine::GameObject* target = nullptr;

 protected:
  void Update() override {
    if (target) target->SetActive(true);
    // Cleared so that the switch happens once and later frames leave the object alone.
    target = nullptr;
  }
};

TEST_F(TypewriterTest, StartedByAnUpdateItWaitsForTheNextFrame) {
  MakeText("Hello");
  text_->gameObject()->SetActive(false);
  Engine::GameObject::Create("script")->AddComponent<Enabler>()->target = text_->gameObject();
  // The script activates the text during this frame, so the frame's 0.125 s must not count towards
  // the reveal; otherwise one character would show already.
  Step();
  EXPECT_EQ(text_->VisibleCharacterLimit(), 0);
  Step();
  EXPECT_EQ(text_->VisibleCharacterLimit(), 1);
}

TEST_F(TypewriterTest, ADelayOfNothingShowsTheWholeTextAtOnce) {
  // Zero and negative delays cannot be divided by in a useful way, and with 1e-30 a step of 0.125
  // s comes to about 1.25e29 characters, far beyond an int.
  for (float delay : {0.0f, -1.0f, 1e-30f}) {
    Engine::Runtime::Reset();
    MakeText("Hello");
    writer_->delayBetweenSymbols = delay;
    Step();
    // At least 5, not exactly 5, because the limit may overshoot until the next frame ends the
    // reveal.
    EXPECT_GE(text_->VisibleCharacterLimit(), 5) << delay;
    Step();
    EXPECT_EQ(text_->VisibleCharacterLimit(), 5) << delay;
    EXPECT_FALSE(writer_->Revealing()) << delay;
  }
}

TEST_F(TypewriterTest, PausedGameTimeHoldsTheReveal) {
  MakeText("Hello");
  Frames(3, 0.125f);
  const int shown = text_->VisibleCharacterLimit();
  // The frames keep coming with the same length, but scaled time adds nothing, so the count must
  // not move.
  Engine::Time::SetTimeScale(0);
  Frames(10, 0.125f);
  EXPECT_EQ(text_->VisibleCharacterLimit(), shown);
}

TEST_F(TypewriterTest, AShorterTextEndsTheRevealAtItsLength) {
  MakeText("A longer line");
  // 0.75 s shows 7 of the 13 characters, more than the new text has, so the next frame finds the
  // reveal already past the end.
  Frames(6, 0.125f);
  ASSERT_GT(text_->VisibleCharacterLimit(), 2);
  text_->SetText("Hi");
  Step();
  EXPECT_EQ(text_->VisibleCharacterLimit(), 2);
  EXPECT_FALSE(writer_->Revealing());
}

TEST_F(TypewriterTest, ReEnablingStartsAgainFromNothing) {
  MakeText("Hello world");
  Frames(5, 0.125f);
  ASSERT_GT(text_->VisibleCharacterLimit(), 0);
  writer_->SetEnabled(false);
  const int stoppedAt = text_->VisibleCharacterLimit();
  Frames(3, 0.125f);
  EXPECT_EQ(text_->VisibleCharacterLimit(), stoppedAt) << "a disabled reveal stops where it is";
  writer_->SetEnabled(true);
  // Checked before any frame has run: enabling itself sets the limit back to 0.
  EXPECT_EQ(text_->VisibleCharacterLimit(), 0);
  Step();
  // Had the timer kept its 0.625 s, this step would show 7 characters, not 1.
  EXPECT_EQ(text_->VisibleCharacterLimit(), 1) << "the timer starts again too";

  // Deactivating the object ends the reveal the same way.
  text_->gameObject()->SetActive(false);
  text_->gameObject()->SetActive(true);
  EXPECT_EQ(text_->VisibleCharacterLimit(), 0);
}

// The running time is 0.0625, 0.3125, 0.375 and 0.4375 s, which shows 0, 3, 3 and 4 characters.
// The count grows in the second and fourth frames, so two clips are played, although four
// characters appeared.
TEST_F(TypewriterTest, PlaysAtMostOneClipInEachFrameThatShowsCharacters) {
  MakeText("Hello world", true);
  Frames(1, 0.0625f);  // no character yet
  Frames(1, 0.25f);    // three characters at once
  Frames(1, 0.0625f);  // none new
  Frames(1, 0.0625f);  // a fourth
  EXPECT_EQ(text_->VisibleCharacterLimit(), 4);
  EXPECT_EQ(backend_->PlayedClips().size(), 2u);
  for (const auto& played : backend_->PlayedClips()) EXPECT_EQ(played.clip, "key");
}

TEST_F(TypewriterTest, WithoutASoundPlayerTheRevealIsSilent) {
  MakeText("Hello");
  // The clips are set but audioSourceForTypeEffect stays null, so the reveal must run on without
  // playing them.
  writer_->typeSoundEffects = {std::make_shared<Engine::AudioClip>("key", std::string("OggS", 4))};
  Frames(4, 0.125f);
  EXPECT_GT(text_->VisibleCharacterLimit(), 0);
  EXPECT_TRUE(backend_->PlayedClips().empty());
}

// --- Rotate and UVMove ---

TEST_F(AnimatedEffectsTest, RotateSpinsOnGameOrRealTime) {
  // The angle is in degrees per second: two frames of 0.5 s at 90 give 90. After the pause,
  // another 0.5 s adds 45 to the one on real time, which makes 135.
  auto* scaled = Engine::GameObject::Create("scaled")->AddComponent<OriUI::Rotate>();
  scaled->eulerAngle = {0, 0, 90};
  auto* real = Engine::GameObject::Create("real")->AddComponent<OriUI::Rotate>();
  real->eulerAngle = {0, 0, 90};
  real->timeScale = false;
  Frames(2, 0.5f);
  EXPECT_NEAR(scaled->transform()->LocalEulerAngles().z, 90, 1e-3f);
  EXPECT_NEAR(real->transform()->LocalEulerAngles().z, 90, 1e-3f);

  Engine::Time::SetTimeScale(0);
  Frames(1, 0.5f);
  EXPECT_NEAR(scaled->transform()->LocalEulerAngles().z, 90, 1e-3f) << "paused game time stops it";
  EXPECT_NEAR(real->transform()->LocalEulerAngles().z, 135, 1e-3f) << "real time keeps it going";
}

class UVMoveTest : public AnimatedEffectsTest {
 protected:
  Engine::MeshRenderer* MakeRenderer(const std::shared_ptr<Engine::Material>& material) {
    auto* renderer = Engine::GameObject::Create("quad")->AddComponent<Engine::MeshRenderer>();
    // Hands over the pointer itself, so renderers made with the same material see each other's
    // changes.
    renderer->sharedMaterial = material;
    return renderer;
  }
  // Made anew for each test, so its offsets start at zero.
  std::shared_ptr<Engine::Material> material_ =
      std::make_shared<Engine::Material>(Engine::Shader::Find("Unlit/Texture"));
};

TEST_F(UVMoveTest, MovesTheSharedMaterialsPropertyBySpeedOnGameTime) {
  auto* renderer = MakeRenderer(material_);
  auto* other = MakeRenderer(material_);
  auto* move = renderer->gameObject()->AddComponent<OriUI::UVMove>();
  move->Speed = {0.5f, -1};
  move->PropertyName = "_Glow";
  // Two seconds at a speed of 0.5 and -1 give an offset of 1 and -2. "_MainTex" must stay at zero,
  // because the movement goes to the named property.
  Frames(4, 0.5f);
  ExpectNear(material_->GetTextureOffset("_Glow"), {1, -2});
  ExpectNear(other->sharedMaterial->GetTextureOffset("_Glow"), {1, -2});  // everything on the material scrolls
  ExpectNear(material_->GetTextureOffset("_MainTex"), {0, 0});

  Engine::Time::SetTimeScale(0);
  Frames(3, 0.5f);
  ExpectNear(material_->GetTextureOffset("_Glow"), {1, -2});  // paused game time stops it
  Engine::Time::SetTimeScale(1);
  // Two more seconds add the same amount again, continuing from where the pause left the offset.
  Frames(4, 0.5f);
  ExpectNear(material_->GetTextureOffset("_Glow"), {2, -4});  // the offset grows without wrapping
}

TEST_F(UVMoveTest, AnOwnMaterialLeavesTheSharedOneAlone) {
  auto* renderer = MakeRenderer(material_);
  auto* other = MakeRenderer(material_);
  auto* move = renderer->gameObject()->AddComponent<OriUI::UVMove>();
  move->Speed = {1, 0};
  // The renderer then scrolls a material of its own: 0.5 s at speed 1 moves it by 0.5, while the
  // other renderer still shows the shared one at zero.
  move->SharedMaterial = false;
  Frames(2, 0.25f);
  ExpectNear(renderer->material()->GetTextureOffset("_MainTex"), {0.5f, 0});
  ExpectNear(other->sharedMaterial->GetTextureOffset("_MainTex"), {0, 0});
}

TEST_F(UVMoveTest, ARendererSetInTheTemplateIsUsed) {
  auto* target = MakeRenderer(material_);
  auto* move = Engine::GameObject::Create("driver")->AddComponent<OriUI::UVMove>();
  // The driver object has no renderer of its own, so the movement can reach the material only
  // through this field.
  move->Renderer = target;
  move->Speed = {0, 2};
  Frames(1, 0.25f);
  ExpectNear(material_->GetTextureOffset("_MainTex"), {0, 0.5f});

  // Without any renderer it does nothing, and does not fail.
  auto* lonely = Engine::GameObject::Create("lonely")->AddComponent<OriUI::UVMove>();
  lonely->Speed = {1, 1};
  Frames(1);
  // The offset stays at zero as well, so time does not add up while there is nothing to move.
  ExpectNear(lonely->Offset(), {0, 0});
}

}  // namespace
