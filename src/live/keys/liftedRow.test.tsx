import { act, fireEvent, render, screen } from '@testing-library/react';
import { MotionGlobalConfig } from 'motion/react';
import { useEffect } from 'react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { Dialog } from '../../lib/ui/Dialog';
import { SortableList, useSortableRow } from '../../lib/ui/SortableList';
import { installEscapeKey } from '../../lib/ui/useEscapeClose';
import { SONG_DRAG_INSTRUCTIONS, SONG_ROLE_DESCRIPTION, songDragAnnouncements } from '../screen/songDragTexts';
import { installRootKeys } from './rootKeys';

function Row({ id }: { id: string }) {
  const { sortable, handle } = useSortableRow(id, SONG_ROLE_DESCRIPTION);
  return (
    <li ref={sortable.setNodeRef}>
      {id}
      {handle}
    </li>
  );
}

// A sortable list inside a ranked dialog, under the window's real Escape and root keys.
function Rig({ onClose, toggle }: { onClose: () => void; toggle: () => void }) {
  useEffect(() => {
    const removeEscape = installEscapeKey(window);
    const removeKeys = installRootKeys(window, { toggle, toggleOutputsDialog: vi.fn(), showTab: vi.fn(), saveSchedule: () => null });
    return () => {
      removeEscape();
      removeKeys();
    };
  }, [toggle]);
  return (
    <Dialog open onClose={onClose} title="Nova Setlist" escapeRank="setlistEditor">
      <SortableList ids={['a', 'b']} onMove={vi.fn()} announcements={songDragAnnouncements(String)} instructions={SONG_DRAG_INSTRUCTIONS}>
        <ul>
          <Row id="a" />
          <Row id="b" />
        </ul>
      </SortableList>
    </Dialog>
  );
}

const press = (target: Element, key: string, code = key) => fireEvent.keyDown(target, { key, code, bubbles: true, cancelable: true });

describe('a row lifted by keyboard', () => {
  beforeEach(() => {
    MotionGlobalConfig.skipAnimations = true;
  });

  it('keeps every key to itself until Escape puts it back, then the window has them again', async () => {
    const onClose = vi.fn();
    const toggle = vi.fn();
    render(<Rig onClose={onClose} toggle={toggle} />);
    const [handle] = screen.getAllByRole('button', { name: 'Arrastar para reordenar' });
    handle.focus();

    press(handle, ' ', 'Space');
    // The drag library starts listening on the next turn.
    await act(() => new Promise((resolve) => setTimeout(resolve, 0)));
    press(handle, 'F1');
    press(handle, 'a', 'KeyA');
    expect(toggle).not.toHaveBeenCalled();
    press(handle, 'Escape');
    expect(onClose).not.toHaveBeenCalled();

    await act(() => Promise.resolve());
    press(handle, 'F1');
    expect(toggle).toHaveBeenCalledExactlyOnceWith('clearText');
    // The handle's tooltip would take the next Escape: the press comes from elsewhere.
    act(() => handle.blur());
    press(document.body, 'Escape');
    expect(onClose).toHaveBeenCalledOnce();
  });
});
