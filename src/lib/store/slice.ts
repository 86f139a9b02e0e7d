// What a slice of the application store is made of. Each subsystem folder describes its slice
// with these types and plain functions; src/app/ composes the slices into the one store and
// hands each its ports (the effects it may run: bridge calls, backend client, timers...).
// A slice never imports the store, React or the bridge, so it is tested in Node with fake
// ports.

/** The view of one slice's state that its actions get: read it, or replace it. */
export interface SliceContext<S> {
  get(): S;
  /** Replaces the slice's state with the result of a pure operation on it. */
  update(operation: (state: S) => S): void;
  /** The clock every operation that stamps time reads (injected, so tests fix it). */
  now(): number;
}

/**
 * One slice: its key in the store, its initial state and the actions that operate on it. The
 * actions are made once per store; they may be async and may call the ports they are given.
 */
export interface SliceDefinition<K extends string, S, A, P> {
  key: K;
  initial: S;
  actions(context: SliceContext<S>, ports: P): A;
}
