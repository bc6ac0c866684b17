#pragma once
namespace OriUI {

// Lets templates and scenes carry UIDepth, AutoTextSize, UIFontDirty,
// DontDestroyThis and the KezUtility components (idempotent).
void RegisterUiUtilComponents();

}  // namespace OriUI
