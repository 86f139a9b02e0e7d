import { describe, expect, it, vi } from 'vitest';
import { NEWEST_NOTES_VERSION } from '../help/changeNotes';
import { hasUnseenChangelog, titleBarSlice, type TitleBarState } from './titleBarSlice';

function mountSlice(stored: string | null) {
  let state: TitleBarState = titleBarSlice.initial;
  const writeChangelogSeen = vi.fn();
  const actions = titleBarSlice.actions(
    { get: () => state, update: (operation) => void (state = operation(state)), now: () => 0 },
    { readChangelogSeen: () => stored, writeChangelogSeen },
  );
  return { actions, writeChangelogSeen, state: () => state };
}

describe('title bar dialogs', () => {
  it('marks the change notes seen only when they are opened', () => {
    const slice = mountSlice('0.4.7');
    expect(hasUnseenChangelog(slice.state())).toBe(true);
    slice.actions.showHelp('instructions');
    expect(slice.writeChangelogSeen).not.toHaveBeenCalled();
    slice.actions.showHelp('changelog');
    expect(slice.writeChangelogSeen).toHaveBeenCalledExactlyOnceWith(NEWEST_NOTES_VERSION);
    expect(slice.state()).toMatchObject({ helpTab: 'changelog', changelogSeen: NEWEST_NOTES_VERSION });
    expect(hasUnseenChangelog(slice.state())).toBe(false);
    slice.actions.closeHelp();
    expect(slice.state().helpTab).toBeNull();
  });

  it('writes nothing when the newest notes were already seen', () => {
    const slice = mountSlice(NEWEST_NOTES_VERSION);
    slice.actions.showHelp('changelog');
    expect(slice.writeChangelogSeen).not.toHaveBeenCalled();
  });
});
