/*
 * Sorts a game's events into what can be asked about later: the latest texts, the failures, a
 * count of levels, and two collections of notes, sounds and feats. Receive fills them and then
 * passes the event on, while Has and All search both collections, so a caller need not know which
 * one keeps a kind.
 */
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
  switch (kind) {
    case kInfo:
      info = subject;
      break;
    case kImportant:
      important = subject;
      break;
    case kBalloon:
      balloon = subject;
      break;
    case kBalloonRemoved:
      balloon.clear();
      break;
    case kStageComplete:
      balloon.clear();
      feats_.emplace(kind, subject);
      break;
    case kAward:
    case kGameComplete:
      feats_.emplace(kind, subject);
      break;
    case kFailure:
      failures.emplace_back(subject);
      break;
    case kLevel:
      ++levelsEntered;
      break;
    case kSample:
    case kTrack:
      sounds_.emplace(kind, subject);
      break;
    default:
      break;
  }
  // Comes after the noting, so an observer that asks the memory finds this event already in it.
  // Kinds that are not noted above are passed on as well.
  if (observer_ && !quiet) observer_(pEvent);
}

}  // namespace qv::console
