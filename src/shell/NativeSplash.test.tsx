import { act, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { CURRENT_APP_VERSION } from '../lib/versionCheck';
import { FRAME_FALLBACK_MS } from '../platform/frames';
import { NativeSplash } from './NativeSplash';

// Animation frames are run by hand, one at a time, to see exactly when the window is shown.
let frames: FrameRequestCallback[] = [];
const runFrame = () => act(() => frames.splice(0).forEach((frame) => frame(0)));

describe('splash page', () => {
  beforeEach(() => {
    frames = [];
    vi.stubGlobal('requestAnimationFrame', (cb: FrameRequestCallback) => frames.push(cb));
    vi.stubGlobal('cancelAnimationFrame', () => {});
  });
  afterEach(() => {
    vi.unstubAllGlobals();
    vi.restoreAllMocks();
    delete window.__HINOVA__;
  });

  it('shows its own window on the second frame after its first render', async () => {
    const call = vi.fn(() => Promise.resolve(null));
    window.__HINOVA__ = { windowLabel: 'splashscreen', invoke: vi.fn(), call, listen: vi.fn() };
    render(<NativeSplash />);
    expect(screen.getByText(`v${CURRENT_APP_VERSION}`)).toBeTruthy();
    await runFrame();
    expect(call).not.toHaveBeenCalled();
    await runFrame();
    expect(call).toHaveBeenCalledExactlyOnceWith('window', 'show', undefined);
  });

  it('warns when the window cannot be shown', async () => {
    const failure = new Error('janela não encontrada');
    window.__HINOVA__ = { windowLabel: 'splashscreen', invoke: vi.fn(), call: vi.fn(() => Promise.reject(failure)), listen: vi.fn() };
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    render(<NativeSplash />);
    await runFrame();
    await runFrame();
    expect(warn).toHaveBeenCalledWith('Não foi possível exibir janela splash:', failure);
  });

  it('still shows a hidden window, which gets no animation frames, once the frame timers ran out', async () => {
    // Only the timers are faked: the stubbed animation frames never run, as in a hidden window.
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
    try {
      const call = vi.fn(() => Promise.resolve(null));
      window.__HINOVA__ = { windowLabel: 'splashscreen', invoke: vi.fn(), call, listen: vi.fn() };
      render(<NativeSplash />);
      await act(() => vi.advanceTimersByTime(FRAME_FALLBACK_MS));
      expect(call).not.toHaveBeenCalled();
      await act(() => vi.advanceTimersByTime(FRAME_FALLBACK_MS));
      expect(call).toHaveBeenCalledExactlyOnceWith('window', 'show', undefined);
    } finally {
      vi.useRealTimers();
    }
  });

  it('asks for no frames outside the shell', () => {
    render(<NativeSplash />);
    expect(frames).toHaveLength(0);
  });
});
