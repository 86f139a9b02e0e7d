// The Escape order of the control window. Every open dialog registers here with its closer;
// one press of Escape closes exactly one dialog:
// - when the dialog opened last has no rank (a confirmation box, a picker inside a dialog...),
//   that one, since it sits on top of everything else;
// - otherwise the open dialog that comes first in ESCAPE_ORDER.
// A closer may refuse (it returns false, for example to ask about unsaved changes first); the
// press then closes nothing else.

/** The ranked dialogs, first closed first. */
export const ESCAPE_ORDER = [
  'deleteScheduleConfirm',
  'songDetails',
  'feedback',
  'help',
  'openSchedule',
  'newSchedule',
  'mySetlists',
  'setlistEditor',
  'lyricsEditor',
  'bibleSearch',
  'addSong',
  'outputs',
  'themes',
  'wideScreen',
  'phoneRemote',
] as const;

export type EscapeRank = (typeof ESCAPE_ORDER)[number];

/** Closes the dialog; false means it refused and stays open. */
export type EscapeCloser = () => boolean | void;

export interface EscapeRegistry {
  /** Registers an open dialog; returns the function that unregisters it (when it closes). */
  register(rank: EscapeRank | null, close: EscapeCloser): () => void;
  /** Handles one Escape press; true when a dialog was asked to close. */
  press(): boolean;
  /** How many dialogs are open (for listeners that must not act under a dialog). */
  openCount(): number;
}

interface Entry {
  rank: EscapeRank | null;
  close: EscapeCloser;
}

export function createEscapeRegistry(): EscapeRegistry {
  // Insertion order is opening order, so the last entry is the dialog on top.
  const entries = new Set<Entry>();

  const target = (): Entry | undefined => {
    const open = [...entries];
    const top = open.at(-1);
    if (!top || top.rank === null) return top;
    const order = (entry: Entry) => (entry.rank === null ? Infinity : ESCAPE_ORDER.indexOf(entry.rank));
    return open.reduce((first, entry) => (order(entry) < order(first) ? entry : first));
  };

  return {
    register(rank, close) {
      const entry: Entry = { rank, close };
      entries.add(entry);
      return () => entries.delete(entry);
    },
    press() {
      const entry = target();
      if (!entry) return false;
      entry.close();
      return true;
    },
    openCount: () => entries.size,
  };
}

/** The control window's registry; dialogs reach it through useEscapeClose. */
export const escapeRegistry = createEscapeRegistry();
