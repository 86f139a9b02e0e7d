import { afterEach, describe, expect, it, vi } from 'vitest';
import { MIRROR_ATTRIBUTE, VideoMirrors, groupBySource, startVideoLockStep } from './videoLockStep';

const SOURCE = 'http://127.0.0.1/a.webm';

function page() {
  document.body.innerHTML = `
    <div id="s1"><video src="${SOURCE}" style="position: absolute; object-fit: cover; opacity: 0.5;"></video></div>
    <video src="data:video/mp4;base64,AAAA"></video>
    <div id="s2"><video src="${SOURCE}" style="position: absolute; object-fit: cover; opacity: 0.5;"></video></div>
    <video src="http://127.0.0.1/b.webm"></video>`;
  const [leader, , copy] = [...document.querySelectorAll('video')];
  Object.defineProperty(leader, 'videoWidth', { value: 640 });
  Object.defineProperty(leader, 'videoHeight', { value: 360 });
  const drawImage = vi.fn();
  vi.spyOn(HTMLCanvasElement.prototype, 'getContext').mockReturnValue({ drawImage } as never);
  const pause = vi.spyOn(copy, 'pause').mockImplementation(() => {});
  Object.defineProperty(copy, 'paused', { value: false, configurable: true });
  return { leader, copy, drawImage, pause };
}

afterEach(() => vi.restoreAllMocks());

describe('video mirrors', () => {
  it('groups copies by address and leaves embedded clips alone', () => {
    page();
    expect(groupBySource(document.querySelectorAll('video')).map((group) => group.length)).toEqual([2, 1]);
  });

  it('pauses, mutes and hides each copy behind a canvas drawing the leader, styled like the copy', () => {
    const { leader, copy, drawImage, pause } = page();
    const mirrors = new VideoMirrors();
    mirrors.step(document.body);
    const canvas = copy.nextElementSibling as HTMLCanvasElement;
    expect(canvas.hasAttribute(MIRROR_ATTRIBUTE)).toBe(true);
    expect([copy.muted, copy.style.visibility, leader.style.visibility]).toEqual([true, 'hidden', '']);
    expect(pause).toHaveBeenCalled();
    expect([canvas.width, canvas.height, canvas.style.opacity, canvas.style.objectFit]).toEqual([640, 360, '0.5', 'cover']);
    expect(drawImage).toHaveBeenCalledWith(leader, 0, 0, 640, 360);
    mirrors.step(document.body);
    expect(document.querySelectorAll(`[${MIRROR_ATTRIBUTE}]`)).toHaveLength(1);
    expect(drawImage).toHaveBeenCalledTimes(2);
  });

  it('gives the canvas back when the copy leaves the page or is alone again', () => {
    const { copy } = page();
    const mirrors = new VideoMirrors();
    mirrors.step(document.body);
    copy.remove();
    mirrors.step(document.body);
    expect(document.querySelectorAll(`[${MIRROR_ATTRIBUTE}]`)).toHaveLength(0);
  });

  it('runs every animation frame until stopped, then shows the copies again', () => {
    const { copy } = page();
    let pending: FrameRequestCallback | null = null;
    const frames = { requestAnimationFrame: vi.fn((cb: FrameRequestCallback) => { pending = cb; return 7; }), cancelAnimationFrame: vi.fn() };
    const stop = startVideoLockStep(document.body, frames);
    pending!(0);
    expect(copy.style.visibility).toBe('hidden');
    stop();
    expect(frames.cancelAnimationFrame).toHaveBeenCalledWith(7);
    expect([copy.style.visibility, document.querySelectorAll('canvas').length]).toEqual(['', 0]);
  });
});
