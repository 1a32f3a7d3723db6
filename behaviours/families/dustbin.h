#pragma once

// A bin for carried objects that are no longer needed. It takes those named by "KeyObject1", "KeyObject2" and so on.

#include <string_view>

#include "behaviours/common/common.h"

namespace qv {

struct Dustbin {
  int listLength;
  std::string_view suffixKey;         // of the words that follow the name of what was thrown away
  std::string_view namelessKey = {};  // of the text for an object without "ObjectName"; "" for none

  // A held object is used up if it is listed, and else handed back with "InfoStr2". Every text shows for "InfoTime1".
  bool OnClick(LevelObject& pBin, std::string_view pName, LevelObject* pActorObj, int pPolyNum) const;
};

}  // namespace qv
