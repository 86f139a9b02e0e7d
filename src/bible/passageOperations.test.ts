import { describe, expect, it, vi } from 'vitest';
import type { BibleItem, ScheduleItem } from '../model/records';
import { addPassage, fetchPassage, passageSource, type BibleWorking, type PassageAsk } from './addPassage';
import type { BibleSources } from './bibleSources';
import { BIBLE_BOOKS } from './books';
import { applySwitch, fetchSwitch, planSwitch } from './switchVersion';

const NOW = Date.UTC(2026, 11, 14, 12);
const JOHN = BIBLE_BOOKS.find((book) => book.name === 'João')!;
const VERSES = ['1. Havia um homem', '2. Este foi ter de noite', '3. Jesus respondeu'];
const song: ScheduleItem = { id: 1700000000000, title: 'Grande é o Senhor', artist: 'Adhemar', slides: ['Grande é o Senhor'] };

const working = (overrides: Partial<BibleWorking> = {}): BibleWorking => ({ scheduleId: 'culto', searchId: 4, items: [song], ...overrides });
const ask = (overrides: Partial<PassageAsk> = {}): PassageAsk => ({
  book: JOHN,
  chapter: 3,
  verse: 2,
  scheduleId: 'culto',
  searchId: 4,
  source: { version: 'nvi', provider: 'escrituras' },
  ...overrides,
});

function fakeSources(): BibleSources & { calls: string[] } {
  const calls: string[] = [];
  return {
    calls,
    fromApi: vi.fn(async (version, book, chapter) => (calls.push(`api ${version} ${book} ${chapter}`), VERSES)),
    fromCollection: vi.fn(async (version, book, chapter) => (calls.push(`acervo ${version} ${book} ${chapter}`), VERSES)),
  };
}

describe('adding a passage', () => {
  it('appends the Bible item and selects the chosen verse', () => {
    const outcome = addPassage(working(), ask(), VERSES, NOW, () => 0);
    if (outcome.kind !== 'added') throw new Error(outcome.kind);
    expect(outcome.item).toEqual({
      id: expect.any(Number),
      type: 'bible',
      title: 'João 3',
      artist: 'Bíblia Sagrada',
      rawVerses: VERSES,
      slides: VERSES,
      bookName: 'João',
      bookAbbrev: 'jo',
      chapter: 3,
      version: 'nvi',
      provider: 'escrituras',
      updatedAt: '2026-12-14T12:00:00.000Z',
    });
    expect(Number(outcome.item.id)).toBeGreaterThan(song.id as number);
    expect(outcome.items).toEqual([song, outcome.item]);
    expect(outcome.selection).toEqual({ itemId: outcome.item.id, slideIndex: 1 });
    expect(outcome.source).toEqual({ version: 'nvi', provider: 'escrituras' });
  });

  it('records the collection book id and the normalised source', () => {
    const outcome = addPassage(working(), ask({ source: { version: 'POR_BLJ', provider: 'acervo' } }), VERSES, NOW);
    if (outcome.kind !== 'added') throw new Error(outcome.kind);
    expect([outcome.item.version, outcome.item.provider, outcome.item.bookId]).toEqual(['por_blj', 'acervo', 'jhn']);
    expect(passageSource({ version: '', provider: 'acervo' })).toEqual({ version: 'por_blj', provider: 'acervo' });
    expect(passageSource({ version: 'RA', provider: 'escrituras' })).toEqual({ version: 'aa', provider: 'escrituras' });
  });

  it.each([
    ['an empty chapter', working(), [], 'empty'],
    ['a closed dialog', working({ searchId: null }), VERSES, 'stale'],
    ['a dialog opened again', working({ searchId: 5 }), VERSES, 'stale'],
    ['another schedule opened', working({ scheduleId: 'ensaio' }), VERSES, 'stale'],
  ] as const)('adds nothing after %s', (_case, state, verses, kind) => {
    expect(addPassage(state, ask(), verses, NOW)).toEqual({ kind });
  });

  it('fetches from the active source’s service', async () => {
    const sources = fakeSources();
    await fetchPassage(sources, { version: 'acf', provider: 'escrituras' }, JOHN, 3);
    await fetchPassage(sources, { version: 'por_tft', provider: 'acervo' }, JOHN, 3);
    expect(sources.calls).toEqual(['api acf jo 3', 'acervo por_tft jhn 3']);
  });
});

describe('switching the version of the selected passage', () => {
  const passage: BibleItem = {
    id: 'temp-1',
    type: 'bible',
    title: 'João 3',
    artist: 'Bíblia Sagrada',
    rawVerses: ['1. antigo'],
    slides: ['1. antigo'],
    bookName: 'João',
    bookAbbrev: 'jo',
    chapter: 3,
    version: 'nvi',
    provider: 'escrituras',
  };
  const items = [song, passage];

  it('changes the active source at once and refetches the selected passage in the chosen code', async () => {
    const plan = planSwitch('culto', items, 'temp-1', 'POR_BPM');
    expect(plan.source).toEqual({ version: 'por_bpm', provider: 'acervo' });
    const sources = fakeSources();
    await fetchSwitch(sources, plan.ask!);
    await fetchSwitch(sources, planSwitch('culto', [{ ...passage, bookId: 'jhn' }], 'temp-1', 'acf').ask!);
    expect(sources.calls).toEqual(['acervo por_bpm jhn 3', 'api acf jo 3']);

    const outcome = applySwitch('culto', items, plan.ask!, VERSES, NOW);
    expect(outcome).toEqual({
      kind: 'switched',
      items: [song, { ...passage, rawVerses: VERSES, slides: VERSES, version: 'por_bpm', provider: 'acervo', updatedAt: '2026-12-14T12:00:00.000Z' }],
    });
  });

  it('only changes the source when the selection is not a passage', () => {
    expect(planSwitch('culto', items, song.id, 'acf')).toEqual({ source: { version: 'acf', provider: 'escrituras' }, ask: null });
    expect(planSwitch('culto', items, null, 'acf').ask).toBeNull();
    expect(planSwitch(null, items, 'temp-1', 'acf').ask).toBeNull();
  });

  it('keeps the verses and tells the operator when the translation lacks the passage', () => {
    const plan = planSwitch('culto', items, 'temp-1', 'por_bpm');
    expect(applySwitch('culto', items, plan.ask!, [], NOW)).toEqual({
      kind: 'unavailable',
      message: 'Versão POR_BPM não disponível para a passagem ativa.',
    });
  });

  it('drops an answer for a removed item or another schedule', () => {
    const plan = planSwitch('culto', items, 'temp-1', 'acf');
    expect(applySwitch('culto', [song], plan.ask!, VERSES, NOW)).toEqual({ kind: 'dropped' });
    expect(applySwitch('ensaio', items, plan.ask!, VERSES, NOW)).toEqual({ kind: 'dropped' });
  });
});
