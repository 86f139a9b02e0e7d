import { act, cleanup, render } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import { BackgroundLayer } from './BackgroundLayer';
import { setMediaAddressResolver } from './backgroundSource';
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
});
