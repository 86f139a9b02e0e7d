import { describe, expect, it, vi } from 'vitest';
import { FRAME_S, groupBySource, holdsToSlowest, LockStep, SETTLE_MS, startVideoLockStep, steerFollower, steering, type SteeredVideo } from './videoLockStep';

function fakeVideo(currentTime: number, { paused = false, seeking = false, playbackRate = 1 } = {}) {
  const video = {
    currentTime, playbackRate, paused, seeking, muted: false,
    play: vi.fn(() => { video.paused = false; }),
    pause: vi.fn(() => { video.paused = true; }),
  };
  return video satisfies SteeredVideo;
}

describe('steering', () => {
  it.each([
    ['leaves a follower under a frame apart at the leader rate', 10, 10 + FRAME_S / 2, false, 1, { kind: 'rate', rate: 1 }],
    ['leaves a playing follower 0.4 s behind to the shared clock, at the leader rate', 10.4, 10, false, 2, { kind: 'rate', rate: 2 }],
    ['seeks beyond half a second', 12, 10, false, 1, { kind: 'seek', time: 12 }],
    ['seeks to a late leader half a second behind', 10, 10.6, false, 1, { kind: 'seek', time: 10 }],
    ['seeks to a paused leader a frame away', 10.1, 10, true, 1, { kind: 'seek', time: 10.1 }],
  ])('%s', (_, leader, follower, paused, rate, expected) => {
    expect(steering(leader, follower, paused, rate)).toEqual(expected);
  });
});

describe('steerFollower', () => {
  it('mutes the follower and follows pause and play', () => {
    const leader = fakeVideo(5, { paused: true });
    const follower = fakeVideo(5);
    steerFollower(leader, follower);
    expect([follower.muted, follower.paused]).toEqual([true, true]);
    leader.paused = false;
    steerFollower(leader, follower);
    expect(follower.play).toHaveBeenCalledOnce();
  });

  it('lets a seek in flight land before steering again', () => {
    const follower = fakeVideo(1, { seeking: true });
    steerFollower(fakeVideo(9), follower);
    expect(follower.currentTime).toBe(1);
  });
});

describe('holding copies back to the slowest', () => {
  it.each([
    ['in step within half a frame', [10, 10 + FRAME_S / 3], [0, 0]],
    ['a follower 20 ms ahead waits 20 ms', [10, 10.02], [0, 0.02]],
    ['a leader 30 ms ahead waits, the slowest never, one within half a frame neither', [10.03, 10, 10.005], [0.03, 0, 0]],
    ['beyond half a second a seek settles it', [10, 10.6], [0, 0]],
  ])('%s', (_, times, holds) => {
    holdsToSlowest(times).forEach((hold, i) => expect(hold).toBeCloseTo(holds[i], 6));
  });

  it('pauses the copy ahead for its lead, plays it again, and waits for the pipeline to settle before the next hold', () => {
    const leader = fakeVideo(10);
    const follower = fakeVideo(10.03);
    const lockStep = new LockStep();
    lockStep.steer([leader, follower], 0);
    expect([leader.paused, follower.paused]).toEqual([false, true]);
    lockStep.steer([leader, follower], 20);
    expect(follower.paused).toBe(true);
    lockStep.steer([leader, follower], 31);
    expect(follower.play).toHaveBeenCalledOnce();

    // Now the leader runs ahead: it waits in turn, and its follower is not paused with it.
    leader.currentTime = 12.05;
    follower.currentTime = 12;
    lockStep.steer([leader, follower], 31 + SETTLE_MS / 2);
    expect(leader.paused).toBe(false);
    lockStep.steer([leader, follower], 31 + SETTLE_MS);
    expect([leader.paused, follower.paused]).toEqual([true, false]);
  });

  it('leaves a held copy paused when the operator paused the others meanwhile', () => {
    const leader = fakeVideo(10.02);
    const follower = fakeVideo(10);
    const lockStep = new LockStep();
    lockStep.steer([leader, follower], 0);
    follower.pause();
    lockStep.steer([leader, follower], 100);
    expect([leader.play.mock.calls.length, leader.paused, follower.paused]).toEqual([0, true, true]);
  });
});

describe('startVideoLockStep', () => {
  it('groups copies by address, leaves data clips and copies waiting for their next loop alone and steers every frame until stopped', () => {
    document.body.innerHTML = `
      <video src="http://127.0.0.1/a.webm" data-standby></video>
      <video src="http://127.0.0.1/a.webm"></video><video src="data:video/mp4;base64,AAAA"></video>
      <video src="http://127.0.0.1/a.webm"></video><video src="http://127.0.0.1/b.webm"></video>`;
    const [waiting, ...videos] = [...document.querySelectorAll('video')];
    expect(groupBySource(videos).map((group) => group.length)).toEqual([2, 1]);
    Object.defineProperty(videos[0], 'currentTime', { value: 30, writable: true });
    let pending: FrameRequestCallback | null = null;
    const frames = { requestAnimationFrame: vi.fn((cb: FrameRequestCallback) => { pending = cb; return 1; }), cancelAnimationFrame: vi.fn() };
    const stop = startVideoLockStep(document.body, frames);
    pending!(0);
    expect(videos[2].muted).toBe(true);
    expect(videos[0].muted).toBe(false);
    expect(videos[2].currentTime).toBe(30);
    expect([waiting.muted, waiting.currentTime]).toEqual([false, 0]);
    stop();
    expect(frames.cancelAnimationFrame).toHaveBeenCalledWith(1);
  });
});
