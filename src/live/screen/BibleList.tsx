// The "Bíblia" tab: the schedule's passages, each selected by a click (the air stays) and
// deleted after the question; "Adicionar Versículos" opens the Bible search once the screen is
// given a way to open it.
import { AddVersesButton } from '../../bible/AddVersesButton';
import { Icon } from '../../lib/ui/Icon';
import { IconButton } from '../../lib/ui/IconButton';
import type { ItemId, ScheduleItem } from '../../model/records';
import { isBibleItem, sameItemId } from '../control/liveWorld';
import { ROW_BUTTON_CLASS, rowClass } from './rowStyle';
import { listCount } from './sidebarTexts';

export interface BibleListProps {
  items: readonly ScheduleItem[];
  selectedId: ItemId | null;
  onSelect: (id: ItemId) => void;
  onDelete: (item: ScheduleItem) => void;
  onAddVerses?: () => void;
}

export function BibleList({ items, selectedId, onSelect, onDelete, onAddVerses }: BibleListProps) {
  const passages = items.filter(isBibleItem);
  return (
    <div className="flex h-full min-h-0 flex-col gap-2">
      <h3 className="px-1 text-[11px] font-bold tracking-wide text-white/50">{`VERSÍCULOS ADICIONADOS • ${listCount(passages.length)}`}</h3>
      {passages.length === 0 ? (
        <p className="px-2 py-6 text-center text-sm text-white/40">Nenhum versículo adicionado</p>
      ) : (
        <ul className="flex min-h-0 flex-1 flex-col gap-1 overflow-y-auto" aria-label="Passagens da programação">
          {passages.map((passage) => {
            const selected = sameItemId(passage.id, selectedId);
            return (
              <li
                key={String(passage.id)}
                data-testid="bible-row"
                data-item-id={String(passage.id)}
                aria-current={selected || undefined}
                className={rowClass(selected)}
              >
                <button type="button" onClick={() => onSelect(passage.id)} className={ROW_BUTTON_CLASS}>
                  <Icon name="menu_book" size={18} className={selected ? 'text-accent' : 'text-white/50'} />
                  <span className="truncate text-sm font-semibold">{passage.title}</span>
                </button>
                <IconButton icon="delete" label="Excluir passagem" onClick={() => onDelete(passage)} />
              </li>
            );
          })}
        </ul>
      )}
      {onAddVerses && <AddVersesButton onClick={onAddVerses} />}
    </div>
  );
}
