#include "console/memory.h"

#include <algorithm>

namespace qv::console {

bool Memory::Has(host::EventKind pKind, std::string_view pSubject) const {
  const auto matches = [&](const auto& pNote) { return pNote.first == pKind && pNote.second == pSubject; };
  return std::any_of(sounds_.begin(), sounds_.end(), matches) || std::any_of(feats_.begin(), feats_.end(), matches);
}

std::vector<std::string> Memory::All(host::EventKind pKind) const {
  std::vector<std::string> subjects;
  for (const Notes* notes : {&sounds_, &feats_}) {
    for (const auto& [kind, subject] : *notes) {
      if (kind == pKind) subjects.push_back(subject);
    }
  }
  return subjects;
}

void Memory::Receive(const host::Event& pEvent) {
  using enum host::EventKind;
  const auto& [kind, subject, detail] = pEvent;
  if (kind == kInfo) info = subject;
  if (kind == kImportant) important = subject;
  if (kind == kBalloon) balloon = subject;
  if (kind == kBalloonRemoved || kind == kStageComplete) balloon.clear();
  if (kind == kFailure) failures.emplace_back(subject);
  if (kind == kLevel) ++levelsEntered;
  if (kind == kSample || kind == kTrack) sounds_.emplace(kind, subject);
  if (kind == kAward || kind == kStageComplete || kind == kGameComplete) feats_.emplace(kind, subject);
  if (observer_ && !quiet) observer_(pEvent);
}

}  // namespace qv::console
