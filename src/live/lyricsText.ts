// The lyrics text form the operator types: blocks separated by an empty line, each block one
// stored slide, with an optional "[Refrão]" marker as a block's first line. Also the blocks form
// that the block editor edits, and the two "AUTO-SPLIT" re-divisions. Pure; nothing throws.
import { presentLabel } from './groupLabels';
import { chunkLines, cleanLines } from './linesPerSlide';
import type { SlideLabel } from '../model/slideItem';
import { BLANK_SLIDE } from '../model/slideValue';

/** One stored slide as the block editor shows it; group null continues the section before. */
export interface LyricsBlock {
  text: string;
  group: SlideLabel;
}

/** Parallel lists: one stored slide text and one label per block. */
export interface ParsedLyrics {
  slides: string[];
  labels: SlideLabel[];
}

/**
 * The label of a marker line ("[Refrão]", spaces around allowed), or null for any other line.
 * An empty label ("[ ]") still marks the line but names no section.
 */
function markerOf(line: string): { label: SlideLabel } | null {
  const trimmed = line.trim();
  if (trimmed.length < 3 || !trimmed.startsWith('[') || !trimmed.endsWith(']')) return null;
  return { label: presentLabel(trimmed.slice(1, -1).trim()) };
}

function unixBreaks(text: string): string {
  return text.replace(/\r\n/g, '\n');
}

export function parseLyricsText(text: string): ParsedLyrics {
  const parsed: ParsedLyrics = { slides: [], labels: [] };
  let pending: SlideLabel = null;
  for (const block of unixBreaks(text).split('\n\n')) {
    const lines = block.split('\n');
    const marker = markerOf(lines[0]);
    if (marker) {
      pending = marker.label;
      lines.shift();
    }
    const body = lines.join('\n').trim();
    if (body === '') {
      // A marker alone on its block labels the block that follows.
      if (!marker) {
        parsed.slides.push(BLANK_SLIDE);
        parsed.labels.push(null);
      }
      continue;
    }
    parsed.slides.push(body);
    parsed.labels.push(pending);
    pending = null;
  }
  return parsed;
}

export function formatLyricsText(blocks: readonly LyricsBlock[]): string {
  return blocks
    .map((block) => (presentLabel(block.group) === null ? block.text : `[${block.group}]\n${block.text}`))
    .join('\n\n');
}

/** Text to the block editor's form: a blank slide becomes an empty block. */
export function lyricsTextToBlocks(text: string): LyricsBlock[] {
  const { slides, labels } = parseLyricsText(text);
  return slides.map((slide, index) => ({
    text: slide === BLANK_SLIDE ? '' : slide,
    group: labels[index],
  }));
}

/** The block editor's form back to text; an empty block is kept as a blank slide. */
export function blocksToLyricsText(blocks: readonly LyricsBlock[]): string {
  return formatLyricsText(
    blocks.map((block) => {
      const text = block.text.replace(/[\r\n]+$/, '');
      return { text: text.trim() === '' ? BLANK_SLIDE : text, group: block.group };
    }),
  );
}

/**
 * The lyrics editor's re-division: blank-line structure is dropped, markers open sections, and
 * each section is cut into blocks of N lines, the first carrying the section's label.
 */
export function autoSplitLyricsText(text: string, linesPerSlide: number): string {
  if (text.trim() === '') return text;
  const sections: Array<{ label: SlideLabel; lines: string[] }> = [{ label: null, lines: [] }];
  for (const line of cleanLines(text)) {
    const marker = markerOf(line);
    if (marker) sections.push({ label: marker.label, lines: [] });
    else sections[sections.length - 1].lines.push(line);
  }
  const blocks = sections.flatMap((section) =>
    chunkLines(section.lines, linesPerSlide).map((chunk, index) => ({
      text: chunk.join('\n'),
      group: index === 0 ? section.label : null,
    })),
  );
  return formatLyricsText(blocks);
}

/** The manual form's re-division: every N non-empty lines make a block; markers are lyrics. */
export function reflowPlainText(text: string, linesPerSlide: number): string {
  if (text.trim() === '') return text;
  return chunkLines(cleanLines(text), linesPerSlide)
    .map((chunk) => chunk.join('\n'))
    .join('\n\n');
}
