// A record of the lyrics service, restored at the door: the service is outside the program, so
// only the fields the program reads are kept, and only with the type they should have.
import { isRecord } from '../../lib/isRecord';

export interface LyricsRecord {
  id?: number;
  trackName?: string;
  artistName?: string;
  albumName?: string | null;
  /** Seconds. */
  duration?: number;
  plainLyrics?: string | null;
  syncedLyrics?: string | null;
}

const TEXT_FIELDS = ['trackName', 'artistName'] as const;
const NULLABLE_TEXT_FIELDS = ['albumName', 'plainLyrics', 'syncedLyrics'] as const;
const NUMBER_FIELDS = ['id', 'duration'] as const;

/** The record's readable fields; null when the value is not an object at all. */
export function restoreLyricsRecord(raw: unknown): LyricsRecord | null {
  if (!isRecord(raw)) return null;
  const record: LyricsRecord = {};
  for (const key of TEXT_FIELDS) if (typeof raw[key] === 'string') record[key] = raw[key];
  for (const key of NULLABLE_TEXT_FIELDS) if (typeof raw[key] === 'string' || raw[key] === null) record[key] = raw[key];
  for (const key of NUMBER_FIELDS) if (typeof raw[key] === 'number' && Number.isFinite(raw[key])) record[key] = raw[key];
  return record;
}

/** Search results: a JSON list of records (entries that are not objects are dropped), else null. */
export function restoreSearchResults(raw: unknown): LyricsRecord[] | null {
  if (!Array.isArray(raw)) return null;
  return raw.map(restoreLyricsRecord).filter((record): record is LyricsRecord => record !== null);
}

export const hasPlainLyrics = (record: LyricsRecord): boolean =>
  typeof record.plainLyrics === 'string' && record.plainLyrics.trim() !== '';
