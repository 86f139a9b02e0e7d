// Writes of one record go to the backend one at a time, in the order they were asked: two
// writes in flight may be answered in any order, and the older one would win in the cloud.
// A deletion cancels the writes of its record that have not started.

export type WriteTask = () => Promise<void>;

export class WriteQueue {
  private readonly tails = new Map<string, Promise<void>>();
  private readonly generations = new Map<string, number>();

  /** Runs `task` after every earlier task of `key`; a task cancelled before it starts is skipped. */
  enqueue(key: string, task: WriteTask): Promise<void> {
    const generation = this.generations.get(key) ?? 0;
    const run = async () => {
      if ((this.generations.get(key) ?? 0) !== generation) return;
      await task();
    };
    const tail = (this.tails.get(key) ?? Promise.resolve()).then(run, run);
    this.tails.set(key, tail);
    void tail.finally(() => {
      if (this.tails.get(key) === tail) this.tails.delete(key);
    });
    return tail;
  }

  /** Drops the tasks of `key` that have not started yet. */
  cancel(key: string): void {
    this.generations.set(key, (this.generations.get(key) ?? 0) + 1);
  }

  /** Resolves when every queued write has ended. */
  async idle(): Promise<void> {
    while (this.tails.size > 0) await Promise.all([...this.tails.values()]);
  }
}
