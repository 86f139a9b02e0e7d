/*
 * Runs posted tasks on a fixed set of threads, at least one, that share one mutex-guarded deque
 * and one condition variable. post appends a task and wakes one worker, and each worker takes
 * tasks from the front. The destructor sets stopping_, wakes all workers and joins them.
 */
#include "core/worker_pool.hpp"

#include <exception>

#include "core/log.hpp"

namespace hinova::host {

WorkerPool::WorkerPool(unsigned threads) {
  if (threads == 0) threads = 1;
  for (unsigned i = 0; i < threads; ++i) threads_.emplace_back([this] { run(); });
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (auto& thread : threads_) thread.join();
}

void WorkerPool::post(std::function<void()> task) {
  {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
  }
  wake_.notify_one();
}

void WorkerPool::run() {
  for (;;) {
    std::function<void()> task;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
      // A worker returns only once the queue is empty, so after stopping_ is set every queued task
      // still runs before join completes.
      if (tasks_.empty()) return;
      task = std::move(tasks_.front());
      tasks_.pop_front();
    }
    // A command that throws must not take the process down with it.
    try {
      task();
    } catch (const std::exception& error) {
      log_error("Erro inesperado em tarefa do host:", error.what());
    } catch (...) {
      log_line("Erro inesperado em tarefa do host.");
    }
  }
}

}  // namespace hinova::host
