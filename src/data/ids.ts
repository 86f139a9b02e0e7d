// Ids of songs and schedule items: numbers made from the current time, so they grow over time
// and two devices rarely collide. Time and randomness are inputs so every rule is exact in tests.
import type { ItemId } from '../model/records';

export type Random = () => number;

interface WithId {
  id?: ItemId | null;
}

const TIME_ID_SPREAD = 100_000;

function timeBasedId(now: number, random: Random): number {
  return now + Math.floor(random() * TIME_ID_SPREAD);
}

/** A fresh id above every numeric id of the list (text ids such as temporary ones drop out). */
export function newItemId(list: readonly WithId[], now: number, random: Random = Math.random): number {
  const highest = list
    .map((record) => Number(record.id))
    .filter(Number.isFinite)
    .reduce((max, id) => Math.max(max, id), 0);
  return Math.max(highest + 1, timeBasedId(now, random));
}

function needsNewId(id: unknown, seen: ReadonlySet<string>): boolean {
  if (id === undefined || id === null || id === '' || id === 0) return true;
  if (typeof id === 'number' && !Number.isFinite(id)) return true;
  const text = String(id);
  return text === 'undefined' || text === 'null' || seen.has(text);
}

/**
 * Repairs missing and repeated ids IN PLACE and returns the same list. The first record with a
 * given id keeps it. Two repairs in the same millisecond can draw the same random offset, so a
 * repaired id that is already taken is moved up until it is free.
 */
export function ensureUniqueIds<T extends WithId>(list: T[], now: number, random: Random = Math.random): T[] {
  const seen = new Set<string>();
  for (const record of list) {
    if (needsNewId(record.id, seen)) {
      let id = timeBasedId(now, random);
      while (seen.has(String(id))) id += 1;
      record.id = id;
    }
    seen.add(String(record.id));
  }
  return list;
}

/** Copies of the items without an id, given a text id "temp-<now>-<position>-<random>". */
export function assignTemporaryIds<T extends WithId>(
  items: readonly T[],
  now: number,
  random: Random = Math.random,
): T[] {
  return items.map((item, index) =>
    item.id === undefined || item.id === null || item.id === ''
      ? { ...item, id: `temp-${now}-${index}-${Math.floor(random() * 1000)}` }
      : item,
  );
}

/**
 * Whether an id survives the song table: its column is text read back as a number, so only an
 * id whose text is that number's own comes back as the same record (a temporary id would come
 * back as a new song at every load).
 */
export function isSongTableId(id: unknown): boolean {
  if (typeof id !== 'number' && typeof id !== 'string') return false;
  const value = Number(id);
  return String(id).trim() !== '' && Number.isSafeInteger(value) && String(value) === String(id);
}

function uuidFromRandomBytes(): string {
  const bytes = crypto.getRandomValues(new Uint8Array(16));
  bytes[6] = (bytes[6] & 0x0f) | 0x40; // version 4
  bytes[8] = (bytes[8] & 0x3f) | 0x80; // RFC 4122 variant
  const hex = Array.from(bytes, (byte) => byte.toString(16).padStart(2, '0')).join('');
  return `${hex.slice(0, 8)}-${hex.slice(8, 12)}-${hex.slice(12, 16)}-${hex.slice(16, 20)}-${hex.slice(20)}`;
}

/**
 * A random version-4 UUID for schedules and setlists. The platform generator exists only in
 * secure contexts, and a page served from the host's own scheme may not count as one, so the
 * same form is built from the cryptographic random source when it is missing.
 */
export function randomUuid(): string {
  return typeof crypto.randomUUID === 'function' ? crypto.randomUUID() : uuidFromRandomBytes();
}
