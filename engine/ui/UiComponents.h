#pragma once
// Makes the UI components known to templates, each under its type name
// ("Engine.Image") with the settings a template may give it. Done once at
// load wherever rectangles are linked in; calling it again registers afresh.
namespace Engine {

void RegisterUiComponents();

}  // namespace Engine
