import { describe, expect, it } from 'vitest';
import type { Layout, OutputKind } from '../model/layoutTypes';
import { defaultTheme } from '../model/theme';
import { buildOutputFrame, outputKind, restoreFrame, type FrameInput, type ProjectedItem } from './outputFrame';
import { DEFAULT_BG_VIDEO, INITIAL_OUTPUT_STATE, type OutputState } from './outputState';

const layout: Layout = { id: 'builtin-stage', name: 'Palco', isBuiltIn: true, background: { source: 'theme' }, layers: [] };
const theme = { ...defaultTheme(), backgroundColor: '#123456', shaderId: 'mesh-gradient', backgroundImage: '/fundo.png' };
const picture = { type: 'image' as const, url: 'foto.png', name: 'foto.png' };

const song: ProjectedItem = { type: 'lyrics', title: 'Grande é o Senhor', artist: 'Adhemar', tone: 'G', slides: ['Primeiro', 'Segundo'] };
const untyped: ProjectedItem = { title: 'Sem tipo', artist: 'A', slides: ['Um'] };
const bible: ProjectedItem = { type: 'bible', title: 'João 3', artist: 'NVI', slides: ['16. Porque Deus amou', '17. Pois Deus enviou'] };
const media: ProjectedItem = { type: 'media', title: 'foto.png', artist: 'Mídia Local', slides: [picture] };

const on = INITIAL_OUTPUT_STATE;
function frame(item: ProjectedItem | null, output: Partial<OutputState> = {}, slideIndex = 0, kind: OutputKind = 'main') {
  const input: FrameInput = { item, slideIndex, theme, output: { ...on, ...output }, bgVideo: DEFAULT_BG_VIDEO, bgVideoClock: null };
  return buildOutputFrame(input, kind, layout);
}

describe('buildOutputFrame', () => {
  it.each<[string, ProjectedItem | null, number, object]>([
    ['a song', song, 0, { content: 'Primeiro', nextContent: 'Segundo', reference: '', songTitle: 'Grande é o Senhor', songArtist: 'Adhemar', songTone: 'G', slideIndex: 0, totalSlides: 2 }],
    ['an item without type, as a song', untyped, 0, { content: 'Um', nextContent: '', songTitle: 'Sem tipo', songArtist: 'A', totalSlides: 1 }],
    ['a Bible slide with its reference', bible, 0, { content: '16. Porque Deus amou', reference: 'João - 3.16', nextContent: '17. Pois Deus enviou', totalSlides: 2 }],
    ['a media slide', media, 0, { content: picture, reference: '', totalSlides: 1 }],
    ['nothing projected', null, 3, { content: '', nextContent: '', reference: '', slideIndex: 0, totalSlides: 0 }],
    ['an index past the end', song, 5, { content: '', nextContent: '', slideIndex: 5, totalSlides: 2 }],
  ])('%s', (_, item, index, expected) => {
    const built = frame(item, {}, index);
    expect(built).toMatchObject({ ...expected, isLive: true, type: 'main', layout, theme, bgVideoState: DEFAULT_BG_VIDEO });
  });

  it.each([bible, media, null])('gives no song fields for %o', (item) => {
    const built = frame(item);
    for (const key of ['songTitle', 'songArtist', 'songTone']) expect(built).not.toHaveProperty(key);
  });

  it('withholds text and reference, never the next slide, with clear text', () => {
    expect(frame(bible, { clearText: true })).toMatchObject({ content: '', reference: '', nextContent: '17. Pois Deus enviou', theme });
    expect(frame(media, { clearText: true }).content).toBe('');
  });

  it('blacks out only the background with clear background', () => {
    const built = frame(song, { clearBg: true });
    expect(built.theme).toEqual({ ...theme, backgroundColor: '#000000', shaderId: undefined, backgroundImage: undefined });
    expect(built.theme).not.toHaveProperty('shaderId');
    expect(built.theme).not.toHaveProperty('backgroundImage');
    expect(built.content).toBe('Primeiro');
    expect(theme.shaderId).toBe('mesh-gradient');
  });

  it('keeps every field but isLive when the output is off, so the window can go black alone', () => {
    expect(frame(song, { isLive: false })).toMatchObject({ isLive: false, content: 'Primeiro' });
  });

  it('carries the kind it is built for', () => {
    expect(frame(song, {}, 0, 'stage').type).toBe('stage');
  });
});

describe('outputKind', () => {
  it.each<[string, { forcedType?: OutputKind | null; label?: string }, OutputKind]>([
    ['a forced kind', { forcedType: 'lobby', label: 'Stage Right' }, 'lobby'],
    ['a label naming the stage', { label: 'Stage Right' }, 'stage'],
    ['the stage in capitals', { label: 'MONITOR STAGE' }, 'stage'],
    ['any other label', { label: 'Monitor Sala 2' }, 'main'],
    ['no label', {}, 'main'],
  ])('%s', (_, source, expected) => expect(outputKind(source)).toBe(expected));
});

describe('restoreFrame', () => {
  const layoutFor = (kind: OutputKind): Layout => ({ ...layout, id: `for-${kind}` });
  it('keeps a frame that was built here', () => {
    const built = frame(song, {}, 0, 'stage');
    expect(restoreFrame(JSON.parse(JSON.stringify(built)), layoutFor)).toEqual(JSON.parse(JSON.stringify(built)));
  });

  it.each<[string, unknown]>([['text', 'quadro'], ['null', null], ['a layout without layers', { layout: { id: 'x' } }]])(
    'rejects %s', (_, value) => expect(restoreFrame(value, layoutFor)).toBeNull(),
  );

  it('repairs what is missing or malformed', () => {
    expect(restoreFrame({ type: 'stage', theme: 'x', content: 7, isLive: 'sim', slideIndex: 'a' }, layoutFor)).toMatchObject({
      type: 'stage', layout: { id: 'for-stage' }, theme: defaultTheme(), content: '', isLive: true, slideIndex: 0, totalSlides: 0,
    });
    expect(restoreFrame({ type: 'tv' }, layoutFor)?.type).toBe('main');
  });
});
