#pragma once
#include <deque>
#include <functional>
#include <vector>

#include "engine/rng.h"

namespace tresmont::testing {

// Answers draws from a script, in order. When the script runs out it answers with the
// fallback (0 unless set), so a test states only the draws it cares about. Every draw's
// bound is recorded so a test can check which draws the code made.
class ScriptedRng final : public Rng {
public:
    ScriptedRng() = default;
    explicit ScriptedRng(std::vector<int32_t> script) : script_(script.begin(), script.end()) {}

    int32_t Random(int32_t n) override;

    void Push(int32_t value) { script_.push_back(value); }
    void SetFallback(std::function<int32_t(int32_t)> f) { fallback_ = std::move(f); }
    const std::vector<int32_t>& Bounds() const { return bounds_; }
    size_t Remaining() const { return script_.size(); }

private:
    std::deque<int32_t> script_;
    std::vector<int32_t> bounds_;
    std::function<int32_t(int32_t)> fallback_;
};

}  // namespace tresmont::testing
