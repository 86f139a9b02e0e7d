// The recently used songs of the signed-in user (or "guest"), newest first, at most 10.
import type { ItemId, RecentSearch } from '../../model/records';
import { toRecentSearch, type RecentSource } from '../recentSearch';
import { userKey, type LocalStore } from './localStore';

export const RECENT_LIMIT = 10;

const identity = (value: unknown) => (typeof value === 'string' ? value.trim().toLowerCase() : '');

function sameEntry(a: RecentSearch, b: RecentSearch): boolean {
  if (identity(a.title) === identity(b.title) && identity(a.artist) === identity(b.artist)) return true;
  // Only two real track ids match: songs typed by hand have none, and an empty or missing id
  // matching another would push every typed song out of the list.
  return Boolean(a.apiId) && String(a.apiId) === String(b.apiId);
}

/** The list with `song` first; a song with neither title nor name leaves it unchanged. */
export function withRecent(list: readonly RecentSearch[], song: RecentSource, now: number): RecentSearch[] {
  if (!song.title && !song.name) return [...list];
  const entry = toRecentSearch(song, now);
  return [entry, ...list.filter((old) => !sameEntry(old, entry))].slice(0, RECENT_LIMIT);
}

export function withoutRecent(list: readonly RecentSearch[], id: ItemId): RecentSearch[] {
  return list.filter((entry) => String(entry.id) !== String(id));
}

function recentKey(userId: string | null): string {
  return userKey('recent_searches', userId ?? 'guest');
}

/** Adds and writes; a write failure is logged and the new list still returned. */
export function pushRecent(store: LocalStore, userId: string | null, list: readonly RecentSearch[], song: RecentSource, now: number) {
  const next = withRecent(list, song, now);
  try {
    store.storage.setItem(recentKey(userId), JSON.stringify(next));
  } catch (error) {
    console.error('Erro ao salvar busca recente:', error);
  }
  return next;
}

export function removeRecent(store: LocalStore, userId: string | null, list: readonly RecentSearch[], id: ItemId) {
  const next = withoutRecent(list, id);
  try {
    store.storage.setItem(recentKey(userId), JSON.stringify(next));
  } catch (error) {
    console.error('Erro ao remover busca recente:', error);
  }
  return next;
}
