// Which setlist screen is open: one at a time, since each hands over to the next ("Editar" closes
// the list and opens the editor, "Projetar" the put-into-schedule dialog). The doors are the
// entry points of the title bar, the welcome screen and the live sidebar.
import { useState } from 'react';
import { randomUuid } from '../../data/ids';
import { openSchedule, type WorkingSet } from '../../data/sync/workingSet';
import { useSliceReader } from '../../lib/store/StoreProvider';
import type { Setlist } from '../../model/records';
import { draftFromSchedule, type SetlistDraft } from './setlistDraft';

export type SetlistScreen =
  | { kind: 'closed' }
  | { kind: 'list' }
  /** `reopenList`: the editor was opened on a given setlist, and "Minhas Setlists" follows it. */
  | { kind: 'editor'; draft: SetlistDraft; saved: boolean; reopenList: boolean }
  | { kind: 'put'; setlist: Setlist };

export interface SetlistDoors {
  newSetlist(): void;
  mySetlists(): void;
  /** "Salvar como Setlist": the editor on the open schedule's songs. */
  saveAsSetlist(): void;
}

export interface SetlistScreens {
  screen: SetlistScreen;
  show(screen: SetlistScreen): void;
  doors: SetlistDoors;
}

export const CLOSED: SetlistScreen = { kind: 'closed' };

export function useSetlistScreens(): SetlistScreens {
  const [screen, show] = useState<SetlistScreen>(CLOSED);
  // Read at the click: the root that holds these doors must not redraw at every edit of the items.
  const readLibrary = useSliceReader<WorkingSet>('library');
  return {
    screen,
    show,
    doors: {
      newSetlist: () => show({ kind: 'editor', draft: { name: '', songs: [] }, saved: false, reopenList: false }),
      mySetlists: () => show({ kind: 'list' }),
      saveAsSetlist: () => {
        const library = readLibrary();
        const schedule = openSchedule(library);
        if (schedule) show({ kind: 'editor', draft: draftFromSchedule(schedule.name, library.workingItems, randomUuid()), saved: false, reopenList: true });
      },
    },
  };
}

/** The editor on a saved setlist ("Editar"). */
export const editSetlist = (setlist: Setlist): SetlistScreen => ({ kind: 'editor', draft: { ...setlist }, saved: true, reopenList: true });
