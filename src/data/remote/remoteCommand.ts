// The commands a phone may send on the remote channel ("cmd"), restored from `unknown` field by
// field. Anything that does not fit is refused with a short reason, never thrown: a phone is an
// unauthenticated peer, and a bad message must neither stop the channel nor change the service.
import { isRecord } from '../../lib/isRecord';
import { cleanText, cutText } from './remoteText';

export const COMMAND_TYPES = ['goto', 'step', 'clear-text', 'clear-bg', 'toggle-live', 'add-bible', 'add-song'] as const;
export type CommandType = (typeof COMMAND_TYPES)[number];

export interface BibleAddition {
  title: string;
  rawVerses: string[];
  bookName: string;
  bookAbbrev: string;
  chapter: number;
  version: string;
}

export interface SongAddition {
  title: string;
  artist: string;
  apiId?: string;
  apiProvider?: 'lrclib';
  slides: string[];
}

export type RemoteCommand =
  | { type: 'goto'; songId: string; slideIndex: number }
  | { type: 'step'; dir: 1 | -1 }
  | { type: 'clear-text' | 'clear-bg' | 'toggle-live' }
  | { type: 'add-bible'; item: BibleAddition; slideIndex: number }
  | { type: 'add-song'; item: SongAddition };

export type ParsedCommand =
  | { ok: true; command: RemoteCommand; cmdId?: string }
  | { ok: false; type: CommandType | null; reason: string };

export const LIMITS = {
  bibleVerses: 200,
  /** A verse must be shorter than this. */
  verseLength: 2000,
  bibleTitle: 80,
  bookName: 40,
  bookAbbrev: 8,
  version: 10,
  songTitle: 120,
  artist: 120,
  apiId: 40,
  songSlides: 200,
  slideLength: 2000,
} as const;

const CMD_ID = /^[A-Za-z0-9_-]{1,64}$/;

class Refusal {
  constructor(readonly reason: string) {}
}

const refuse = (reason: string): never => {
  throw new Refusal(reason);
};

/** Numbers and strings become text; anything else counts as absent. */
function asText(value: unknown): string | undefined {
  if (typeof value === 'string') return value;
  if (typeof value === 'number' && Number.isFinite(value)) return String(value);
  return undefined;
}

const isIndex = (value: unknown): value is number => Number.isSafeInteger(value);

function chapterOf(value: unknown): number {
  const chapter = typeof value === 'string' && value.trim() !== '' ? Number(value) : value;
  return Number.isSafeInteger(chapter) && (chapter as number) >= 1 ? (chapter as number) : 1;
}

function parseGoto(payload: Record<string, unknown>): RemoteCommand {
  const { songId, slideIndex } = payload;
  if (typeof songId !== 'string' && !(typeof songId === 'number' && Number.isFinite(songId))) refuse('songId');
  if (!isIndex(slideIndex) || slideIndex < 0) refuse('slideIndex');
  return { type: 'goto', songId: String(songId), slideIndex: slideIndex as number };
}

function parseStep(payload: Record<string, unknown>): RemoteCommand {
  if (payload.dir !== 1 && payload.dir !== -1) refuse('dir');
  return { type: 'step', dir: payload.dir as 1 | -1 };
}

function parseBible(payload: Record<string, unknown>): RemoteCommand {
  const item = isRecord(payload.item) ? payload.item : refuse('item');
  if (typeof item.title !== 'string') refuse('title');
  const verses = item.rawVerses;
  if (!Array.isArray(verses) || verses.length > LIMITS.bibleVerses) refuse('rawVerses');
  if (!(verses as unknown[]).every((verse) => typeof verse === 'string' && verse.length < LIMITS.verseLength)) refuse('rawVerses');
  return {
    type: 'add-bible',
    item: {
      title: cutText(item.title as string, LIMITS.bibleTitle),
      rawVerses: (verses as string[]).map(cleanText),
      bookName: cutText(asText(item.bookName) ?? '', LIMITS.bookName),
      bookAbbrev: cutText(asText(item.bookAbbrev) ?? '', LIMITS.bookAbbrev),
      chapter: chapterOf(item.chapter),
      version: cutText(asText(item.version) ?? 'nvi', LIMITS.version),
    },
    slideIndex: isIndex(payload.slideIndex) ? payload.slideIndex : 0,
  };
}

function parseSong(payload: Record<string, unknown>): RemoteCommand {
  const item = isRecord(payload.item) ? payload.item : refuse('item');
  if (typeof item.title !== 'string') refuse('title');
  const apiId = cutText(asText(item.apiId) ?? '', LIMITS.apiId);
  const slides = Array.isArray(item.slides)
    ? item.slides
        .filter((slide): slide is string => typeof slide === 'string')
        .slice(0, LIMITS.songSlides)
        .map((slide) => cutText(slide, LIMITS.slideLength))
    : [];
  return {
    type: 'add-song',
    item: {
      title: cutText(item.title as string, LIMITS.songTitle),
      artist: cutText(asText(item.artist) ?? '', LIMITS.artist),
      ...(apiId ? { apiId } : {}),
      ...(item.apiProvider === 'lrclib' ? { apiProvider: 'lrclib' as const } : {}),
      slides,
    },
  };
}

const PARSERS: Record<CommandType, (payload: Record<string, unknown>) => RemoteCommand> = {
  goto: parseGoto,
  step: parseStep,
  'clear-text': () => ({ type: 'clear-text' }),
  'clear-bg': () => ({ type: 'clear-bg' }),
  'toggle-live': () => ({ type: 'toggle-live' }),
  'add-bible': parseBible,
  'add-song': parseSong,
};

const isCommandType = (value: unknown): value is CommandType => COMMAND_TYPES.includes(value as CommandType);

export function parseRemoteCommand(payload: unknown): ParsedCommand {
  if (!isRecord(payload)) return { ok: false, type: null, reason: 'não é um objeto' };
  if (!isCommandType(payload.type)) return { ok: false, type: null, reason: 'tipo desconhecido' };
  const type = payload.type;
  if (payload.cmdId !== undefined && !(typeof payload.cmdId === 'string' && CMD_ID.test(payload.cmdId))) {
    return { ok: false, type, reason: 'cmdId' };
  }
  try {
    const command = PARSERS[type](payload);
    return payload.cmdId === undefined ? { ok: true, command } : { ok: true, command, cmdId: payload.cmdId as string };
  } catch (error) {
    if (error instanceof Refusal) return { ok: false, type, reason: `campo inválido: ${error.reason}` };
    throw error;
  }
}

export const isAddition = (command: RemoteCommand) => command.type === 'add-bible' || command.type === 'add-song';
