#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Something that finishes later (a scene load, an asset read, work on a worker
// thread). Completion and its callbacks always happen on the main thread.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    bool isDone() const { return done_; }
    bool failed() const { return failed_; }
    const std::string& error() const { return error_; }
    float progress() const { return done_ ? 1.0f : progress_; }

    // Runs `callback` when the operation completes (at once if it has).
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

    void SetProgress(float progress) { progress_ = progress; }
    void Complete();
    void Fail(std::string error);

private:
    void Finish();

    bool done_ = false;
    bool failed_ = false;
    float progress_ = 0;
    std::string error_;
    std::vector<std::function<void(AsyncOperation&)>> callbacks_;
};

// An operation that produces a value.
template <class T>
class AsyncResult : public AsyncOperation {
public:
    void Resolve(T value) {
        value_ = std::move(value);
        Complete();
    }
    // The value, once completed without failure.
    const std::optional<T>& value() const { return value_; }

private:
    std::optional<T> value_;
};

}  // namespace engine
