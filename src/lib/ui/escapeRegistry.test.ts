import { describe, expect, it } from 'vitest';
import { createEscapeRegistry, type EscapeRank } from './escapeRegistry';

// Opens dialogs in the given order (null = a box outside the fixed order) and presses Escape
// `presses` times; returns the dialogs closed, in closing order.
function pressEscape(open: Array<[string, EscapeRank | null, boolean?]>, presses: number): string[] {
  const registry = createEscapeRegistry();
  const closed: string[] = [];
  const unregister = new Map<string, () => void>();
  for (const [name, rank, refuses] of open) {
    unregister.set(
      name,
      registry.register(rank, () => {
        if (refuses) return false;
        closed.push(name);
        unregister.get(name)!();
      }),
    );
  }
  for (let i = 0; i < presses; i++) registry.press();
  return closed;
}

describe('Escape order', () => {
  it.each<[string, Array<[string, EscapeRank | null, boolean?]>, number, string[]]>([
    ['the ranked dialog first in the order, whatever opened last', [['openSchedule', 'openSchedule'], ['songDetails', 'songDetails']], 1, ['songDetails']],
    ['same when the earlier-ranked one opened first', [['songDetails', 'songDetails'], ['openSchedule', 'openSchedule']], 1, ['songDetails']],
    ['lyrics editor before the add-song dialog', [['addSong', 'addSong'], ['lyricsEditor', 'lyricsEditor']], 2, ['lyricsEditor', 'addSong']],
    ['a box outside the list on top closes first, alone', [['outputs', 'outputs'], ['confirm', null]], 1, ['confirm']],
    ['a ranked dialog above the box goes first, then the box, then the rest', [['outputs', 'outputs'], ['confirm', null], ['help', 'help']], 3, ['help', 'confirm', 'outputs']],
    ['a refusing closer keeps its dialog and closes nothing else', [['themes', 'themes'], ['lyricsEditor', 'lyricsEditor', true]], 2, []],
    ['nothing open: nothing happens', [], 1, []],
  ])('%s', (_, open, presses, expected) => {
    expect(pressEscape(open, presses)).toEqual(expected);
  });

  it('an unranked box below a ranked dialog waits for its turn', () => {
    // The box opened first; the ranked dialog above it is the one on top.
    expect(pressEscape([['picker', null], ['help', 'help']], 1)).toEqual(['help']);
    expect(pressEscape([['picker', null], ['help', 'help']], 2)).toEqual(['help', 'picker']);
  });
});
