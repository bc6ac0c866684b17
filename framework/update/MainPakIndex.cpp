#include "framework/update/MainPakIndex.h"

namespace OriPlugin::Update {

MainPakIndex::MainPakIndex(int32_t versionCode, const Data::Json::JToken& node)
    : Version(node["Version"].OptInt(versionCode)), URL(node["URL"].OptString("")), Info(node["Info"].OptString("")) {}

}  // namespace OriPlugin::Update
