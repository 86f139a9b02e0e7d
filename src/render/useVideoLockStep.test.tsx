import { render } from '@testing-library/react';
import { useRef } from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { useVideoLockStep, type StandbyVideo } from './useVideoLockStep';
import { sharedNow, type BgVideoClock } from './videoClock';

const shell = vi.hoisted(() => ({ on: false }));
vi.mock('../platform/bridge', async (original) => ({ ...(await original<object>()), isShell: () => shell.on }));

function Player({ clock, standby }: { clock: BgVideoClock; standby?: StandbyVideo }) {
  const video = useRef<HTMLVideoElement>(null);
  useVideoLockStep(video, clock, standby);
  return <video ref={video} />;
}

interface FakePlayer {
  seeks: number[];
  calls: string[];
}

/** A 10 s video at `position`, seeking as `seeking` says; records jumps and pause/play. */
function fakePlayer(element: HTMLVideoElement, position: () => number, seeking = false): FakePlayer {
  const player: FakePlayer = { seeks: [], calls: [] };
  Object.defineProperties(element, {
    readyState: { value: 2 },
    paused: { value: false },
    duration: { value: 10 },
    seeking: { value: seeking },
    currentTime: { get: position, set: (to: number) => player.seeks.push(to) },
    pause: { value: () => player.calls.push('pause') },
    play: { value: () => (player.calls.push('play'), Promise.resolve()) },
  });
  return player;
}

/** Mounts a player on `clock` (first on a neighbour clock, so the hook checks the faked element at once). */
function mount(clock: BgVideoClock, position: () => number, seeking = false) {
  const view = render(<Player clock={{ ...clock, zeroAt: clock.zeroAt + 1 }} />);
  const player = fakePlayer(view.container.querySelector('video')!, position, seeking);
  view.rerender(<Player clock={clock} />);
  return { ...view, player };
}

afterEach(() => {
  vi.useRealTimers();
  shell.on = false;
});

describe('lock-step of a player whose jump never finishes', () => {
  it('leaves a jump under way alone, then makes it again on the clock', () => {
    vi.useFakeTimers();
    const { player } = mount({ zeroAt: sharedNow() - 3_000, pausedAt: null }, () => 2, true);

    vi.advanceTimersByTime(1_000);
    expect(player.seeks).toEqual([]);
    vi.advanceTimersByTime(750);
    expect(player.seeks).toHaveLength(1);
    expect(player.seeks[0]).toBeCloseTo(4.5, 1);  // 3 s in when the clock began, 1.5 s later
  });
});

describe('lock-step in the desktop program (jumps and pauses, no rate)', () => {
  it('pauses a player ahead for its lead and plays it on; a new clock mid-pause plays it at once', () => {
    shell.on = true;
    vi.useFakeTimers();
    const clock = { zeroAt: sharedNow() - 3_000, pausedAt: null };
    const { player } = mount(clock, () => 3.2);
    expect(player.calls).toEqual(['pause']);
    vi.advanceTimersByTime(150);
    expect(player.calls).toEqual(['pause']);
    vi.advanceTimersByTime(60);
    expect(player.calls).toEqual(['pause', 'play']);

    const second = mount(clock, () => 3.2 + (sharedNow() - clock.zeroAt) / 1000 - 3);
    vi.advanceTimersByTime(100);
    expect(second.player.calls).toEqual(['pause']);
    second.rerender(<Player clock={{ ...clock, zeroAt: clock.zeroAt - 500 }} />);
    expect(second.player.calls.slice(0, 2)).toEqual(['pause', 'play']);
  });

  it("loops by its own jump, made the jump's cost before its end and aimed at the clock", () => {
    shell.on = true;
    vi.useFakeTimers();
    // The clock is at 9.6 s of 10, the player 0.1 s behind: its end is 0.5 s off, less the first jump's 0.25 s.
    const zeroAt = sharedNow() - 9_600;
    const { player } = mount({ zeroAt, pausedAt: null }, () => 9.5);
    vi.advanceTimersByTime(240);
    expect(player.seeks).toEqual([]);
    vi.advanceTimersByTime(20);
    expect(player.seeks[0]).toBeCloseTo(0.1, 2);  // the clock wrapped 0.25 s after the jump, and 0.1 s more
  });

  it('hands the next loop to a waiting element as the clock wraps, and sends the one that played to wait at the start', () => {
    shell.on = true;
    vi.useFakeTimers();
    const waitingElement = document.createElement('video');
    const waiting = fakePlayer(waitingElement, () => 0);
    const standby = { element: waitingElement, swap: vi.fn() };
    const zeroAt = sharedNow() - 9_800;
    const view = render(<Player clock={{ zeroAt: zeroAt + 1, pausedAt: null }} standby={standby} />);
    const onAir = fakePlayer(view.container.querySelector('video')!, () => 9.8);
    view.rerender(<Player clock={{ zeroAt, pausedAt: null }} standby={standby} />);
    vi.advanceTimersByTime(190);
    expect(waiting.calls).toEqual([]);
    vi.advanceTimersByTime(20);
    expect(waiting.calls).toEqual(['play']);
    expect(standby.swap).toHaveBeenCalledOnce();
    expect(onAir.calls).toEqual(['pause']);
    expect(onAir.seeks).toEqual([0]);
  });

  it("a player stopped at its end (the loop's jump came too late) jumps to the clock and plays on", () => {
    shell.on = true;
    const { player, container } = mount({ zeroAt: sharedNow() - 3_000, pausedAt: null }, () => 3);
    container.querySelector('video')!.dispatchEvent(new Event('ended'));
    expect(player.seeks).toHaveLength(1);
    expect(player.seeks[0]).toBeCloseTo(3.25, 1);
    expect(player.calls).toEqual(['play']);
  });

  it('jumps a player behind past the clock, and learns from where the jump landed', () => {
    shell.on = true;
    vi.useFakeTimers();
    const zeroAt = sharedNow() - 3_000;
    const onClock = () => (sharedNow() - zeroAt) / 1000;
    let landed = 2;
    const { player } = mount({ zeroAt, pausedAt: null }, () => landed);
    expect(player.seeks).toHaveLength(1);
    const firstLead = player.seeks[0] - onClock();
    expect(firstLead).toBeGreaterThan(0.1);

    // It landed 0.7 s behind the clock (a loaded machine): the next jump aims 0.7 s further on.
    landed = onClock() + 0.25 - 0.7;
    vi.advanceTimersByTime(250);
    expect(player.seeks).toHaveLength(2);
    expect(player.seeks[1] - onClock()).toBeCloseTo(firstLead + 0.7, 2);
  });
});
