// Lyrics from the online lyrics service are a cache kept for 30 days: older unedited lyrics are
// emptied on load and not written to the cloud, and a reader fills them again from the library
// or the service. Lyrics the operator edited are kept for ever. Pure; `now` is an input.
import { LYRICS_CACHE_MS, type CompactCloudItem, type ScheduleItem } from '../model/records';
import { isRecord } from '../lib/isRecord';

interface CachedLyrics {
  apiProvider?: string | null;
  apiId?: string | null;
  fetchedAt?: number | null;
  isEdited?: boolean;
  slides?: unknown[];
  rawVerses?: unknown[];
}

function fetchedTime(record: CachedLyrics): number | null {
  if (record.fetchedAt === undefined || record.fetchedAt === null) return null;
  const time = Number(record.fetchedAt);
  return Number.isFinite(time) ? time : null;
}

/**
 * True when the record's lyrics should not travel to the cloud: they came from the service, the
 * operator has not edited them, and they are 30 days old or more (or of unknown age). Lyrics
 * without a track id could never be fetched again, so those always travel whole.
 */
export function isUnsyncedCache(record: CachedLyrics, now: number): boolean {
  if (!record.apiProvider || !record.apiId || record.isEdited === true) return false;
  const fetched = fetchedTime(record);
  return fetched === null || now - fetched >= LYRICS_CACHE_MS;
}

function isExpired(record: CachedLyrics, now: number): boolean {
  if (record.isEdited === true || !record.apiProvider || !record.apiId) return false;
  const fetched = fetchedTime(record);
  return fetched !== null && now - fetched > LYRICS_CACHE_MS;
}

/** Copies of expired records with `slides` emptied and no `rawVerses`; others kept as they are. */
export function expireCachedLyrics<T>(list: readonly T[], now: number): T[] {
  if (!Array.isArray(list)) return [];
  return list.map((record) => {
    if (!isRecord(record) || !isExpired(record as CachedLyrics, now)) return record;
    const { rawVerses: _dropped, ...rest } = record as Record<string, unknown>;
    return { ...rest, slides: [] } as T;
  });
}

/** The item as written inside a schedule row: compact when its lyrics are an unsynced cache. */
export function toCloudItem(item: ScheduleItem, now: number): ScheduleItem | CompactCloudItem {
  const record: CachedLyrics & ScheduleItem = item;
  if (!isUnsyncedCache(record, now)) return item;
  const compact: CompactCloudItem = {
    id: record.id,
    title: record.title,
    artist: record.artist,
    apiProvider: String(record.apiProvider),
    apiId: String(record.apiId),
  };
  const fetched = fetchedTime(record);
  if (fetched !== null) compact.fetchedAt = fetched;
  return compact;
}
