#pragma once
// A frame-rate readout in the screen's top-left corner: green from 30
// frames per second, red below.
#include "engine/ui/GUI.h"

namespace KezUtility {

class ShowFPS : public Engine::GUIBehaviour {
 public:
  int fontSize = 16;           // at a screen 640 pixels high
  float updateInterval = 0.1f;  // seconds between measurements

  float Fps() const { return fps; }
  void OnGUI() override;

 protected:
  void Start() override;
  void Update() override;

 private:
  float lastInterval = 0;
  int frames = 0;
  float fps = 0;
  Engine::GUIStyle style;
};

}  // namespace KezUtility
