// A recent song as the song details dialog shows it, and the item it becomes when the operator
// inserts it into a schedule: the duplicate check, the item's id and fields, and the notice that
// follows. Pure: time and randomness are inputs.
import { newItemId, type Random } from '../../data/ids';
import { isSameSong } from '../../data/sameSong';
import { isoTime, type ItemId, type LyricsItem, type RecentSearch, type ScheduleItem } from '../../model/records';
import type { SlideValue } from '../../model/slideValue';
import { LYRICS_PROVIDER, YEAR_NOT_GIVEN } from '../songs/songRecords';

const NOT_GIVEN = YEAR_NOT_GIVEN;
/** The random id of a song that carries none stays below this. */
const RANDOM_ID_LIMIT = 1_000_000;

const given = (value: string | undefined | null): value is string => typeof value === 'string' && value.trim() !== '' && value !== NOT_GIVEN;

/** The composer, else the artist, else "Não informado". */
function composerOf(song: Pick<RecentSearch, 'composer' | 'artist'>): string {
  if (given(song.composer)) return song.composer;
  return given(song.artist) ? song.artist : NOT_GIVEN;
}

function yearOf(song: Pick<RecentSearch, 'year'>): string {
  return given(song.year) ? song.year : NOT_GIVEN;
}

const twoDigits = (value: number) => String(value).padStart(2, '0');

/** Seconds as "mm:ss"; a missing, zero or unreadable duration is "Não informado". */
export function durationLabel(seconds: unknown): string {
  if (typeof seconds !== 'number' || !Number.isFinite(seconds) || seconds <= 0) return NOT_GIVEN;
  const whole = Math.round(seconds);
  return `${twoDigits(Math.floor(whole / 60))}:${twoDigits(whole % 60)}`;
}

export interface SongDetailRows {
  source: 'Biblioteca Online' | 'Biblioteca Local';
  title: string;
  artist: string;
  /** Shown only when there is one. */
  album: string | null;
  composer: string;
  year: string;
  duration: string;
}

export function songDetailRows(song: RecentSearch): SongDetailRows {
  return {
    source: song.apiProvider === LYRICS_PROVIDER ? 'Biblioteca Online' : 'Biblioteca Local',
    title: song.title,
    artist: song.artist,
    album: given(song.albumName) ? song.albumName : null,
    composer: composerOf(song),
    year: yearOf(song),
    duration: durationLabel(song.duration),
  };
}

/** A song of the lyrics service whose lyrics must be fetched before it is inserted. */
export function needsLyricsFetch(song: Pick<RecentSearch, 'apiProvider' | 'apiId' | 'slides'>): boolean {
  return song.apiProvider === LYRICS_PROVIDER && typeof song.apiId === 'string' && song.apiId !== '' && song.slides.length === 0;
}

/** The item of the schedule that is the same song (same service track, or same title and artist). */
export function heldSong(items: readonly ScheduleItem[], song: RecentSearch): ScheduleItem | undefined {
  return items.find((item) => isSameSong(item as { apiId?: string }, song));
}

/**
 * The song's id, or a random one when it has none; an id the schedule already holds (a song
 * inserted before under another title, or an unlucky draw) becomes a new item id over the items.
 */
function insertedItemId(song: Pick<RecentSearch, 'id'>, items: readonly ScheduleItem[], now: number, random: Random): ItemId {
  const wanted = song.id === undefined || song.id === null || song.id === '' ? Math.floor(random() * RANDOM_ID_LIMIT) : song.id;
  const taken = items.some((item) => String(item.id) === String(wanted));
  return taken ? newItemId(items, now, random) : wanted;
}

export interface InsertedLyrics {
  slides: SlideValue[];
  /** Set when the slides were fetched for this insert. */
  fetchedAt?: number;
}

/** The new item of the schedule. Optional fields the song lacks stay absent. */
export function insertedItem(song: RecentSearch, lyrics: InsertedLyrics, items: readonly ScheduleItem[], now: number, random: Random = Math.random): LyricsItem {
  const item: LyricsItem = {
    id: insertedItemId(song, items, now, random),
    title: song.title,
    artist: song.artist,
    slides: lyrics.slides,
    updatedAt: isoTime(now),
  };
  if (song.apiProvider) item.apiProvider = song.apiProvider;
  if (song.apiId) item.apiId = song.apiId;
  if (lyrics.fetchedAt !== undefined) item.fetchedAt = lyrics.fetchedAt;
  for (const field of ['duration', 'albumName', 'composer', 'year'] as const) {
    if (song[field] !== undefined) Object.assign(item, { [field]: song[field] });
  }
  return item;
}

export type InsertOutcome = { kind: 'duplicate' | 'added'; title: string; scheduleName: string };

export interface InsertNotice {
  tone: 'warning' | 'success';
  heading: string;
  message: string;
}

export function insertNotice({ kind, title, scheduleName }: InsertOutcome): InsertNotice {
  return kind === 'duplicate'
    ? { tone: 'warning', heading: 'Aviso de Programação', message: `A música "${title}" já está na programação "${scheduleName}"!` }
    : { tone: 'success', heading: 'Música Adicionada', message: `Música "${title}" inserida com sucesso na programação "${scheduleName}"!` };
}
