import { act, renderHook } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { useMediaThumbnail } from './useMediaThumbnail';

const thumbnails = vi.hoisted(() => ({ pending: new Map<string, (thumbnail: string | null) => void>() }));

vi.mock('./mediaThumbnails', () => ({
  // One frame is one tick of the fake timers here.
  nextFrame: () => new Promise<void>((done) => setTimeout(done, 16)),
  requestThumbnail: (address: string) => ({
    thumbnail: new Promise<string | null>((resolve) => thumbnails.pending.set(address, resolve)),
    cancel: () => thumbnails.pending.delete(address),
  }),
}));

afterEach(() => {
  vi.useRealTimers();
  thumbnails.pending.clear();
});

describe('useMediaThumbnail', () => {
  it('paints a picture bare first, then its own address, then its thumbnail; a video only its poster', async () => {
    vi.useFakeTimers();
    const picture = renderHook(() => useMediaThumbnail('http://m/aviso.jpg', 'image'));
    const video = renderHook(() => useMediaThumbnail('http://m/clipe.mp4', 'video'));
    expect([picture.result.current, video.result.current]).toEqual([null, null]);

    await act(() => vi.advanceTimersByTimeAsync(16));
    expect([picture.result.current, video.result.current]).toEqual(['http://m/aviso.jpg', null]);

    await act(async () => {
      thumbnails.pending.get('http://m/aviso.jpg')?.('data:image/jpeg;aviso');
      thumbnails.pending.get('http://m/clipe.mp4')?.('data:image/jpeg;clipe');
    });
    expect([picture.result.current, video.result.current]).toEqual(['data:image/jpeg;aviso', 'data:image/jpeg;clipe']);
  });

  it('leaves the queue when the tile unmounts', () => {
    const tile = renderHook(() => useMediaThumbnail('http://m/aviso.jpg', 'image'));
    expect(thumbnails.pending.has('http://m/aviso.jpg')).toBe(true);
    tile.unmount();
    expect(thumbnails.pending.has('http://m/aviso.jpg')).toBe(false);
  });
});
