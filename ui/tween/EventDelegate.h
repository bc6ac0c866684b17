#pragma once
// A callback entry that a screen template stores or code builds: a named
// method of a component, with arguments read from named fields or properties
// when it runs, or a plain callback. Templates may be replaced by downloaded
// patches, so names resolve only through what each class registered with the
// engine's lookup (Engine::Reflection): the few methods a template may call
// and the properties and fields it may read. Any other name is "not found".
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflection.h"
#include "engine/SettingSource.h"
#include "ui/tween/Callback.h"

namespace OriUI {

class EventDelegate {
 public:
  // One argument: the value of a field or property of obj, read at call time,
  // or obj itself when field is empty.
  class Parameter {
   public:
    Engine::Ref<Engine::Object> obj;
    std::string field;
    // The declared type of the method's matching parameter, once looked up.
    std::type_index expectedType = typeid(void);
    bool cached = false;

    Parameter() = default;
    Parameter(Engine::Object* object, std::string fieldName) : obj(object), field(std::move(fieldName)) {}

    std::any value();
    // The type of obj; void when there is none.
    std::type_index type() const;

   private:
    enum class Member { None, Property, Field };
    Member member_ = Member::None;
  };

  using ParameterPtr = std::shared_ptr<Parameter>;
  using List = std::vector<std::shared_ptr<EventDelegate>>;

  EventDelegate() = default;
  explicit EventDelegate(Callback callback) { Set(std::move(callback)); }
  EventDelegate(Engine::Component* target, std::string methodName) { Set(target, std::move(methodName)); }

  bool oneShot = false;

  Engine::Component* target() const { return mTarget.Get(); }
  void SetTarget(Engine::Component* target);
  const std::string& methodName() const { return mMethodName; }
  void SetMethodName(std::string methodName);
  const std::vector<ParameterPtr>& parameters();
  // Template parameters; the lookup may replace them when they do not fit.
  void SetParameters(std::vector<ParameterPtr> parameters) { mParameters = std::move(parameters); }
  bool isValid();
  bool isEnabled();

  void Set(Callback callback);
  void Set(Engine::Component* target, std::string methodName);
  void Clear();
  // Runs the entry; false when there is nothing to call.
  bool Execute();

  bool Equals(const Callback& callback);
  bool Equals(const EventDelegate* other);
  int32_t GetHashCode() const;
  std::string ToString() const;

  // On lists; a list that is none does nothing, or logs where it is told.
  static void Execute(List* list);
  static bool IsValid(List* list);
  static std::shared_ptr<EventDelegate> Set(List* list, Callback callback);
  static void Set(List* list, std::shared_ptr<EventDelegate> del);
  static std::shared_ptr<EventDelegate> Add(List* list, Callback callback, bool oneShot = false);
  static void Add(List* list, const std::shared_ptr<EventDelegate>& ev);
  static void Add(List* list, const std::shared_ptr<EventDelegate>& ev, bool oneShot);
  static bool Remove(List* list, const Callback& callback);
  static bool Remove(List* list, const std::shared_ptr<EventDelegate>& ev);

  // A list as templates give it: [{"mTarget": {"component": id}, "mMethodName": "...",
  // "oneShot": false, "mParameters": [{"obj": {"object" | "component": id}, "field": "..."}]}].
  static List ReadList(const Engine::SettingSource& source);

 private:
  void Forget();
  void Cache();
  bool Invoke();
  void ReportRefusedCall(const std::string& message) const;

  Engine::Ref<Engine::Component> mTarget;
  std::string mMethodName;
  std::vector<ParameterPtr> mParameters;
  Callback mCachedCallback;
  bool mRawDelegate = false;
  bool mCached = false;
  Engine::Reflection::BoundMethod mMethod;
  Engine::Reflection::Arguments mArgs;
};

}  // namespace OriUI
