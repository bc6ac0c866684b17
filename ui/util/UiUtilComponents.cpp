#include "ui/util/UiUtilComponents.h"

#include "engine/ComponentFactory.h"
#include "ui/util/AutoDestroy.h"
#include "ui/util/AutoTextSize.h"
#include "ui/util/CameraLayerCull.h"
#include "ui/util/CommonPlayerSetting.h"
#include "ui/util/DestroyOnCreate.h"
#include "ui/util/DontDestroyThis.h"
#include "ui/util/LoadTemplateOnCreate.h"
#include "ui/util/Pool.h"
#include "ui/util/ShowFPS.h"
#include "ui/util/StaticBatchThis.h"
#include "ui/util/UIDepth.h"
#include "ui/util/UIFontDirty.h"

namespace OriUI {

namespace {
using namespace KezUtility;

std::vector<LayerCullData> ReadLayerCull(const Engine::SettingSource& list) {
  std::vector<LayerCullData> entries;
  for (size_t i = 0; i < list.Count(); ++i) {
    const Engine::SettingSource entry = list.At(i);
    entries.push_back({entry.Field("Layer").ReadInt(), entry.Field("Distance").ReadInt()});
  }
  return entries;
}

void RegisterKezUtilityComponents() {
  Engine::ComponentFactory::Register<Pool<>>("KezUtility.Pool")
      .Setting("_asParentWhenSpawn", &Pool<>::_asParentWhenSpawn)
      .Setting("_asParentAfterDespawn", &Pool<>::_asParentAfterDespawn);
  Engine::ComponentFactory::Register<AutoDestroy>("KezUtility.AutoDestroy")
      .Setting("delay", &AutoDestroy::delay)
      .Setting("ignoreTimeScale", &AutoDestroy::ignoreTimeScale);
  Engine::ComponentFactory::Register<CameraLayerCull>("KezUtility.CameraLayerCull")
      .Setting<Engine::SettingSource>("LayerCull", [](CameraLayerCull& c, const Engine::SettingSource& s) {
        c.LayerCull = ReadLayerCull(s);
      });
  Engine::ComponentFactory::Register<CommonPlayerSetting>("KezUtility.CommonPlayerSetting")
      .Setting("targetFrameRate", &CommonPlayerSetting::targetFrameRate)
      .Setting("neverSleep", &CommonPlayerSetting::neverSleep);
  Engine::ComponentFactory::Register<DestroyOnCreate>("KezUtility.DestroyOnCreate");
  Engine::ComponentFactory::Register<LoadTemplateOnCreate>("KezUtility.LoadTemplateOnCreate")
      .Setting("templates", &LoadTemplateOnCreate::templates)
      .Setting("paths", &LoadTemplateOnCreate::paths)
      .Setting("_asParent", &LoadTemplateOnCreate::_asParent);
  Engine::ComponentFactory::Register<StaticBatchThis>("KezUtility.StaticBatchThis");
  Engine::ComponentFactory::Register<ShowFPS>("KezUtility.ShowFPS")
      .Setting("fontSize", &ShowFPS::fontSize)
      .Setting("updateInterval", &ShowFPS::updateInterval);
}
}  // namespace

void RegisterUiUtilComponents() {
  RegisterKezUtilityComponents();
  Engine::ComponentFactory::Register<UIDepth>("OriUI.UIDepth")
      .Setting("order", &UIDepth::order)
      .Setting("isUI", &UIDepth::isUI);
  Engine::ComponentFactory::Register<UI::Scripts::Misc::AutoTextSize>("UI.Scripts.Misc.AutoTextSize");
  Engine::ComponentFactory::Register<UIFontDirty>("OriUI.UIFontDirty");
  Engine::ComponentFactory::Register<DontDestroyThis>("OriUI.DontDestroyThis");
}

}  // namespace OriUI
