// The phone's commands applied to the live control: the same operations the keys and the
// buttons call (go to slide, step, the output switches, appending to the open schedule).
// Each command reads the working items and the air as they are when it arrives.
import type { WorkingSet } from '../../data/sync/workingSet';
import type { LibraryActions } from '../../data/library/librarySlice';
import type { RemoteCommand } from '../../data/remote/remoteCommand';
import type { LiveActions } from '../control/liveSlice';
import { scheduleItem } from '../control/liveWorld';
import type { ProjectionActions } from '../projection/projectionSlice';
import { addBible, addSong, type Addition } from './remoteAdditions';

export interface RemoteControlPorts {
  library(): WorkingSet;
  libraryActions: Pick<LibraryActions, 'changeItems'>;
  live: Pick<LiveActions, 'goToSlide' | 'step'>;
  projection: Pick<ProjectionActions, 'toggleClearText' | 'toggleClearBg' | 'toggleLive'>;
  /** Lyrics for an added song, with the library update off. */
  fetchLyricsForItem(itemId: Addition['id'], apiId: string): void;
  now(): number;
}

export function remoteControl(ports: RemoteControlPorts): (command: RemoteCommand) => void {
  function append(addition: Addition): void {
    ports.libraryActions.changeItems(addition.items);
    ports.live.goToSlide(addition.id, addition.slideIndex);
    if (addition.fetchApiId) ports.fetchLyricsForItem(addition.id, addition.fetchApiId);
  }

  return (command) => {
    const set = ports.library();
    switch (command.type) {
      case 'goto': {
        const item = scheduleItem({ items: set.workingItems }, command.songId);
        if (item) ports.live.goToSlide(item.id, command.slideIndex);
        return;
      }
      case 'step':
        return ports.live.step(command.dir);
      case 'clear-text':
        return ports.projection.toggleClearText();
      case 'clear-bg':
        return ports.projection.toggleClearBg();
      case 'toggle-live':
        return ports.projection.toggleLive();
      case 'add-bible':
        if (set.openScheduleId === null) return;
        return append(addBible(set.workingItems, command.item, command.slideIndex, ports.now()));
      case 'add-song':
        if (set.openScheduleId === null) return;
        return append(addSong(set.workingItems, set.songs, command.item, ports.now()));
    }
  };
}
