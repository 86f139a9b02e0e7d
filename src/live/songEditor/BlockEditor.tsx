// The "blocos" mode of the lyrics editor: one card per block (one slide), with its group, its
// section bar, its line count, its tools and its text box. It edits the one lyrics text: every
// change is written back as text, and a text changed from outside (AUTO-SPLIT, the "texto"
// mode) rebuilds the blocks. Rows are memoised and take stable handlers, so a keystroke in a
// long song renders one row.
import { useCallback, useMemo, useRef, useState } from 'react';
import { Button } from '../../lib/ui/Button';
import { blocksToLyricsText, lyricsTextToBlocks } from '../lyricsText';
import { BlockRow, type BlockTool } from './BlockRow';
import {
  blockSections,
  groupChoices,
  insertBlockAfter,
  joinWithNext,
  keyedBlocks,
  moveBlock,
  removeBlock,
  splitAtCaret,
  typedBlockText,
  type EditorBlock,
} from './blockTools';

export interface BlockEditorProps {
  text: string;
  onText: (text: string) => void;
}

let lastKey = 0;
const newKey = () => `bloco-${(lastKey += 1)}`;

// A blank text has no blocks (it saves as no slides), so it offers the first-block button.
const blocksOf = (text: string): EditorBlock[] => (text.trim() === '' ? [] : keyedBlocks(lyricsTextToBlocks(text), newKey));

export function BlockEditor({ text, onText }: BlockEditorProps) {
  const [state, setState] = useState(() => ({ source: text, blocks: blocksOf(text) }));
  let current = state;
  if (text !== state.source) {
    current = { source: text, blocks: blocksOf(text) };
    setState(current);
  }
  const blocks = current.blocks;
  const blocksRef = useRef(blocks);
  blocksRef.current = blocks;
  const carets = useRef(new Map<string, number>());
  const onTextRef = useRef(onText);
  onTextRef.current = onText;

  const change = useCallback((next: readonly EditorBlock[]) => {
    if (next === blocksRef.current) return;
    const written = blocksToLyricsText(next);
    blocksRef.current = [...next];
    setState({ source: written, blocks: [...next] });
    onTextRef.current(written);
  }, []);

  const indexOf = (key: string) => blocksRef.current.findIndex((block) => block.key === key);
  const onType = useCallback(
    (key: string, typed: string) => change(blocksRef.current.map((block) => (block.key === key ? { ...block, text: typedBlockText(typed) } : block))),
    [change],
  );
  const onGroup = useCallback(
    (key: string, group: string | null) => change(blocksRef.current.map((block) => (block.key === key ? { ...block, group } : block))),
    [change],
  );
  const onCaret = useCallback((key: string, caret: number) => carets.current.set(key, caret), []);
  const onTool = useCallback(
    (key: string, tool: BlockTool) => {
      const list = blocksRef.current;
      const index = indexOf(key);
      const next = {
        split: () => splitAtCaret(list, index, carets.current.get(key) ?? null, newKey),
        join: () => joinWithNext(list, index),
        up: () => moveBlock(list, index, -1),
        down: () => moveBlock(list, index, 1),
        add: () => insertBlockAfter(list, index, newKey),
        remove: () => removeBlock(list, index),
      }[tool]();
      change(next);
    },
    [change],
  );

  const groups = blocks.map((block) => block.group ?? '').join('\u0000');
  // Both depend on the groups alone, so typing in a block leaves them (and the rows) as they are.
  const choices = useMemo(() => groupChoices(blocksRef.current), [groups]);
  const sections = useMemo(() => blockSections(blocksRef.current), [groups]);

  if (blocks.length === 0) {
    return (
      <div className="flex justify-center py-8">
        <Button onClick={() => change(insertBlockAfter([], -1, newKey))}>
          + Adicionar o primeiro bloco
        </Button>
      </div>
    );
  }
  return (
    <ol className="flex flex-col gap-2" data-testid="block-editor">
      {blocks.map((block, index) => (
        <BlockRow
          key={block.key}
          block={block}
          index={index}
          last={index === blocks.length - 1}
          inherited={sections[index].inherited}
          colour={sections[index].colour}
          choices={choices}
          onType={onType}
          onGroup={onGroup}
          onCaret={onCaret}
          onTool={onTool}
        />
      ))}
    </ol>
  );
}
