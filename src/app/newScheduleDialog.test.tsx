import { act, fireEvent, render, screen, within } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { createControlStore } from './store/createControlStore';
import { StoreProvider } from '../lib/store/StoreProvider';
import { quietProjectionPorts } from '../test/quietProjectionPorts';
import { NewScheduleDialog } from '../live/schedules/NewScheduleDialog';

const fromApi = vi.fn<(version: string, abbrev: string, chapter: number) => Promise<string[]>>();
vi.mock('../bible/programSources', () => ({ bibleSources: () => ({ fromApi }) }));

function renderDialog() {
  const store = createControlStore({
    startup: { checkSession: () => new Promise<never>(() => {}), closeSplash: null },
    titleBar: { readChangelogSeen: () => null, writeChangelogSeen: () => {} },
    projection: quietProjectionPorts(),
  });
  const onClose = vi.fn();
  render(
    <StoreProvider store={store}>
      <NewScheduleDialog open onClose={onClose} />
    </StoreProvider>,
  );
  const dialog = within(screen.getByRole('dialog', { name: 'Nova Programação' }));
  return { library: () => store.getState().state.library, onClose, dialog };
}

const createButton = (dialog: ReturnType<typeof within>) => dialog.getByRole('button', { name: 'CRIAR AGORA' }) as HTMLButtonElement;
const dateField = (dialog: ReturnType<typeof within>) => dialog.getByLabelText('Data') as HTMLInputElement;

// Saturday 14/03/2026, 23:30 in São Paulo: already Sunday in UTC.
beforeEach(() => {
  vi.useFakeTimers({ toFake: ['Date'] });
  vi.setSystemTime(new Date(2026, 2, 14, 23, 30));
});
afterEach(() => {
  vi.useRealTimers();
  fromApi.mockReset();
});

describe('"Nova Programação"', () => {
  it('creates "Culto de jovens" for today, waiting for its reading, and opens it', async () => {
    let answer: (verses: string[]) => void = () => {};
    fromApi.mockImplementation(() => new Promise((resolve) => (answer = resolve)));
    const { library, onClose, dialog } = renderDialog();
    expect(dateField(dialog).value).toBe('14/03/2026');
    expect(createButton(dialog).disabled).toBe(true);

    fireEvent.click(dialog.getByRole('radio', { name: 'Culto de jovens' }));
    expect((dialog.getByLabelText('Nome do Evento') as HTMLInputElement).value).toBe('Culto de Jovens');
    fireEvent.click(createButton(dialog));
    expect(createButton(dialog).disabled).toBe(true);
    expect(fromApi).toHaveBeenCalledExactlyOnceWith('nvi', '1tm', 4);
    expect(library().schedules).toEqual([]);

    await act(async () => answer(['11. antes', '12. Ninguém despreze a tua mocidade', '13. depois']));
    const [created] = library().schedules;
    expect(created).toMatchObject({ name: 'Culto de Jovens', date: '2026-03-14', theme: library().theme });
    expect(library().openScheduleId).toBe(created.id);
    expect(library().workingItems.map((item) => [item.id, item.title, item.slides])).toEqual([
      [1, 'Abertura', ['Bem-vindos!']],
      [2, '1 Timóteo 4', ['12. Ninguém despreze a tua mocidade']],
      [3, 'Avisos', ['Avisos']],
    ]);
    expect(library().selectedItemId).toBe(1);
    expect(onClose).toHaveBeenCalled();
  });

  it('refuses a blank name and a typed day that does not exist, keeping the last valid date', () => {
    const { dialog, library } = renderDialog();
    fireEvent.change(dialog.getByLabelText('Nome do Evento'), { target: { value: '   ' } });
    expect(createButton(dialog).disabled).toBe(true);
    fireEvent.change(dialog.getByLabelText('Nome do Evento'), { target: { value: 'Vigília' } });
    expect(createButton(dialog).disabled).toBe(false);

    for (const typed of ['31/02/2026', '8/3/26', '8/3']) {
      fireEvent.change(dateField(dialog), { target: { value: typed } });
      expect([dateField(dialog).getAttribute('aria-invalid'), createButton(dialog).disabled]).toEqual(['true', true]);
    }
    fireEvent.change(dateField(dialog), { target: { value: '8/3/2026' } });
    expect([dateField(dialog).getAttribute('aria-invalid'), createButton(dialog).disabled]).toEqual([null, false]);
    fireEvent.blur(dateField(dialog));
    expect(dateField(dialog).value).toBe('08/03/2026');

    fireEvent.click(createButton(dialog));
    return vi.waitFor(() => expect(library().schedules.map((s) => [s.name, s.date, s.songs])).toEqual([['Vigília', '2026-03-08', []]]));
  });

  it('chooses a day on the month calendar, and "Limpar" empties the date', () => {
    const { dialog } = renderDialog();
    fireEvent.click(dateField(dialog));
    const calendar = within(screen.getByRole('dialog', { name: 'Calendário' }));
    expect(calendar.getByText('março de 2026')).toBeTruthy();
    fireEvent.click(calendar.getByRole('button', { name: 'Próximo mês' }));
    expect(calendar.getByText('abril de 2026')).toBeTruthy();
    fireEvent.click(calendar.getByRole('button', { name: '02/05/2026' }));
    expect(screen.queryByRole('dialog', { name: 'Calendário' })).toBeNull();
    expect(dateField(dialog).value).toBe('02/05/2026');

    fireEvent.click(dateField(dialog));
    fireEvent.click(screen.getByRole('button', { name: 'Limpar' }));
    expect(dateField(dialog).value).toBe('');
    expect(createButton(dialog).disabled).toBe(true);
  });
});
