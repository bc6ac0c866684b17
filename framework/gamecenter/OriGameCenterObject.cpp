#include "framework/gamecenter/OriGameCenterObject.h"

#include "engine/Time.h"
#include "framework/gamecenter/OriGameCenter.h"

namespace OriPlugin::OriGameCenter {

void OriGameCenterObject::Update() { OriGameCenter::Tick(Engine::Time::UnscaledDeltaTime()); }

}  // namespace OriPlugin::OriGameCenter
