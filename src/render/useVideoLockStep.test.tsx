import { render } from '@testing-library/react';
import { useRef } from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { useVideoLockStep } from './useVideoLockStep';
import { sharedNow } from './videoClock';

function Player({ clock }: { clock: { zeroAt: number; pausedAt: number | null } }) {
  const video = useRef<HTMLVideoElement>(null);
  useVideoLockStep(video, clock);
  return <video ref={video} />;
}

/** A 10 s video whose jump to 2 s never finishes, as WebKitGTK's player now and then does. */
function stuckVideo(element: HTMLVideoElement): number[] {
  const seeks: number[] = [];
  Object.defineProperties(element, {
    readyState: { value: 2 },
    duration: { value: 10 },
    seeking: { value: true },
    currentTime: { get: () => 2, set: (to: number) => seeks.push(to) },
  });
  return seeks;
}

afterEach(() => vi.useRealTimers());

describe('lock-step of a player whose jump never finishes', () => {
  it('leaves a jump under way alone, then makes it again on the clock', () => {
    vi.useFakeTimers();
    const clock = { zeroAt: sharedNow() - 3_000, pausedAt: null };
    const { container, rerender } = render(<Player clock={{ ...clock, zeroAt: clock.zeroAt + 1 }} />);
    const seeks = stuckVideo(container.querySelector('video')!);
    rerender(<Player clock={clock} />);  // checked again, now on the stuck element

    vi.advanceTimersByTime(1_000);
    expect(seeks).toEqual([]);
    vi.advanceTimersByTime(750);
    expect(seeks).toHaveLength(1);
    expect(seeks[0]).toBeCloseTo(4.5, 1);  // 3 s in when the clock began, 1.5 s later
  });
});
