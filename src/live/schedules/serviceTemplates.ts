// The service templates a new schedule can start from, and the items each one yields. Readings
// are fetched from the Brazilian Bible API in the active version; a reading that cannot be
// fetched is left out, never the whole schedule.
import { isoTime, type BibleItem, type LyricsItem, type ScheduleItem } from '../../model/records';
import { normaliseVersion } from '../../bible/translations';

type TemplateEntry =
  | { kind: 'text'; title: string; slides: string[] }
  | { kind: 'reading'; bookName: string; abbrev: string; chapter: number; firstVerse: number; lastVerse: number };

export interface ServiceTemplate {
  id: string;
  name: string;
  defaultName: string;
  description: string;
  icon: string;
  colour: string;
  entries: readonly TemplateEntry[];
}

const text = (title: string, ...slides: string[]): TemplateEntry => ({ kind: 'text', title, slides });
const reading = (bookName: string, abbrev: string, chapter: number, firstVerse: number, lastVerse: number): TemplateEntry => ({
  kind: 'reading', bookName, abbrev, chapter, firstVerse, lastVerse,
});

export const SERVICE_TEMPLATES: readonly ServiceTemplate[] = [
  { id: 'blank', name: 'Em branco', defaultName: '', description: 'Comece do zero.', icon: 'add', colour: '#71717a', entries: [] },
  {
    id: 'domingo', name: 'Culto de domingo', defaultName: 'Culto de Domingo', description: 'Boas-vindas, leitura do Salmo 100 e avisos.', icon: 'church', colour: '#3b82f6',
    entries: [text('Boas-vindas', 'Seja bem-vindo!', 'Que bom ter você conosco hoje'), reading('Salmos', 'sl', 100, 1, 5), text('Avisos', 'Avisos da semana')],
  },
  {
    id: 'ceia', name: 'Santa Ceia', defaultName: 'Culto de Santa Ceia', description: 'Boas-vindas, 1 Coríntios 11:23-26 e momento da Ceia.', icon: 'wine_bar', colour: '#b91c1c',
    entries: [text('Boas-vindas', 'Seja bem-vindo!'), reading('1 Coríntios', '1co', 11, 23, 26), text('Santa Ceia', 'Ceia do Senhor', '"Fazei isto em memória de mim."')],
  },
  {
    id: 'jovens', name: 'Culto de jovens', defaultName: 'Culto de Jovens', description: 'Abertura, leitura de 1 Timóteo 4:12 e avisos.', icon: 'groups', colour: '#8b5cf6',
    entries: [text('Abertura', 'Bem-vindos!'), reading('1 Timóteo', '1tm', 4, 12, 12), text('Avisos', 'Avisos')],
  },
  {
    id: 'casamento', name: 'Casamento', defaultName: 'Cerimônia de Casamento', description: 'Abertura com os noivos e 1 Coríntios 13:4-7.', icon: 'favorite', colour: '#db2777',
    entries: [text('Abertura', 'Noivo & Noiva', 'Unidos pelo amor de Deus'), reading('1 Coríntios', '1co', 13, 4, 7)],
  },
];

export const BLANK_TEMPLATE = SERVICE_TEMPLATES[0];

/** The event name after choosing `next`: its default, unless the operator has typed a name of their own. */
export function nameAfterTemplateChange(name: string, previous: ServiceTemplate, next: ServiceTemplate): string {
  return name.trim() === '' || name === previous.defaultName ? next.defaultName : name;
}

/** The verse's number: the digits before the first period ("16. Porque Deus…"); NaN without one. */
function verseNumber(verse: string): number {
  const head = verse.split('.')[0].trim();
  return /^\d+$/.test(head) ? Number(head) : Number.NaN;
}

export interface TemplateSources {
  /** The chapter's verse strings from the Brazilian Bible API. */
  fetchChapter(version: string, abbrev: string, chapter: number): Promise<string[]>;
  /** The Bible version new passages use. */
  version: string;
  log(message: string, error: unknown): void;
}

/** The tag Bible items fetched from the Brazilian API carry. */
const API_PROVIDER = 'escrituras';

async function readingItem(entry: Extract<TemplateEntry, { kind: 'reading' }>, id: number, sources: TemplateSources, now: number): Promise<BibleItem | null> {
  const version = normaliseVersion(sources.version);
  let verses: string[];
  try {
    verses = await sources.fetchChapter(version, entry.abbrev, entry.chapter);
  } catch (error) {
    sources.log('[Modelos] Não foi possível buscar a leitura do modelo:', error);
    return null;
  }
  const kept = verses.filter((verse) => {
    const number = verseNumber(verse);
    return number >= entry.firstVerse && number <= entry.lastVerse;
  });
  if (kept.length === 0) return null;
  return {
    id, type: 'bible', title: `${entry.bookName} ${entry.chapter}`, artist: version.toUpperCase(),
    slides: kept, rawVerses: [...kept], bookName: entry.bookName, bookAbbrev: entry.abbrev, chapter: entry.chapter,
    version, provider: API_PROVIDER, updatedAt: isoTime(now),
  };
}

/** The template's items, ids running from 1 in item order; readings fetched one after the other. */
export async function templateItems(template: ServiceTemplate, sources: TemplateSources, now: number): Promise<ScheduleItem[]> {
  const items: ScheduleItem[] = [];
  for (const entry of template.entries) {
    // The ids run over the items kept, so a reading left out leaves no gap.
    const id = items.length + 1;
    if (entry.kind === 'text') {
      const item: LyricsItem = {
        id, type: 'lyrics', title: entry.title, artist: '', slides: [...entry.slides], manualSlides: true, isEdited: true, updatedAt: isoTime(now),
      };
      items.push(item);
    } else {
      const item = await readingItem(entry, id, sources, now);
      if (item) items.push(item);
    }
  }
  return items;
}
