#pragma once

/// While it lives, allocations fail: those of `operator new` and the library's from the C heap.
class FailingHeap {
 public:
  enum class Kind { kNew, kC };
  enum class Duration { kOnce, kForGood };

  /// The first `granted` allocations succeed.
  FailingHeap(int granted, Duration duration);
  FailingHeap(const FailingHeap&) = delete;
  FailingHeap& operator=(const FailingHeap&) = delete;
  ~FailingHeap();

  bool hasFailed() const { return left_ < 0; }
  /// The heap that failed first.
  Kind failedKind() const { return failedKind_; }

  /// Asked by the hooks before each allocation.
  static bool refuses(Kind kind);

 private:
  /// Each platform has its own.
  static void installHooks();

  int left_;
  Duration duration_;
  Kind failedKind_ = Kind::kNew;
};
