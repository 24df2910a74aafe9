#pragma once
// Names of the engine core's types, for headers that only hold pointers or
// references to them. Include the type's own header where it is used.
#include <cstdint>

namespace Brindlo::Engine {

class Component;
class Engine;
class IInputObserver;
class ITraceSink;
class InputQueue;
class LoadContext;
class MainThreadQueue;
class Object;
class ObjectTemplate;
class PreferenceStore;
class Random;
class Resources;
class Scene;
class SceneObject;
class TypeRegistry;
struct Clock;
struct EngineOptions;
struct KeyEvent;
struct PointerEvent;
enum class Key : std::uint8_t;
struct TypeInfo;
template <class T>
class Ref;
template <class C>
class TypeBuilder;
template <class S>
class RecordFields;

}  // namespace Brindlo::Engine
