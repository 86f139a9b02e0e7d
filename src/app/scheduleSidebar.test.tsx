import { act, fireEvent, render, screen, within } from '@testing-library/react';
import { MotionGlobalConfig } from 'motion/react';
import { afterEach, beforeEach, describe, expect, it, onTestFinished, vi } from 'vitest';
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

function renderSidebar(shown: Schedule = schedule) {
  const store = openedControlStore(shown);
  render(
    <StoreProvider store={store}>
      <ScheduleSidebar schedule={shown} />
    </StoreProvider>,
  );
  return { store, itemIds: () => store.getState().state.library.workingItems.map((item) => item.id) };
}

const rowIds = () => screen.getAllByTestId('song-row').map((row) => Number(row.dataset.itemId));

const copiedNotice = () => screen.queryByRole('dialog', { name: 'REPERTÓRIO COPIADO' });

// The live screen's sidebar on the real store: what it shows and what its buttons change.
describe('the schedule sidebar', () => {
  beforeEach(() => {
    MotionGlobalConfig.skipAnimations = true;
    // jsdom lays nothing out: the song list gets a sidebar's height, about eleven rows.
    vi.spyOn(HTMLElement.prototype, 'clientHeight', 'get').mockReturnValue(600);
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

  it('mounts only the rows in view of a long schedule and brings the selected one into view', () => {
    // jsdom scrolls nothing: a scroll moves the offset and tells the listeners, as a browser does.
    const scrollTo = vi.fn(function (this: HTMLElement, options: ScrollToOptions) {
      this.scrollTop = options.top ?? this.scrollTop;
      this.dispatchEvent(new Event('scroll'));
    });
    Object.defineProperty(HTMLElement.prototype, 'scrollTo', { configurable: true, value: scrollTo });
    onTestFinished(() => void delete (HTMLElement.prototype as { scrollTo?: unknown }).scrollTo);
    vi.spyOn(HTMLElement.prototype, 'scrollHeight', 'get').mockReturnValue(60_000);
    const songs = Array.from({ length: 1000 }, (_, index): ScheduleItem => ({ id: index + 1, title: `Louvor ${index + 1}`, artist: 'Coral', slides: ['Aleluia'] }));
    const { store } = renderSidebar({ ...schedule, songs });
    expect(screen.getByText('LOUVORES • 1000 MÚSICAS')).toBeTruthy();
    expect(rowIds()[0]).toBe(1);
    expect(rowIds().length).toBeLessThan(30);

    act(() => store.getState().actions.live.selectItem(900));
    expect(rowIds()).toContain(900);
    expect(rowIds()).not.toContain(1);
    expect(document.querySelector('[data-testid="song-row"][aria-current="true"]')?.getAttribute('data-item-id')).toBe('900');
  });
});
