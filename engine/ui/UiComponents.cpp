/*
 * Fills the ComponentFactory with UI, mesh, camera, light and audio components, each under an
 * "Engine." name with the settings a template may give it. RegisterUiComponents runs four groups,
 * none of which reads what another registered. Two helper templates add the settings shared by
 * graphics and by selectables, then hand the registration back so that a type's own settings can
 * be chained on. A setting is either a pointer to a field or a lambda that takes the component and
 * the value.
 */
#include "engine/ui/UiComponents.h"

#include <string>

#include "engine/AudioSource.h"
#include "engine/ComponentFactory.h"
#include "engine/Sprite.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Mesh.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RenderSettings.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {
// Templates give a rectangle as four numbers, which fill the Rect's members in their order of
// declaration; used for uvRect and for the camera's rect.
Rect ToRect(Vector4 v) { return {v.x, v.y, v.z, v.w}; }

// T has to offer SetColor and raycastTarget. The registration is returned, not finished here, so
// the caller can go on chaining.
template <class T>
ComponentFactory::Registration<T> RegisterGraphic(const std::string& name) {
  auto r = ComponentFactory::Register<T>(name);
  // The word template is required because the type of r depends on T; without it the compiler
  // would read the < as a comparison.
  r.template Setting<Color>("color", [](T& g, Color c) { g.SetColor(c); });
  // A lambda on T& works for derived types too, while a pointer to an inherited member has the
  // type of the class that declares it, not of T.
  r.template Setting<bool>("raycastTarget", [](T& g, bool on) { g.raycastTarget = on; });
  return r;
}

// The counterpart for controls: T has to offer SetInteractable and targetGraphic.
template <class T>
ComponentFactory::Registration<T> RegisterSelectable(const std::string& name) {
  auto r = ComponentFactory::Register<T>(name);
  r.template Setting<bool>("interactable", [](T& s, bool on) { s.SetInteractable(on); });
  // Stores a plain pointer to another component, so the control does not own its target graphic.
  r.template Setting<Graphic*>("targetGraphic", [](T& s, Graphic* g) { s.targetGraphic = g; });
  return r;
}

void RegisterLayout() {
  // The quoted names are what templates write. Renaming a C++ member leaves templates working as
  // long as its string stays; changing the string breaks those that use the old one.
  ComponentFactory::Register<RectTransform>("Engine.RectTransform")
      .Setting<Vector2>("anchorMin", [](RectTransform& t, Vector2 v) { t.SetAnchorMin(v); })
      .Setting<Vector2>("anchorMax", [](RectTransform& t, Vector2 v) { t.SetAnchorMax(v); })
      .Setting<Vector2>("pivot", [](RectTransform& t, Vector2 v) { t.SetPivot(v); })
      .Setting<Vector2>("sizeDelta", [](RectTransform& t, Vector2 v) { t.SetSizeDelta(v); })
      .Setting<Vector2>("anchoredPosition", [](RectTransform& t, Vector2 v) { t.SetAnchoredPosition(v); });
  // Settings given as a member pointer leave the value type to be deduced from the field, while
  // those given as a lambda spell it out in angle brackets.
  ComponentFactory::Register<Canvas>("Engine.Canvas")
      .Setting("renderMode", &Canvas::renderMode)
      .Setting("sortingOrder", &Canvas::sortingOrder)
      .Setting("overrideSorting", &Canvas::overrideSorting)
      .Setting("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit);
  ComponentFactory::Register<CanvasScaler>("Engine.CanvasScaler")
      .Setting("referenceResolution", &CanvasScaler::referenceResolution)
      .Setting("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
  // These fields are bound without a setter, so no code of CanvasGroup runs when they are
  // assigned.
  ComponentFactory::Register<CanvasGroup>("Engine.CanvasGroup")
      .Setting("alpha", &CanvasGroup::alpha)
      .Setting("interactable", &CanvasGroup::interactable)
      .Setting("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Setting("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
  ComponentFactory::Register<LayoutElement>("Engine.LayoutElement")
      .Setting("ignoreLayout", &LayoutElement::ignoreLayout)
      .Setting("minWidth", &LayoutElement::minWidth)
      .Setting("minHeight", &LayoutElement::minHeight)
      .Setting("preferredWidth", &LayoutElement::preferredWidth)
      .Setting("preferredHeight", &LayoutElement::preferredHeight)
      .Setting("flexibleWidth", &LayoutElement::flexibleWidth)
      .Setting("flexibleHeight", &LayoutElement::flexibleHeight);
}

void RegisterGraphics() {
  // The plain graphic is registered too, with just the colour and raycast settings from the
  // helper.
  RegisterGraphic<Graphic>("Engine.Graphic");
  RegisterGraphic<Image>("Engine.Image")
      .Setting<std::shared_ptr<Sprite>>("sprite", [](Image& i, std::shared_ptr<Sprite> s) { i.SetSprite(std::move(s)); })
      .Setting<Image::Type>("type", [](Image& i, Image::Type t) { i.SetType(t); })
      .Setting<Image::FillMethod>("fillMethod", [](Image& i, Image::FillMethod m) { i.SetFillMethod(m); })
      .Setting<float>("fillAmount", [](Image& i, float a) { i.SetFillAmount(a); })
      .Setting<int>("fillOrigin", [](Image& i, int o) { i.SetFillOrigin(o); })
      .Setting<bool>("fillClockwise", [](Image& i, bool c) { i.SetFillClockwise(c); })
      .Setting("fillCenter", &Image::fillCenter);
  RegisterGraphic<RawImage>("Engine.RawImage")
      .Setting<Vector4>("uvRect", [](RawImage& i, Vector4 r) { i.SetUvRect(ToRect(r)); });
  // These go through the setters because they mark the vertices dirty; writing the fields alone
  // would leave the old glyphs on screen. A text whose template gives none of them starts at size
  // 14, upper left, with rich text on and best fit off.
  RegisterGraphic<Text>("Engine.Text")
      .Setting<std::string>("text", [](Text& t, std::string s) { t.SetText(std::move(s)); })
      .Setting<int>("fontSize", [](Text& t, int s) { t.SetFontSize(s); })
      .Setting<TextAnchor>("alignment", [](Text& t, TextAnchor a) { t.SetAlignment(a); })
      .Setting<bool>("supportRichText", [](Text& t, bool on) { t.SetSupportRichText(on); })
      .Setting<bool>("resizeTextForBestFit", [](Text& t, bool on) { t.SetResizeTextForBestFit(on); })
      .Setting<int>("resizeTextMinSize", [](Text& t, int s) { t.SetResizeTextMinSize(s); })
      .Setting<int>("resizeTextMaxSize", [](Text& t, int s) { t.SetResizeTextMaxSize(s); });
  // Registered directly rather than through RegisterGraphic, so it takes no colour or raycast
  // setting.
  ComponentFactory::Register<Mask>("Engine.Mask").Setting("showMaskGraphic", &Mask::showMaskGraphic);
}

void RegisterControls() {
  // The base type is registered by itself with the two shared settings, and so is Button, which
  // adds none of its own.
  RegisterSelectable<Selectable>("Engine.Selectable");
  RegisterSelectable<Button>("Engine.Button");
  RegisterSelectable<Toggle>("Engine.Toggle")
      .Setting<bool>("isOn", [](Toggle& t, bool on) { t.SetIsOnWithoutNotify(on); })
      .Setting<ToggleGroup*>("group", [](Toggle& t, ToggleGroup* g) { t.SetGroup(g); });
  // Not registered as a selectable, so a template cannot give it interactable or targetGraphic.
  ComponentFactory::Register<ToggleGroup>("Engine.ToggleGroup").Setting("allowSwitchOff", &ToggleGroup::allowSwitchOff);
  RegisterSelectable<Slider>("Engine.Slider")
      .Setting<float>("minValue", [](Slider& s, float v) { s.SetMinValue(v); })
      .Setting<float>("maxValue", [](Slider& s, float v) { s.SetMaxValue(v); })
      .Setting<bool>("wholeNumbers", [](Slider& s, bool on) { s.SetWholeNumbers(on); })
      .Setting<float>("value", [](Slider& s, float v) { s.SetValueWithoutNotify(v); });
  // Mixes both forms: text, limit and masking pass through setters, while the text component is
  // bound as a field.
  RegisterSelectable<InputField>("Engine.InputField")
      .Setting<std::string>("text", [](InputField& f, std::string s) { f.SetText(std::move(s)); })
      .Setting<int>("characterLimit", [](InputField& f, int n) { f.SetCharacterLimit(n); })
      .Setting<bool>("masked", [](InputField& f, bool on) { f.SetMasked(on); })
      .Setting("textComponent", &InputField::textComponent);
  // Here content and viewport are bound as fields like the plain switches; there is no lambda to
  // react to a change.
  ComponentFactory::Register<ScrollRect>("Engine.ScrollRect")
      .Setting("content", &ScrollRect::content)
      .Setting("viewport", &ScrollRect::viewport)
      .Setting("horizontal", &ScrollRect::horizontal)
      .Setting("vertical", &ScrollRect::vertical)
      .Setting("inertia", &ScrollRect::inertia)
      .Setting("decelerationRate", &ScrollRect::decelerationRate);
  ComponentFactory::Register<EventSystem>("Engine.EventSystem")
      .Setting("pixelDragThreshold", &EventSystem::pixelDragThreshold);
}

void RegisterScene() {
  ComponentFactory::Register<Camera>("Engine.Camera")
      .Setting("orthographic", &Camera::orthographic)
      .Setting("orthographicSize", &Camera::orthographicSize)
      .Setting("fieldOfView", &Camera::fieldOfView)
      .Setting("nearClipPlane", &Camera::nearClipPlane)
      .Setting("farClipPlane", &Camera::farClipPlane)
      .Setting<Vector4>("rect", [](Camera& c, Vector4 r) { c.rect = ToRect(r); })
      .Setting("depth", &Camera::depth)
      .Setting("isMainCamera", &Camera::isMainCamera);
  // Asks for the SettingSource itself instead of a finished value, and ReadMeshSetting turns it
  // into the mesh. The material of MeshRenderer below works the same way through
  // ReadMaterialSetting.
  ComponentFactory::Register<MeshFilter>("Engine.MeshFilter")
      .Setting<SettingSource>("mesh", [](MeshFilter& f, const SettingSource& s) { f.mesh = ReadMeshSetting(s); });
  ComponentFactory::Register<MeshRenderer>("Engine.MeshRenderer")
      .Setting<int>("sortingOrder", [](MeshRenderer& r, int order) { r.sortingOrder = order; })
      .Setting<SettingSource>("sharedMaterial",
                              [](MeshRenderer& r, const SettingSource& s) { r.sharedMaterial = ReadMaterialSetting(s); });
  ComponentFactory::Register<AudioSource>("Engine.AudioSource")
      .Setting<float>("volume", [](AudioSource& a, float v) { a.SetVolume(v); })
      .Setting("loop", &AudioSource::loop);
  ComponentFactory::Register<Light>("Engine.Light").Setting("color", &Light::color).Setting("intensity", &Light::intensity);
}
}  // namespace

// The one entry point. A new component belongs in one of these groups, or templates cannot name
// it.
void RegisterUiComponents() {
  RegisterLayout();
  RegisterGraphics();
  RegisterControls();
  RegisterScene();
}

}  // namespace Engine
