import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { SessionCheckAnswer } from '../../data/sessionCheck';
import { startSplashHandover, type OverlayPhase } from './splashHandover';

// Runs a hand-over on fake timers and records, in ms since mount, when each thing happened.
function runHandover(opts: {
  sessionAfterMs: number;
  sessionFails?: boolean;
  inShell: boolean;
  closeFails?: boolean;
  closeTakesMs?: number;
}) {
  const start = Date.now();
  const at = () => Date.now() - start;
  const events: Array<[string, number]> = [];
  const checkSession = () =>
    new Promise<SessionCheckAnswer>((resolve, reject) =>
      setTimeout(
        () => (opts.sessionFails ? reject(new Error('rede fora')) : resolve({ session: { user: { id: 'u1', email: null } } })),
        opts.sessionAfterMs,
      ),
    );
  const closeSplash = vi.fn(
    () =>
      new Promise<null>((resolve, reject) => {
        events.push(['close_splashscreen', at()]);
        const answer = () => (opts.closeFails ? reject(new Error('janela sumiu')) : resolve(null));
        if (opts.closeTakesMs) setTimeout(answer, opts.closeTakesMs);
        else answer();
      }),
  );
  const handover = startSplashHandover({
    checkSession,
    closeSplash: opts.inShell ? closeSplash : null,
    onSessionAnswer: (answer) => events.push([`session:${answer.session ? 'yes' : 'none'}`, at()]),
    onOverlayPhase: (phase: OverlayPhase) => events.push([phase, at()]),
  });
  return { events, closeSplash, handover };
}

describe('splash hand-over', () => {
  beforeEach(() => {
    vi.useFakeTimers();
    vi.spyOn(console, 'warn').mockImplementation(() => {});
    vi.spyOn(console, 'error').mockImplementation(() => {});
  });
  afterEach(() => {
    vi.useRealTimers();
    vi.restoreAllMocks();
  });

  it.each([
    {
      name: 'a quick session answer waits for the 3 s minimum',
      run: { sessionAfterMs: 200, inShell: true },
      expected: [['visible', 100], ['session:yes', 200], ['close_splashscreen', 3000], ['exiting', 3000], ['removed', 3650]],
    },
    {
      name: 'a slow session answer closes the splash right after it arrives',
      run: { sessionAfterMs: 5000, inShell: true },
      expected: [['visible', 100], ['session:yes', 5000], ['close_splashscreen', 5000], ['exiting', 5000], ['removed', 5650]],
    },
    {
      name: 'the overlay exits only once the host has answered the close',
      run: { sessionAfterMs: 200, inShell: true, closeTakesMs: 40 },
      expected: [['visible', 100], ['session:yes', 200], ['close_splashscreen', 3000], ['exiting', 3040], ['removed', 3690]],
    },
    {
      name: 'a failing close still lets the overlay exit',
      run: { sessionAfterMs: 200, inShell: true, closeFails: true },
      expected: [['visible', 100], ['session:yes', 200], ['close_splashscreen', 3000], ['exiting', 3000], ['removed', 3650]],
    },
    {
      name: 'outside the shell nothing is invoked and the overlay still exits',
      run: { sessionAfterMs: 200, inShell: false },
      expected: [['visible', 100], ['session:yes', 200], ['exiting', 3000], ['removed', 3650]],
    },
    {
      name: 'a failing session check counts as "no session" and does not block the start',
      run: { sessionAfterMs: 1000, inShell: true, sessionFails: true },
      expected: [['visible', 100], ['session:none', 1000], ['close_splashscreen', 3000], ['exiting', 3000], ['removed', 3650]],
    },
  ])('$name', async ({ run, expected }) => {
    const { events, closeSplash } = runHandover(run);
    await vi.advanceTimersByTimeAsync(10_000);
    expect(events).toEqual(expected);
    expect(closeSplash).toHaveBeenCalledTimes(run.inShell ? 1 : 0);
  });

  it('logs the failed close and the failed session check in Portuguese', async () => {
    runHandover({ sessionAfterMs: 200, inShell: true, closeFails: true, sessionFails: true });
    await vi.advanceTimersByTimeAsync(10_000);
    expect(console.warn).toHaveBeenCalledWith('Não foi possível fechar splash screen nativa:', expect.any(Error));
    expect(console.error).toHaveBeenCalledWith('Erro ao verificar sessão:', expect.any(Error));
  });

  it('does nothing more once disposed', async () => {
    const { events, closeSplash, handover } = runHandover({ sessionAfterMs: 200, inShell: true });
    await vi.advanceTimersByTimeAsync(150);
    handover.dispose();
    await vi.advanceTimersByTimeAsync(10_000);
    expect(events).toEqual([['visible', 100]]);
    expect(closeSplash).not.toHaveBeenCalled();
  });
});
