// Writes the enciphered build configuration res/ClientConfig.bytes from its
// plain JSON text, with the build's "DESKey". Offline only.
//   clientconfig [plain.json] [res folder]
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/AtomicFile.h"
#include "engine/DataFolders.h"
#include "framework/json/JObject.h"
#include "framework/security/DESUtil.h"

int main(int argc, char** argv) {
  const std::string plainFile = argc > 1 ? argv[1] : GOMOKU_CLIENTCONFIG_PLAIN;
  const std::string resFolder = argc > 2 ? argv[2] : GOMOKU_RES_FOLDER;
  std::ifstream in(plainFile);
  std::stringstream text;
  text << in.rdbuf();
  // A file that cannot be opened sets the failure state of `in`; copying through rdbuf() does not
  // change it, so bad content is left to the parse.
  if (!in || !OriPlugin::Data::Json::JObject::OptParse(text.str(), nullptr)) {
    std::fprintf(stderr, "clientconfig: %s is no JSON object\n", plainFile.c_str());
    return 1;
  }
  // The output folder doubles as the built-in resource folder, set before the encryption call.
  Engine::DataFolders::SetBuiltInResources(resFolder);
  // The parse was a check and its result is dropped: the text is sealed as it was read, keeping
  // its spacing and key order.
  const std::string sealed = OriPlugin::Security::DESUtil::DefaultEncrypt(text.str());
  const std::string target = resFolder + "/ClientConfig.bytes";
  if (!Engine::AtomicFile::Write(target, sealed)) {
    std::fprintf(stderr, "clientconfig: cannot write %s\n", target.c_str());
    return 1;
  }
  std::printf("clientconfig: wrote %s\n", target.c_str());
  return 0;
}
