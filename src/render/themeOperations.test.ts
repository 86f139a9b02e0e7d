import { describe, expect, it } from 'vitest';
import { defaultTheme, effectiveTheme, type Theme } from '../model/theme';
import type { Schedule, ScheduleItem, Song } from '../model/records';
import {
  applySavedThemeToSchedule, applySavedThemeToSong, applyToAll, applyToSelection, canApplyToAll, type ThemeScope,
} from './themeOperations';

const NOW = Date.parse('2026-03-14T23:30:00.000Z');
const STAMP = '2026-03-14T23:30:00.000Z';
const OLD = '2026-03-01T12:00:00.000Z';

const working: Theme = { ...defaultTheme(), backgroundColor: '#111111' };
const song = (id: number): Song => ({ id, title: `S${id}`, artist: '', slides: [], updatedAt: OLD });
const lyrics: ScheduleItem = { id: 7, title: 'Hino', artist: '', slides: ['a'], updatedAt: OLD, theme: { linesPerSlide: 2 } };
const bible: ScheduleItem = {
  id: 8, type: 'bible', title: 'Salmos 100', artist: '', slides: ['1. x'], rawVerses: ['x'], bookName: 'Salmos', bookAbbrev: 'sl',
  chapter: 100, version: 'nvi', provider: 'x', updatedAt: OLD,
};
const other: ScheduleItem = { id: 'm1', type: 'media', title: 'Vídeo', artist: '', slides: [], updatedAt: OLD };
const schedule: Schedule = {
  id: 's', name: 'Culto', date: '2026-03-15', songs: [lyrics, bible, other], theme: working, createdAt: OLD, updatedAt: OLD,
};

function scope(selectedId: ThemeScope['selectedId'], open = true): ThemeScope {
  return {
    workingTheme: working,
    schedule: open ? schedule : null,
    items: open ? schedule.songs : [],
    selectedId,
    librarySongs: [song(7), song(8), song(9)],
  };
}

const picked: Theme = {
  ...defaultTheme(), textColor: '#FACC15', backgroundImage: 'fundo.jpg', shaderId: 'god-rays', shaderProps: { speed: 1 },
};

describe('applying a theme to the selection', () => {
  it('keeps the picture over an animated background and stamps the change', () => {
    const { schedule: changed } = applyToSelection(scope(7), picked, NOW);
    const theme = changed!.songs[0].theme!;
    expect(theme).toMatchObject({ backgroundImage: 'fundo.jpg', shaderId: null, shaderProps: {}, clientUpdatedAt: NOW });
    expect(changed!.songs[0].updatedAt).toBe(STAMP);
    expect(changed!.updatedAt).toBe(STAMP);
    expect(changed!.songs.slice(1)).toEqual(schedule.songs.slice(1));
  });

  it.each([
    ['an item of the open schedule', scope(8), ['schedule']],
    ['a library song with no schedule open', scope(9, false), ['song']],
    ['nothing selected, schedule open', scope(null), ['workingTheme', 'schedule']],
    ['nothing selected, no schedule', scope(null, false), ['workingTheme']],
  ])('for %s changes only %j', (_, where, changed) => {
    expect(Object.keys(applyToSelection(where, { ...working, aspectRatio: '4:3' }, NOW)).sort()).toEqual([...changed].sort());
  });

  it('writes the working theme and the schedule theme when nothing is selected', () => {
    const change = applyToSelection(scope(null), { ...working, aspectRatio: '4:3' }, NOW);
    expect(change.workingTheme!.aspectRatio).toBe('4:3');
    expect(change.schedule!.theme).toEqual(change.workingTheme);
    expect(change.schedule!.songs).toBe(schedule.songs);
  });
});

describe('applying to all', () => {
  it('spreads the selected item\'s effective theme to the working theme, every item and the schedule', () => {
    expect(canApplyToAll(scope(7))).toBe(true);
    const change = applyToAll(scope(7), NOW);
    const expected = effectiveTheme(lyrics, working);
    expect(change.workingTheme).toEqual(expected);
    expect(change.schedule!.theme).toEqual(expected);
    expect(change.schedule!.songs.map((item) => [item.theme, item.updatedAt])).toEqual(
      schedule.songs.map(() => [expected, STAMP]),
    );
  });

  it.each([
    ['no selection', scope(null)],
    ['a library song with no schedule open', scope(9, false)],
  ])('is not offered for %s', (_, where) => {
    expect(canApplyToAll(where)).toBe(false);
    expect(applyToAll(where, NOW)).toEqual({});
  });
});

describe('applying a saved theme', () => {
  it.each([
    ['a lyrics item writes the item and the library song of its id', 7, true, ['schedule', 'song']],
    ['a Bible item changes only the schedule, though a song has its id', 8, true, ['schedule']],
    ['a media item changes only the schedule', 'm1', true, ['schedule']],
    ['a library song with no schedule open writes the song', 9, false, ['song']],
  ])('to the song: %s', (_, id, open, changed) => {
    const change = applySavedThemeToSong(scope(id, open), picked, NOW);
    expect(Object.keys(change).sort()).toEqual([...changed].sort());
    const written = change.song ?? change.schedule!.songs.find((item) => item.id === id)!;
    expect(written).toMatchObject({ theme: picked, isEdited: true, updatedAt: STAMP });
  });

  it('to the schedule: the working theme and every item, the picture winning', () => {
    const change = applySavedThemeToSchedule(scope(7), picked, NOW);
    expect(change.workingTheme).toMatchObject({ backgroundImage: 'fundo.jpg', shaderId: null, clientUpdatedAt: NOW });
    expect(change.schedule!.theme).toEqual(change.workingTheme);
    expect(new Set(change.schedule!.songs.map((item) => JSON.stringify(item.theme)))).toEqual(
      new Set([JSON.stringify(change.workingTheme)]),
    );
    expect(applySavedThemeToSchedule(scope(null, false), picked, NOW)).toEqual({ workingTheme: change.workingTheme });
  });
});
