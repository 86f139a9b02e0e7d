// The door of a ".hinv" text: outside input, read as data only. Nothing in it is evaluated,
// opened or drawn as markup; sizes are bounded before the parser runs; the schedule and its items
// must have the shapes the rest of the program assumes (fields of unknown names are carried as
// they are); addresses a web view could be tricked by are dropped and reported as missing media.
// Every refusal is a value carrying the Portuguese text the operator sees.
import { isRecord } from '../../lib/isRecord';
import { isDesignSlide, isMediaSlide } from '../../model/slideValue';
import type { Schedule, ScheduleItem } from '../../model/records';
import { isUsableDate } from '../schedules';
import type { HinvFile, TravelledMedia } from './hinvFile';
import {
  HINV_MAX_BYTES,
  HINV_MAX_DEPTH,
  HINV_MAX_ITEMS,
  HINV_MAX_SLIDES,
  HINV_MAX_TEXT,
  ITEM_ID_MAX,
  SCHEDULE_ID_PATTERN,
} from './portableLimits';
import { MESSAGES } from './portableMessages';

export type HinvReading =
  | { ok: true; file: HinvFile; missingMedia: string[] }
  | { ok: false; message: string; reason: string };

const refuse = (message: string, reason: string): HinvReading => ({ ok: false, message, reason });

class Refusal extends Error {
  constructor(readonly operatorMessage: string, reason: string) {
    super(reason);
  }
}

const structure = (reason: string) => new Refusal(MESSAGES.invalidStructure, reason);

/** Whether the quote at `index` closes its string: an even run of backslashes stands before it. */
function closesString(text: string, index: number): boolean {
  let backslashes = 0;
  while (text.charCodeAt(index - 1 - backslashes) === 0x5c) backslashes++;
  return backslashes % 2 === 0;
}

/**
 * Deepest nesting of arrays and objects, stopping as soon as `limit` is passed. Strings (most of
 * a schedule's bytes: the lyrics) are jumped over with indexOf rather than walked character by
 * character, which took a fifth of a second on a 19 MB file.
 */
export function nestingDepth(text: string, limit = HINV_MAX_DEPTH): number {
  let depth = 0;
  let deepest = 0;
  for (let index = 0; index < text.length; index++) {
    const code = text.charCodeAt(index);
    if (code === 0x22) {
      do index = text.indexOf('"', index + 1);
      while (index !== -1 && !closesString(text, index));
      if (index === -1) break;
    } else if (code === 0x7b || code === 0x5b) {
      depth++;
      if (depth > deepest) {
        deepest = depth;
        if (deepest > limit) return deepest;
      }
    } else if (code === 0x7d || code === 0x5d) depth--;
  }
  return deepest;
}

// Own keys of these names are harmless after JSON.parse, but one copy with Object.assign or a
// merge helper would turn them into a prototype change.
const UNSAFE_KEYS = new Set(['__proto__', 'constructor', 'prototype']);

/**
 * Drops the unsafe keys and refuses an overlong text, in place, over the value JSON.parse just
 * made (nothing else holds it). A loop, not a reviver: a reviver calls back for every value and
 * made a 19 MB file several times slower to check.
 */
function sanitiseParsed(root: unknown): void {
  const pending: unknown[] = [root];
  while (pending.length > 0) {
    const value = pending.pop();
    if (typeof value === 'string') {
      if (value.length > HINV_MAX_TEXT) throw structure(`texto com mais de ${HINV_MAX_TEXT} caracteres`);
    } else if (Array.isArray(value)) {
      for (const entry of value) if (typeof entry === 'object' || typeof entry === 'string') pending.push(entry);
    } else if (value !== null && typeof value === 'object') {
      const record = value as Record<string, unknown>;
      for (const key of Object.keys(record)) {
        if (UNSAFE_KEYS.has(key)) delete record[key];
        else if (typeof record[key] === 'object' || typeof record[key] === 'string') pending.push(record[key]);
      }
    }
  }
}

/** http(s), pictures and videos inlined as data, or a path on disk; never script or file schemes. */
export function isSafeAddress(address: string): boolean {
  if (/^https?:\/\//i.test(address) || /^data:(image|video)\//i.test(address)) return true;
  return !/^[a-z][a-z0-9+.-]*:/i.test(address) || /^[a-z]:[\\/]/i.test(address);
}

const isText = (value: unknown): value is string => typeof value === 'string';
const isNumber = (value: unknown): value is number => typeof value === 'number' && Number.isFinite(value);
const isBoolean = (value: unknown): value is boolean => typeof value === 'boolean';
const listOf = (check: (value: unknown) => boolean) => (value: unknown) => Array.isArray(value) && value.every(check);

// Known item fields and the types the program reads them as; null counts as absent.
const ITEM_FIELDS: Record<string, (value: unknown) => boolean> = {
  title: isText,
  artist: isText,
  updatedAt: isText,
  apiProvider: isText,
  apiId: isText,
  fetchedAt: isNumber,
  isEdited: isBoolean,
  tone: isText,
  composer: isText,
  albumName: isText,
  duration: isNumber,
  year: isText,
  theme: isRecord,
  slideGroups: listOf((label) => label === null || isText(label)),
  manualSlides: isBoolean,
  rawVerses: listOf(isText),
  bookName: isText,
  bookAbbrev: isText,
  chapter: isNumber,
  version: isText,
  provider: isText,
  bookId: (value) => isText(value) || isNumber(value),
};

const ITEM_TYPES = new Set(['lyrics', 'bible', 'media']);

/** What the missing-media note names: the entry's own name, else the end of its address. */
function mediaLabel(name: unknown, address: string): string {
  const label = isText(name) && name.trim() !== '' ? name : address.slice(Math.max(address.lastIndexOf('/'), address.lastIndexOf('\\')) + 1);
  return label.slice(0, 80);
}

/** A theme whose background address is unsafe loses it; the caller reports it. */
function safeTheme(theme: Record<string, unknown>, missing: string[]): Record<string, unknown> {
  const image = theme.backgroundImage;
  if (!isText(image) || isSafeAddress(image)) return theme;
  missing.push(mediaLabel(undefined, image));
  return { ...theme, backgroundImage: null };
}

/** A media entry keeps its place only with safe addresses; otherwise it is reported missing. */
function readMediaSlide(slide: Record<string, unknown>, missing: string[]): Record<string, unknown> | null {
  for (const field of ['url', 'fullPath', 'name', 'ext'] as const) {
    if (slide[field] !== undefined && !isText(slide[field])) throw structure(`mídia com "${field}" inválido`);
  }
  const addresses = [slide.url, slide.fullPath].filter(isText);
  if (addresses.every(isSafeAddress)) return slide;
  missing.push(mediaLabel(slide.name, addresses.find((address) => !isSafeAddress(address)) ?? ''));
  return null;
}

function readSlides(value: unknown, missing: string[]): unknown[] {
  if (value === undefined || value === null) return [];
  if (!Array.isArray(value)) throw structure('"slides" não é uma lista');
  if (value.length > HINV_MAX_SLIDES) throw structure(`item com mais de ${HINV_MAX_SLIDES} slides`);
  const slides: unknown[] = [];
  for (const slide of value) {
    if (isText(slide) || isDesignSlide(slide)) slides.push(slide);
    else if (isMediaSlide(slide)) {
      const kept = readMediaSlide(slide as unknown as Record<string, unknown>, missing);
      if (kept) slides.push(kept);
    } else throw structure('slide de tipo desconhecido');
  }
  return slides;
}

function readItemId(id: unknown): unknown {
  if (id === undefined || id === null || id === '') return undefined;
  if (isNumber(id) || (isText(id) && id.length <= ITEM_ID_MAX)) return id;
  throw structure('item com id inválido');
}

function readItem(value: unknown, missing: string[]): ScheduleItem {
  if (!isRecord(value)) throw structure('item que não é um objeto');
  if (value.type !== undefined && !ITEM_TYPES.has(value.type as string)) throw structure('item de tipo desconhecido');
  const item: Record<string, unknown> = { ...value, title: '', artist: '' };
  for (const [field, check] of Object.entries(ITEM_FIELDS)) {
    const fieldValue = value[field];
    if (fieldValue === undefined || fieldValue === null) delete item[field];
    else if (check(fieldValue)) item[field] = fieldValue;
    else throw structure(`item com "${field}" inválido`);
  }
  item.title ??= '';
  item.artist ??= '';
  const id = readItemId(value.id);
  if (id === undefined) delete item.id;
  else item.id = id;
  if (Array.isArray(item.rawVerses) && item.rawVerses.length > HINV_MAX_SLIDES) throw structure('passagem longa demais');
  item.slides = readSlides(value.slides, missing);
  if (isRecord(item.theme)) item.theme = safeTheme(item.theme, missing);
  return item as unknown as ScheduleItem;
}

function readTravelledMedia(value: unknown): TravelledMedia[] | undefined {
  if (!Array.isArray(value)) return undefined;
  return value
    .filter((entry): entry is TravelledMedia => isRecord(entry) && isText(entry.path) && isText(entry.file))
    .map(({ path, file }) => ({ path, file }));
}

function readVersion(value: unknown): void {
  const text = isNumber(value) ? String(value) : value;
  if (!isText(text) || !/^\d+(\.\d+)*$/.test(text.trim())) throw new Refusal(MESSAGES.invalidFormat, 'versão ilegível');
  // Read as 1.0, a file of a later major version would open with wrong data.
  if (Number(text.trim().split('.')[0]) > 1) throw new Refusal(MESSAGES.newerVersion, `versão ${text}`);
}

function readSchedule(value: Record<string, unknown>, missing: string[]): Schedule {
  const id = isNumber(value.id) ? String(value.id) : value.id;
  if (!isText(id) || !SCHEDULE_ID_PATTERN.test(id)) throw structure('id da programação ausente ou inválido');
  // A blank name or an unusable date would be dropped by the next load of the store.
  if (!isText(value.name) || value.name.trim() === '') throw structure('programação sem nome');
  if (!isUsableDate(value.date)) throw structure('data da programação inválida');
  if (!Array.isArray(value.songs)) throw structure('"songs" não é uma lista');
  if (value.songs.length > HINV_MAX_ITEMS) throw structure(`mais de ${HINV_MAX_ITEMS} itens`);
  const schedule: Record<string, unknown> = { ...value, id, songs: value.songs.map((item) => readItem(item, missing)) };
  for (const field of ['createdAt', 'updatedAt', 'localFilePath'] as const) if (!isText(value[field])) delete schedule[field];
  if (typeof value.isLocal !== 'boolean') delete schedule.isLocal;
  if (isRecord(value.theme)) schedule.theme = safeTheme(value.theme, missing);
  else delete schedule.theme;
  return schedule as unknown as Schedule;
}

/** Reads a ".hinv" text; a leading byte-order mark is fine. */
export function readHinv(text: string): HinvReading {
  const body = text.charCodeAt(0) === 0xfeff ? text.slice(1) : text;
  if (body.length > HINV_MAX_BYTES) return refuse(MESSAGES.tooLarge, `${body.length} caracteres`);
  if (nestingDepth(body) > HINV_MAX_DEPTH) return refuse(MESSAGES.corrupt, `mais de ${HINV_MAX_DEPTH} níveis de aninhamento`);
  try {
    let root: unknown;
    try {
      root = JSON.parse(body);
    } catch (error) {
      throw new Refusal(MESSAGES.corrupt, error instanceof Error ? error.message : String(error));
    }
    sanitiseParsed(root);
    if (!isRecord(root) || root.hinovaVersion === undefined || !isRecord(root.schedule)) {
      throw new Refusal(MESSAGES.invalidFormat, 'sem "hinovaVersion" ou sem "schedule"');
    }
    readVersion(root.hinovaVersion);
    const missingMedia: string[] = [];
    const file: HinvFile = {
      hinovaVersion: String(root.hinovaVersion),
      exportedAt: isText(root.exportedAt) ? root.exportedAt : '',
      schedule: readSchedule(root.schedule, missingMedia),
    };
    const media = readTravelledMedia(root.media);
    if (media) file.media = media;
    return { ok: true, file, missingMedia };
  } catch (error) {
    if (error instanceof Refusal) return refuse(error.operatorMessage, error.message);
    throw error;
  }
}
