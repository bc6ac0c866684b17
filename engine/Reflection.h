#pragma once
// Run-time lookup by name: a small registry, filled by the classes themselves,
// of the methods that templates, the screen stack's typed show hook and the
// remote-call router may call, and of the properties and fields that template
// callbacks read. Only what a class registers can be reached.
//
// Registration, next to the class (in its own .cpp, so that it is linked
// whenever the class is):
//
//   static const bool registered = [] {
//     Engine::Reflection::Class<MainBoard>("OriUI.MainBoard")
//         .Base<UIBehaviour>()
//         .Method("OnUIShowArgs", &MainBoard::OnUIShowArgs, {"info", "seat"})
//         .Method("onRefuse", &MainBoard::onRefuse).Mark("RPCInvoke")
//         .Property("Count", &MainBoard::Count)
//         .Field("deskInfo", &MainBoard::deskInfo);
//     return true;
//   }();
//
// Calls: ObjectRef::Of(object) takes the object's dynamic class when it is
// registered (so a screen is reached through a base pointer), FindMethod looks
// the name up on that class and then its bases, and Invoke spreads a vector
// of std::any over the parameters.
//
// Argument kinds: an argument fits a parameter when it holds exactly the
// parameter's type (after dropping const and reference; texts travel as
// std::string). A pointer parameter also takes an empty std::any or nullptr,
// and a pointer to a registered class derived from the pointee. Arguments
// that do not fit (count or kind) refuse the call with an ArgumentMismatch
// before the method runs; an exception thrown by the method itself passes
// through unchanged, so the two never mix.
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace Engine::Reflection {

using Arguments = std::vector<std::any>;

// Why a call was refused: the arguments do not fit the method's parameters.
struct ArgumentMismatch {
  std::string message;
};

struct ParameterInfo {
  std::type_index type;                    // without const and reference
  std::optional<std::type_index> pointee;  // for pointers: the pointed-to type, without const
  std::string name;                        // empty unless registered
};

// A readable name: the registered name of a class (also for pointers to
// it), "string" for std::string, else the compiler's name of the type.
std::string TypeName(std::type_index type);

class MethodInfo {
 public:
  using Invoker = std::function<void(void* self, const Arguments& args)>;

  MethodInfo(std::string name, std::vector<ParameterInfo> parameters, bool returnsVoid, Invoker invoke)
      : name_(std::move(name)), parameters_(std::move(parameters)), returnsVoid_(returnsVoid),
        invoke_(std::move(invoke)) {}

  const std::string& Name() const { return name_; }
  const std::vector<ParameterInfo>& Parameters() const { return parameters_; }
  // A method with a result may be registered; calls drop the result.
  bool ReturnsVoid() const { return returnsVoid_; }
  bool HasMark(std::string_view mark) const;
  void AddMark(std::string mark) { marks_.push_back(std::move(mark)); }

  // None when the arguments fit.
  std::optional<ArgumentMismatch> Check(const Arguments& args) const;
  // self is the object as its registered class. Refuses arguments that do
  // not fit without running the method; the method's exceptions propagate.
  std::optional<ArgumentMismatch> Invoke(void* self, const Arguments& args) const;

 private:
  std::string name_;
  std::vector<ParameterInfo> parameters_;
  bool returnsVoid_;
  Invoker invoke_;
  std::vector<std::string> marks_;
};

// A readable property (a getter) or field.
struct MemberInfo {
  std::string name;
  std::type_index type;
  std::function<std::any(void* self)> get;
};

class ClassInfo {
 public:
  struct BaseLink {
    std::type_index type;
    void* (*toBase)(void* self);  // the object as that base
  };

  ClassInfo(std::string name, std::type_index type) : name_(std::move(name)), type_(type) {}

  // As registered, with its namespace ("OriUI.MainBoard").
  const std::string& Name() const { return name_; }
  // Without the namespace ("MainBoard").
  std::string_view BareName() const;
  std::type_index Type() const { return type_; }
  const std::vector<BaseLink>& Bases() const { return bases_; }
  const std::vector<MethodInfo>& Methods() const { return methods_; }
  // The object, given as this class, as an argument of a pointer parameter.
  std::any PointerTo(void* self) const { return toPointer_(self); }

  // The class's own method of that name; none when it has none or several
  // (overloads), so that a lookup goes on to the base classes.
  const MethodInfo* FindOwnMethod(std::string_view name) const;
  const MemberInfo* FindOwnProperty(std::string_view name) const;
  const MemberInfo* FindOwnField(std::string_view name) const;

 private:
  template <class C>
  friend class Class;

  std::string name_;
  std::type_index type_;
  std::any (*toPointer_)(void* self) = nullptr;
  std::vector<BaseLink> bases_;
  std::vector<MethodInfo> methods_;
  std::vector<MemberInfo> properties_;
  std::vector<MemberInfo> fields_;
};

// The registered class of a C++ type, or of a registered name; none otherwise.
const ClassInfo* FindClass(std::type_index type);
const ClassInfo* FindClass(std::string_view name);

// A method found on an object, ready to call.
struct BoundMethod {
  const MethodInfo* method = nullptr;
  void* self = nullptr;

  explicit operator bool() const { return method != nullptr; }
  std::optional<ArgumentMismatch> Invoke(const Arguments& args) const { return method->Invoke(self, args); }
  // A callback calling a method without parameters; the object must outlive it.
  std::function<void()> Bind() const;
};

// An object together with its registered class.
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(const ClassInfo* cls, void* self) : class_(cls), self_(cls ? self : nullptr) {}

  // The object's dynamic class when that is registered, else its static one.
  template <class T>
  static ObjectRef Of(T& object) {
    static_assert(!std::is_const_v<T>, "methods may change the object");
    if constexpr (std::is_polymorphic_v<T>) {
      if (const ClassInfo* dynamic = FindClass(typeid(object))) return {dynamic, dynamic_cast<void*>(&object)};
    }
    return {FindClass(typeid(T)), static_cast<void*>(&object)};
  }

  explicit operator bool() const { return class_ != nullptr; }
  const ClassInfo* Class() const { return class_; }
  void* Self() const { return self_; }

  // The object's own class first, then its bases (depth first, in the order
  // registered); a class with several methods of the name is passed over.
  BoundMethod FindMethod(std::string_view name) const;
  // Every reachable method once by name, the most derived one; own class first.
  std::vector<BoundMethod> Methods() const;
  // The value of a property, else none; likewise of a field.
  std::optional<std::any> GetProperty(std::string_view name) const;
  std::optional<std::any> GetField(std::string_view name) const;
  // The object as an argument for a pointer parameter of its class or a base.
  std::any AsArgument() const { return class_ ? class_->PointerTo(self_) : std::any(); }

 private:
  const ClassInfo* class_ = nullptr;
  void* self_ = nullptr;
};

namespace Detail {

ClassInfo& Register(std::string name, std::type_index type, std::type_index pointerType,
                    void* (*fromPointer)(const std::any&));
// The address a pointer argument stands for, or none when it does not fit.
std::optional<void*> PointerArgument(const std::any& arg, const ParameterInfo& parameter);

template <class P>
ParameterInfo Parameter(std::string name) {
  using D = std::remove_cvref_t<P>;
  static_assert(!std::is_lvalue_reference_v<P> || std::is_const_v<std::remove_reference_t<P>>,
                "parameters are taken by value or const reference");
  static_assert(!std::is_rvalue_reference_v<P>, "parameters are taken by value or const reference");
  if constexpr (std::is_pointer_v<D>)
    return {typeid(D), typeid(std::remove_cv_t<std::remove_pointer_t<D>>), std::move(name)};
  else return {typeid(D), std::nullopt, std::move(name)};
}

// Arguments are checked before the call, so the conversions here succeed.
template <class P>
decltype(auto) Argument(const std::any& arg) {
  using D = std::remove_cvref_t<P>;
  if constexpr (std::is_pointer_v<D>) {
    if (arg.type() == typeid(D)) return std::any_cast<D>(arg);
    return static_cast<D>(*PointerArgument(arg, Parameter<P>({})));
  } else {
    return std::any_cast<const D&>(arg);
  }
}

template <class C, class M, class... P, size_t... I>
void Call(void* self, M method, const Arguments& args, std::index_sequence<I...>) {
  (static_cast<C*>(self)->*method)(Argument<P>(args[I])...);
}

template <class... P>
std::vector<ParameterInfo> Parameters(std::vector<std::string> names) {
  names.resize(sizeof...(P));
  [[maybe_unused]] size_t i = 0;
  return {Parameter<P>(std::move(names[i++]))...};
}

}  // namespace Detail

// Registers class C (replacing an earlier registration of it) and adds its
// members; see the top of this file.
template <class C>
class Class {
 public:
  explicit Class(std::string name)
      : info_(Detail::Register(std::move(name), typeid(C), typeid(C*),
                               [](const std::any& arg) -> void* { return std::any_cast<C*>(arg); })) {
    info_.toPointer_ = [](void* self) { return std::any(static_cast<C*>(self)); };
  }

  template <class B>
  Class& Base() {
    static_assert(std::is_base_of_v<B, C> && !std::is_same_v<B, C>);
    info_.bases_.push_back({typeid(B), [](void* self) -> void* { return static_cast<B*>(static_cast<C*>(self)); }});
    return *this;
  }

  template <class R, class O, class... P>
  Class& Method(std::string name, R (O::*method)(P...), std::vector<std::string> parameterNames = {}) {
    return AddMethod<R, P...>(std::move(name), method, std::move(parameterNames));
  }
  template <class R, class O, class... P>
  Class& Method(std::string name, R (O::*method)(P...) const, std::vector<std::string> parameterNames = {}) {
    return AddMethod<R, P...>(std::move(name), method, std::move(parameterNames));
  }

  // Marks the method added last ("RPCInvoke" for the router's handlers).
  Class& Mark(std::string mark) {
    info_.methods_.back().AddMark(std::move(mark));
    return *this;
  }

  template <class R, class O>
  Class& Property(std::string name, R (O::*getter)() const) {
    static_assert(std::is_base_of_v<O, C>);
    info_.properties_.push_back({std::move(name), typeid(std::remove_cvref_t<R>), [getter](void* self) {
                                   return std::any(std::remove_cvref_t<R>((static_cast<C*>(self)->*getter)()));
                                 }});
    return *this;
  }

  template <class V, class O>
  Class& Field(std::string name, V O::*field) {
    static_assert(std::is_base_of_v<O, C>);
    info_.fields_.push_back({std::move(name), typeid(std::remove_cv_t<V>),
                             [field](void* self) { return std::any(static_cast<C*>(self)->*field); }});
    return *this;
  }

 private:
  template <class R, class... P, class M>
  Class& AddMethod(std::string name, M method, std::vector<std::string> parameterNames) {
    info_.methods_.emplace_back(std::move(name), Detail::Parameters<P...>(std::move(parameterNames)),
                                std::is_void_v<R>, [method](void* self, const Arguments& args) {
                                  Detail::Call<C, M, P...>(self, method, args, std::index_sequence_for<P...>{});
                                });
    return *this;
  }

  ClassInfo& info_;
};

}  // namespace Engine::Reflection
