#pragma once
namespace OriUI {

// Lets templates and scenes carry UIDepth, AutoTextSize, UIFontDirty and
// DontDestroyThis (idempotent).
void RegisterUiUtilComponents();

}  // namespace OriUI
