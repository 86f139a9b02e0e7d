// A recent song opened from the welcome screen: its details dialog, the insert into the chosen
// schedule and the notice that tells how it went. The notice comes when the insert has ended
// (after the lyrics fetch, when one is needed), the details dialog being closed by then.
import { useState } from 'react';
import { NoticeDialog } from '../../lib/ui/NoticeDialog';
import type { RecentSearch } from '../../model/records';
import { useSongsActions } from '../songs/useSongs';
import { insertNotice, type InsertNotice } from './songDetails';
import { SongDetailsDialog } from './SongDetailsDialog';

export interface RecentSongDialogsProps {
  song: RecentSearch | null;
  onClose: () => void;
}

export function RecentSongDialogs({ song, onClose }: RecentSongDialogsProps) {
  const { insertIntoSchedule } = useSongsActions();
  const [notice, setNotice] = useState<InsertNotice | null>(null);

  const insert = (chosen: RecentSearch, scheduleId: string) => {
    onClose();
    void insertIntoSchedule(chosen, scheduleId).then((outcome) => outcome && setNotice(insertNotice(outcome)));
  };

  return (
    <>
      <SongDetailsDialog song={song} onClose={onClose} onInsert={insert} />
      <NoticeDialog
        open={notice !== null}
        onClose={() => setNotice(null)}
        title="HinovaPro"
        icon={notice?.tone === 'warning' ? 'warning' : 'check_circle'}
        heading={notice?.heading}
        message={notice?.message ?? ''}
      />
    </>
  );
}
