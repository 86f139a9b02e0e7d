// The block editor's rules: its five tools, the group choices, the line count and the typing
// rule. Blocks carry a key so a block keeps its text box (and its caret) when it moves; new
// blocks take theirs from `newKey`. Every tool returns a new list, or the same list when it
// does nothing.
import { expandGroupLabels, labelColor, PRESET_LABELS, presentLabel } from '../groupLabels';
import type { LyricsBlock } from '../lyricsText';

export interface EditorBlock extends LyricsBlock {
  key: string;
}

export type NewKey = () => string;

export const NO_GROUP_COLOUR = '#3a3d45';

/** The labels the selector offers after "Continua o anterior". */
export const BLOCK_PRESETS: readonly string[] = [...PRESET_LABELS, 'Verso 2', 'Verso 3'];

export function keyedBlocks(blocks: readonly LyricsBlock[], newKey: NewKey): EditorBlock[] {
  return blocks.map((block) => ({ text: block.text, group: block.group, key: newKey() }));
}

/**
 * Splits block `index` where the line holding `caret` starts (the end of the text when null);
 * the first part keeps the group. A cut at the very start or end does nothing.
 */
export function splitAtCaret(blocks: readonly EditorBlock[], index: number, caret: number | null, newKey: NewKey): readonly EditorBlock[] {
  const block = blocks[index];
  if (!block) return blocks;
  const { text } = block;
  const position = caret === null ? text.length : Math.min(Math.max(caret, 0), text.length);
  // At the very end the caret may sit after a final line break; the cut is then the last line's start.
  const searchFrom = position === text.length ? text.replace(/\n+$/, '').length - 1 : position - 1;
  const cut = searchFrom < 0 ? 0 : text.lastIndexOf('\n', searchFrom) + 1;
  if (cut <= 0 || cut >= text.length) return blocks;
  const first: EditorBlock = { ...block, text: text.slice(0, cut).replace(/\n+$/, '') };
  const second: EditorBlock = { key: newKey(), text: text.slice(cut).replace(/^\n+/, ''), group: null };
  return [...blocks.slice(0, index), first, second, ...blocks.slice(index + 1)];
}

/** Block `index` takes the next block's lines; the next block goes. */
export function joinWithNext(blocks: readonly EditorBlock[], index: number): readonly EditorBlock[] {
  const block = blocks[index];
  const next = blocks[index + 1];
  if (!block || !next) return blocks;
  const joined: EditorBlock = { ...block, text: `${block.text}\n${next.text}`.trim() };
  return [...blocks.slice(0, index), joined, ...blocks.slice(index + 2)];
}

/** Swaps block `index` with its neighbour above (-1) or below (1), group included. */
export function moveBlock(blocks: readonly EditorBlock[], index: number, direction: -1 | 1): readonly EditorBlock[] {
  const other = index + direction;
  if (!blocks[index] || !blocks[other]) return blocks;
  const moved = [...blocks];
  [moved[index], moved[other]] = [moved[other], moved[index]];
  return moved;
}

/** An empty block without group after block `index` (at the start with -1). */
export function insertBlockAfter(blocks: readonly EditorBlock[], index: number, newKey: NewKey): readonly EditorBlock[] {
  const block: EditorBlock = { key: newKey(), text: '', group: null };
  return [...blocks.slice(0, index + 1), block, ...blocks.slice(index + 1)];
}

export function removeBlock(blocks: readonly EditorBlock[], index: number): readonly EditorBlock[] {
  return blocks[index] ? blocks.filter((_, position) => position !== index) : blocks;
}

/** What typing leaves in a block: never an empty line inside it. */
export function typedBlockText(text: string): string {
  return text.replace(/\r\n/g, '\n').replace(/\n{2,}/g, '\n');
}

/** "1 linha", "3 linhas": the block's non-blank lines. */
export function lineCountText(text: string): string {
  const count = text.split('\n').filter((line) => line.trim() !== '').length;
  return `${count} ${count === 1 ? 'linha' : 'linhas'}`;
}

/** The selector's labels after "Continua o anterior": presets, then the others in use, once each. */
export function groupChoices(blocks: readonly LyricsBlock[]): string[] {
  const choices = [...BLOCK_PRESETS];
  for (const block of blocks) {
    const label = presentLabel(block.group);
    if (label !== null && !choices.includes(label)) choices.push(label);
  }
  return choices;
}

export interface BlockSection {
  /** The label the block continues when it has none of its own. */
  inherited: string | null;
  /** The colour of its bar: its own or inherited label's, else the no-group grey. */
  colour: string;
}

export function blockSections(blocks: readonly LyricsBlock[]): BlockSection[] {
  const effective = expandGroupLabels(
    blocks.map((block) => block.group),
    blocks.length,
  );
  return blocks.map((block, index) => {
    const label = effective[index];
    return {
      inherited: presentLabel(block.group) === null ? label : null,
      colour: label === null ? NO_GROUP_COLOUR : labelColor(label),
    };
  });
}
