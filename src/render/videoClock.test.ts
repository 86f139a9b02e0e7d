import { describe, expect, it } from 'vitest';
import { clockOnAir, clockPaused, clockPlaying, clockPosition, clockSeeked, lockStepCorrection, loopEndDue, restoreClock } from './videoClock';

const T0 = 1_000_000;
const running = clockOnAir(T0, true);
const at = (seconds: number) => T0 + seconds * 1000;

describe('lock-step correction of a 10 s looping video', () => {
  it.each([
    ['in step', running, at(3), 3.02, { kind: 'rate', rate: 1 }],
    ['a little ahead slows down', running, at(3), 3.2, { kind: 'rate', rate: 0.95 }],
    ['a little behind speeds up', running, at(3), 2.8, { kind: 'rate', rate: 1.05 }],
    ['far ahead jumps back', running, at(3), 4, { kind: 'seek', to: 3 }],
    ['far behind jumps on', running, at(3), 1, { kind: 'seek', to: 3 }],
    ['after the wrap the clock is modulo the length', running, at(23), 3, { kind: 'rate', rate: 1 }],
    ['just past the wrap is a small gap, not a jump', running, at(19.9), 0.1, { kind: 'rate', rate: 0.95 }],
    ['just before the wrap behind the clock', running, at(20.1), 9.9, { kind: 'rate', rate: 1.05 }],
    ['held on its last frame after the clock wrapped jumps on', running, at(20.25), 10, { kind: 'seek', to: 0.25 }],
    ['at its last frame before the clock wraps waits', running, at(19.98), 10, { kind: 'rate', rate: 1 }],
    ['paused: a small gap jumps to the paused position', clockPaused(running, at(4)), at(60), 4.2, { kind: 'seek', to: 4 }],
    ['paused and in place stays', clockPaused(running, at(4)), at(60), 4, { kind: 'rate', rate: 1 }],
  ] as const)('%s', (_, clock, now, position, correction) => {
    expect(lockStepCorrection(clock, now, { position, length: 10 })).toEqual(correction);
  });

  // Where rate changes stall: wait out a lead, jump ahead by the jump's cost (0.3 s) when behind.
  const jumps = { by: 'jump', seekLatency: 0.3 } as const;
  it.each([
    ['in step', running, at(3), 3.02, { kind: 'rate', rate: 1 }],
    ['a little ahead waits for the clock', running, at(3), 3.2, { kind: 'hold', seconds: 0.2 }],
    ['a little behind jumps past the clock by the cost', running, at(3), 2.8, { kind: 'seek', to: 3.3 }],
    ['far ahead jumps back, past the clock by the cost', running, at(3), 4, { kind: 'seek', to: 3.3 }],
    ['the jump wraps round the loop', running, at(9.9), 9.5, { kind: 'seek', to: 0.2 }],
    ['held on its last frame after the clock wrapped jumps on', running, at(30.25), 10, { kind: 'seek', to: 0.55 }],
    ['paused: jumps straight to the paused position', clockPaused(running, at(4)), at(60), 4.2, { kind: 'seek', to: 4 }],
  ] as const)('jumping only: %s', (_, clock, now, position, correction) => {
    const near = Object.fromEntries(Object.entries(correction).map(([key, value]) => [key, typeof value === 'number' ? expect.closeTo(value, 9) : value]));
    expect(lockStepCorrection(clock, now, { position, length: 10 }, jumps)).toEqual(near);
  });

  it('does nothing while the length is unknown', () => {
    expect(lockStepCorrection(running, at(3), { position: 0, length: Number.NaN })).toEqual({ kind: 'rate', rate: 1 });
  });
});

describe('the move into the next loop of a player that loops by itself (cost 0.3 s, checked every 0.25 s)', () => {
  it.each([
    ['the end beyond the next check', 1, null],
    ['the end within the next check and the cost: moves the cost before the end', 0.5, 0.2],
    ['nearer the end than the cost: moves now', 0.1, 0],
    ['at the end: moves now', 0, 0],
    ['the length unknown: waits', Number.NaN, null],
  ] as const)('%s', (_, remaining, due) => {
    const answer = loopEndDue(remaining, 0.3);
    if (due === null) expect(answer).toBeNull();
    else expect(answer).toBeCloseTo(due, 9);
  });
});

describe('clock operations', () => {
  it('pause holds the position, play resumes from it, seek moves it in either state', () => {
    const paused = clockPaused(running, at(7));
    expect(clockPosition(paused, at(100))).toBe(7);
    const resumed = clockPlaying(paused, at(100));
    expect(clockPosition(resumed, at(102))).toBe(9);
    expect(clockPosition(clockSeeked(resumed, 42, at(110)), at(111))).toBe(43);
    expect(clockSeeked(paused, 2, at(200))).toEqual({ zeroAt: T0, pausedAt: 2 });
  });

  it('a video going on the air paused stands at its start', () => {
    expect(clockPosition(clockOnAir(T0, false), at(30))).toBe(0);
  });

  it.each([
    [{ zeroAt: 5, pausedAt: null }, { zeroAt: 5, pausedAt: null }],
    [{ zeroAt: 5, pausedAt: 3 }, { zeroAt: 5, pausedAt: 3 }],
    [{ zeroAt: 5, pausedAt: -1 }, { zeroAt: 5, pausedAt: null }],
    [{ zeroAt: 'x' }, null],
    [null, null],
  ])('restores %j as %j', (value, restored) => {
    expect(restoreClock(value)).toEqual(restored);
  });
});
