import { act, fireEvent, render, screen, within } from '@testing-library/react';
import { MotionGlobalConfig } from 'motion/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { StoreProvider } from '../lib/store/StoreProvider';
import type { Schedule, ScheduleItem } from '../model/records';
import { defaultTheme } from '../model/theme';
import { openedControlStore } from '../test/openedControlStore';
import { ScheduleSidebar } from '../live/screen/ScheduleSidebar';
import { stubClipboard } from '../test/stubClipboard';

const items: ScheduleItem[] = [
  { id: 1, title: 'Santo', artist: 'Coral', slides: ['Santo, santo'] },
  { id: 2, title: 'João 3', artist: 'NVI', type: 'bible', rawVerses: ['16. Porque'], slides: ['16. Porque'], bookName: 'João', bookAbbrev: 'jo', chapter: 3, version: 'nvi', provider: 'api' },
  { id: 3, title: 'Aleluia', artist: '', slides: ['Aleluia'], isEdited: true },
];
const schedule: Schedule = {
  id: 's1', name: 'Culto de Domingo', date: '2026-03-08', songs: items, theme: defaultTheme(), createdAt: '2026-03-01T00:00:00.000Z', updatedAt: '2026-03-01T00:00:00.000Z',
};

function renderSidebar() {
  const store = openedControlStore(schedule);
  render(
    <StoreProvider store={store}>
      <ScheduleSidebar schedule={schedule} />
    </StoreProvider>,
  );
  return { itemIds: () => store.getState().state.library.workingItems.map((item) => item.id) };
}

const copiedNotice = () => screen.queryByRole('dialog', { name: 'REPERTÓRIO COPIADO' });

// The live screen's sidebar on the real store: what it shows and what its buttons change.
describe('the schedule sidebar', () => {
  beforeEach(() => {
    MotionGlobalConfig.skipAnimations = true;
  });
  afterEach(() => {
    vi.restoreAllMocks();
  });

  it('lists the songs with their count and shows "REPERTÓRIO COPIADO" only once the clipboard took the list', async () => {
    let took: () => void = () => {};
    const writeText = stubClipboard(() => new Promise((resolve) => (took = resolve)));
    renderSidebar();
    expect(screen.getByText('LOUVORES • 02 MÚSICAS')).toBeTruthy();
    const rows = screen.getAllByTestId('song-row');
    expect(rows.map((row) => row.dataset.itemId)).toEqual(['1', '3']);
    expect([within(rows[0]).queryByText('(editada)'), within(rows[1]).queryByText('(editada)')].map(Boolean)).toEqual([false, true]);

    fireEvent.click(screen.getByRole('button', { name: 'Compartilhar Programação' }));
    expect(writeText).toHaveBeenCalledExactlyOnceWith('• Santo - Coral\n• Aleluia');
    await act(() => Promise.resolve());
    expect(copiedNotice()).toBeNull();
    await act(async () => took());
    expect(within(copiedNotice()!).getByText('A lista de músicas da programação foi copiada para a sua área de transferência com sucesso!')).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'OK' }));
    expect(copiedNotice()).toBeNull();
  });

  it('a refused share shows no notice and is logged', async () => {
    const errors = vi.spyOn(console, 'error').mockImplementation(() => {});
    stubClipboard(() => Promise.reject(new DOMException('not allowed', 'NotAllowedError')));
    renderSidebar();
    await act(async () => fireEvent.click(screen.getByRole('button', { name: 'Compartilhar Programação' })));
    expect(copiedNotice()).toBeNull();
    expect(errors).toHaveBeenCalledWith('Erro ao copiar para a área de transferência:', expect.any(DOMException));
  });

  it('deletes an item only after "EXCLUIR" in the question of its kind', () => {
    const { itemIds } = renderSidebar();
    fireEvent.mouseDown(screen.getByRole('tab', { name: /Bíblia/ }));
    expect(screen.getByText('VERSÍCULOS ADICIONADOS • 01')).toBeTruthy();

    const askToDelete = () => fireEvent.click(within(screen.getByTestId('bible-row')).getByRole('button', { name: 'Excluir passagem' }));
    askToDelete();
    const question = screen.getByRole('dialog', { name: 'Excluir Passagem Bíblica' });
    expect(within(question).getByText('Deseja realmente excluir a passagem bíblica "João 3" da programação?')).toBeTruthy();
    fireEvent.click(within(question).getByRole('button', { name: 'CANCELAR' }));
    expect(itemIds()).toEqual([1, 2, 3]);

    askToDelete();
    fireEvent.click(screen.getByRole('button', { name: 'EXCLUIR' }));
    expect(itemIds()).toEqual([1, 3]);
    expect(screen.getByText('Nenhum versículo adicionado')).toBeTruthy();
  });
});
