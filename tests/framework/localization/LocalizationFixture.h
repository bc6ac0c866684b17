#pragma once
// Temporary folders for the loaders, no language set, an empty text table
// and a device that reports the locale the test chooses.
#include "framework/localization/DeviceLanguage.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedDict.h"
#include "tests/framework/resources/ResourcesFixture.h"

class LocalizationTest : public ResourcesTest {
 protected:
  void SetUp() override {
    ResourcesTest::SetUp();
    using namespace OriPlugin::Localization;
    Localization::SetLanguage(LanguageEnum::unkonwn);
    LocalizedDict::Ins().UnLoad();
    DeviceLanguage::SetSource([this] { return deviceLocale_; });
  }
  void TearDown() override {
    using namespace OriPlugin::Localization;
    DeviceLanguage::SetSource(nullptr);
    LocalizedDict::Ins().UnLoad();
    Localization::OnLanguageChanged().Clear();
    Localization::SetLanguage(LanguageEnum::unkonwn);
    ResourcesTest::TearDown();
  }

  std::string deviceLocale_ = "en_US.UTF-8";
};
