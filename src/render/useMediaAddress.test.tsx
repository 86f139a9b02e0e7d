import { act, cleanup, render } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import { BackgroundLayer } from './BackgroundLayer';
import { awaitMediaAddressResolver, setMediaAddressResolver } from './backgroundSource';
import { MediaSlideView } from './MediaSlideView';
import { DEFAULT_THEME } from '../model/theme';

const playback = { autoPlay: false, muted: true, showControls: false };

afterEach(() => {
  cleanup();
  setMediaAddressResolver((path) => path);
});

describe('local media addresses in views drawn before the address prefix is known', () => {
  it('move from the raw path to the media server address once it arrives', () => {
    const { container } = render(
      <>
        <MediaSlideView slide={{ type: 'image', url: '/midia/aviso.png', name: 'aviso.png' }} playback={playback} />
        <BackgroundLayer background={undefined} theme={{ ...DEFAULT_THEME, backgroundImage: '/midia/fundo.jpg' }} mode="thumb" />
      </>,
    );
    const sources = () => [...container.querySelectorAll('img')].map((img) => img.getAttribute('src'));
    expect(sources()).toEqual(['/midia/aviso.png', '/midia/fundo.jpg']);

    act(() => setMediaAddressResolver((path) => `http://127.0.0.1:9/t${path}`));

    expect(sources()).toEqual(['http://127.0.0.1:9/t/midia/aviso.png', 'http://127.0.0.1:9/t/midia/fundo.jpg']);
  });

  it('mount a background video only on its final address, and keep that element through later frames', () => {
    awaitMediaAddressResolver();
    const theme = { ...DEFAULT_THEME, backgroundImage: '/midia/culto.mp4' };
    const clock = { zeroAt: 0, pausedAt: null };
    const { container, rerender } = render(<BackgroundLayer background={undefined} theme={theme} mode="live" bgVideoClock={clock} />);
    expect(container.querySelector('video')).toBeNull();

    act(() => setMediaAddressResolver((path) => `http://127.0.0.1:9/t${path}`));
    const video = container.querySelector('video');
    expect(video?.getAttribute('src')).toBe('http://127.0.0.1:9/t/midia/culto.mp4');

    rerender(<BackgroundLayer background={{ source: 'theme' }} theme={{ ...theme }} mode="live" bgVideoClock={{ ...clock }} />);
    expect(container.querySelector('video')).toBe(video);
  });
});
