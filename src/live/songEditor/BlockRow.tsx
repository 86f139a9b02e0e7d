// One block of the block editor: number, group selector, the inherited section, the line count,
// the tools and the text box, with a bar in the colour of its section on the left. The tools
// never take the focus, so the caret stays where the operator left it.
import { memo, type MouseEvent, type SyntheticEvent } from 'react';
import { IconButton } from '../../lib/ui/IconButton';
import { labelColor } from '../groupLabels';
import { lineCountText, type EditorBlock } from './blockTools';

export type BlockTool = 'split' | 'join' | 'up' | 'down' | 'add' | 'remove';

export interface BlockRowProps {
  block: EditorBlock;
  index: number;
  last: boolean;
  inherited: string | null;
  colour: string;
  choices: readonly string[];
  onType: (key: string, text: string) => void;
  onGroup: (key: string, group: string | null) => void;
  onCaret: (key: string, caret: number) => void;
  onTool: (key: string, tool: BlockTool) => void;
}

const keepFocus = (event: MouseEvent) => event.preventDefault();

export const BlockRow = memo(function BlockRow({ block, index, last, inherited, colour, choices, onType, onGroup, onCaret, onTool }: BlockRowProps) {
  const { key, text, group } = block;
  const remember = (event: SyntheticEvent<HTMLTextAreaElement>) => onCaret(key, event.currentTarget.selectionStart);
  const tool = (name: BlockTool, icon: string, label: string, disabled = false) => (
    <IconButton icon={icon} label={label} size={18} className="size-7" disabled={disabled} onMouseDown={keepFocus} onClick={() => onTool(key, name)} />
  );
  const rows = Math.max(2, text.split('\n').length);

  return (
    <li className="relative flex flex-col gap-2 overflow-hidden rounded-lg border border-line bg-ground py-2 pr-2 pl-4" data-testid="lyrics-block">
      <span aria-hidden className="absolute inset-y-0 left-0 w-1" style={{ backgroundColor: colour }} data-testid="block-bar" />
      <div className="flex flex-wrap items-center gap-2">
        <span className="min-w-5 text-xs font-bold text-white/50">{index + 1}</span>
        <select
          aria-label={`Grupo do bloco ${index + 1}`}
          value={group ?? ''}
          onChange={(event) => onGroup(key, event.target.value === '' ? null : event.target.value)}
          className="h-7 rounded-md border border-line bg-surface px-2 text-xs text-white outline-none focus:border-accent/70"
        >
          <option value="">Continua o anterior</option>
          {choices.map((label) => (
            <option key={label} value={label}>
              {label}
            </option>
          ))}
        </select>
        {inherited && (
          <span className="text-xs font-semibold" style={{ color: labelColor(inherited) }}>
            {inherited}
          </span>
        )}
        <span className="text-xs text-white/40">{lineCountText(text)}</span>
        <span className="ml-auto flex items-center">
          {tool('split', 'content_cut', 'Dividir no cursor (a linha do cursor começa um novo slide)')}
          {tool('join', 'merge', 'Juntar com o próximo', last)}
          {tool('up', 'arrow_upward', 'Mover para cima', index === 0)}
          {tool('down', 'arrow_downward', 'Mover para baixo', last)}
          {tool('add', 'add', 'Novo bloco abaixo')}
          {tool('remove', 'delete', 'Excluir bloco')}
        </span>
      </div>
      <textarea
        aria-label={`Texto do bloco ${index + 1}`}
        rows={rows}
        placeholder="Linhas deste slide…"
        value={text}
        onChange={(event) => onType(key, event.target.value)}
        onSelect={remember}
        onKeyUp={remember}
        onClick={remember}
        className="w-full resize-none rounded-md border border-line bg-surface px-3 py-2 text-sm leading-6 text-white placeholder:text-white/30 outline-none focus:border-accent/70"
      />
    </li>
  );
});
