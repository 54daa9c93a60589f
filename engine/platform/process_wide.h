#pragma once
// One process-wide instance of a platform service (the store, the audio
// engine, the simple player, the ad plug-in): made by `make` on first use,
// replaceable by the launcher or a test. Main thread only.
#include <memory>

namespace eng {

template <class T>
class ProcessWide {
public:
    using Factory = std::unique_ptr<T> (*)();
    explicit constexpr ProcessWide(Factory make) : make_(make) {}

    T& get() {
        if (!instance_) instance_ = make_();
        return *instance_;
    }
    // Takes ownership; null is ignored. Returns the instance now current.
    T& set(std::unique_ptr<T> instance) {
        if (instance) instance_ = std::move(instance);
        return get();
    }

private:
    Factory make_;
    std::unique_ptr<T> instance_;
};

}  // namespace eng
