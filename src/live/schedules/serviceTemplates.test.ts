import { describe, expect, it, vi } from 'vitest';
import { SERVICE_TEMPLATES, nameAfterTemplateChange, templateItems, type TemplateSources } from './serviceTemplates';
import { canCreateSchedule } from './newSchedule';

const template = (id: string) => SERVICE_TEMPLATES.find((entry) => entry.id === id)!;
const NOW = Date.UTC(2026, 2, 15, 2, 30);

/** A chapter source serving whole chapters of numbered verses, or failing for the listed books. */
function chapterSource(failing: string[] = [], version = 'nvi') {
  const asked: string[] = [];
  const sources: TemplateSources = {
    version,
    async fetchChapter(v, abbrev, chapter) {
      asked.push(`${v} ${abbrev} ${chapter}`);
      if (failing.includes(abbrev)) throw new Error('sem conexão');
      return Array.from({ length: 30 }, (_, index) => `${index + 1}. Versículo ${index + 1} de ${abbrev} ${chapter}`);
    },
    log: vi.fn(),
  };
  return { sources, asked };
}

describe('template items', () => {
  it('turns "Culto de jovens" into the opening, the single verse 1 Timóteo 4:12 and the notices', async () => {
    const { sources, asked } = chapterSource([], 'RA');
    const items = await templateItems(template('jovens'), sources, NOW);
    expect(asked).toEqual(['aa 1tm 4']);
    expect(items).toEqual([
      { id: 1, type: 'lyrics', title: 'Abertura', artist: '', slides: ['Bem-vindos!'], manualSlides: true, isEdited: true, updatedAt: '2026-03-15T02:30:00.000Z' },
      {
        id: 2, type: 'bible', title: '1 Timóteo 4', artist: 'AA', slides: ['12. Versículo 12 de 1tm 4'], rawVerses: ['12. Versículo 12 de 1tm 4'],
        bookName: '1 Timóteo', bookAbbrev: '1tm', chapter: 4, version: 'aa', provider: 'escrituras', updatedAt: '2026-03-15T02:30:00.000Z',
      },
      { id: 3, type: 'lyrics', title: 'Avisos', artist: '', slides: ['Avisos'], manualSlides: true, isEdited: true, updatedAt: '2026-03-15T02:30:00.000Z' },
    ]);
  });

  it('leaves out a reading that cannot be fetched, logs it, and keeps the ids running', async () => {
    const { sources } = chapterSource(['1tm']);
    const items = await templateItems(template('jovens'), sources, NOW);
    expect(items.map((item) => [item.id, item.title])).toEqual([[1, 'Abertura'], [2, 'Avisos']]);
    expect(sources.log).toHaveBeenCalledWith('[Modelos] Não foi possível buscar a leitura do modelo:', expect.any(Error));
  });

  it('keeps the verses of the range by the number before the first period, and drops a reading with none', async () => {
    const verses = ['3. três', '4. quatro. Com ponto', '7. sete', '8. oito', 'sem número', '40. quarenta'];
    const items = await templateItems(template('casamento'), { version: '', fetchChapter: async () => verses, log: vi.fn() }, NOW);
    expect(items[1]).toMatchObject({ title: '1 Coríntios 13', version: 'nvi', artist: 'NVI', slides: ['4. quatro. Com ponto', '7. sete'] });
    const none = await templateItems(template('casamento'), { version: 'nvi', fetchChapter: async () => ['1. um'], log: vi.fn() }, NOW);
    expect(none.map((item) => item.title)).toEqual(['Abertura']);
  });

  it('fetches the readings one after the other, in item order', async () => {
    const twoReadings = { ...template('ceia'), entries: [...template('ceia').entries, ...template('domingo').entries] };
    let running = 0;
    const order: string[] = [];
    const sources: TemplateSources = {
      version: 'nvi',
      async fetchChapter(_version, abbrev) {
        expect(running).toBe(0);
        running += 1;
        await new Promise((resolve) => setTimeout(resolve, 5));
        running -= 1;
        order.push(abbrev);
        return [];
      },
      log: vi.fn(),
    };
    await templateItems(twoReadings, sources, NOW);
    expect(order).toEqual(['1co', 'sl']);
  });

  it('gives the blank template no items', async () => {
    expect(await templateItems(template('blank'), chapterSource().sources, NOW)).toEqual([]);
  });
});

describe('the event name when the template changes', () => {
  it.each([
    ['', 'blank', 'domingo', 'Culto de Domingo'],
    ['   ', 'ceia', 'domingo', 'Culto de Domingo'],
    ['Culto de Domingo', 'domingo', 'ceia', 'Culto de Santa Ceia'],
    ['Culto de Domingo', 'domingo', 'blank', ''],
    ['Culto da Família', 'domingo', 'ceia', 'Culto da Família'],
    ['Culto de Domingo', 'ceia', 'jovens', 'Culto de Domingo'],
  ])('%j going from %s to %s becomes %j', (name, from, to, expected) => {
    expect(nameAfterTemplateChange(name, template(from), template(to))).toBe(expected);
  });
});

describe('when "CRIAR AGORA" may run', () => {
  it.each([
    ['Culto', '2026-03-15', false, true],
    ['Culto', '2026-03-15', true, false],
    ['  ', '2026-03-15', false, false],
    ['Culto', '', false, false],
    ['Culto', '2026-02-30', false, false],
  ])('name %j, date %j, creating %s: %s', (name, date, creating, allowed) => {
    expect(canCreateSchedule(name, date, creating)).toBe(allowed);
  });
});
