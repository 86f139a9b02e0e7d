#pragma once
// A fixed set of worker threads for the host's asynchronous commands.
//
// post() may be called from any thread; tasks run in submission order per worker, in any order
// across workers. A task must not touch a window: it hands window work to the UI thread through
// the shell's dispatch(). The destructor finishes the queued tasks, then joins the workers.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace hinova::host {

class WorkerPool {
 public:
  explicit WorkerPool(unsigned threads);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  void post(std::function<void()> task);

 private:
  void run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> tasks_;  // guarded by mutex_
  bool stopping_ = false;                     // guarded by mutex_
  std::vector<std::thread> threads_;
};

}  // namespace hinova::host
