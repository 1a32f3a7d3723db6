#pragma once

// Each spell needs a sheet of its own, so the hints lead through the making of one again whenever the next spell is
// due.

#include "behaviours/common/common.h"

namespace qv::s01 {

namespace op {

// Offered by the scroll tray. The second argument is the caller.
inline constexpr Operation<void(LevelObject&, LevelObject&)> ResetKeyObjectFlags{"ResetKeyObjectFlags"};

}  // namespace op

inline void RenewPaperHints(LevelObject& pCaller) {
  if (IsInBar(pCaller, "sc7_inv_paper_prepared") || IsInBar(pCaller, "sc7_inv_paper_prepared_2")) return;
  if (LevelObject* tray = pCaller.Stage().FindObject("sc7_scr_scroll_tray")) op::ResetKeyObjectFlags(*tray, pCaller);
}

}  // namespace qv::s01
