#pragma once

#include <any>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/working_variables.h"

namespace qv {

class Canvas;
class LevelObject;

template <class Signature>
struct Operation;

struct CursorInfo {
  bool show = true;
  std::string_view cursor;
};

struct ParticleSystemInfo {
  bool show = true;
  std::string_view system;
};

// The callbacks of one behaviour. After start-up none of them is null and none changes.
class BehaviourTable {
 public:
  explicit BehaviourTable(WorkingVariables& pLibraryWorking) : libraryWorking(pLibraryWorking) {}

  // Once, when the object comes into play: on the first entry to its level, or when it is spawned.
  void (*OnInit)(LevelObject& pObj) = nullptr;
  // After a saved game has been loaded, and before one is saved.
  void (*OnLoad)(LevelObject& pObj) = nullptr;
  void (*OnSave)(LevelObject& pObj) = nullptr;
  // Each time the object's level is entered, also after a load, and left. Carried objects get both for every level.
  void (*OnLevelLoad)(LevelObject& pObj) = nullptr;
  void (*OnLevelExit)(LevelObject& pObj) = nullptr;
  // Never called by the engine: the object that accepts a held one tells it so. An object that uses itself up passes
  // null.
  void (*OnUse)(LevelObject& pObj, LevelObject* pActingObj) = nullptr;
  // Once per tick, for the shown level's objects and the carried ones.
  void (*OnUpdate)(LevelObject& pObj) = nullptr;
  // `pName` and `pActorObj` are the held object, "" and null for a bare click. False passes the click on to the object
  // beneath.
  bool (*OnClick)(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int pX,
                  int pY) = nullptr;
  void (*OnDraw)(LevelObject& pObj, Canvas& pG) = nullptr;
  // When the object is taken onto the pointer, and let go.
  void (*OnMoused)(LevelObject& pObj) = nullptr;
  void (*OnUnMoused)(LevelObject& pObj) = nullptr;
  void (*OnMouseEnter)(LevelObject& pObj) = nullptr;
  void (*OnMouseLeave)(LevelObject& pObj) = nullptr;
  // On every tick while the pointer is over the polygon. `pName` is the held object's name, or "".
  CursorInfo (*GetCursorInfo)(LevelObject& pObj, int pPolyNum, std::string_view pName) = nullptr;
  ParticleSystemInfo (*GetParticleSystemInfo)(LevelObject& pObj, int pPolyNum, std::string_view pName) = nullptr;

  WorkingVariables working;          // this behaviour's
  WorkingVariables& libraryWorking;  // the common library's, which all behaviours share

  // Adds one of the behaviour's own operations, or replaces it.
  template <class Signature>
  void Offer(const Operation<Signature>& pOperation, std::type_identity_t<Signature>* pFunction) {
    operations_.insert(operations_.begin(), {pOperation.name, pFunction});
  }

  // Null when the behaviour does not offer it.
  template <class Signature>
  Signature* Find(const Operation<Signature>& pOperation) const {
    for (const auto& [name, function] : operations_) {
      if (name != pOperation.name) continue;
      if (const auto* typed = std::any_cast<Signature*>(&function)) return *typed;
    }
    return nullptr;
  }

 private:
  struct OwnOperation {
    std::string_view name;
    std::any function;
  };
  std::vector<OwnOperation> operations_;
};

}  // namespace qv
