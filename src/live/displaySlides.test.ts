import { describe, expect, it } from 'vitest';
import { computeDisplayGroups, displaySlides } from './displaySlides';
import { freezeDisplaySlides } from './freezeDisplaySlides';
import type { SlideItem } from '../model/slideItem';

const lines = (count: number, from = 1) =>
  Array.from({ length: count }, (_, i) => `linha ${from + i}`).join('\n');
const lineCounts = (slides: unknown[]) => slides.map((slide) => String(slide).split('\n').length);

describe('displaySlides', () => {
  it.each([
    ['9 lines at N = 4', { slides: [lines(9)] }, 4, [4, 4, 1]],
    ['9 lines at N = 3', { slides: [lines(9)] }, 3, [3, 3, 3]],
    ['a chunk never merges with the next stored slide', { slides: [lines(5), lines(2)] }, 4, [4, 1, 2]],
    ['a frozen 7-line slide stays whole', { slides: [lines(7)], manualSlides: true }, 2, [7]],
    ['a malformed N counts as 4 instead of looping', { slides: [lines(5)] }, 0, [4, 1]],
  ])('%s', (_, item, n, expected) => {
    expect(lineCounts(displaySlides(item, n))).toEqual(expected);
  });

  it('removes empty lines and the spaces around lines', () => {
    expect(displaySlides({ slides: ['   recuado\n\nfim com espaço   '] }, 4)).toEqual([
      'recuado\nfim com espaço',
    ]);
  });

  it.each([
    ['blank slides show only in a frozen song', { slides: ['a', ' ', 'b'], manualSlides: true }, ['a', ' ', 'b']],
    ['blank slides vanish in a song that is not frozen', { slides: ['a', ' ', 'b'] }, ['a', 'b']],
    ['only blank slides fall back to what is stored', { slides: [' ', ' '] }, [' ', ' ']],
    ['"[object Object]" and empty texts are no slides', { slides: ['[object Object]', '', 'a'] }, ['a']],
    ['a design slide shows as its text', { slides: [{ type: 'design' as const, baseText: 'x\ny' }] }, ['x\ny']],
    ['no slides at all', { slides: [] }, []],
    ['absent slides', {}, []],
  ])('%s', (_, item, expected) => {
    expect(displaySlides(item as SlideItem, 4)).toEqual(expected);
  });

  describe('title card', () => {
    const song = { title: 'Grande é o Senhor', artist: 'Adhemar' };
    it.each([
      ['title and artist', ['Grande é o Senhor\nAdhemar', 'verso'], ['verso']],
      ['title alone, any case and spacing', ['  GRANDE É O SENHOR ', 'verso'], ['verso']],
      ['title and "sem artista"', ['Grande é o Senhor\nSem Artista', 'verso'], ['verso']],
      ['title and "-"', ['Grande é o Senhor\n-', 'verso'], ['verso']],
      ['a song made only of its title card keeps it', ['Grande é o Senhor\nAdhemar'], ['Grande é o Senhor\nAdhemar']],
      ['only the first slide is a title card', ['verso', 'Grande é o Senhor'], ['verso', 'Grande é o Senhor']],
    ])('%s', (_, slides, expected) => {
      expect(displaySlides({ ...song, slides }, 4)).toEqual(expected);
    });

    it('"sem artista" and "-" count only when the song has an artist', () => {
      const slides = ['Hino\n-', 'verso'];
      expect(displaySlides({ title: 'Hino', artist: '', slides }, 4)).toEqual(['Hino\n-', 'verso']);
    });

    it('an untitled song drops nothing, even a leading blank slide', () => {
      const item = { title: '', artist: '', slides: [' ', 'verso'], manualSlides: true };
      expect(displaySlides(item, 4)).toEqual([' ', 'verso']);
    });
  });

  it('passes media slides through untouched', () => {
    const media = [{ type: 'video' as const, url: 'u', name: 'culto.mp4' }];
    const item = { type: 'media', slides: media, slideGroups: ['x'] };
    expect(displaySlides(item, 1)).toBe(media);
    expect(computeDisplayGroups(item, 1)).toEqual([]);
  });

  it.each([
    ['one trimmed verse per slide', ['16. Porque Deus ', ' ', '17. Porque'], ['x', 'y', 'z'], ['16. Porque Deus', '17. Porque']],
    ['blank verses fall back to the slide texts', [' ', ''], ['1. a', '2. b'], ['1. a', '2. b']],
  ])('Bible item: %s', (_, rawVerses, slides, expected) => {
    expect(displaySlides({ type: 'bible', rawVerses, slides }, 1)).toEqual(expected);
  });

  it('takes the raw verse where a stored slide has no text', () => {
    expect(displaySlides({ slides: ['', 'b'], rawVerses: ['1. a', '2. b'] }, 4)).toEqual(['1. a', 'b']);
  });
});

describe('computeDisplayGroups', () => {
  const verse = (isStart: boolean) => ({ label: 'Verso 1', color: '#3b82f6', isStart });
  const chorus = (isStart: boolean) => ({ label: 'Refrão', color: '#f97316', isStart });

  it('expands stored labels and marks where each occurrence starts', () => {
    const item = { slides: ['a', 'b', 'c', 'd'], slideGroups: ['Verso 1', null, 'Refrão', null] };
    expect(computeDisplayGroups(item, 4)).toEqual([verse(true), verse(false), chorus(true), chorus(false)]);
  });

  it('stays parallel to the display slides through the title card, chunks and blank slides', () => {
    const item = {
      title: 'Hino',
      artist: 'Autor',
      slides: ['Hino\nAutor', 'solto', lines(6), ' ', lines(2)],
      slideGroups: [null, null, 'Verso 1', null, 'Refrão'],
    };
    const groups = computeDisplayGroups(item, 4);
    expect(groups).toHaveLength(displaySlides(item, 4).length);
    expect(groups).toEqual([null, verse(true), verse(false), chorus(true)]);

    const frozen = { ...item, manualSlides: true };
    expect(computeDisplayGroups(frozen, 4)).toHaveLength(displaySlides(frozen, 4).length);
  });

  it.each([
    ['without slideGroups', { slides: ['a'] }],
    ['for a Bible item', { type: 'bible', slides: ['1. a'], slideGroups: ['Verso'] }],
  ])('is empty %s', (_, item) => {
    expect(computeDisplayGroups(item, 4)).toEqual([]);
  });
});

describe('freezeDisplaySlides', () => {
  it('keeps what was on screen whatever the lines per slide, and drops derived fields', () => {
    const item = { id: 1, slides: [lines(6)], displayGroups: [], slideGroups: ['Verso'] };
    const shown = displaySlides(item, 4);
    const frozen = freezeDisplaySlides(item, shown, ['Verso', 'Verso']);
    expect(frozen).toEqual({ id: 1, slides: shown, slideGroups: ['Verso', 'Verso'], manualSlides: true });
    expect(displaySlides(frozen, 1)).toEqual(shown);
  });

  it('removes slideGroups when no label is given', () => {
    const frozen = freezeDisplaySlides({ slides: ['a'], slideGroups: ['x'] }, ['a'], [null]);
    expect(frozen).not.toHaveProperty('slideGroups');
  });
});
