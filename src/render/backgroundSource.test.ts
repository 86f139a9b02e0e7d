import { afterEach, describe, expect, it } from 'vitest';
import { backgroundMediaOf, setMediaAddressResolver } from './backgroundSource';

afterEach(() => setMediaAddressResolver((path) => path));

describe('the background picture or video of a theme', () => {
  it.each([
    ['none without a path', {}, null],
    ['none for a blank path', { backgroundImage: '  ' }, null],
    ['a picture', { backgroundImage: '/docs/HinovaPro/midia/imagens/cruz.png' }, 'picture'],
    ['a video by its extension', { backgroundImage: 'C:/Mídia/culto.MKV' }, 'video'],
    ['a video by the address it is drawn from', { backgroundImage: '/pendrive/abertura' }, 'video'],
  ])('%s', (_, theme, kind) => {
    setMediaAddressResolver((path) => (path === '/pendrive/abertura' ? 'http://127.0.0.1:1/t/videos/abertura' : path));
    expect(backgroundMediaOf(theme)?.kind ?? null).toBe(kind);
  });
});
