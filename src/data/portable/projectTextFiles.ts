// The plain-text files of a portable project: one per lyrics item in "setlist" and one per Bible
// passage in "versos", numbered in running order, readable in any editor (a band member opens
// them on a phone).
import { isRecord as isObject } from '../../lib/isRecord';
import { isDesignSlide } from '../../model/slideValue';
import type { BibleItem, LyricsItem, ScheduleItem } from '../../model/records';
import { textFileName } from './portableNames';

export type TextFolder = 'setlist' | 'versos';

export interface ProjectTextFile {
  folder: TextFolder;
  name: string;
  text: string;
}

const line = (label: string, value: unknown): string[] =>
  value === undefined || value === null || value === '' ? [] : [`${label}${String(value)}`];

function lyricsSlideText(slide: unknown): string {
  if (typeof slide === 'string') return slide;
  if (isDesignSlide(slide)) return typeof slide.baseText === 'string' ? slide.baseText : '';
  if (!isObject(slide)) return '';
  const label = slide.name || slide.url;
  return `[MÍDIA: ${String(slide.type ?? '').toUpperCase()} - ${String(label ?? '')}]`;
}

function verseText(verse: unknown): string {
  if (typeof verse === 'string') return verse;
  if (isDesignSlide(verse)) return typeof verse.baseText === 'string' ? verse.baseText : '';
  return '';
}

function withBody(header: string[], parts: string[]): string {
  return [...header, '---', ...(parts.length > 0 ? [parts.join('\n\n')] : [])].join('\n');
}

export function lyricsFileText(item: LyricsItem): string {
  const header = [`Título: ${item.title}`, `Artista: ${item.artist}`, ...line('Tom: ', item.tone), ...line('Compositor: ', item.composer)];
  return withBody(header, (item.slides ?? []).map(lyricsSlideText));
}

export function passageFileText(item: BibleItem): string {
  const header = [
    `Título: ${item.title}`,
    ...line('Versão: ', item.version ? item.version.toUpperCase() : ''),
    ...line('Livro: ', item.bookName),
    ...line('Capítulo: ', item.chapter),
  ];
  const verses = Array.isArray(item.rawVerses) ? item.rawVerses : (item.slides ?? []);
  return withBody(header, verses.map(verseText));
}

const isLyrics = (item: ScheduleItem): item is LyricsItem => item.type === undefined || item.type === 'lyrics';

export function projectTextFiles(items: readonly ScheduleItem[]): ProjectTextFile[] {
  let songs = 0;
  let passages = 0;
  const files: ProjectTextFile[] = [];
  for (const item of items) {
    if (item.type === 'bible') files.push({ folder: 'versos', name: textFileName(++passages, item.title, 'passagem'), text: passageFileText(item) });
    else if (isLyrics(item)) files.push({ folder: 'setlist', name: textFileName(++songs, item.title, 'musica'), text: lyricsFileText(item) });
  }
  return files;
}
