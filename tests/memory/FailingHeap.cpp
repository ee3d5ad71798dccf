#include "memory/FailingHeap.h"

namespace {

FailingHeap* active = nullptr;

}  // namespace

FailingHeap::FailingHeap(int granted, Duration duration) : left_(granted), duration_(duration) {
  installHooks();
  active = this;
}

FailingHeap::~FailingHeap() { active = nullptr; }

// The loader allocates before the sanitizer is ready for instrumented code.
[[gnu::no_sanitize_address]] bool FailingHeap::refuses(Kind kind) {
  if (!active) return false;
  if (active->hasFailed()) return active->duration_ == Duration::kForGood;
  active->failedKind_ = kind;
  return active->left_-- == 0;
}
