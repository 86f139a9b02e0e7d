// "Novo Louvor": the add-song dialog with its four tabs. The search tab is first and active when
// it mounts (the caller mounts it afresh at each opening); the title names the current tab. Every tab hands its song to the add-song flow,
// which closes the dialog. The "Manual" tab's form is drawn by `manualTab` when given.
import { useState, type ReactNode } from 'react';
import { Dialog } from '../../lib/ui/Dialog';
import { TabPanel, Tabs } from '../../lib/ui/Tabs';

const ADD_SONG_TABS = [
  { value: 'web', label: 'Na Web', icon: 'travel_explore', title: '(Busca na Web)' },
  { value: 'saved', label: 'Salvas', icon: 'library_music', title: '(Músicas Salvas)' },
  { value: 'setlists', label: 'Setlists', icon: 'queue_music', title: '(Setlists)' },
  { value: 'manual', label: 'Manual', icon: 'edit_note', title: '(Manual)' },
] as const;

export type AddSongTab = (typeof ADD_SONG_TABS)[number]['value'];

export interface AddSongDialogProps {
  open: boolean;
  onClose: () => void;
  web: ReactNode;
  saved: ReactNode;
  setlists: ReactNode;
  manual?: ReactNode;
}

export function AddSongDialog({ open, onClose, web, saved, setlists, manual = null }: AddSongDialogProps) {
  const [tab, setTab] = useState<AddSongTab>('web');
  const current = ADD_SONG_TABS.find((entry) => entry.value === tab) ?? ADD_SONG_TABS[0];
  return (
    <Dialog open={open} onClose={onClose} title={`Novo Louvor ${current.title}`} icon="library_add" size="large" escapeRank="addSong">
      <Tabs label="Origem da música" value={tab} onValueChange={(value) => setTab(value as AddSongTab)} tabs={ADD_SONG_TABS}>
        <div className="mt-4">
          <TabPanel value="web">{web}</TabPanel>
          <TabPanel value="saved">{saved}</TabPanel>
          <TabPanel value="setlists">{setlists}</TabPanel>
          <TabPanel value="manual">{manual}</TabPanel>
        </div>
      </Tabs>
    </Dialog>
  );
}
