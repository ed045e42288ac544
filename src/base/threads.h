#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace zunvex {

/// Stands at the top of a thread's body and, when it ends, frees what the thread kept in any
/// PerThread; those must outlive it.
///
/// thread_local objects would be destroyed only after the thread has reported its end, racing with
/// the program's exit, and on Windows under the loader lock.
class ThreadScope {
public:
    ThreadScope();
    ~ThreadScope();
    ThreadScope(const ThreadScope&) = delete;
    ThreadScope& operator=(const ThreadScope&) = delete;

    /// Runs `release` when the calling thread's scope ends; never, when it has none.
    static void at_end(std::function<void()> release);

private:
    ThreadScope* _outer;
    std::vector<std::function<void()>> _releases;
};

/// One T for each thread that asks. It lives until that thread's ThreadScope ends, or else as long
/// as this object.
template <typename T>
class PerThread {
public:
    /// The calling thread's T, constructed from `arguments` on its first call.
    template <typename... Arguments>
    T& get(const Arguments&... arguments) {
        const std::scoped_lock lock(_mutex);
        const auto [entry, created] = _values.try_emplace(std::this_thread::get_id(), arguments...);
        if (created) {
            ThreadScope::at_end([this] { release(); });
        }
        return entry->second;
    }

private:
    void release() {
        const std::scoped_lock lock(_mutex);
        _values.erase(std::this_thread::get_id());
    }

    std::mutex _mutex;
    std::map<std::thread::id, T> _values;
};

/// Runs task(0) to task(count - 1), starting them in this order, on at most `workers` new threads.
/// After the first failure no further task starts; the running ones are waited for, and that first
/// failure is thrown. No thread outlives the call.
void run_in_pool(std::size_t count, std::size_t workers,
                 const std::function<void(std::size_t)>& task);

}  // namespace zunvex
