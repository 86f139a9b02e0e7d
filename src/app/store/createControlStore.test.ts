import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { quietProjectionPorts } from '../../test/quietProjectionPorts';
import { createControlStore } from './createControlStore';

const titleBar = { readChangelogSeen: () => null, writeChangelogSeen: () => {} };

describe('application store', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it('runs a slice action through its ports once and keeps the answers in the slice', async () => {
    const checkSession = vi.fn(() => Promise.resolve({ session: { user: { id: 'u1', email: 'ana@igreja.org' } } }));
    const closeSplash = vi.fn(() => Promise.resolve());
    const store = createControlStore({ startup: { checkSession, closeSplash }, titleBar, projection: quietProjectionPorts() });
    const seen: string[] = [];
    store.subscribe((shape) => seen.push(shape.state.startup.overlayPhase));

    const stop = store.getState().actions.startup.begin();
    await vi.advanceTimersByTimeAsync(0);
    expect(checkSession).toHaveBeenCalledOnce();
    expect(store.getState().state.startup.sessionAnswer?.session?.user.id).toBe('u1');

    await vi.advanceTimersByTimeAsync(3000);
    expect(closeSplash).toHaveBeenCalledOnce();
    expect(store.getState().state.startup.overlayPhase).toBe('exiting');
    stop();
    await vi.advanceTimersByTimeAsync(1000);
    // Stopped: the overlay's removal timer no longer reaches the store.
    expect(seen.at(-1)).toBe('exiting');
  });

  it('gives every store its own state', () => {
    const ports = { startup: { checkSession: () => new Promise<never>(() => {}), closeSplash: null }, titleBar, projection: quietProjectionPorts() };
    const a = createControlStore(ports);
    const b = createControlStore(ports);
    a.getState().actions.startup.begin();
    vi.advanceTimersByTime(100);
    expect(a.getState().state.startup.overlayPhase).toBe('visible');
    expect(b.getState().state.startup.overlayPhase).toBe('entering');
  });
});
