// Hands the application store to the components of the control window. The store is composed
// in src/app/, above every subsystem folder; a folder's components still read their own slice
// through the hooks below, which know the slice by its key, so no folder imports the app.
import { createContext, useCallback, useContext, type ReactNode } from 'react';
import { useStore, type StoreApi } from 'zustand';

/** The store as components see it: slice states and slice actions, each under the slice's key. */
export interface StoreShape {
  state: object;
  actions: object;
}

const part = (record: object, key: string): unknown => (record as Record<string, unknown>)[key];

const StoreContext = createContext<StoreApi<StoreShape> | null>(null);

export function StoreProvider<S extends StoreShape>({ store, children }: { store: StoreApi<S>; children: ReactNode }) {
  // Each slice hook casts its own part back; the provider only carries the store.
  return <StoreContext.Provider value={store as unknown as StoreApi<StoreShape>}>{children}</StoreContext.Provider>;
}

function useStoreApi(): StoreApi<StoreShape> {
  const store = useContext(StoreContext);
  if (!store) throw new Error('Componente fora do StoreProvider: o estado do aplicativo não está disponível.');
  return store;
}

/**
 * Reads part of one slice's state and re-renders only when that part changes (compared with
 * Object.is, so a selector should return a value the slice keeps, not a new object).
 */
export function useSliceState<S, T>(key: string, selector: (state: S) => T): T {
  return useStore(useStoreApi(), (shape) => selector(part(shape.state, key) as S));
}

/** The actions of one slice; they never change, so reading them never re-renders. */
export function useSliceActions<A>(key: string): A {
  return part(useStoreApi().getState().actions, key) as A;
}

/** Reads one slice's current state when called, for actions that must see it but not follow it. */
export function useSliceReader<S>(key: string): () => S {
  const store = useStoreApi();
  return useCallback(() => part(store.getState().state, key) as S, [store, key]);
}
