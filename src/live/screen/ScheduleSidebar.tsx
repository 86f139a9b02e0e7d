// The live screen's left column: the open schedule's name and day, the tabs "Louvor", "Bíblia"
// and "Mídia", and each tab's list. Deleting an item from any list asks first.
import { useState, type ReactNode } from 'react';
import { ConfirmDialog } from '../../lib/ui/ConfirmDialog';
import { TabPanel, Tabs } from '../../lib/ui/Tabs';
import type { Schedule, ScheduleItem } from '../../model/records';
import type { LiveTab } from '../control/liveWorld';
import { useLive, useLiveActions } from '../control/useLive';
import { dayMonthLabel, scheduleMoment } from '../schedules/scheduleDates';
import { StatusTag } from '../schedules/StatusTag';
import { useToday } from '../schedules/useToday';
import { useWorkingSet } from '../useWorkingSet';
import { BibleList } from './BibleList';
import { deleteQuestion } from './sidebarTexts';
import { SongList } from './SongList';
import { AddSongButton } from '../songs/AddSongButton';

const TABS = [
  { value: 'louvor', label: 'Louvor', icon: 'music_note' },
  { value: 'biblia', label: 'Bíblia', icon: 'menu_book' },
  { value: 'midia', label: 'Mídia', icon: 'perm_media' },
] as const;

export interface ScheduleSidebarProps {
  schedule: Schedule;
  /** The schedule has changes not yet saved to its file, or its file is missing. */
  unsaved?: boolean;
  onAddVerses?: () => void;
  onEditLyrics?: (id: ScheduleItem['id']) => void;
  onSaveAsSetlist?: () => void;
  /** The "Mídia" tab's content: the media folders. */
  mediaFolders?: ReactNode;
}

export function ScheduleSidebar({ schedule, unsaved = false, onAddVerses, onEditLyrics, onSaveAsSetlist, mediaFolders }: ScheduleSidebarProps) {
  const items = useWorkingSet((s) => s.workingItems);
  const selectedId = useWorkingSet((s) => s.selectedItemId);
  const tab = useLive((s) => s.live.activeTab);
  const live = useLiveActions();
  const [deleting, setDeleting] = useState<ScheduleItem | null>(null);
  const question = deleting && deleteQuestion(deleting);
  const now = scheduleMoment(useToday());

  return (
    <aside data-testid="schedule-sidebar" className="flex w-[300px] shrink-0 flex-col gap-3 border-r border-line bg-surface p-3">
      <header className="flex items-center gap-2 px-1">
        <h2 data-testid="schedule-name" className="min-w-0 flex-1 truncate text-base font-bold">
          {schedule.name}
          {unsaved && ' *'}
        </h2>
        <StatusTag date={schedule.date} now={now} />
        <span className="shrink-0 text-xs font-semibold text-white/50">{dayMonthLabel(schedule.date)}</span>
      </header>
      <Tabs label="Itens da programação" value={tab} onValueChange={(value) => live.changeTab(value as LiveTab)} tabs={TABS} className="flex-1">
        <div className="mt-3 flex min-h-0 flex-1 flex-col">
          <TabPanel value="louvor">
            <div className="flex h-full min-h-0 flex-col gap-2">
              <div className="min-h-0 flex-1">
                <SongList
                  items={items}
                  selectedId={selectedId}
                  onSelect={live.selectItem}
                  onReorder={live.reorderSongs}
                  onDuplicate={live.duplicateSong}
                  onDelete={setDeleting}
                  onEditLyrics={onEditLyrics}
                  onSaveAsSetlist={onSaveAsSetlist}
                />
              </div>
              <AddSongButton />
            </div>
          </TabPanel>
          <TabPanel value="biblia">
            <BibleList items={items} selectedId={selectedId} onSelect={live.selectItem} onDelete={setDeleting} onAddVerses={onAddVerses} />
          </TabPanel>
          <TabPanel value="midia">{mediaFolders ?? null}</TabPanel>
        </div>
      </Tabs>
      <ConfirmDialog
        open={question !== null}
        title={question?.title ?? ''}
        message={question?.message ?? ''}
        confirmLabel="EXCLUIR"
        onCancel={() => setDeleting(null)}
        onConfirm={() => {
          if (deleting) live.deleteItem(deleting.id);
          setDeleting(null);
        }}
      />
    </aside>
  );
}
