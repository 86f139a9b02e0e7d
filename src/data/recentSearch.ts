// An entry of the recently used songs, made from whatever song record the operator used
// (a library song, a schedule item or a search result, which names its title `name`).
import type { ItemId, RecentSearch } from '../model/records';

export interface RecentSource {
  id?: ItemId | null;
  title?: string | null;
  name?: string | null;
  artist?: string | null;
  slides?: unknown[] | null;
  apiProvider?: string | null;
  apiId?: string | number | null;
  duration?: number;
  albumName?: string;
  composer?: string;
  year?: string;
  type?: string | null;
}

export const UNKNOWN_ARTIST = 'Artista desconhecido';

export function toRecentSearch(song: RecentSource, now: number): RecentSearch {
  const entry: RecentSearch = {
    id: song.id ?? now,
    title: song.title || song.name || '',
    artist: song.artist || UNKNOWN_ARTIST,
    slides: (Array.isArray(song.slides) ? song.slides : []) as RecentSearch['slides'],
    apiProvider: song.apiProvider ?? null,
    apiId: song.apiId === undefined || song.apiId === null ? null : String(song.apiId),
    type: song.type || 'lyrics',
  };
  for (const field of ['duration', 'albumName', 'composer', 'year'] as const) {
    if (song[field] !== undefined) Object.assign(entry, { [field]: song[field] });
  }
  return entry;
}
