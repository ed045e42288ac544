/*
 * Runs numbered tasks on short-lived threads and calls clean-up functions when a thread's scope
 * ends. Each worker holds a ThreadScope around its tasks, so what they registered is released
 * before the thread is joined.
 */
#include "base/threads.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <utility>

namespace zunvex {
namespace {

thread_local ThreadScope* current_scope = nullptr;

}  // namespace

ThreadScope::ThreadScope() : _outer(std::exchange(current_scope, this)) {}

ThreadScope::~ThreadScope() {
    // Restored first, so that a release calling at_end cannot grow the list being walked.
    current_scope = _outer;
    for (const auto& release : _releases) {
        release();
    }
}

void ThreadScope::at_end(std::function<void()> release) {
    if (current_scope != nullptr) {
        current_scope->_releases.push_back(std::move(release));
    }
}

void run_in_pool(std::size_t count, std::size_t workers,
                 const std::function<void(std::size_t)>& task) {
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> failed = false;
    std::exception_ptr first_failure;
    const auto work = [&] {
        const ThreadScope scope;
        try {
            // The increment gives each index to one worker only.
            for (std::size_t index = 0; !failed && (index = next++) < count;) {
                task(index);
            }
        } catch (...) {
            // Only the first thrower writes `first_failure`, which is read after the join and so
            // needs no lock.
            if (!failed.exchange(true)) {
                first_failure = std::current_exception();
            }
        }
    };
    {
        // Leaving this block joins the threads.
        std::vector<std::jthread> threads;
        while (threads.size() < std::min(count, workers)) {
            threads.emplace_back(work);
        }
    }
    if (first_failure) {
        std::rethrow_exception(first_failure);
    }
}

}  // namespace zunvex
