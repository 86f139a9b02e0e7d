// Plain lyrics (typed into the manual form or returned by the lyrics service) to stored slide
// texts. Any run of blank or whitespace-only lines separates two blocks; each block is cut into
// slides of N lines. Pure; nothing throws.
import { chunkLines, cleanLines } from './linesPerSlide';
import { BLANK_SLIDE } from '../model/slideValue';

/** The lyrics fields of a record from the lyrics service. */
export interface LyricsServiceRecord {
  plainLyrics?: string | null;
  syncedLyrics?: string | null;
}

// A line break, any whitespace (further breaks included) and a line break.
const BLOCK_SEPARATOR = /\n\s*\n/;
// "[mm:ss.xx]" or "[mm:ss.xxx]" in front of each line of synced lyrics.
const TIME_TAG = /\[\d{2}:\d{2}\.\d{2,3}\]/g;

function blocksOf(text: string): string[] {
  return text.replace(/\r\n/g, '\n').split(BLOCK_SEPARATOR);
}

function slidesOfBlock(block: string, linesPerSlide: number): string[] {
  return chunkLines(cleanLines(block), linesPerSlide).map((chunk) => chunk.join('\n'));
}

/** Stored slides of new lyrics; blank lines at either end become a blank slide there. */
export function splitLyricsIntoSlides(text: string, linesPerSlide: number): string[] {
  return blocksOf(text).flatMap((block) =>
    block.trim() === '' ? [BLANK_SLIDE] : slidesOfBlock(block, linesPerSlide),
  );
}

/** Stored slides from a service record: plain lyrics, else synced lyrics without time tags. */
export function slidesFromLyricsRecord(
  record: LyricsServiceRecord | null | undefined,
  linesPerSlide: number,
): string[] {
  if (!record) return [];
  let text = typeof record.plainLyrics === 'string' ? record.plainLyrics : '';
  if (text.trim() === '' && typeof record.syncedLyrics === 'string') {
    text = record.syncedLyrics.replace(TIME_TAG, '').trim();
  }
  if (text.trim() === '') return [];
  return blocksOf(text).flatMap((block) => slidesOfBlock(block, linesPerSlide));
}
