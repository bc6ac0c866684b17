/*
 * Runs either a plain callback or a component method found by its registered name. The setters of
 * target and name store the pair and drop earlier results; the first use then runs Cache, which
 * looks the method up and fits the parameters to its signature. Execute calls a cached callback
 * directly, or goes through Invoke, which reads the arguments afresh for that call. Add and Remove
 * on lists rely on Equals, so entries are matched by target and method name, or by plain callback,
 * not by their parameters.
 */
#include "ui/tween/EventDelegate.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/Log.h"

namespace OriUI {
namespace {

using Engine::Reflection::ObjectRef;

ObjectRef RefOf(Engine::Object& object) { return ObjectRef::Of(object); }

// "Engine.Ui.Image" -> "Image".
std::string BareTypeName(const Engine::Component& component) {
  const std::string full = component.TypeName();
  const size_t dot = full.rfind('.');
  return dot == std::string::npos ? full : full.substr(dot + 1);
}

// Gives the name of the first parameter only, the rest by type: a method taking (int a, bool b) is
// shown with the type and name of a, then just the type of b.
std::string ExpectedText(const Engine::Reflection::MethodInfo& method) {
  const auto& parameters = method.Parameters();
  if (parameters.empty()) return "no arguments";
  std::string text = Engine::Reflection::TypeName(parameters[0].type) + " " + parameters[0].name;
  for (size_t i = 1; i < parameters.size(); ++i) text += ", " + Engine::Reflection::TypeName(parameters[i].type);
  return text;
}

// Lists the type of each parameter's obj, not the type of the value its field yields; a null slot
// or a missing obj shows as "void".
std::string ReceivedText(const std::vector<EventDelegate::ParameterPtr>& parameters) {
  if (parameters.empty()) return "no arguments";
  std::string text;
  for (const auto& parameter : parameters) {
    if (!text.empty()) text += ", ";
    text += parameter ? Engine::Reflection::TypeName(parameter->type()) : "void";
  }
  return text;
}

// The "object" key wins when present; otherwise the source is read as a component reference.
Engine::Object* ReadObjectOrComponent(const Engine::SettingSource& source) {
  if (source.IsNull()) return nullptr;
  if (source.Has("object")) return source.ReadObject();
  return source.ReadComponent();
}

// Missing keys keep the defaults: without "obj" the value is empty, without "field" the object
// itself is passed.
EventDelegate::ParameterPtr ReadParameter(const Engine::SettingSource& source) {
  auto parameter = std::make_shared<EventDelegate::Parameter>();
  if (source.Has("obj")) parameter->obj = ReadObjectOrComponent(source.Field("obj"));
  if (source.Has("field")) parameter->field = source.Field("field").ReadString();
  return parameter;
}

}  // namespace

// Parameter.

std::any EventDelegate::Parameter::value() {
  Engine::Object* object = obj.Get();
  if (!object) return {};
  const ObjectRef ref = RefOf(*object);
  // Which kind of member the name means is decided once, at the first read with a live object; the
  // value itself is read anew on each call. Changing field or obj later keeps the decision unless
  // cached is reset.
  if (!cached) {
    cached = true;
    member_ = Member::None;
    if (!field.empty() && ref) {
      // A property hides a field of the same name.
      if (ref.GetProperty(field)) member_ = Member::Property;
      else if (ref.GetField(field)) member_ = Member::Field;
    }
  }
  switch (member_) {
    case Member::Property:
      if (auto v = ref.GetProperty(field)) return *v;
      break;
    case Member::Field:
      if (auto v = ref.GetField(field)) return *v;
      break;
    case Member::None:
      break;
  }
  // An object of a class that registered nothing travels as a plain object,
  // which fits no parameter but a plain object's.
  return ref ? ref.AsArgument() : std::any(object);
}

std::type_index EventDelegate::Parameter::type() const {
  const Engine::Object* object = obj.Get();
  return object ? std::type_index(typeid(*object)) : std::type_index(typeid(void));
}

// The entry.

void EventDelegate::Forget() {
  // The binding and the parameters belong to the old target and name, so they go together.
  // Parameters must therefore be given after the target and name, as ReadList and Add do.
  mCachedCallback = {};
  mRawDelegate = false;
  mCached = false;
  mMethod = {};
  mParameters.clear();
}

void EventDelegate::SetTarget(Engine::Component* target) {
  mTarget = target;
  Forget();
}

void EventDelegate::SetMethodName(std::string methodName) {
  mMethodName = std::move(methodName);
  Forget();
}

// Looks the method up first, so that after a successful lookup there is one slot for each declared
// parameter.
const std::vector<EventDelegate::ParameterPtr>& EventDelegate::parameters() {
  if (!mCached) Cache();
  return mParameters;
}

bool EventDelegate::isValid() {
  if (!mCached) Cache();
  if (mRawDelegate && mCachedCallback) return true;
  // Tells only that a target and a name are there; a name the lookup did not find still counts as
  // valid.
  return mTarget && !mMethodName.empty();
}

bool EventDelegate::isEnabled() {
  if (!mCached) Cache();
  // A plain callback has no component that could be disabled, so it counts as enabled.
  if (mRawDelegate && mCachedCallback) return true;
  Engine::Component* target = mTarget.Get();
  return target && target->Enabled();
}

// Goes further than Forget by dropping target, name and argument slots too; oneShot stays as it
// was.
void EventDelegate::Clear() {
  mTarget = nullptr;
  mMethodName.clear();
  Forget();
  mArgs.clear();
}

// A callback with a live target is stored as a named entry, so it is looked up by name like one
// from a template. One that names a method but has no target any more leaves the entry empty.
void EventDelegate::Set(Callback callback) {
  Clear();
  if (!callback) return;
  if (Engine::Component* target = callback.Target()) {
    mTarget = target;
    mMethodName = callback.MethodName();
  } else if (!callback.NamesMethod()) {
    mCachedCallback = std::move(callback);
    mRawDelegate = true;
  }
}

void EventDelegate::Set(Engine::Component* target, std::string methodName) {
  Forget();
  mArgs.clear();
  mTarget = target;
  mMethodName = std::move(methodName);
}

void EventDelegate::Cache() {
  // Set before the early returns, so a failed lookup is logged once and not repeated at each call;
  // only Forget allows another try.
  mCached = true;
  if (mRawDelegate) return;
  Engine::Component* target = mTarget.Get();
  if (mCachedCallback && mCachedCallback.Target() == target && mCachedCallback.MethodName() == mMethodName) return;
  if (!target || mMethodName.empty()) return;
  mMethod = RefOf(*target).FindMethod(mMethodName);
  if (!mMethod) {
    Engine::Log::Error("Could not find method '" + mMethodName + "' on " + target->TypeName(), target);
    return;
  }
  if (!mMethod.method->ReturnsVoid()) {
    Engine::Log::Error(target->TypeName() + "." + mMethodName + " must have a 'void' return type.", target);
    mMethod = {};  // nothing is called that would drop a result
    return;
  }
  const auto& declared = mMethod.method->Parameters();
  // Without arguments the method is bound into a callback, which Execute calls directly and Equals
  // can compare. Parameters stored for it are dropped.
  if (declared.empty()) {
    mCachedCallback = Callback::Method(target, mMethodName, mMethod.Bind());
    mArgs.clear();
    mParameters.clear();
    return;
  }
  mCachedCallback = {};
  // A count that does not fit discards all stored parameters: with one stored and two declared,
  // both slots start empty and yield empty values.
  if (mParameters.size() != declared.size()) {
    mParameters.clear();
    for (size_t i = 0; i < declared.size(); ++i) mParameters.push_back(std::make_shared<Parameter>());
  }
  // Fills null slots, so that Invoke can read each one unchecked.
  for (size_t i = 0; i < declared.size(); ++i) {
    if (!mParameters[i]) mParameters[i] = std::make_shared<Parameter>();
    mParameters[i]->expectedType = declared[i].type;
  }
}

bool EventDelegate::Execute() {
  if (!mCached) Cache();
  // A named entry whose component is gone has nothing left to call.
  if (!mRawDelegate && !mTarget) return false;
  // Covers plain callbacks and methods without arguments; methods with arguments go on to Invoke.
  if (mCachedCallback) {
    mCachedCallback();
    return true;
  }
  if (!mMethod) return false;
  return Invoke();
}

// Returns true even when the call is refused, since a method was there to call; the refusal is
// only logged.
bool EventDelegate::Invoke() {
  if (mParameters.empty()) {
    if (auto refused = mMethod.Invoke({})) ReportRefusedCall(refused->message);
    return true;
  }
  // Reuses the argument array between calls and resizes it only when the parameter count has
  // changed.
  if (mArgs.size() != mParameters.size()) mArgs.assign(mParameters.size(), std::any());
  for (size_t i = 0; i < mParameters.size(); ++i) mArgs[i] = mParameters[i]->value();
  // Whatever happens, the array keeps no values between calls.
  struct EmptySlots {
    Engine::Reflection::Arguments& args;
    ~EmptySlots() {
      for (auto& arg : args) arg.reset();
    }
  } emptySlots{mArgs};
  if (auto refused = mMethod.Invoke(mArgs)) ReportRefusedCall(refused->message);
  return true;
}

void EventDelegate::ReportRefusedCall(const std::string& message) const {
  Engine::Component* target = mTarget.Get();
  const std::string callee = target ? target->TypeName() + "." + mMethodName : mMethodName;
  Engine::Log::Error("Error calling " + callee + ": " + message + "\n  Expected: " + ExpectedText(*mMethod.method) +
                         "\n  Received: " + ReceivedText(mParameters) + "\n",
                     target);
}

// An empty callback equals an entry that has nothing to call. Otherwise the cached callback is
// compared first, then target and method name, which also works before the lookup has run.
bool EventDelegate::Equals(const Callback& callback) {
  if (!callback) return !isValid();
  if (mCachedCallback && callback == mCachedCallback) return true;
  Engine::Component* target = callback.Target();
  return target && target == mTarget.Get() && callback.MethodName() == mMethodName;
}

// Null equals an invalid entry. For named entries parameters and oneShot are ignored, so two
// entries calling one method with different arguments are equal.
bool EventDelegate::Equals(const EventDelegate* other) {
  if (!other) return !isValid();
  // Two plain callbacks are the same entry only when they hold the same callback.
  if (mRawDelegate || other->mRawDelegate)
    return mRawDelegate == other->mRawDelegate && mCachedCallback == other->mCachedCallback;
  return mTarget.Get() == other->mTarget.Get() && mMethodName == other->mMethodName;
}

// The hash is the same for all entries, so equal entries hash alike even after target or name
// change. A hash container keyed by it puts them all in one bucket.
int32_t EventDelegate::GetHashCode() const {
  static const auto s_Hash = static_cast<int32_t>(std::hash<std::string>{}("EventDelegate"));
  return s_Hash;
}

// Gives, for example, "Image/Play" for method Play on an Engine.Ui.Image.
std::string EventDelegate::ToString() const {
  const Engine::Component* target = mTarget.Get();
  if (!target) return mRawDelegate ? "[delegate]" : "";
  return BareTypeName(*target) + "/" + (mMethodName.empty() ? "[delegate]" : mMethodName);
}

// Lists.

void EventDelegate::Execute(List* list) {
  if (!list) return;
  size_t i = 0;
  while (i < list->size()) {
    // The shared pointer keeps the entry alive if its own callback removes it from the list. The
    // list itself must outlive the calls, as it is read again after each; entries appended
    // meanwhile run in the same pass.
    const std::shared_ptr<EventDelegate> entry = (*list)[i];
    if (!entry) {
      ++i;
      continue;
    }
    entry->Execute();
    if (i >= list->size()) break;
    // When [A, B] runs and A removes itself, slot 0 now holds B, so the index stays and B runs
    // next.
    if ((*list)[i] != entry) continue;  // the entry changed the list
    // Erasing moves the next entry into this slot, so the index advances only when nothing is
    // erased. A one-shot entry goes even if it had nothing to call.
    if (entry->oneShot) list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
    else ++i;
  }
}

bool EventDelegate::IsValid(List* list) {
  if (!list) return false;
  return std::any_of(list->begin(), list->end(), [](const auto& entry) { return entry && entry->isValid(); });
}

// Replaces the whole list with one new entry and returns it.
std::shared_ptr<EventDelegate> EventDelegate::Set(List* list, Callback callback) {
  if (!list) return nullptr;
  auto entry = std::make_shared<EventDelegate>(std::move(callback));
  list->assign(1, entry);
  return entry;
}

// Stores the given entry itself, where Add would store a copy.
void EventDelegate::Set(List* list, std::shared_ptr<EventDelegate> del) {
  if (list) list->assign(1, std::move(del));
}

namespace {

void WarnNullList() { Engine::Log::Warning("Attempting to add a callback to a list that's null"); }

}  // namespace

std::shared_ptr<EventDelegate> EventDelegate::Add(List* list, Callback callback, bool oneShot) {
  if (!list) {
    WarnNullList();
    return nullptr;
  }
  // An equal entry is returned unchanged and keeps its own oneShot, whatever was passed here.
  for (const auto& entry : *list)
    if (entry && entry->Equals(callback)) return entry;
  auto entry = std::make_shared<EventDelegate>(std::move(callback));
  entry->oneShot = oneShot;
  list->push_back(entry);
  return entry;
}

// The entry must not be null: it is dereferenced before the list is checked.
void EventDelegate::Add(List* list, const std::shared_ptr<EventDelegate>& ev) { Add(list, ev, ev->oneShot); }

void EventDelegate::Add(List* list, const std::shared_ptr<EventDelegate>& ev, bool oneShot) {
  // Without a live target and a name only the cached callback can be passed on; if that is empty
  // too, an empty entry is added unless the list already has an invalid one.
  if (ev->mRawDelegate || !ev->mTarget || ev->mMethodName.empty()) {
    Add(list, ev->mCachedCallback, oneShot);
    return;
  }
  if (!list) {
    WarnNullList();
    return;
  }
  for (const auto& entry : *list)
    if (entry && entry->Equals(ev.get())) return;
  // A copy keeps later changes of target, name or oneShot on ev out of the list.
  auto copy = std::make_shared<EventDelegate>(ev->mTarget.Get(), ev->mMethodName);
  copy->oneShot = oneShot;
  copy->mParameters = ev->mParameters;  // the same Parameter objects in a new array
  list->push_back(std::move(copy));
}

// Removes the first match only; an empty callback matches the first invalid entry.
bool EventDelegate::Remove(List* list, const Callback& callback) {
  if (!list) return false;
  const auto it =
      std::find_if(list->begin(), list->end(), [&](const auto& entry) { return entry && entry->Equals(callback); });
  if (it == list->end()) return false;
  list->erase(it);
  return true;
}

bool EventDelegate::Remove(List* list, const std::shared_ptr<EventDelegate>& ev) {
  if (!list) return false;
  const auto it =
      std::find_if(list->begin(), list->end(), [&](const auto& entry) { return entry && entry->Equals(ev.get()); });
  if (it == list->end()) return false;
  list->erase(it);
  return true;
}

// Nothing is looked up while reading, so a wrong method name is logged at the entry's first use.
EventDelegate::List EventDelegate::ReadList(const Engine::SettingSource& source) {
  List list;
  if (source.IsNull()) return list;
  for (size_t i = 0; i < source.Count(); ++i) {
    const Engine::SettingSource item = source.At(i);
    Engine::Component* target = item.Has("mTarget") ? item.Field("mTarget").ReadComponent() : nullptr;
    std::string method = item.Has("mMethodName") ? item.Field("mMethodName").ReadString() : std::string();
    auto entry = std::make_shared<EventDelegate>(target, std::move(method));
    if (item.Has("oneShot")) entry->oneShot = item.Field("oneShot").ReadBool();
    if (item.Has("mParameters")) {
      const Engine::SettingSource parameters = item.Field("mParameters");
      // Added after construction, because setting target and name clears the parameters.
      for (size_t p = 0; p < parameters.Count(); ++p) entry->mParameters.push_back(ReadParameter(parameters.At(p)));
    }
    list.push_back(std::move(entry));
  }
  return list;
}

}  // namespace OriUI

