// The Bible search and translation menu wired into the store: a passage lands in the open
// schedule, selected at its verse and not on the air; answers that arrive after the dialog closed
// are dropped; a translation lacking the passage leaves it as it was and tells the operator.
import { describe, expect, it, vi } from 'vitest';
import { createControlStore } from './createControlStore';
import type { BibleItem, Schedule, ScheduleItem } from '../../model/records';
import { defaultTheme } from '../../model/theme';
import { BIBLE_BOOKS } from '../../bible/books';
import { quietProjectionPorts } from '../../test/quietProjectionPorts';

const joao = BIBLE_BOOKS.find((book) => book.name === 'João')!;
const song = { id: 1, title: 'Canção', artist: 'Coral', slides: ['Um'] } as ScheduleItem;
const schedule: Schedule = {
  id: 's1', name: 'Culto', date: '2026-12-13', songs: [song], theme: defaultTheme(),
  createdAt: '2026-12-01T00:00:00.000Z', updatedAt: '2026-12-01T00:00:00.000Z',
};
const verses = (version: string) => [`1. No princípio (${version})`, `2. Ele estava (${version})`, `3. Todas as coisas (${version})`];

function setUp(answer: (version: string) => Promise<string[]> = async (version) => verses(version)) {
  const notifyError = vi.fn();
  const fromApi = vi.fn((version: string) => answer(version));
  const store = createControlStore({
    startup: { checkSession: () => new Promise<never>(() => {}), closeSplash: null },
    titleBar: { readChangelogSeen: () => null, writeChangelogSeen: () => {} },
    projection: quietProjectionPorts(),
    bible: { sources: () => ({ fromApi, fromCollection: async () => [] }), notifyError },
  });
  store.setState((shape) => ({ state: { ...shape.state, library: { ...shape.state.library, schedules: [schedule] } } }));
  const { live, bible } = store.getState().actions;
  live.openSchedule('s1');
  live.selectSlide(0);
  return { get: () => store.getState().state, bible, live, fromApi, notifyError };
}

const passages = (items: ScheduleItem[]) => items.filter((item): item is BibleItem => item.type === 'bible');

describe('Bible search and translation in the live screen', () => {
  it('adds the chapter as a passage selected at the chosen verse, leaving the air alone', async () => {
    const { get, bible } = setUp();
    bible.openSearch();
    await bible.addPassage({ book: joao, chapter: 1, verse: 3 });
    const [added] = passages(get().library.workingItems);
    expect(added).toMatchObject({ title: 'João 1', rawVerses: verses('nvi'), version: 'nvi' });
    expect([get().library.selectedItemId, get().live.live.selectedSlide]).toEqual([added.id, 2]);
    expect(get().live.derived.selectedDisplay?.slides?.[2]).toBe('3. Todas as coisas (nvi)');
    expect(get().projection.item?.title).toBe('Canção');
    expect(get().bible.searchId).toBeNull();
    expect(get().library.schedules[0].songs).toHaveLength(2);
  });

  it('drops an answer that arrives after the dialog was closed', async () => {
    let release: (verses: string[]) => void = () => {};
    const { get, bible } = setUp(() => new Promise((resolve) => (release = resolve)));
    bible.openSearch();
    const adding = bible.addPassage({ book: joao, chapter: 1, verse: 1 });
    bible.closeSearch();
    release(verses('nvi'));
    await adding;
    expect(passages(get().library.workingItems)).toEqual([]);
  });

  it('switches the selected passage to another translation, or says it is missing and keeps it', async () => {
    const { get, bible, notifyError } = setUp(async (version) => (version === 'acf' ? [] : verses(version)));
    bible.openSearch();
    await bible.addPassage({ book: joao, chapter: 1, verse: 1 });
    await bible.switchVersion('ara');
    expect(passages(get().library.workingItems)[0]).toMatchObject({ version: 'ara', rawVerses: verses('ara') });

    await bible.switchVersion('acf');
    expect(notifyError).toHaveBeenCalledWith('Versão ACF não disponível para a passagem ativa.');
    expect(passages(get().library.workingItems)[0].version).toBe('ara');
    expect(get().bible.source.version).toBe('acf');
  });
});
