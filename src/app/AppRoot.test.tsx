import { act, render, screen } from '@testing-library/react';
import { MotionGlobalConfig } from 'motion/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { SessionCheckAnswer } from '../data/sessionCheck';
import type { HinovaBridge } from '../platform/bridge';
import { quietProjectionPorts } from '../test/quietProjectionPorts';
import { AppRoot } from './AppRoot';

function fakeBridge(): HinovaBridge & { invoke: ReturnType<typeof vi.fn> } {
  return { windowLabel: 'main', invoke: vi.fn(() => Promise.resolve(null)), call: vi.fn(), listen: vi.fn(() => () => {}) };
}

const answerAfter = (ms: number) => () =>
  new Promise<SessionCheckAnswer>((resolve) => setTimeout(() => resolve({ session: null }), ms));

const advance = (ms: number) => act(() => vi.advanceTimersByTimeAsync(ms));

describe('control window root', () => {
  beforeEach(() => {
    MotionGlobalConfig.skipAnimations = true;
    vi.useFakeTimers();
  });
  afterEach(() => {
    vi.useRealTimers();
    delete window.__HINOVA__;
    delete window.__hinovaMountedAt;
  });

  it('draws only the overlay until the session answers, then hands over through the shell', async () => {
    const bridge = fakeBridge();
    window.__HINOVA__ = bridge;
    const mountedBefore = Date.now();
    render(<AppRoot projection={quietProjectionPorts} checkSession={answerAfter(200)} />);
    expect(window.__hinovaMountedAt).toBe(mountedBefore);
    expect(screen.getByTestId('startup-overlay').dataset.phase).toBe('entering');
    expect(screen.queryByTestId('control-workspace')).toBeNull();

    await advance(199);
    expect(screen.queryByTestId('control-workspace')).toBeNull();
    expect(screen.getByTestId('startup-overlay').dataset.phase).toBe('visible');

    await advance(1);
    expect(screen.getByTestId('control-workspace')).toBeTruthy();

    await advance(2799);
    expect(bridge.invoke).not.toHaveBeenCalled();
    await advance(1);
    expect(bridge.invoke).toHaveBeenCalledExactlyOnceWith('close_splashscreen', undefined);
    expect(screen.getByTestId('startup-overlay').dataset.phase).toBe('exiting');

    await advance(650);
    expect(screen.queryByTestId('startup-overlay')).toBeNull();
    expect(screen.getByTestId('control-workspace')).toBeTruthy();
  });

  it('outside the shell the overlay still leaves after the two conditions', async () => {
    render(<AppRoot projection={quietProjectionPorts} checkSession={answerAfter(5000)} />);
    await advance(4999);
    expect(screen.getByTestId('startup-overlay').dataset.phase).toBe('visible');
    await advance(1 + 650);
    expect(screen.queryByTestId('startup-overlay')).toBeNull();
  });
});
