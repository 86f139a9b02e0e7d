import { describe, expect, it } from 'vitest';
import { defaultTheme } from '../../model/theme';
import type { SelectedDisplayItem } from '../control/liveDerived';
import { clearedPreview, slidePreviewData } from './slidePreviewData';

const bible = { id: 1, type: 'bible', title: 'João 3', artist: 'NVI', slides: ['16. Porque Deus amou', '17. Pois Deus enviou'] } as SelectedDisplayItem;
const song = { id: 2, title: 'Santo', artist: 'Coral', tone: 'G', slides: ['Santo', { type: 'image', url: 'a.png', name: 'a.png' }] } as SelectedDisplayItem;

describe('what a preview of the selection shows', () => {
  it('gives a Bible text slide its reference and the next verse; the last slide has no next', () => {
    expect(slidePreviewData(bible, 0)).toMatchObject({ content: '16. Porque Deus amou', nextContent: '17. Pois Deus enviou', reference: 'João - 3.16', isBible: true, slideIndex: 0, totalSlides: 2 });
    expect(slidePreviewData(bible, 1).nextContent).toBe('');
  });

  it('gives a song its title, artist and key and no reference, whatever the slide', () => {
    expect(slidePreviewData(song, 1)).toMatchObject({ title: 'Santo', artist: 'Coral', tone: 'G', reference: '', isBible: false });
  });

  it('applies the outputs\' clearing: no text nor reference, a black background without picture', () => {
    const theme = { ...defaultTheme(), backgroundColor: '#123456', shaderId: 'mesh-gradient', backgroundImage: 'fundo.jpg' };
    const cleared = clearedPreview(slidePreviewData(bible, 0), theme, { hideText: true, blackBackground: true });
    expect(cleared.data).toMatchObject({ content: '', reference: '', nextContent: '17. Pois Deus enviou' });
    expect(cleared.theme).toMatchObject({ backgroundColor: '#000000' });
    expect(cleared.theme.shaderId ?? cleared.theme.backgroundImage).toBeUndefined();
    expect(clearedPreview(slidePreviewData(bible, 0), theme, { hideText: false, blackBackground: false }).theme).toBe(theme);
  });
});
