// The "PREVIEW" menu: which output the main preview imitates. A row makes its view the single
// one and empties the multi-preview; its check box adds it to or removes it from the views shown
// together. The single view's row says "ATIVO" while fewer than two views are ticked.
import { Button } from '../../lib/ui/Button';
import { Icon } from '../../lib/ui/Icon';
import { Popover } from '../../lib/ui/Popover';
import { PREVIEW_VIEWS, type PreviewView } from './previewViews';

export interface PreviewMenuProps {
  view: PreviewView;
  multi: ReadonlySet<PreviewView>;
  onView: (view: PreviewView) => void;
  onToggleMulti: (view: PreviewView) => void;
}

export function PreviewMenu({ view, multi, onView, onToggleMulti }: PreviewMenuProps) {
  const single = multi.size < 2;
  return (
    <Popover trigger={<Button variant="ghost" icon="preview">PREVIEW</Button>}>
      <div className="px-2 pt-2 pb-1">
        <div className="text-[10px] font-bold tracking-wide text-white/40 uppercase">SELECIONE A VISTA</div>
        <div className="text-[10px] text-white/30">Linha: Tela Cheia | Check: Grid</div>
      </div>
      {PREVIEW_VIEWS.map((entry) => (
        <div key={entry.key} className="flex items-center gap-1 rounded-md hover:bg-white/10">
          <button type="button" onClick={() => onView(entry.key)} className="flex h-8 flex-1 items-center gap-2 px-2 text-left text-sm text-white/85">
            {entry.menuLabel}
            {single && entry.key === view && <span className="ml-auto text-[10px] font-bold text-accent">ATIVO</span>}
          </button>
          <button
            type="button"
            role="checkbox"
            aria-checked={multi.has(entry.key)}
            aria-label={`${entry.menuLabel}: Marcar para exibir junto em grade (Multi-Preview)`}
            title="Marcar para exibir junto em grade (Multi-Preview)"
            onClick={() => onToggleMulti(entry.key)}
            className="flex size-8 items-center justify-center text-white/60"
          >
            <Icon name={multi.has(entry.key) ? 'check_box' : 'check_box_outline_blank'} size={18} />
          </button>
        </div>
      ))}
    </Popover>
  );
}
