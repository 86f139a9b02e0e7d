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

interface ToolButton {
  tool: BlockTool;
  icon: string;
  label: string;
  /** Off on the first block ("first") or the last ("last"). */
  offAt?: 'first' | 'last';
}

const TOOLS: readonly ToolButton[] = [
  { tool: 'split', icon: 'content_cut', label: 'Dividir no cursor (a linha do cursor começa um novo slide)' },
  { tool: 'join', icon: 'merge', label: 'Juntar com o próximo', offAt: 'last' },
  { tool: 'up', icon: 'arrow_upward', label: 'Mover para cima', offAt: 'first' },
  { tool: 'down', icon: 'arrow_downward', label: 'Mover para baixo', offAt: 'last' },
  { tool: 'add', icon: 'add', label: 'Novo bloco abaixo' },
  { tool: 'remove', icon: 'delete', label: 'Excluir bloco' },
];

export const BlockRow = memo(function BlockRow({ block, index, last, inherited, colour, choices, onType, onGroup, onCaret, onTool }: BlockRowProps) {
  const { key, text, group } = block;
  const remember = (event: SyntheticEvent<HTMLTextAreaElement>) => onCaret(key, event.currentTarget.selectionStart);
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
          <span className="text-xs font-semibold" style={{ color: labelColor(inherited) }} data-testid="inherited-group">
            {inherited}
          </span>
        )}
        <span className="text-xs text-white/40">{lineCountText(text)}</span>
        <span className="ml-auto flex items-center">
          {TOOLS.map(({ tool, icon, label, offAt }) => (
            <IconButton
              key={tool}
              icon={icon}
              label={label}
              size={18}
              disabled={(offAt === 'first' && index === 0) || (offAt === 'last' && last)}
              onMouseDown={keepFocus}
              onClick={() => onTool(key, tool)}
            />
          ))}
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
