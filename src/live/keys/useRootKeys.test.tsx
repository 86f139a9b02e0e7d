import { act, cleanup, fireEvent, render } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { StoreProvider } from '../../lib/store/StoreProvider';
import type { Schedule } from '../../model/records';
import { defaultTheme } from '../../model/theme';
import { openedControlStore } from '../../test/openedControlStore';
import { useRootKeys } from './useRootKeys';

const schedule: Schedule = {
  id: 's1', name: 'Culto', date: '2026-03-15', songs: [{ id: 1, title: 'Santo', artist: '', slides: ['Santo'] }],
  theme: defaultTheme(), createdAt: '2026-03-01T00:00:00.000Z', updatedAt: '2026-03-01T00:00:00.000Z',
};

function Keys({ save }: { save?: () => void }) {
  useRootKeys(save);
  return <input aria-label="Buscar" />;
}

afterEach(cleanup);

describe("the window's keys in the control window", () => {
  it('raise the output switch and the title bar\'s "Salvar" from a search box only while a schedule is open', () => {
    const store = openedControlStore(schedule);
    const save = vi.fn();
    const { getByRole } = render(<StoreProvider store={store}><Keys save={save} /></StoreProvider>);
    const field = getByRole('textbox');
    const ctrlS = () => fireEvent.keyDown(field, { key: 's', ctrlKey: true, bubbles: true, cancelable: true });

    fireEvent.keyDown(document.body, { key: 'F1', bubbles: true });
    expect(store.getState().state.projection.output.clearText).toBe(true);
    expect(ctrlS()).toBe(false);
    expect(save).toHaveBeenCalledOnce();

    act(() => store.getState().actions.live.closeSchedule());
    expect(ctrlS()).toBe(true);
    expect(save).toHaveBeenCalledOnce();
  });

  it('leave Ctrl+S to the page while no save is plugged in', () => {
    render(<StoreProvider store={openedControlStore(schedule)}><Keys /></StoreProvider>);
    expect(fireEvent.keyDown(document.body, { key: 's', ctrlKey: true, bubbles: true, cancelable: true })).toBe(true);
  });
});
