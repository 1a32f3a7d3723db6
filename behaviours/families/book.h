#pragma once

// Books and notes, carried or lying in a level. The panel is handed the flag name under "BookFlag".

#include "behaviours/common/common.h"

namespace qv::book {

inline constexpr std::string_view kHandwrittenFont = "QV_FONT_HANDWRITTEN";

// The string under the key, or in casual mode the one under the easy key if that exists.
const std::string& Eased(const LevelObject& pObj, const Key& pKey, const Key& pEasyKey);

// Open "BookName", eased by "EasyBookName": page by page, or as a single text.
void Open(LevelObject& pObj);
void OpenAsNote(LevelObject& pObj);

}  // namespace qv::book
