import { describe, expect, it } from 'vitest';
import type { Layout } from '../model/layoutTypes';
import { defaultTheme } from '../model/theme';
import { broadcastStateText } from '../model/broadcastState';
import { buildBroadcastState, type BroadcastInput, type BroadcastItem } from './broadcastState';

const layout: Layout = { id: 'builtin-live', name: 'Letra para live', isBuiltIn: true, background: { source: 'none' }, layers: [] };
const song: BroadcastItem = {
  type: 'lyrics',
  title: 'Grande é o Senhor',
  artist: 'Adhemar de Campos',
  tone: 'G',
  slides: ['Grande é o Senhor\ne mui digno de louvor', 'Na cidade do nosso Deus', { type: 'image', url: 'x.png', name: 'x.png' }, { type: 'design', baseText: 'Arte' }],
};
const bible: BroadcastItem = {
  type: 'bible',
  title: 'João 3',
  artist: 'NVI',
  slides: ['16. Porque Deus tanto amou o mundo', '17. Pois Deus enviou o seu Filho\n18. Quem nele crê'],
};
const theme = { ...defaultTheme(), shaderId: 'mesh-gradient', backgroundColor: '#123456' };

function build(overrides: Partial<BroadcastInput>) {
  return buildBroadcastState({ item: song, slideIndex: 0, theme, layout, isLive: true, clearText: false, ...overrides });
}

const emptied = { content: '', title: '', artist: '', reference: '' };

describe('buildBroadcastState', () => {
  it('carries the projected text slide with its song fields, the obs layout and the real theme', () => {
    const state = build({ slideIndex: 1 });
    expect(state.layout).toBe(layout);
    expect(state.theme).toBe(theme);
    expect(state.data).toEqual({
      content: 'Na cidade do nosso Deus', title: 'Grande é o Senhor', artist: 'Adhemar de Campos', tone: 'G',
      reference: '', slideIndex: 1, totalSlides: 4, isBible: false,
    });
  });

  it.each<[string, Partial<BroadcastInput>]>([
    ['clear text', { clearText: true }],
    ['not live', { isLive: false }],
    ['a picture on the air', { slideIndex: 2 }],
    ['a design slide on the air', { slideIndex: 3 }],
    ['an index past the last slide', { slideIndex: 9 }],
  ])('empties content, title, artist and reference but keeps the key and position with %s', (_, overrides) => {
    const { data } = build(overrides);
    expect(data).toMatchObject({ ...emptied, tone: 'G', totalSlides: 4, isBible: false });
    expect(data.slideIndex).toBe(overrides.slideIndex ?? 0);
  });

  it('gives a Bible slide its passage reference, one verse or a range, and drops it with the text', () => {
    expect(build({ item: bible }).data).toMatchObject({ content: '16. Porque Deus tanto amou o mundo', title: 'João 3', artist: 'NVI', reference: 'João - 3.16', isBible: true });
    expect(build({ item: bible, slideIndex: 1 }).data.reference).toBe('João - 3-17-18');
    expect(build({ item: bible, clearText: true }).data).toMatchObject({ ...emptied, isBible: true, totalSlides: 2 });
  });

  it('leaves out the key when the item has none, and sends empty text when nothing is projected', () => {
    const text = broadcastStateText(build({ item: bible }));
    expect(JSON.parse(text).data).not.toHaveProperty('tone');
    expect(text).not.toContain('tone');
    expect(build({ item: null, slideIndex: 0 }).data).toEqual({ ...emptied, slideIndex: 0, totalSlides: 0, isBible: false });
  });

  it('never publishes the stringified-object artefact as text', () => {
    const broken: BroadcastItem = { title: '[object Object]', artist: 'A', slides: ['[object Object]'] };
    expect(build({ item: broken }).data).toMatchObject({ content: '', title: '', artist: 'A' });
  });
});
